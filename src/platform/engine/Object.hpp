#pragma once
// Base of scene objects and components, and the handles that refer to them.
// A handle never dangles: once its target has been destroyed (at the end of the
// frame its destroy was asked for) it reads as empty.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with its own identity
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    uint64_t instanceId() const { return id_; }
    // True from the destroy request until the object is gone at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    template <class T>
    friend class Ref;
    uint64_t id_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool destroyRequested_ = false;
};

// A handle to an Object (or subclass) that tells when the target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { reset(other.get()); }

    // The target, or nullptr once it has been destroyed (or was never set).
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    // True when the handle was set and its target has since been destroyed.
    bool destroyed() const { return ptr_ != nullptr && life_.expired(); }

    void reset(T* target = nullptr) {
        ptr_ = target;
        if (target)
            life_ = static_cast<const Object*>(target)->life_;
        else
            life_.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<int> life_;
};

// Remaps handles of a copied object tree so that references into the original
// point at the matching part of the copy.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual Object* map(Object* original) = 0;

    template <class T>
    void operator()(Ref<T>& ref) {
        if (T* t = ref.get()) ref.reset(static_cast<T*>(map(t)));
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) (*this)(r);
    }
    template <class T>
    void operator()(std::vector<std::vector<Ref<T>>>& rows) {
        for (auto& row : rows) (*this)(row);
    }
};

}  // namespace platform
