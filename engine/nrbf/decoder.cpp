// Turns a decoded graph into described C++ objects. Objects are made when first
// referenced and filled from a work list, so depth and cycles cost no stack;
// an object referenced twice becomes one shared object. Members are matched by
// name: a member the class no longer has is ignored, a field the file lacks
// keeps its default, a member of the wrong type is an error.
#include <algorithm>
#include <vector>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"

namespace engine::nrbf::detail {
namespace {

using OptString = std::optional<std::string>;

// Builds the C++ objects for one parsed graph, starting from the root and driven by the class
// descriptions. run() makes the root, then walks work_, where fill() sends each matched member to
// field(); a reference found there goes through object(), which returns the existing object or
// makes an empty one and appends it to work_. Each such reference also adds an edge, and once the
// list is exhausted acyclic_and_shallow() judges those edges. made_ owns the objects throughout,
// while work_ holds raw pointers to them. An instance serves one run, and the graph and limits
// must outlive it.
class Decoder {
public:
    Decoder(const Graph& g, const ReadLimits& limits)
        : g_(g),
          limits_(limits),
          made_(g.objects.size()),
          mapping_(g.layouts.size()),
          layout_class_(g.layouts.size(), nullptr) {}
    ~Decoder() {
        // On failure the objects made so far may hold each other in a cycle.
        if (!succeeded_) unlink_all();
    }

    // The result shares ownership with made_ and is copied out before the decoder is destroyed, so
    // the root and what it holds live on after the graph is gone.
    Result<std::shared_ptr<void>> run(const ClassBase& root_class) {
        const Object* root = g_.root();
        if (root->kind != Object::Kind::Class) return Error{"the root is not a class object"};
        const std::string& name = g_.layout_of(*root).name;
        if (name != root_class.name()) return Error{"the root is a " + name + ", expected a " + root_class.name()};
        // Points into made_, which gets its full size in the constructor and does not grow, so the
        // pointer stays good while the loop below makes more objects.
        const std::shared_ptr<void>* result = nullptr;
        if (!object(*root, root_class, result)) return Error{error_};
        // Indexed, not iterated: object() appends to work_ during fill(), which may move its
        // storage. The loop ends when no filled object has referred to a new one.
        for (std::size_t i = 0; i < work_.size(); ++i) {
            Work w = work_[i];  // copy: filling appends to the list
            node_ = std::uint32_t(i);
            if (!fill(w)) return Error{error_};
        }
        if (!acyclic_and_shallow()) return Error{error_};
        // Set only after the cycle check has passed; any earlier return or exception leaves it
        // false and makes the destructor cut the links.
        succeeded_ = true;
        return *result;
    }

private:
    // One slot per graph object, at the same index as in g_.objects. A null cls means the object
    // has not been made yet.
    struct Made {
        std::shared_ptr<void> ptr;
        const ClassBase* cls = nullptr;
        std::uint32_t node = 0;  // index into work_
    };
    // An object to fill: its storage, kept alive by made_, the description to fill it by, and the
    // graph object its values come from.
    struct Work {
        void* object;
        const ClassBase* cls;
        const Object* source;
    };
    using Mapping = std::vector<int>;  // per described field: the member index, or -1

    const Graph& g_;
    const ReadLimits& limits_;
    std::vector<Made> made_;  // per object of the graph
    std::vector<Work> work_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges_;  // holder -> held, as work_ indices
    std::uint32_t node_ = 0;                                      // the object being filled
    bool succeeded_ = false;
    std::vector<std::vector<std::pair<const ClassBase*, Mapping>>> mapping_;
    std::vector<const ClassBase*> layout_class_;  // per layout: a class its name was found to match
    std::string error_;
    // The class and field being filled, used to prefix errors, as in "Club.name: expected a text".
    // Both are null while the root is made, so its errors carry no prefix.
    const ClassBase* cls_ = nullptr;
    const FieldBase* field_ = nullptr;

    // Out of line and cold: the checks made for every value stay a compare and a branch.
    [[gnu::cold]] [[gnu::noinline]] bool fail(const std::string& why) {
        // The first error wins, since it is the one nearest the cause. The constant false lets a
        // check report and return in one statement.
        if (error_.empty()) {
            error_ = cls_ && field_ ? cls_->name() + "." + field_->name() + ": " + why : why;
        }
        return false;
    }

