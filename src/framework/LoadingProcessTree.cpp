/*
 * Runs one node of a loading tree and counts its units as they finish. A node starts its own units
 * through io and awaits them, then awaits its children one at a time by recursion. Only the node's
 * own count is stored; totals and percentage are summed over the subtree on each call.
 */
#include "framework/LoadingProcessTree.hpp"

#include "framework/InOutManagerFP.hpp"
#include "framework/TamvoksText.hpp"
#include "framework/TreeLoaderExt.hpp"
#include "platform/engine/Log.hpp"

namespace framework {

using platform::Task;

LoadingProcessTree::LoadingProcessTree(std::string name, InOutManagerFP* io,
                                       std::vector<std::unique_ptr<LoadingProcessTree>> children)
    : childProcessSeries(std::move(children)), io(io), processName(std::move(name)) {}

LoadingProcessTree::LoadingProcessTree(std::string name, InOutManagerFP* io, std::vector<Task> normalTasks)
    : io(io), normalProcessSeries(std::move(normalTasks)), processName(std::move(name)) {}

LoadingProcessTree::LoadingProcessTree(std::string name, InOutManagerFP* io,
                                       std::vector<TreeLoaderIF*> loaders, bool parallel)
    : io(io), processName(std::move(name)), treeLoaderParallel(parallel), treeLoaders(std::move(loaders)) {}

int LoadingProcessTree::currentLoadedProcess() const {
    int n = currentLoadedProcessInner;
    for (auto& c : childProcessSeries) n += c->currentLoadedProcess();
    return n;
}

int LoadingProcessTree::loadProcessMax() const {
    int n = static_cast<int>(normalProcessSeries.size() + treeLoaders.size());
    for (auto& c : childProcessSeries) n += c->loadProcessMax();
    return n;
}

float LoadingProcessTree::progress() const {
    int max = loadProcessMax();
    // A tree without units reports 0 instead of dividing by zero; 3 of 8 finished units give 37.5.
    return max > 0 ? currentLoadedProcess() * 100.f / max : 0.f;
}

void LoadingProcessTree::showProgress() const {
    platform::Log::write(Tamvoks::format("=== [{0}] now loading {1} / {2}", processName,
                                         currentLoadedProcessInner, loadProcessMax()));
}

// The count rises only after the loader and its children are done, so a loader is one unit however
// many children it has.
Task LoadingProcessTree::loadAndCountUpUnit(TreeLoaderIF* loader) {
    co_await loader->loadAndLoadChildren();
    ++currentLoadedProcessInner;
    showProgress();
}

Task LoadingProcessTree::parallelLoadStartCoroutine() {
    // Each task is moved out as it starts, so a node can run its normal tasks only once. The
    // emptied entries stay in the vector, which keeps loadProcessMax() steady.
    for (Task& t : normalProcessSeries) {
        co_await io->startTask(std::move(t));
        ++currentLoadedProcessInner;
    }
    std::vector<Task> units;
    for (TreeLoaderIF* l : treeLoaders) units.push_back(loadAndCountUpUnit(l));
    // Both branches dereference io, even with no loaders, so it must not be null.
    if (treeLoaderParallel)
        co_await io->startTask(TreeLoaderExt::ParallelStartCoroutine(*io, std::move(units)));
    else
        co_await io->startTask(TreeLoaderExt::StartCoroutine(*io, std::move(units)));
    for (auto& child : childProcessSeries) {
        co_await child->parallelLoadStartCoroutine();
        showProgress();
    }
    completed = true;
}

}  // namespace framework
