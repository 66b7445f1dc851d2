// Writes a described C++ object graph as an MS-NRBF stream, in the layout the
// .NET binary formatter itself produces: objects are referenced where they are
// met and written later from a queue, each class's member names and types go
// with its first object only, equal texts are written once, and lists take the
// shape of the runtime's generic List<T>.
#include <bit>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/byte_writer.hpp"
#include "engine/nrbf/id_table.hpp"
#include "engine/nrbf/list_layout.hpp"
#include "engine/nrbf/nrbf.hpp"

namespace engine::nrbf::detail {
namespace {

using OptString = std::optional<std::string>;

// Writes an object graph by draining a queue of pending records. run() queues the root, and each
// write method emits one record and queues whatever it refers to, so nesting costs queue entries
// and no recursion. Objects, arrays, lists, texts and the library take their ids from one counter,
// in the order they are met. Tables keyed by address, text or type name decide whether a record is
// written in full or points back to an earlier id. An instance is good for one stream.
class Encoder {
public:
    // Keeps a view, so the library name must outlive the encoder.
    explicit Encoder(std::string_view library) : library_(library) {}

    std::string run(const void* root, const ClassBase& root_class) {
        out_.header(1);
        // Must be the first call to take an id: the header has already named 1 as the root, and
        // next_id_ starts at 1.
        object_id(root, root_class);
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            Pending p = queue_[i];  // copy: the queue grows while we write
            switch (p.kind) {
                case Pending::Object: write_object(p); break;
                case Pending::Array: write_array(p); break;
                case Pending::List: write_list(p); break;
                case Pending::ListItems: write_list_items(p); break;
            }
        }
        out_.end();
        return out_.take();
    }

private:
    // A record whose id is already given out but whose bytes are still to come. data points into
    // the caller's objects, so the graph must not change or move while it is being written.
    struct Pending {
        enum Kind : std::uint8_t { Object, Array, List, ListItems } kind;
        std::int32_t id;
        const void* data;        // the object, or the field's inner vector
        const FieldBase* field;  // Array, List, ListItems
        const ClassBase* cls;    // Object
    };

    std::string_view library_;
    ByteWriter out_;
    // Ids start at 1, which leaves 0 free to mean "none" in library_id_ and in the class_meta_
    // lookup.
    std::int32_t next_id_ = 1;
    std::int32_t library_id_ = 0;
    std::vector<Pending> queue_;
    // Keyed by address, so an object held by several pointers gets one id and one record.
    AddressIds objects_{1024};
    TextIds strings_{1024};
    AddressIds class_meta_;  // class description -> id of its first object
    // Full list type name -> id of the first list of that type, whose record carries the member
    // names and types.
    std::unordered_map<std::string, std::int32_t> list_meta_;

    // Returns the object's id and queues the object on first sight. It writes nothing itself, so
    // it can be called in the middle of a record. As a known object is not queued again, cycles
    // come to an end.
    std::int32_t object_id(const void* object, const ClassBase& cls) {
        auto [id, fresh] = objects_.try_emplace(object, next_id_);
        if (fresh) {
            ++next_id_;
            queue_.push_back({Pending::Object, id, object, nullptr, &cls});
        }
        return id;
    }
    // Writes the reference in place of the member's value and leaves the record for later. There
    // is no lookup by address as for objects: each call gives out a new id.
    void defer(Pending::Kind kind, const void* data, const FieldBase& f) {
        std::int32_t id = next_id_++;
        out_.reference(id);
        queue_.push_back({kind, id, data, &f, nullptr});
    }
    // Emits a record of its own, so it has to be called before the record that needs library_id_
    // is begun, not within it.
    void ensure_library() {
        if (library_id_) return;
        library_id_ = next_id_++;
        out_.library(library_id_, library_);
    }
    void string_value(const std::string& s) {
        // The table stores the id that next_id_ is about to give; the increment belongs to the
        // fresh branch, so a repeated text uses up no id.
        auto [id, fresh] = strings_.try_emplace(std::string_view(s), next_id_);
        if (fresh) {
            out_.string_object(next_id_++, s);
        } else {
            out_.reference(id);
        }
    }

