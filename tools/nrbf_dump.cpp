/*
 * Prints an NRBF file as indented JSON. nrbf_dump reads and parses the file, then Dumper walks the
 * object graph from the root, writing an object in full once and as a "$ref" to its id wherever
 * else it is met. Objects nested too deep are queued during the walk and written afterwards under
 * "objects", so the root must be walked before the queue is drained.
 */
#include "tools/nrbf_dump.hpp"

#include <cmath>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "engine/log.hpp"
#include "engine/nrbf/graph.hpp"
#include "engine/paths.hpp"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;
namespace nrbf = engine::nrbf;

// Objects met deeper than this are printed under "objects" instead of inline,
// so a long chain cannot exhaust the stack.
constexpr int kInlineDepth = 48;

// Encodes one code point in one to four bytes: 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
// A lone surrogate would come out as invalid UTF-8, which the replace handler in nrbf_dump turns
// into a replacement character.
std::string utf8(std::uint64_t code) {
    std::string s;
    if (code < 0x80) {
        s += char(code);
    } else if (code < 0x800) {
        s += char(0xC0 | (code >> 6));
        s += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        s += char(0xE0 | (code >> 12));
        s += char(0x80 | ((code >> 6) & 0x3F));
        s += char(0x80 | (code & 0x3F));
    } else {
        s += char(0xF0 | (code >> 18));
        s += char(0x80 | ((code >> 12) & 0x3F));
        s += char(0x80 | ((code >> 6) & 0x3F));
        s += char(0x80 | (code & 0x3F));
    }
    return s;
}

// JSON has no NaN or infinity and the library would write null for them, so they become strings.
Json real(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}

Json primitive(const nrbf::Value& v) {
    using P = nrbf::PrimitiveType;
    switch (v.primitive) {
        case P::Boolean: return v.bits != 0;
        case P::Char: return utf8(v.bits);
        case P::Single: return real(v.as_float());
        case P::Double: {
            double d;
            std::memcpy(&d, &v.bits, 8);
            return real(d);
        }
        // The narrowing cast brings the sign back from the raw bits: a low byte of 0xFF prints as
        // -1.
        case P::SByte: return std::int8_t(v.bits);
        case P::Int16: return std::int16_t(v.bits);
        case P::Int32: return v.as_int32();
        case P::Int64:
        // Both print as the raw signed 64-bit number, not as a formatted time.
        case P::TimeSpan:
        case P::DateTime: return std::int64_t(v.bits);
        default: return v.bits;  // unsigned kinds
    }
}

class Dumper {
public:
    explicit Dumper(const nrbf::Graph& g) : g_(g) {}

    Json run() {
        Json doc;
        Json libraries = Json::object();
        for (const auto& [id, name] : g_.libraries) libraries[std::to_string(id)] = name;
        doc["libraries"] = libraries;
        doc["root"] = object(*g_.root(), 0);
        Json more = Json::object();
        // expand can append to deferred_, so the loop goes by index and rereads the size;
        // iterators would not survive the growth. Depth restarts at 0 for each queued object.
        for (std::size_t i = 0; i < deferred_.size(); ++i) {
            const nrbf::Object& o = *deferred_[i];
            more[std::to_string(o.id)] = expand(o, 0);
        }
        if (!more.empty()) doc["objects"] = more;
        return doc;
    }

private:
    const nrbf::Graph& g_;
    std::unordered_set<std::int32_t> shown_;
    // Points into the graph, which must outlive the dumper.
    std::vector<const nrbf::Object*> deferred_;

    Json value(const nrbf::Value& v, int depth) {
        switch (v.kind) {
            case nrbf::Value::Kind::Null: return nullptr;
            case nrbf::Value::Kind::Primitive: return primitive(v);
            case nrbf::Value::Kind::Reference: return object(g_.target(v), depth);
        }
        return nullptr;
    }

    Json object(const nrbf::Object& o, int depth) {
        // Strings return before the id is recorded, so a shared string is repeated in full and
        // never becomes a "$ref".
        if (o.kind == nrbf::Object::Kind::String) return g_.text_of(o);
        // The id is recorded before the members are visited, which ends cycles: if A holds B and B
        // holds A, the inner A is just a "$ref".
        if (!shown_.insert(o.id).second) return Json{{"$ref", o.id}};
        // With the root at depth 0, depths 0 to 47 are inline and 48 is queued. The id is already
        // in shown_, so an object is queued at most once.
        if (depth >= kInlineDepth) {
            deferred_.push_back(&o);
            return Json{{"$ref", o.id}};
        }
        return expand(o, depth);
    }

    Json expand(const nrbf::Object& o, int depth) {
        Json j;
        // ordered_json keeps insertion order, so the id and type come ahead of the members.
        j["$id"] = o.id;
        if (o.kind == nrbf::Object::Kind::Class) {
            const auto& layout = g_.layout_of(o);
            j["$class"] = layout.name;
            for (std::size_t i = 0; i < o.count; ++i) j[layout.member_names[i]] = value(g_.value(o, i), depth + 1);
            return j;
        }
        j["$array"] = element_name(o.element);
        Json items = Json::array();
        for (std::size_t i = 0; i < o.count; ++i) items.push_back(value(g_.value(o, i), depth + 1));
        j["items"] = std::move(items);
        return j;
    }

    std::string element_name(const nrbf::ElementType& e) const {
        switch (e.type) {
            case nrbf::BinaryType::Primitive: return std::string(nrbf::primitive_name(e.primitive));
            case nrbf::BinaryType::String: return "String";
            case nrbf::BinaryType::Class:
            case nrbf::BinaryType::SystemClass: return g_.type_names[e.class_name];
            default: return "Object";
        }
    }
};

}  // namespace

int nrbf_dump(const std::string& path, std::ostream& out) {
    std::string bytes;
    if (!engine::paths::read_file(path, bytes)) {
        engine::log::error("nrbf-dump: cannot read " + path);
        return 1;
    }
    auto graph = engine::nrbf::parse(bytes);
    if (!graph) {
        engine::log::error("nrbf-dump: " + path + ": " + graph.error());
        return 1;
    }
    // Non-ASCII text is written as it is, and the replace handler keeps invalid UTF-8 from
    // throwing.
    out << Dumper(*graph).run().dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    // The stream is tested after the write, so failed output also returns 1.
    return out ? 0 : 1;
}

int nrbf_dump_main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: penalti-tool nrbf-dump FILE\n";
        return 2;
    }
    return nrbf_dump(argv[1], std::cout);
}

}  // namespace tools
