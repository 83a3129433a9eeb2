/*
 * Serves packaged texts, folder listings, data-directory files and development HTTP texts.
 * Packaged reads go through readData, which answers from txtFileMap or asks the asset store and
 * then polls once a frame until the text or a time-out comes; the other packaged readers reshape
 * the lines it hands over. The HTTP readers are layered the same way over httpReadComfile but
 * bypass the cache. The listing methods only match text against the files and directories sets,
 * while NKTextMan works on real files and turns exceptions into a log line and a failure result.
 */
#include "framework/InOutManagerFP.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/TamvoksText.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/services/AssetStore.hpp"
#include "platform/services/HttpClient.hpp"
#include "platform/services/SocialShare.hpp"

namespace framework {

using platform::Log;
using platform::Task;

namespace {
std::string lower(std::string s) {
    // The cast matters because std::tolower is undefined for a negative value, which a plain char
    // holds for non-ASCII bytes where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string removeAll(std::string text, const std::string& what) {
    // An empty text is found at position 0 forever and erases nothing, so the loop below would not
    // end.
    if (what.empty()) return text;
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
    return text;
}

bool endsWith(const std::string& s, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string joined(const std::vector<std::string>& lines, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += sep;
        out += lines[i];
    }
    return out;
}
}  // namespace

bool LoadTypeExt::isDirectory(const std::string& self) {
    return self.find('.') == std::string::npos;
}

std::vector<std::string> LoadTypeExt::resolveDirectories(const std::string& self) {
    auto pieces = Tamvoks::split(self, "/");
    std::vector<std::string> out;
    std::string path;
    // The last piece is left out as the file name. Writing i + 1 on the left, not size() - 1 on
    // the right, keeps an empty list from wrapping.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        path = i ? path + "/" + pieces[i] : pieces[i];
        out.push_back(path);
    }
    return out;
}

namespace {
// The file under the data directory, or why there is none.
std::filesystem::path dataFile(const platform::Component& c, const std::string& path) {
    const auto* paths = c.scene().service<platform::DataPaths>();
    if (!paths || paths->persistentDataPath.empty()) throw std::runtime_error("no data directory");
    const std::filesystem::path rel(path);
    // has_root_path also catches a Windows path such as "C:x", which names a drive yet does not
    // count as absolute.
    if (path.empty() || rel.is_absolute() || rel.has_root_path())
        throw std::runtime_error("refused path " + path + ": not relative to the data directory");
    // Whole path parts are compared, so "a..b/x" passes, while "a/../b" is refused even though it
    // would end up inside the directory.
    for (const auto& part : rel)
        if (part == "..") throw std::runtime_error("refused path " + path + ": leaves the data directory");
    return paths->persistentDataPath / rel;
}
}  // namespace

bool NKTextMan::saveText(const std::string& path, const std::string& text, bool append) {
    try {
        const std::filesystem::path file = dataFile(*this, path);
        // Binary mode keeps "\n" as written on every platform. Missing parent folders are not
        // created, so they end in the open failure below.
        std::ofstream out(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
        if (!out) throw std::runtime_error("cannot open " + file.string() + " for writing");
        out << text;
        // Writing may only fill the stream's buffer; the flush makes a failed write show in the
        // stream state before true is returned.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + file.string());
        out.close();
        return true;
    } catch (const std::exception& e) {
        platform::Log::write(e.what());
        return false;
    }
}

// An empty file also gives "", so the result alone does not tell it from a failure; only the
// failure leaves a log line.
std::string NKTextMan::readText(const std::string& path) {
    try {
        const std::filesystem::path file = dataFile(*this, path);
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + file.string());
        std::ostringstream all;
        all << in.rdbuf();
        if (in.bad()) throw std::runtime_error("cannot read " + file.string());
        return all.str();
    } catch (const std::exception& e) {
        platform::Log::write(e.what());
        return "";
    }
}

void InOutManagerFP::awake() {
    textMan = gameObject().addComponent<NKTextMan>();
}

Task InOutManagerFP::load() {
    co_await startTask(getVirtualFilesAndDirectories());
    co_await startTask(getCompressedText());
}

Task InOutManagerFP::getVirtualFilesAndDirectories() {
    co_return;
}

Task InOutManagerFP::getCompressedText() {
    txtFileMap.clear();
    co_return;
}