    // The type byte that a class record gives for a member. Lists count as system classes because
    // their type comes from the runtime's own library, while described classes come from library_.
    static BinaryType binary_type(Shape s) {
        switch (s) {
            case Shape::Int32:
            case Shape::Float:
            case Shape::Bool: return BinaryType::Primitive;
            case Shape::String: return BinaryType::String;
            case Shape::IntArray: return BinaryType::PrimitiveArray;
            case Shape::StringArray: return BinaryType::StringArray;
            case Shape::IntList:
            case Shape::StringList:
            case Shape::ObjectList: return BinaryType::SystemClass;
            case Shape::Object: return BinaryType::Class;
        }
        return BinaryType::Object;
    }

    void write_object(const Pending& p) {
        const ClassBase& c = *p.cls;
        const auto& fields = c.fields();
        // A later object of the same class names the first one's id in place of the metadata, and
        // its values are then read by that first layout.
        if (std::int32_t meta = class_meta_.find(&c)) {
            out_.class_with_id(p.id, meta);
        } else {
            ensure_library();
            class_meta_.try_emplace(&c, p.id);
            out_.record(RecordType::ClassWithMembersAndTypes);
            out_.i32(p.id);
            out_.lps(c.name());
            out_.i32(std::int32_t(fields.size()));
            // The record wants all names, then all type bytes, then the extra type details, hence
            // three passes. For an int, a string and a float the details are just Int32 and
            // Single, as a string adds none.
            for (const auto& f : fields) out_.lps(f->name());
            for (const auto& f : fields) out_.u8(std::uint8_t(binary_type(f->shape())));
            for (const auto& f : fields) {
                switch (f->shape()) {
                    case Shape::Int32:
                    case Shape::IntArray: out_.u8(std::uint8_t(PrimitiveType::Int32)); break;
                    case Shape::Float: out_.u8(std::uint8_t(PrimitiveType::Single)); break;
                    case Shape::Bool: out_.u8(std::uint8_t(PrimitiveType::Boolean)); break;
                    case Shape::IntList:
                    case Shape::StringList:
                    case Shape::ObjectList: out_.lps(list_type_name(*f, library_)); break;
                    case Shape::Object:
                        out_.lps(f->target()->name());
                        out_.i32(library_id_);
                        break;
                    default: break;
                }
            }
            out_.i32(library_id_);
        }
        // Values carry no names, so they must follow the order in which the names were written
        // above.
        for (const auto& fp : fields) {
            const FieldBase& f = *fp;
            const void* v = f.get(p.data);
            switch (f.shape()) {
                case Shape::Int32: out_.i32(*static_cast<const int*>(v)); break;
                case Shape::Float: out_.f32(*static_cast<const float*>(v)); break;
                case Shape::Bool: out_.boolean(*static_cast<const bool*>(v)); break;
                case Shape::String:
                    if (v) {
                        string_value(*static_cast<const std::string*>(v));
                    } else {
                        out_.null();
                    }
                    break;
                // An empty vector is still deferred and becomes an array of length 0; only a
                // missing one is written as null, so the two stay distinct.
                case Shape::IntArray:
                case Shape::StringArray:
                    if (v) {
                        defer(Pending::Array, v, f);
                    } else {
                        out_.null();
                    }
                    break;
                case Shape::IntList:
                case Shape::StringList:
                case Shape::ObjectList:
                    if (v) {
                        defer(Pending::List, v, f);
                    } else {
                        out_.null();
                    }
                    break;
                case Shape::Object: {
                    const ClassBase& target = *f.target();
                    const void* object = target.pointer_get(v);
                    if (object) {
                        // The argument is evaluated first, so the target has its id and its place
                        // in the queue before the reference to it is written.
                        out_.reference(object_id(object, target));
                    } else {
                        out_.null();
                    }
                    break;
                }
            }
        }
    }

