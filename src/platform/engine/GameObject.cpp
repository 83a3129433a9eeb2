/*
 * Maintains the object tree, where each object is owned by its parent's children_ or the scene's
 * roots_, and parent_ points back. Changes to the switch or the parent compare activeInHierarchy
 * before and after, and tell the scene only when the result differs and no build is running.
 */
#include "platform/engine/GameObject.hpp"

#include <algorithm>

#include "platform/engine/Scene.hpp"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    if (scene_->building()) return;
    bool now = activeInHierarchy();
    // Switching on a child of a switched-off parent gives false before and after, so nothing is
    // woken.
    if (was == now) return;
    if (now)
        scene_->activateTree(*this);
    else
        scene_->deactivateTree(*this);
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_ && newParent) {
        setAsLastSibling();
        return;
    }
    // Starts at newParent itself, so an object is also refused as its own parent; a null parent
    // skips the walk.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // cannot move an object under itself
    // Has to be read before parent_ changes, since it depends on the old ancestors.
    bool was = activeInHierarchy();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& c) { return c.get() == this; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy this very object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
    if (scene_->building()) return;
    bool now = activeInHierarchy();
    if (was && !now) scene_->deactivateTree(*this);
    if (!was && now) scene_->activateTree(*this);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::findInChildren(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (GameObject* g = c->findInChildren(name)) return g;
    return nullptr;
}

size_t GameObject::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    size_t from = siblingIndex();
    // The index counts positions after the move: in A, B, C, moving A to 2 gives B, C, A. Larger
    // values are clamped to the last place.
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    list.insert(list.begin() + static_cast<long>(index), std::move(self));
}

void GameObject::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    setSiblingIndex(list.size() - 1);
}

bool GameObject::isChildOf(const GameObject& other) const {
    for (GameObject* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // Taken before c is moved away; it stays valid because only the owning pointer moves, not the
    // component.
    Component& ref = *c;
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    // The back pointer is set by now, so the scene can reach the object from the component.
    scene_->registerComponent(ref);
    if (!scene_->building() && activeInHierarchy() && !destroyRequested()) scene_->enableComponent(ref);
}

}  // namespace platform
