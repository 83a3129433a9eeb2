#pragma once
// Base of scene objects and components, and the handles that refer to them.
// A handle never dangles: once its target has been destroyed (at the end of the
// frame its destroy was asked for) it reads as empty.
//
// A handle can be held, copied, read and remapped where its target's type is
// only declared, so a lower layer may keep a reference to an object of a layer
// above it; only setting it needs the whole type.

#include <cstdint>
#include <memory>
#include <type_traits>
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
    template <class I>
    friend class InterfaceRef;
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
    // The target as an Object, for a cross cast to an interface it implements
    // (InterfaceRef::of) where its own type is only declared.
    Object* object() const { return life_.expired() ? nullptr : object_; }

    void reset(T* target = nullptr) {
        ptr_ = target;
        object_ = target;
        // Made here, where T is whole, so remapping needs no more than its name.
        fromObject_ = [](Object* o) { return static_cast<T*>(o); };
        if (target)
            life_ = static_cast<const Object*>(target)->life_;
        else
            life_.reset();
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    friend class RefVisitor;
    // Points the handle at the counterpart of its target (of the same type).
    void remap(Object* counterpart) {
        if (!counterpart || counterpart == object_) return;
        ptr_ = fromObject_(counterpart);
        object_ = counterpart;
        life_ = counterpart->life_;
    }

    T* ptr_ = nullptr;
    Object* object_ = nullptr;
    T* (*fromObject_)(Object*) = nullptr;
    std::weak_ptr<int> life_;
};

// A handle to an interface that an Object implements, such as one that a lower
// layer declares and a component above it fills; like Ref, it reads as empty
// once the object is gone.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <class T>
    requires std::is_base_of_v<Object, T> && std::is_convertible_v<T*, I*> InterfaceRef(T* target) {
        reset(target);
    }
    template <class T>
    requires std::is_base_of_v<Object, T> && std::is_convertible_v<T*, I*> InterfaceRef(T& target) {
        reset(&target);
    }
    template <class T>
    requires std::is_base_of_v<Object, T> && std::is_convertible_v<T*, I*> InterfaceRef(
        const Ref<T>& target) {
        reset(target.get());
    }

    // The object as I when it implements I (a cross cast), else an empty handle.
    static InterfaceRef of(Object* object) {
        InterfaceRef r;
        if (I* i = dynamic_cast<I*>(object)) {
            r.iface_ = i;
            r.object_ = object;
            r.life_ = object->life_;
        }
        return r;
    }

    I* get() const { return life_.expired() ? nullptr : iface_; }
    I* operator->() const { return get(); }
    I& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    // The object that implements the interface, or nullptr once it is gone.
    Object* object() const { return life_.expired() ? nullptr : object_; }

    template <class T>
    requires std::is_base_of_v<Object, T> && std::is_convertible_v<T*, I*>
    void reset(T* target) {
        iface_ = target;
        object_ = target;
        if (target)
            life_ = static_cast<const Object*>(target)->life_;
        else
            life_.reset();
    }
    void reset(std::nullptr_t = nullptr) {
        iface_ = nullptr;
        object_ = nullptr;
        life_.reset();
    }
    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.get() == b.get(); }
    friend bool operator==(const InterfaceRef& a, const I* b) { return a.get() == b; }

private:
    friend class RefVisitor;
    void remap(Object* counterpart) {
        if (!counterpart || counterpart == object_) return;
        iface_ = dynamic_cast<I*>(counterpart);
        object_ = iface_ ? counterpart : nullptr;
        if (iface_)
            life_ = counterpart->life_;
        else
            life_.reset();
    }

    I* iface_ = nullptr;
    Object* object_ = nullptr;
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
        if (ref.get()) ref.remap(map(ref.object_));
    }
    template <class I>
    void operator()(InterfaceRef<I>& ref) {
        if (Object* o = ref.object()) ref.remap(map(o));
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