    // length must be at least v.size(), or the unsigned subtraction for the padding would wrap.
    // Five values with a length of 8 give 20 bytes of data and 12 bytes of zeros.
    void int_array(std::int32_t id, const std::vector<int>& v, std::size_t length) {
        out_.record(RecordType::ArraySinglePrimitive);
        out_.i32(id);
        out_.i32(std::int32_t(length));
        out_.u8(std::uint8_t(PrimitiveType::Int32));
        out_.raw(v.data(), v.size() * 4);
        out_.zeros((length - v.size()) * 4);
    }
    void string_array(std::int32_t id, const void* vec, bool optional_elements, std::size_t length) {
        out_.record(RecordType::ArraySingleString);
        out_.i32(id);
        out_.i32(std::int32_t(length));
        // Nulls are counted and held back until a text follows, so that neighbours go out as one
        // run.
        std::int32_t nulls = 0;
        auto element = [&](const std::string* s) {
            if (!s) {
                ++nulls;
                return;
            }
            out_.nulls(nulls);
            nulls = 0;
            string_value(*s);
        };
        std::size_t size = 0;
        if (optional_elements) {
            const auto& v = *static_cast<const std::vector<OptString>*>(vec);
            size = v.size();
            for (const auto& s : v) element(s ? &*s : nullptr);
        } else {
            const auto& v = *static_cast<const std::vector<std::string>*>(vec);
            size = v.size();
            for (const auto& s : v) element(&s);
        }
        // Trailing null elements and unused capacity merge into a single run: "a", null, null with
        // a length of 4 is written as the text and then 2 + 1 = 3 nulls.
        out_.nulls(nulls + std::int32_t(length - size));
    }
    // The element count behind an untyped pointer. The shape and nullable_elements() pick the
    // cast, so vec must be the inner vector of this very field.
    static std::size_t vector_size(const FieldBase& f, const void* vec) {
        switch (f.shape()) {
            case Shape::IntArray:
            case Shape::IntList: return static_cast<const std::vector<int>*>(vec)->size();
            case Shape::StringArray:
            case Shape::StringList:
                return f.nullable_elements() ? static_cast<const std::vector<OptString>*>(vec)->size()
                                             : static_cast<const std::vector<std::string>*>(vec)->size();
            case Shape::ObjectList: return f.target()->vector_size(vec);
            default: return 0;
        }
    }

    // Arrays are written at their exact size; spare capacity belongs to lists alone.
    void write_array(const Pending& p) {
        const FieldBase& f = *p.field;
        if (f.shape() == Shape::IntArray) {
            const auto& v = *static_cast<const std::vector<int>*>(p.data);
            int_array(p.id, v, v.size());
        } else {
            string_array(p.id, p.data, f.nullable_elements(), vector_size(f, p.data));
        }
    }