// The callback runs once on each way out: cache hit, arrival or time-out. A cache hit answers
// without waiting for a frame.
Task InOutManagerFP::readData(LoadType type, std::string fileName, LinesCallback callback) {
    const std::string full = filePath(type, fileName);
    if (txtFileMap.containsKey(full)) {
        if (callback) callback(Tamvoks::split(txtFileMap.get(full), "\n"));
        co_return;
    }
    if (full == LoadTypeExt::ASSETS_ROOT) Log::write("error" + full);
    // Shared with the store's callback, which may run after this task has timed out and its locals
    // are gone. An unset optional means no answer yet, as distinct from an empty list. Without a
    // store nothing sets it, and the read times out.
    auto lines = std::make_shared<std::optional<std::vector<std::string>>>();
    if (auto* store = scene().service<platform::AssetStore>()) {
        platform::Ref<InOutManagerFP> self(this);
        store->requestText(full, [self, full, lines](std::optional<std::string> text) {
            if (!text) return;  // no such asset: the read runs into its time-out
            // The reader may be gone when the answer comes, hence the null test. Overlapping reads
            // of one path each ask the store, and the first text to arrive stays cached. An answer
            // after the time-out still fills the cache for the next read.
            if (InOutManagerFP* io = self.get(); io && !io->txtFileMap.containsKey(full))
                io->txtFileMap.set(full, *text);
            *lines = Tamvoks::split(*text, "\n");
        });
    }
    co_await platform::nextFrame();
    // The limit counts frames, not seconds: with 1001 checks and one frame waited before each, a
    // read gives up after 1001 frames, about 17 seconds at 60 frames a second.
    for (int check = 1;; ++check) {
        if (*lines) {
            if (callback) callback(**lines);
            co_return;
        }
        if (check >= kReadChecks) {
            Log::write("タイムアウト: " + full);
            // The empty list lets callers carry on, so the readers built on this one still deliver
            // a result after a time-out.
            if (callback) callback({});
            co_return;
        }
        co_await platform::nextFrame();
    }
}

// The forms built on readData run it as part of their own task, so a caller's
// locals captured by the line callback never outlive the caller.
Task InOutManagerFP::readDataTostring(LoadType type, std::string fileName, TextCallback callback) {
    co_await (readData(type, std::move(fileName), [&](std::vector<std::string> lines) {
        if (callback) callback(joined(lines, ""));
    }));
}

Task InOutManagerFP::readDataToString(LoadType type, std::string fileName, TextCallback callback) {
    co_await readDataTostring(type, std::move(fileName), std::move(callback));
}

Task InOutManagerFP::readDataWithBR(LoadType type, std::string fileName, TextCallback callback) {
    // The lines were split at "\n", so "a\nb" reaches the callback as "a\r\nb".
    co_await (readData(type, std::move(fileName), [&](std::vector<std::string> lines) {
        if (callback) callback(joined(lines, "\r\n"));
    }));
}

Task InOutManagerFP::makeMap(LoadType type, std::string pass, MapCallback callback) {
    std::vector<std::string> kept;
    const std::string full = filePath(type, pass);
    co_await (readData(type, pass, [&](std::vector<std::string> lines) {
        for (auto& line : lines) {
            if (Tamvoks::trim(line).empty()) continue;
            // One line without a separator would otherwise lose the whole map.
            if (line.find(':') == std::string::npos) {
                Log::write("makeMap: skipped a line without \":\" in " + full + ": " + line);
                continue;
            }
            kept.push_back(line);
        }
    }));
    // Called after the read has ended, not from the line callback, so a time-out gives the map
    // made from no lines.
    if (callback) callback(Tamvoks::makeMap(kept));
}

Task InOutManagerFP::extractMapFirstKey(LoadType type, std::string pass, TextCallback callback) {
    std::string key;
    co_await (readData(type, std::move(pass), [&](std::vector<std::string> lines) {
        // "speed : 3" gives "speed", and a line without ":" gives the whole line trimmed. Taking
        // front() relies on split returning at least one piece.
        if (!lines.empty()) key = Tamvoks::trim(Tamvoks::split(lines.front(), ":").front());
    }));
    if (callback) callback(key);
}

Task InOutManagerFP::noteload(LoadType type, std::string fileName,
                              std::function<void(std::vector<std::vector<std::string>>)> callback) {
    std::vector<std::vector<std::string>> notes;
    co_await (readData(type, std::move(fileName), [&](std::vector<std::string> lines) {
        for (auto& line : lines) {
            // Only a truly empty line is dropped; one holding just spaces becomes a note with a
            // single empty field. "1 * 2*x" gives "1", "2", "x".
            if (line.empty()) continue;
            std::vector<std::string> fields;
            for (auto& f : Tamvoks::split(line, "*")) fields.push_back(Tamvoks::trim(f));
            notes.push_back(std::move(fields));
        }
    }));
    if (callback) callback(std::move(notes));
}

bool InOutManagerFP::exists(const std::string& fpath) const {
    if (files.count(fpath)) return true;
    std::string dir = fpath;
    // Folders are looked up without a trailing slash, so "assets/a/" finds "assets/a". The file
    // test above uses the path unchanged.
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return directories.count(dir) > 0;
}