    // The object made for `source`, made now if it is the first reference. `out` points
    // at the one owning pointer kept in made_: holders copy it once, straight into their
    // field (each copy of a shared pointer is an atomic count change).
    bool object(const Object& source, const ClassBase& cls, const std::shared_ptr<void>*& out) {
        const Object* o = &source;
        std::int32_t id = o->id;
        // The slot is found by pointer distance, so source must be an element of g_.objects
        // itself; a copy would give a meaningless index.
        Made& made = made_[std::size_t(o - g_.objects.data())];
        if (made.cls) {
            // One graph object becomes one C++ object, so two fields that want it as different
            // classes cannot both be served. Descriptions are compared by address.
            if (made.cls != &cls)
                return fail("object " + std::to_string(id) + " is read both as " + made.cls->name() + " and as " +
                            cls.name());
            out = &made.ptr;
            if (!work_.empty()) edges_.emplace_back(node_, made.node);
            return true;
        }
        if (o->kind != Object::Kind::Class) return fail("object " + std::to_string(id) + " is not a " + cls.name());
        // Names are compared once per class layout of the file, not once per object.
        const ClassBase*& named = layout_class_[o->layout];
        // The cache remembers the last class that matched this layout. Another description goes
        // through the name comparison again and, if it matches, takes the place of the first.
        if (named != &cls) {
            const std::string& name = g_.layout_of(*o).name;
            if (name != cls.name())
                return fail("object " + std::to_string(id) + " is a " + name + ", expected a " + cls.name());
            named = &cls;
        }
        // Registered before any field is filled, so a reference back to this object, even from
        // itself, finds this slot and does not make a second one. The node number is the index
        // that the push below will give it.
        made = Made{cls.create(), &cls, std::uint32_t(work_.size())};
        out = &made.ptr;
        // The list is empty only when the root is made, and the root has no holder, so no edge is
        // added for it.
        if (!work_.empty()) edges_.emplace_back(node_, made.node);
        work_.push_back({made.ptr.get(), &cls, o});
        return true;
    }

    // Shared pointers cannot hold a cycle without leaking, and a very long chain
    // would overflow the stack when it is destroyed: both are refused.
    bool acyclic_and_shallow() {
        const std::size_t n = work_.size();
        std::vector<std::uint32_t> start(n + 1, 0), to(edges_.size()), indegree(n, 0), depth(n, 0);
        for (const auto& e : edges_) {
            // Counted one place to the right, so that the running sum below turns start[i] into
            // the beginning of group i and start[i + 1] into its end. Two edges between the same
            // pair count twice here and in indegree, which keeps the two in step.
            ++start[e.first + 1];
            ++indegree[e.second];
        }
        for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
        // A write cursor per holder. It is a copy because start itself is needed unchanged when
        // the groups are read.
        std::vector<std::uint32_t> fill_at(start.begin(), start.end() - 1);
        for (const auto& e : edges_) to[fill_at[e.first]++] = e.second;
        std::vector<std::uint32_t> ready;
        for (std::uint32_t i = 0; i < n; ++i)
            if (!indegree[i]) ready.push_back(i);
        std::size_t done = 0;
        while (!ready.empty()) {
            std::uint32_t u = ready.back();
            ready.pop_back();
            ++done;
            // The depth is final here, as every holder has been visited. It counts references on
            // the longest path: with a limit of 2, a chain of three objects passes and a chain of
            // four is refused.
            if (depth[u] > limits_.max_object_depth) return fail("objects nested too deep");
            for (std::uint32_t k = start[u]; k < start[u + 1]; ++k) {
                std::uint32_t v = to[k];
                depth[v] = std::max(depth[v], depth[u] + 1);
                if (!--indegree[v]) ready.push_back(v);
            }
        }
        // Objects on a cycle, and those reached through one, keep a nonzero indegree and are not
        // visited, so done falls short of n.
        return done == n || fail("objects refer to each other in a cycle");
    }

    // Clears each pointer and object list of the objects made so far. made_ still owns all of them
    // during the loop, so dropping a link cannot destroy an object that a later entry of work_
    // points to.
    void unlink_all() {
        for (const Work& w : work_) {
            for (const auto& f : w.cls->fields()) {
                if (f->shape() == Shape::Object) {
                    f->target()->pointer_set(f->emplace(w.object), nullptr);
                } else if (f->shape() == Shape::ObjectList) {
                    if (f->nullable()) {
                        f->reset(w.object);
                    } else {
                        f->target()->vector_resize(f->emplace(w.object), 0);
                    }
                }
            }
        }
    }

    // Looks the field names up once per pair of layout and class. With fields a, b and file
    // members b, c the mapping is {-1, 0}: a is missing and b is member 0.
    const Mapping& mapping(std::uint32_t layout, const ClassBase& cls) {
        auto& entries = mapping_[layout];
        for (const auto& e : entries)
            if (e.first == &cls) return e.second;
        Mapping m;
        for (const auto& f : cls.fields()) m.push_back(g_.layouts[layout].find(f->name()));
        entries.emplace_back(&cls, std::move(m));
        return entries.back().second;
    }

