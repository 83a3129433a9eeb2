/*
 * Turns client paths into files below one root folder, and reads, counts, searches and replaces
 * such files. A client path goes through resolve() first; the static helpers take a finished path
 * and check nothing about where it lies. The line helpers load the whole file and walk it with
 * forEachLine, and changes go through writeAtomically, which makes missing folders and swaps in a
 * complete new file.
 */
#include "FileArea.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace server {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so for the root "/d/files" the candidate "/d/files2/x" is
// outside, though its text starts the same. The root itself does not count as inside.
bool isInside(const fs::path& candidate, const fs::path& root) {
    auto [rootEnd, candEnd] = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end() && candEnd != candidate.end();
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only s is folded to lower case, so the suffix has to be given in lower case.
bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (lowerAscii(s[s.size() - suffix.size() + i]) != suffix[i]) return false;
    return true;
}

template <class Visit>
void forEachLine(const std::string& text, Visit visit) {
    // A closing "\n" starts no further line: "a\r\n\nb\n" visits "a", "" and "b". The visitor
    // returns false to stop early.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!visit(line)) return;
        start = end + 1;
    }
}

}  // namespace

FileArea::FileArea(fs::path root) {
    makeDirectories(root);
    // canonical() needs an existing folder, hence the making first. resolve() compares against
    // this link-free form.
    root_ = fs::canonical(root);
}

std::optional<fs::path> FileArea::resolve(std::string_view clientPath) const {
    if (clientPath.empty() || clientPath.size() > 1024 || clientPath.front() == '/') return std::nullopt;
    for (char c : clientPath) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '\\') return std::nullopt;
    }
    fs::path joined = root_;
    size_t start = 0;
    // The "<=" lets a trailing "/" give one last empty part, so "a/" is refused.
    while (start <= clientPath.size()) {
        size_t end = clientPath.find('/', start);
        if (end == std::string_view::npos) end = clientPath.size();
        std::string_view part = clientPath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        joined /= fs::path(std::string(part));
        start = end + 1;
    }
    // Symbolic links inside the area may not lead out of it.
    std::error_code ec;
    // weakly_canonical also takes a path whose last parts do not exist yet, so a file still to be
    // written can be resolved.
    fs::path real = fs::weakly_canonical(joined, ec);
    if (ec || !isInside(real, root_)) return std::nullopt;
    return joined;
}

bool FileArea::isPicture(std::string_view clientPath) {
    return endsWithNoCase(clientPath, ".png") || endsWithNoCase(clientPath, ".jpg") ||
           endsWithNoCase(clientPath, ".jpeg");
}

std::optional<std::string> FileArea::read(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

int FileArea::countLines(const fs::path& file) {
    auto text = read(file);
    if (!text) return 0;
    int count = 0;
    forEachLine(*text, [&](std::string_view line) {
        if (!line.empty()) ++count;
        return true;
    });
    return count;
}

bool FileArea::containsLine(const fs::path& file, std::string_view wanted) {
    auto text = read(file);
    if (!text) return false;
    bool found = false;
    forEachLine(*text, [&](std::string_view line) {
        found = line == wanted;
        return !found;
    });
    return found;
}

// Rewrites the whole file, so two appends to one file must not overlap, or one line is lost.
void FileArea::appendLine(const fs::path& file, std::string_view line) {
    auto text = read(file).value_or("");
    if (!text.empty() && text.back() != '\n') text += '\n';
    text.append(line);
    text += '\n';
    writeAtomically(file, text);
}

void FileArea::writeAtomically(const fs::path& file, std::string_view content) {
    static std::atomic<unsigned> serial{0};
    makeDirectories(file.parent_path());
    fs::path temp = file;
    // Process id and counter keep temporary names apart; O_EXCL makes open fail rather than reuse
    // a leftover.
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write a server file");
    bool written = true;
    for (size_t done = 0; written && done < content.size();) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // close() can report a write error that came late, so its result decides as well.
    if (::close(fd) != 0) written = false;
    std::error_code ec;
    if (!written) {
        fs::remove(temp, ec);
        throw std::runtime_error("cannot write a server file");
    }
    // The temporary file lies in the target's own folder, because rename replaces a file in one
    // step only within a file system.
    fs::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw std::runtime_error("cannot replace a server file");
    }
}

void FileArea::makeDirectories(const fs::path& dir) {
    fs::path made;
    for (const fs::path& part : dir) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) continue;
        std::error_code failure(errno, std::generic_category());
        std::error_code ignored;
        // A folder that is there may still refuse a mkdir (a read-only mount).
        if (failure != std::errc::file_exists && !fs::is_directory(made, ignored))
            throw fs::filesystem_error("cannot make a server folder", made, failure);
    }
    std::error_code ec;
    // mkdir also reports "exists" for a plain file, so the end of the path is checked once more.
    if (!fs::is_directory(dir, ec)) throw fs::filesystem_error("cannot make a server folder", dir, ec);
}

}  // namespace server
