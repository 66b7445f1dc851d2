/*
 * Keeps the tree of objects: a parent owns its children through unique_ptr and the engine owns the
 * roots, so moving an object means handing that pointer over. Whether an object is active depends
 * on its whole chain of parents, and the engine is told only when that combined state flips.
 * Registration, component attachment and messages are passed on to the engine.
 */
#include "engine/game_object.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

GameObject::GameObject(std::string name, Engine& engine) : name_(std::move(name)), engine_(&engine), transform_(*this) {
    id_ = engine.register_object(*this);
}

// Children go first, then components, while this object is still registered and its other members
// are alive; the engine drops it last.
GameObject::~GameObject() {
    children_.clear();
    components_.clear();
    engine_->unregister_object(*this);
}

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::set_active(bool active) {
    if (active == active_) return;
    bool was = active_in_hierarchy();
    active_ = active;
    bool now = active_in_hierarchy();
    if (was != now) engine_->on_activation_changed(*this, now);
}

GameObject* GameObject::child(int index) const {
    return index >= 0 && index < child_count() ? children_[size_t(index)].get() : nullptr;
}

GameObject* GameObject::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroy_pending_) return c.get();
    return nullptr;
}

// Resolves one name per step: "a/b" looks up "a", then "b" below it. An empty path gives this
// object, and the first missing part ends the walk with null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        cur = cur->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject& GameObject::create_child(std::string name) {
    auto obj = std::make_unique<GameObject>(std::move(name), *engine_);
    GameObject& ref = *obj;
    ref.parent_ = this;
    ref.persistent_ = persistent_;
    children_.push_back(std::move(obj));
    return ref;
}

void GameObject::set_parent(GameObject* parent) {
    if (parent == parent_ || parent == this) return;
    bool was = active_in_hierarchy();
    // Keeps the object alive between leaving the old owner and joining the new one.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else {
        self = engine_->release_root(*this);
    }
    parent_ = parent;
    if (parent) {
        persistent_ = parent->persistent_;
        parent->children_.push_back(std::move(self));
    } else {
        engine_->adopt_root(std::move(self));
    }
    bool now = active_in_hierarchy();
    if (was != now) engine_->on_activation_changed(*this, now);
}

int GameObject::sibling_index() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return 0;
}

void GameObject::set_sibling_index(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = sibling_index();
    auto self = std::move(sib[size_t(cur)]);
    sib.erase(sib.begin() + cur);
    // The range is that of the list without this object: moving the first of 3 to index 2 leaves 2
    // others, so 2 is allowed and means last.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, std::move(self));
}

// The oversized index relies on the clamp in set_sibling_index().
void GameObject::set_as_last_sibling() { set_sibling_index(1 << 30); }

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner must be set before the engine is told of the component. The reference survives the
    // move below, since only the pointer changes hands.
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    engine_->on_attached(ref);
}

bool GameObject::send_message(std::string_view name) { return engine_->dispatch_event(*this, name, 0, false); }
bool GameObject::send_message(std::string_view name, int arg) {
    return engine_->dispatch_event(*this, name, arg, true);
}

}  // namespace engine