std::vector<std::string> InOutManagerFP::ggetFolderList(const std::string& dirFromAsset) const {
    std::string folder = LoadTypeExt::ASSETS_ROOT + dirFromAsset;
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::vector<std::string> out;
    // The folder itself has to be listed; entries beneath it are not enough.
    if (!exists(folder)) return out;
    for (const auto& d : directories) {
        if (d.rfind(folder, 0) != 0) continue;
        // For "assets/img", the entry "assets/img/ui" leaves "/ui", which splits into "" and "ui"
        // and is kept; "assets/img/ui/a" leaves three pieces and is skipped.
        if (Tamvoks::split(removeAll(d, folder), "/").size() != 2) continue;
        out.push_back(d.substr(d.rfind('/') + 1));
    }
    return out;
}

std::vector<std::string> InOutManagerFP::dirlist(const std::string& dirFromAsset, const std::string& exten,
                                                 bool befExtenNameMode, PathType pathType) const {
    std::string folder = LoadTypeExt::ASSETS_ROOT + dirFromAsset;
    // The closing slash keeps "assets/img" from also matching files in "assets/img2", and leaves a
    // bare file name once the folder is removed, so a remaining "/" marks a deeper file.
    if (folder.empty() || folder.back() != '/') folder += "/";
    std::vector<std::string> out;
    try {
        const std::string ending = "." + lower(exten);
        for (const auto& f : files) {
            if (f.rfind(folder, 0) != 0) continue;
            if (removeAll(f, folder).find('/') != std::string::npos) continue;
            if (!endsWith(f, ending)) continue;
            // "assets/img/a.png" becomes "a.png", "img/a.png" or stays whole, depending on
            // pathType.
            std::string item = pathType == PathType::FILENAME_ONLY ? f.substr(f.rfind('/') + 1)
                               : pathType == PathType::ASSETS_PATH ? removeAll(f, LoadTypeExt::ASSETS_ROOT)
                                                                   : f;
            if (befExtenNameMode) {
                if (auto at = item.find("." + exten); at != std::string::npos) item = item.substr(0, at);
                item = Tamvoks::trim(item);
            }
            out.push_back(item);
        }
    } catch (const std::exception&) {
        Log::write("ディレクトリが見つかりません。" + folder);
        return {};
    }
    return out;
}

std::vector<std::string> InOutManagerFP::dirlistAssetsPathRecursive(const std::string& dirstr,
                                                                    const std::string& exten) const {
    // No slash is added, so dirstr may end inside a name: "img/ic" finds "assets/img/icons/a.png",
    // returned as "img/icons/a.png".
    const std::string prefix = LoadTypeExt::ASSETS_ROOT + dirstr;
    std::vector<std::string> out;
    try {
        const std::string ending = "." + lower(exten);
        for (const auto& f : files)
            if (f.rfind(prefix, 0) == 0 && endsWith(f, ending))
                out.push_back(removeAll(f, LoadTypeExt::ASSETS_ROOT));
    } catch (const std::exception&) {
        Log::write("ディレクトリが見つかりません。" + dirstr);
        return {};
    }
    return out;
}

Task InOutManagerFP::httpReadComfile(std::string filename, TextCallback callback) {
    auto* http = scene().service<platform::HttpClient>();
    if (!http) {
        Log::write("no HTTP client for " + URL + filename);
        if (callback) callback("");
        co_return;
    }
    // Held by both this task and the client's callback, so the slot outlives whichever ends first.
    // The wait below has no time-out and lasts until the client answers.
    auto result = std::make_shared<std::optional<platform::HttpResult>>();
    http->get(URL + filename, [result](const platform::HttpResult& r) { *result = r; });
    // Built apart from the co_await (GCC 12 destroys a temporary awaiter twice).
    auto answered = platform::waitUntil([result] { return result->has_value(); });
    co_await answered;
    const platform::HttpResult& r = **result;
    // Status 0 is handled as a request that got no response. Any other status, an HTTP error such
    // as 404 included, passes its body on as the text.
    if (r.status == 0) {
        Log::write(r.error);
        if (callback) callback("");
        co_return;
    }
    Log::write(r.body);
    if (callback) callback(r.body);
}

Task InOutManagerFP::httpReadComfileAsList(std::string filename, LinesCallback callback) {
    std::string text;
    co_await httpReadComfile(std::move(filename), [&](std::string t) { text = std::move(t); });
    if (callback) callback(Tamvoks::split(text, "\n"));
}

Task InOutManagerFP::httpRequestReadWithBR(std::string fileName, TextCallback callback) {
    co_await httpReadComfile(std::move(fileName), std::move(callback));
}

Task InOutManagerFP::makeMapRealTime(std::string pass, MapCallback callback) {
    std::vector<std::string> kept;
    co_await httpReadComfileAsList(pass, [&](std::vector<std::string> lines) {
        // Applies the same line filter as makeMap but drops lines without ":" silently. Nothing is
        // cached, so each call fetches the text again.
        for (auto& line : lines)
            if (!Tamvoks::trim(line).empty() && line.find(':') != std::string::npos) kept.push_back(line);
    });
    if (callback) callback(Tamvoks::makeMap(kept));
}

}  // namespace framework