    void write_list(const Pending& p) {
        const FieldBase& f = *p.field;
        std::string name = list_type_name(f, library_);
        std::int32_t size = std::int32_t(vector_size(f, p.data));
        // Looked up by name, not by field, so two fields with the same element type share one set
        // of metadata.
        if (auto it = list_meta_.find(name); it != list_meta_.end()) {
            out_.class_with_id(p.id, it->second);
        } else {
            if (f.shape() == Shape::ObjectList) ensure_library();
            out_.record(RecordType::SystemClassWithMembersAndTypes);
            out_.i32(p.id);
            out_.lps(name);
            out_.i32(3);
            out_.lps("_items");
            out_.lps("_size");
            out_.lps("_version");
            // Three type bytes for the three members, then their details in the same order. The
            // details of _items depend on the shape, and a string array has none; _size and
            // _version are both Int32.
            switch (f.shape()) {
                case Shape::IntList: out_.u8(std::uint8_t(BinaryType::PrimitiveArray)); break;
                case Shape::StringList: out_.u8(std::uint8_t(BinaryType::StringArray)); break;
                default: out_.u8(std::uint8_t(BinaryType::Class)); break;
            }
            out_.u8(std::uint8_t(BinaryType::Primitive));
            out_.u8(std::uint8_t(BinaryType::Primitive));
            if (f.shape() == Shape::IntList) {
                out_.u8(std::uint8_t(PrimitiveType::Int32));
            } else if (f.shape() == Shape::ObjectList) {
                // The declared type of _items is an array of the target class, hence the brackets;
                // the library id says where that class is found.
                out_.lps(f.target()->name() + "[]");
                out_.i32(library_id_);
            }
            out_.u8(std::uint8_t(PrimitiveType::Int32));
            out_.u8(std::uint8_t(PrimitiveType::Int32));
            list_meta_.emplace(std::move(name), p.id);
        }
        // This reference is the value of _items, so it has to come before the two counts.
        defer(Pending::ListItems, p.data, f);
        out_.i32(size);  // _size
        out_.i32(size);  // _version: the count of changes; one add per item
    }

    // The items array is as long as the list's capacity, with the unused places null or zero,
    // while _size in the list record gives the real count.
    void write_list_items(const Pending& p) {
        const FieldBase& f = *p.field;
        std::size_t size = vector_size(f, p.data);
        std::size_t capacity = list_capacity(size);
        switch (f.shape()) {
            case Shape::IntList: int_array(p.id, *static_cast<const std::vector<int>*>(p.data), capacity); break;
            case Shape::StringList: string_array(p.id, p.data, f.nullable_elements(), capacity); break;
            default: {
                const ClassBase& target = *f.target();
                out_.record(RecordType::BinaryArray);
                out_.i32(p.id);
                out_.u8(std::uint8_t(BinaryArrayType::Single));
                // The number of dimensions, followed by the length of that one dimension.
                out_.i32(1);
                out_.i32(std::int32_t(capacity));
                out_.u8(std::uint8_t(BinaryType::Class));
                out_.lps(target.name());
                out_.i32(library_id_);
                std::int32_t nulls = 0;
                for (std::size_t i = 0; i < size; ++i) {
                    const void* object = target.vector_at(p.data, i);
                    if (!object) {
                        ++nulls;
                        continue;
                    }
                    out_.nulls(nulls);
                    nulls = 0;
                    // Items are queued here and written after this array. An item that appears
                    // twice, or that some field already holds, is referred to by the same id.
                    out_.reference(object_id(object, target));
                }
                // With five objects the capacity is 8, so the array ends in a run of three nulls.
                out_.nulls(nulls + std::int32_t(capacity - size));
                break;
            }
        }
    }
};

}  // namespace

std::string write_graph(const void* root, const ClassBase& root_class, std::string_view library) {
    return Encoder(library).run(root, root_class);
}

// The same text serves as a member's declared type, as the class name in the list's own record and
// as the key of list_meta_, so all three agree. For a class Player in a library Game, "Player,
// Game]]" follows the prefix.
std::string list_type_name(const FieldBase& f, std::string_view library) {
    std::string name(kListPrefix);
    switch (f.shape()) {
        case Shape::IntList:
            name += "System.Int32";
            name += kCoreLibrarySuffix;
            break;
        case Shape::StringList:
            name += "System.String";
            name += kCoreLibrarySuffix;
            break;
        default:
            name += f.target()->name();
            name += ", ";
            name += library;
            break;
    }
    name += "]]";
    return name;
}

// Follows a list that starts with 4 places and doubles when full: 3 gives 4, 5 gives 8, 8 stays 8
// and 9 gives 16. An empty list has no places at all. The result is at least size, which the
// padding in the array writers relies on.
std::size_t list_capacity(std::size_t size) {
    if (size == 0) return 0;
    return size <= 4 ? 4 : std::bit_ceil(size);
}

}  // namespace engine::nrbf::detail