    bool fill(const Work& w) {
        // This reference stays good for the whole method because nothing called below adds a
        // mapping; referenced objects are queued, not filled here.
        const Mapping& m = mapping(w.source->layout, *w.cls);
        cls_ = w.cls;
        const auto& fields = w.cls->fields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (m[i] < 0) continue;
            field_ = fields[i].get();
            if (!field(*field_, w.object, g_.value(*w.source, std::size_t(m[i])))) return false;
        }
        // Errors found after the list is done, such as a cycle, belong to no single field and must
        // not name the last one.
        field_ = nullptr;
        return true;
    }

    bool primitive(const Value& v, PrimitiveType t) { return v.is(t) || not_of_type(t); }
    [[gnu::cold]] [[gnu::noinline]] bool not_of_type(PrimitiveType t) {
        return fail(std::string("expected a value of type ") + std::string(primitive_name(t)));
    }
    const Object* referenced(const Value& v) { return &g_.target(v); }

    // A null value succeeds with out set to nullptr, leaving the caller to choose between no text
    // and an empty one. Otherwise out points into the graph, and the caller copies the text.
    bool text(const Value& v, const std::string*& out) {
        if (v.is_null()) {
            out = nullptr;
            return true;
        }
        const Object* o = v.kind == Value::Kind::Reference ? referenced(v) : nullptr;
        if (!o || o->kind != Object::Kind::String) return fail("expected a text");
        out = &g_.text_of(*o);
        return true;
    }

    // The array a value refers to (nullptr for a null value).
    bool array(const Value& v, const Object*& out) {
        out = nullptr;
        if (v.is_null()) return true;
        out = v.kind == Value::Kind::Reference ? referenced(v) : nullptr;
        if (!out || out->kind != Object::Kind::Array) return fail("expected an array");
        return true;
    }

    // A List<T> value: its items array (nullptr when the list has none) and size.
    bool list(const Value& v, const Object*& items, std::size_t& size, bool& null) {
        items = nullptr;
        size = 0;
        null = v.is_null();
        if (null) return true;
        const Object* o = v.kind == Value::Kind::Reference ? referenced(v) : nullptr;
        // Only the generic list prefix is tested here. The element type is checked against the
        // items array by ints(), texts() or objects().
        if (!o || o->kind != Object::Kind::Class || !g_.layout_of(*o).name.starts_with(kListPrefix))
            return fail("expected a list");
        const ClassLayout& l = g_.layout_of(*o);
        int items_at = l.find("_items"), size_at = l.find("_size");
        if (items_at < 0 || size_at < 0) return fail("a list without _items or _size");
        const Value& sv = g_.value(*o, std::size_t(size_at));
        if (!sv.is(PrimitiveType::Int32) || sv.as_int32() < 0) return fail("bad list size");
        if (!array(g_.value(*o, std::size_t(items_at)), items)) return false;
        size = std::size_t(sv.as_int32());
        // The items array may be longer than the list, as it includes spare capacity: a size of 3
        // with 4 items is fine, 5 with 4 is an error. Without an items array the size must be 0.
        if (size > (items ? items->count : 0)) return fail("list size larger than its items");
        return true;
    }

    // Reads the first n values and leaves the spare rest of a list's array alone. The element type
    // is checked once for the array, so the values are read without a check on each.
    bool ints(const Object* a, std::size_t n, std::vector<int>& out) {
        out.clear();
        if (!a) return true;
        if (a->element.type != BinaryType::Primitive || a->element.primitive != PrimitiveType::Int32)
            return fail("expected an array of Int32");
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = g_.value(*a, i).as_int32();
        return true;
    }

    // vec must really be the vector type that optional_elements selects, since the cast cannot
    // check it. Exactly one of opt and plain is then set.
    bool texts(const Object* a, std::size_t n, void* vec, bool optional_elements) {
        std::vector<OptString>* opt = optional_elements ? static_cast<std::vector<OptString>*>(vec) : nullptr;
        std::vector<std::string>* plain = optional_elements ? nullptr : static_cast<std::vector<std::string>*>(vec);
        if (opt) opt->clear();
        if (plain) plain->clear();
        if (!a) return true;
        // Arrays of general objects pass as well, because text() checks every element that is
        // read.
        if (a->element.type != BinaryType::String && a->element.type != BinaryType::Object)
            return fail("expected an array of texts");
        if (opt) opt->resize(n);
        if (plain) plain->resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string* s = nullptr;
            if (!text(g_.value(*a, i), s)) return false;
            // A null element keeps what resize() gave it: no value in an optional vector, an empty
            // string in a plain one.
            if (!s) continue;
            if (opt) {
                (*opt)[i] = *s;
            } else {
                (*plain)[i] = *s;
            }
        }
        return true;
    }

