#pragma once
// A named node of the start-up loading tree: its normal tasks one after
// another, then its loaders (in parallel or in series), then its child nodes
// in order.

#include <memory>
#include <string>
#include <vector>

#include "framework/TreeLoader.hpp"
#include "platform/engine/Task.hpp"

namespace framework {

class InOutManagerFP;

class LoadingProcessTree {
public:
    std::vector<std::unique_ptr<LoadingProcessTree>> childProcessSeries;
    bool completed = false;
    // Units of this node that have finished; children not included.
    int currentLoadedProcessInner = 0;
    // Where this node starts its units.
    InOutManagerFP* io = nullptr;
    std::vector<platform::Task> normalProcessSeries;
    std::string processName;
    bool treeLoaderParallel = true;
    std::vector<TreeLoaderIF*> treeLoaders;

    LoadingProcessTree(std::string name, InOutManagerFP* io,
                       std::vector<std::unique_ptr<LoadingProcessTree>> children);
    LoadingProcessTree(std::string name, InOutManagerFP* io, std::vector<platform::Task> normalTasks);
    LoadingProcessTree(std::string name, InOutManagerFP* io, std::vector<TreeLoaderIF*> loaders,
                       bool parallel);

    // Runs the node and its children to their end.
    platform::Task parallelLoadStartCoroutine();

    // Finished units, children included.
    int currentLoadedProcess() const;
    // All units, children included.
    int loadProcessMax() const;
    float progress() const;

private:
    platform::Task loadAndCountUpUnit(TreeLoaderIF* loader);
    void showProgress() const;
};

}  // namespace framework
