/*
 * Declares the node that scenes are built from. Ownership runs downwards through the child and
 * component lists, while the parent and engine pointers only refer back. The lookup templates
 * match by dynamic_cast, so T may be a base class or an interface as well as a concrete component
 * class. They pass over components that are being destroyed, whereas components() hands out the
 * raw list.
 */
#pragma once
// A named object of a scene: tag, active flag, a transform, children and components.
// Objects are owned by the engine (roots) or by their parent; destroy() takes effect
// at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/transform.hpp"

namespace engine {

class Engine;

class GameObject {
public:
    GameObject(std::string name, Engine& engine);
    ~GameObject();
    // Copying is barred because children point back to their parent's address and both lists hold
    // unique owners.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // Counts children that are awaiting destruction too, and child(index) returns them;
    // child(name) skips them.
    int child_count() const { return int(children_.size()); }
    GameObject* child(int index) const;
    GameObject* child(std::string_view name) const;  // direct child by name
    GameObject* find(std::string_view path) const;   // "a/b/c" below this object
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject& create_child(std::string name);
    // Re-parents; null makes it a root of its scene. Keeps the local transform.
    void set_parent(GameObject* parent);
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling();

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        // The component is fully constructed before attach() gives it an owner, so its constructor
        // cannot count on one.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        // With several matches, the one attached first wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T>
    T* get_in_children(bool include_inactive = false) const {
        // This test runs again at each level, so an inactive child cuts off its own subtree and
        // the search goes on with the next sibling.
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        // Depth first: this object's own component comes before its children's, and a child's
        // whole subtree before the next child.
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->get_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive = false) const {
        // Results are appended and out is not cleared, so one vector can gather several trees; a
        // parent's components come before its children's.
        if (!include_inactive && !active_in_hierarchy()) return;
        for (T* t : get_all<T>()) out.push_back(t);
        for (auto& ch : children_) ch->collect_in_children<T>(out, include_inactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handlers registered under this name on every component of this object.
    bool send_message(std::string_view name);
    bool send_message(std::string_view name, int arg);

    bool destroyed() const { return destroy_pending_; }
    bool persistent() const { return persistent_; }
    Engine& engine() const { return *engine_; }

private:
    friend class Engine;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void propagate_active(bool was_active);

    // Has no initial value here; the constructor body fills it from the engine's registration.
    uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    // Once set, child(name) and find() no longer reach the object, even while it still sits in its
    // parent's list.
    bool destroy_pending_ = false;
    bool persistent_ = false;
    Engine* engine_;
    // Refers to the owner without owning it; null for a root.
    GameObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
