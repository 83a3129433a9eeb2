#pragma once
// An asset library: a keyed registry of elements made from the packaged files
// of one folder. Its load lists the folder through the system root's reader,
// makes one element per file in parallel tasks on the reader (under the
// parallel-start limit) and keeps each element under a key derived from the
// file's path; the map fills in the order the elements complete.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Exceptions.hpp"
#include "framework/ExtenType.hpp"
#include "framework/InOutManagerFP.hpp"
#include "framework/QodSystem.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoader.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/Object.hpp"

namespace framework {

template <class MASTER, class ELEM>
class LoadedAssets : public MasterLibrary<MASTER, std::string, ELEM> {
public:
    using ElementCallback = std::function<void(ELEM)>;

    // Keys keep the path below the folder ("sub/a") instead of the bare file name ("a").
    bool keyIsAssetsPath = false;
    // Files are listed at any depth below the folder, not only directly in it.
    bool recursiveLoadMode = false;

    platform::Task load() override {
        InOutManagerFP& io = reader();
        const std::string folder = ggetAssetPath();
        const std::string exten = ExtenTypes::name(ggetExtenType());
        const std::vector<std::string> listed = recursiveLoadMode
                                                    ? io.dirlistAssetsPathRecursive(folder, exten)
                                                    : io.dirlistAssetsPath(folder, exten);
        std::vector<platform::Task> units;
        for (const std::string& path : listed)
            if (io.existsInAssets(path)) units.push_back(loadUnit(path));
        co_await TreeLoaderExt::ParallelStartCoroutine(io, std::move(units));
    }

    // Makes the element of one file (a path relative to the packaged-asset
    // root, below the library's folder) in a task on the reader and stores it
    // under its key, replacing an element of the same key.
    platform::Task loadUnit(std::string fileFullPath) {
        const std::string key = keyOf(fileFullPath);
        platform::Ref<MASTER> self(static_cast<MASTER*>(this));
        auto made = std::make_shared<ELEM>();
        // Started in a statement of its own: the callback must not be a temporary of the co_await.
        platform::TaskHandle making =
            reader().startTask(CreateInstance(fileFullPath, [made](ELEM e) { *made = std::move(e); }));
        co_await making;
        // Nothing is stored when no element was handed over (the making task
        // failed) or the library has gone meanwhile.
        MASTER* library = self.get();
        if (library && *made) library->set(key, std::move(*made));
    }

    // The key of a file path: with keyIsAssetsPath the path below the folder,
    // otherwise the file name; in both cases without its extension, trimmed.
    // Throws ArgumentException for a path outside the folder.
    std::string keyOf(const std::string& fileFullPath) {
        if (!keyIsAssetsPath) return Tamvoks::fullPathToFileNameAbsentExten(fileFullPath);
        const std::string folder = ggetAssetPath();
        if (fileFullPath.find(folder) == std::string::npos)
            throw ArgumentException("not below " + folder + ": " + fileFullPath);
        return Tamvoks::pathToFileNameAbsentExtenFrom(fileFullPath, folder);
    }

    // A task that makes the element of one file and hands it to the callback.
    virtual platform::Task CreateInstance(std::string fileFullPath, ElementCallback callback) = 0;
    // The library's folder, relative to the packaged-asset root, ending in "/".
    virtual std::string ggetAssetPath() = 0;
    virtual ExtenType ggetExtenType() = 0;

protected:
    // The system root's reader; IllegalStateException when there is none.
    InOutManagerFP& reader() {
        QodSystem* qod = this->QOD();
        if (!qod || !qod->io)
            throw IllegalStateException(this->displayText() + ": no system root with a reader");
        return *qod->io;
    }
};

}  // namespace framework
