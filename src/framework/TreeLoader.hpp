#pragma once
// Loaders: scene components that load themselves once through a stepped
// task, then their child loaders one after another, and report both moments
// in the system root's on-screen log.

#include <string>
#include <vector>

#include "framework/Map.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Task.hpp"

namespace framework {

class QodSystem;

class TreeLoaderIF {
public:
    virtual ~TreeLoaderIF() = default;
    virtual void setQOD(QodSystem* qod) = 0;
    virtual platform::Task loadAndLoadChildren() = 0;
};

// The loader base; T is the concrete loader class.
template <class T>
class TreeLoader;

class TreeLoaderBase : public platform::Component, public TreeLoaderIF {
public:
    // Game time in seconds when the loader's own load started and ended.
    float loadEndTime = 0;
    float loadStartTime = 0;

    QodSystem* QOD() const { return qod_; }
    void setQOD(QodSystem* qod) final { qod_ = qod; }

    // Loads once: nothing when already loaded; otherwise logs " is to be
    // Loaded", waits a frame, runs load() on this loader, then each child in
    // order, marks itself loaded and logs " is Loaded".
    platform::Task loadAndLoadChildren() final;

    // The loader's own work.
    virtual platform::Task load() = 0;
    // Child loaders, or null for none.
    virtual const std::vector<TreeLoaderIF*>* ggetChildren() { return nullptr; }
    virtual bool iisLoaded() = 0;
    virtual void ssetLoaded(bool loaded) = 0;

    // The loader as the on-screen log names it: its object and its type.
    std::string displayText() const;

private:
    platform::Task loadChildren();
    void postLoad() {}
    QodSystem* qod_ = nullptr;
};

template <class T>
class TreeLoader : public TreeLoaderBase {};

// A loader with a loaded flag.
template <class MASTER>
class SingleLibrary : public TreeLoader<MASTER> {
public:
    bool loaded = false;
    bool iisLoaded() override { return loaded; }
    void ssetLoaded(bool l) override { loaded = l; }
};

// A keyed registry with a loaded flag.
template <class MASTER, class LIBKEY, class ELEM>
class MasterLibrary : public TreeLoader<MASTER> {
public:
    bool loaded = false;
    Map<LIBKEY, ELEM> map;

    bool iisLoaded() override { return loaded; }
    void ssetLoaded(bool l) override { loaded = l; }

    // The stored element, or null when the key is absent.
    ELEM get(const LIBKEY& key) const { return map.get(key); }
    void set(const LIBKEY& key, ELEM value) { map.set(key, std::move(value)); }
    bool contains(const LIBKEY& key) const { return map.containsKey(key); }
    // Subclasses that register elements bring their own stepped registration.
    void regist(const LIBKEY&) {}
};

}  // namespace framework
