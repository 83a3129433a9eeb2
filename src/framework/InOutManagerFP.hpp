#pragma once
// The one reader of packaged files. Every read is a stepped task that hands
// its result to a callback once. Texts are loaded through the platform's
// asset store by path and kept in a text cache; image sheets are kept in an
// image cache by path. Which optional files exist is answered from virtual
// lists of files and folders held here, never by asking storage; in this
// edition nothing fills them, so every existence test is false and every
// listing is empty.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/Map.hpp"
#include "framework/Text.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"

namespace actionkit {
class QodImageFP;
}

namespace framework {

using TextMap = Map<std::string, std::string>;

// The two roots of packaged paths.
enum class LoadType { ASSETS, SAVEDATA };

class LoadTypeExt {
public:
    // The packaged-asset root.
    static inline const std::string ASSETS_ROOT = "assets/";
    static inline const std::string SAVEDATA_ROOT = "Savedata/";
    static const std::string& path(LoadType type) {
        return type == LoadType::SAVEDATA ? SAVEDATA_ROOT : ASSETS_ROOT;
    }
    // True when the text holds no ".".
    static bool isDirectory(const std::string& self);
    // Every leading folder path: "a/b/c/file.txt" gives "a", "a/b", "a/b/c".
    static std::vector<std::string> resolveDirectories(const std::string& self);
};

// A small text-file reader and writer the reader carries on its object. Its
// paths are relative to the data directory; one that is absolute or climbs
// out with ".." is refused. Failures are logged and told by the result.
class NKTextMan : public platform::Component {
public:
    // Writes the text to the file (appended, or replacing it); false on any failure.
    bool saveText(const std::string& path, const std::string& text, bool append);
    // The file's whole content; "" on any failure.
    std::string readText(const std::string& path);
};

class InOutManagerFP : public platform::Component {
public:
    enum class PathType { FILENAME_ONLY, ASSETS_PATH, FULL_PATH };
    enum class HttpMethod { GET, POST, PUT, M_DELETE };

    // The development HTTP server of the development reads.
    static inline const std::string URL = "http://127.0.0.1:8888/";
    // Checks of a text load before it gives up.
    static constexpr int kReadChecks = 1001;

    std::set<std::string> directories;
    std::set<std::string> files;
    // Asset path -> every image sheet made from it, oldest first; kept here
    // for the toolkit's imageIO, which makes them.
    Map<std::string, std::shared_ptr<std::vector<std::shared_ptr<actionkit::QodImageFP>>>> loadedImageMap;
    // Full path -> the whole text as loaded.
    TextMap txtFileMap;
    platform::Ref<NKTextMan> textMan;

    using LinesCallback = std::function<void(std::vector<std::string>)>;
    using TextCallback = std::function<void(std::string)>;
    using MapCallback = std::function<void(TextMap)>;

    // The start-up step: fills the virtual lists, then empties the text cache.
    virtual platform::Task load();
    platform::Task getVirtualFilesAndDirectories();
    platform::Task getCompressedText();

    platform::Task readData(LoadType type, std::string fileName, LinesCallback callback);
    // The lines joined with nothing between them.
    platform::Task readDataTostring(LoadType type, std::string fileName, TextCallback callback);
    platform::Task readDataToString(LoadType type, std::string fileName, TextCallback callback);
    // The lines joined with "\r\n".
    platform::Task readDataWithBR(LoadType type, std::string fileName, TextCallback callback);
    // The key-colon-value map of the file (blank lines dropped; a line without
    // ":" is skipped with a log line).
    platform::Task makeMap(LoadType type, std::string pass, MapCallback callback);
    // The key of the file's first line, trimmed; "" when the file gives no line.
    platform::Task extractMapFirstKey(LoadType type, std::string pass, TextCallback callback);
    // The "*"-separated, trimmed fields of each non-empty line.
    platform::Task noteload(LoadType type, std::string fileName,
                            std::function<void(std::vector<std::vector<std::string>>)> callback);

    bool exists(const std::string& fpath) const;
    bool existsInAssets(const std::string& rpath) const { return exists(filePath(LoadType::ASSETS, rpath)); }
    bool existsInSaveData(const std::string& rpath) const {
        return exists(filePath(LoadType::SAVEDATA, rpath));
    }
    // Names of the direct sub-folders of an assets folder.
    std::vector<std::string> ggetFolderList(const std::string& dirFromAsset) const;
    std::vector<std::string> folderStream(const std::string& dirstr) const { return ggetFolderList(dirstr); }
    // Files directly in an assets folder with an extension (without the dot).
    std::vector<std::string> dirlist(const std::string& dirFromAsset, const std::string& exten,
                                     bool befExtenNameMode, PathType pathType) const;
    std::vector<std::string> dirlistAssetsPath(const std::string& dirstr, const std::string& exten) const {
        return dirlist(dirstr, exten, false, PathType::ASSETS_PATH);
    }
    // Files anywhere under an assets path with an extension, relative to the root.
    std::vector<std::string> dirlistAssetsPathRecursive(const std::string& dirstr,
                                                        const std::string& exten) const;
    std::string filePath(LoadType type, const std::string& fileName) const {
        return LoadTypeExt::path(type) + fileName;
    }
    std::string assetPath(const std::string& fileName) const { return filePath(LoadType::ASSETS, fileName); }

    // Development reads over HTTP from URL.
    platform::Task httpReadComfile(std::string filename, TextCallback callback);
    platform::Task httpReadComfileAsList(std::string filename, LinesCallback callback);
    platform::Task httpRequestReadWithBR(std::string fileName, TextCallback callback);
    platform::Task makeMapRealTime(std::string pass, MapCallback callback);

    // Empty operations in this edition.
    std::string httpConnection(const std::string&, HttpMethod, const TextMap&) { return ""; }
    std::string ggetRootPath() const { return ""; }
    virtual void log(const std::string& message, bool showDateTime, const std::string& filePath) {
        (void)message;
        (void)showDateTime;
        (void)filePath;
    }
    void notesave(const std::string&, const std::string&) {}
    void outputCompressedText() {}
    void createAddressListFileIfEditor() {}

    InOutManagerFP() = default;
    InOutManagerFP(const InOutManagerFP&) = delete;

protected:
    void awake() override;
    void visitRefs(platform::RefVisitor& v) override { v(textMan); }
};

}  // namespace framework
