#pragma once
// A decoded MS-NRBF stream as a generic object graph: class instances, strings
// and arrays, each under its object id, with member values that are primitives,
// nulls or references to other objects. Every reference has been checked to
// name an object of the graph.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/format.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/nrbf/result.hpp"

namespace engine::nrbf {

struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    std::int32_t ref = 0;    // Reference: the object id
    std::uint64_t bits = 0;  // Primitive: the raw little-endian value (Char: the code point);
                             // Reference: the index of the object in Graph::objects

    bool is_null() const { return kind == Kind::Null; }
    bool is(PrimitiveType t) const { return kind == Kind::Primitive && primitive == t; }
    std::int32_t as_int32() const { return std::int32_t(std::uint32_t(bits)); }
    float as_float() const {
        std::uint32_t u = std::uint32_t(bits);
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    bool as_bool() const { return bits != 0; }
};

struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string class_name;                         // SystemClass, Class
    std::int32_t library_id = 0;                    // Class
};

struct ClassLayout {
    std::string name;
    std::int32_t library_id = 0;  // 0 for classes of the core library
    std::vector<std::string> member_names;
    std::vector<MemberType> member_types;

    // Index of the member of that name, or -1.
    int find(std::string_view member) const;
};

// The element type of an array.
struct ElementType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::uint32_t class_name = 0;                   // SystemClass, Class: index into Graph::type_names
    std::int32_t library_id = 0;                    // Class
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::uint32_t layout = 0;  // Class: index into Graph::layouts
    std::uint32_t text = 0;    // String: index into Graph::texts
    std::uint32_t first = 0;   // Class, Array: first value in Graph::values
    std::uint32_t count = 0;   // Class, Array: number of values
    ElementType element;       // Array
};

struct Graph {
    std::int32_t root_id = 0;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<ClassLayout> layouts;
    std::vector<Object> objects;  // in stream order
    std::vector<std::string> texts;
    std::vector<std::string> type_names;  // element class names of arrays
    std::vector<Value> values;

    const Object* find(std::int32_t id) const {
        if (id > 0 && std::size_t(id) < dense_index.size()) {
            std::uint32_t at = dense_index[std::size_t(id)];
            return at ? &objects[at - 1] : nullptr;
        }
        auto it = index.find(id);
        return it == index.end() ? nullptr : &objects[it->second];
    }
    // The object a checked reference names.
    const Object& target(const Value& reference) const { return objects[reference.bits]; }
    const Object* root() const { return find(root_id); }
    const ClassLayout& layout_of(const Object& o) const { return layouts[o.layout]; }
    const std::string& text_of(const Object& o) const { return texts[o.text]; }
    const Value& value(const Object& o, std::size_t i) const { return values[o.first + i]; }

    // Object id -> 1 + index into objects: small ids in a table, others in a map.
    std::vector<std::uint32_t> dense_index;
    std::unordered_map<std::int32_t, std::uint32_t> index;
};

// Decodes a whole stream. Any malformed input gives an error value.
Result<Graph> parse(std::string_view bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
