#include "framework/TreeLoader.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/QodSystem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace framework {

using platform::Task;

std::string TreeLoaderBase::displayText() const {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    if (auto colon = type.rfind("::"); colon != std::string::npos) type = type.substr(colon + 2);
    return name() + " (" + type + ")";
}

Task TreeLoaderBase::loadAndLoadChildren() {
    if (iisLoaded()) co_return;
    if (qod_) qod_->logUI(displayText() + " is to be Loaded");
    co_await platform::nextFrame();
    loadStartTime = static_cast<float>(scene().time());
    co_await startTask(load());
    loadEndTime = static_cast<float>(scene().time());
    co_await loadChildren();
    ssetLoaded(true);
    if (qod_) qod_->logUI(displayText() + " is Loaded");
    postLoad();
}

Task TreeLoaderBase::loadChildren() {
    const std::vector<TreeLoaderIF*>* children = ggetChildren();
    if (!children) co_return;
    for (TreeLoaderIF* child : *children) {
        auto* asComponent = dynamic_cast<platform::Component*>(child);
        if (!child || !asComponent) continue;
        co_await startTask(child->loadAndLoadChildren());
    }
}

}  // namespace framework