    bool objects(const Object* a, std::size_t n, void* vec, const ClassBase& target) {
        // Emptied first, so default elements do not survive when the file's list has no items
        // array.
        target.vector_resize(vec, 0);
        if (!a) return true;
        if (a->element.type == BinaryType::Primitive || a->element.type == BinaryType::String ||
            a->element.type == BinaryType::PrimitiveArray || a->element.type == BinaryType::StringArray)
            return fail("expected a list of " + target.name());
        target.vector_resize(vec, n);
        for (std::size_t i = 0; i < n; ++i) {
            const Value& e = g_.value(*a, i);
            if (e.is_null()) continue;
            const std::shared_ptr<void>* p = nullptr;
            if (e.kind != Value::Kind::Reference) return fail("expected a " + target.name());
            if (!object(g_.target(e), target, p)) return false;
            // The element may still be unfilled at this point. Sharing its pointer is enough, as
            // its turn in work_ comes later.
            target.vector_set(vec, i, *p);
        }
        return true;
    }

    // Checks v against the field's shape, then writes through the storage that emplace() returns.
    // The static casts rely on shape() telling the field's real type.
    bool field(const FieldBase& f, void* obj, const Value& v) {
        switch (f.shape()) {
            case Shape::Int32:
                if (!primitive(v, PrimitiveType::Int32)) return false;
                *static_cast<int*>(f.emplace(obj)) = v.as_int32();
                return true;
            case Shape::Float:
                if (!primitive(v, PrimitiveType::Single)) return false;
                *static_cast<float*>(f.emplace(obj)) = v.as_float();
                return true;
            case Shape::Bool:
                if (!primitive(v, PrimitiveType::Boolean)) return false;
                *static_cast<bool*>(f.emplace(obj)) = v.as_bool();
                return true;
            case Shape::String: {
                const std::string* s = nullptr;
                if (!text(v, s)) return false;
                // A null text clears a nullable field; a field that cannot be null becomes an
                // empty string. Null arrays and lists follow the same rule with an empty vector.
                if (!s && f.nullable()) {
                    f.reset(obj);
                } else {
                    *static_cast<std::string*>(f.emplace(obj)) = s ? *s : std::string();
                }
                return true;
            }
            case Shape::IntArray:
            case Shape::StringArray: {
                const Object* a;
                if (!array(v, a)) return false;
                if (!a && f.nullable()) {
                    f.reset(obj);
                    return true;
                }
                void* inner = f.emplace(obj);
                std::size_t n = a ? a->count : 0;
                if (f.shape() == Shape::IntArray) return ints(a, n, *static_cast<std::vector<int>*>(inner));
                return texts(a, n, inner, f.nullable_elements());
            }
            case Shape::IntList:
            case Shape::StringList:
            case Shape::ObjectList: {
                const Object* items;
                std::size_t n;
                bool null;
                if (!list(v, items, n, null)) return false;
                if (null && f.nullable()) {
                    f.reset(obj);
                    return true;
                }
                void* inner = f.emplace(obj);
                if (f.shape() == Shape::IntList) return ints(items, n, *static_cast<std::vector<int>*>(inner));
                if (f.shape() == Shape::StringList) return texts(items, n, inner, f.nullable_elements());
                return objects(items, n, inner, *f.target());
            }
            case Shape::Object: {
                const ClassBase& target = *f.target();
                void* slot = f.emplace(obj);
                if (v.is_null()) {
                    target.pointer_set(slot, nullptr);
                    return true;
                }
                if (v.kind != Value::Kind::Reference) return fail("expected a " + target.name());
                const std::shared_ptr<void>* p = nullptr;
                // Returns as soon as the target exists, without filling it, which is what keeps
                // long chains off the call stack.
                if (!object(g_.target(v), target, p)) return false;
                target.pointer_set(slot, *p);
                return true;
            }
        }
        return fail("unknown field kind");
    }
};

}  // namespace

Result<std::shared_ptr<void>> read_graph(std::string_view bytes, const ClassBase& root_class,
                                         const ReadLimits& limits) {
    // Parsing and filling allocate by sizes that come from the file, so a failed allocation or any
    // other standard exception is turned into an error result here.
    try {
        auto graph = parse(bytes, limits);
        if (!graph) return Error{graph.error()};
        return Decoder(*graph, limits).run(root_class);
    } catch (const std::exception& e) {
        return Error{std::string("cannot read object graph: ") + e.what()};
    }
}

}  // namespace engine::nrbf::detail
