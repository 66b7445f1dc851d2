// Decoding of MS-NRBF streams into the generic graph. The input is untrusted:
// every read is bounds-checked, every count is weighed against the bytes left
// or the slot budget before anything is allocated, nesting is bounded, and all
// references are checked once the stream has ended (forward references are
// normal in this format).
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/id_table.hpp"

namespace engine::nrbf {

// A linear scan in declaration order, so if a layout repeats a name the first one wins. The result
// also indexes `member_types` and, through Graph::value, the object's slots. Test for -1 before
// using it as an index.
int ClassLayout::find(std::string_view member) const {
    for (std::size_t i = 0; i < member_names.size(); ++i)
        if (member_names[i] == member) return int(i);
    return -1;
}

// Takes codes straight from a stream byte as well as named ones, so the default case must stay: a
// value outside the enumerators gives "?".
std::string_view primitive_name(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
        default: return "?";
    }
}

namespace {

// fixed() copies bytes with memcpy, so a big-endian host would read 01 00 00 00 as 16777216
// instead of 1. The build stops there instead.
static_assert(std::endian::native == std::endian::little, "values are copied from the stream as they lie");

// Where a record stands decides which records may appear there.
enum class Place { TopLevel, Member, Element };

// One parser decodes one stream. run() drives header(), body() and check_references(); body()
// calls record() until the end record, and record() hands classes, strings and arrays to their own
// methods, which call record() again for nested values. Every method that returns bool has called
// fail() somewhere below it when it returns false, so callers just pass the false up. Vectors of
// the graph may grow during any nested record, so indexes rather than references are held across
// such calls.
class Parser {
public:
    Parser(std::string_view in, const ReadLimits& limits) : in_(in), limits_(limits) {
        // Object arrays can claim many slots in few bytes, since a short null run fills any number
        // of them. Tying the budget to the input size bounds that memory: 100 bytes of input allow
        // at most 100 * 16 + 4096 = 5696 slots, or fewer if the limit is lower.
        slot_budget_ = std::min(limits.max_array_slots, in.size() * 16 + 4096);
    }

    // The size checks come before the tables below, whose sizes are derived from the input length.
    Result<Graph> run() {
        if (in_.empty()) return Error{"empty stream"};
        if (in_.size() > limits_.max_input_bytes)
            return Error{"stream larger than " + std::to_string(limits_.max_input_bytes) + " bytes"};
        // Writers number objects from 1 up, and every object takes at least five bytes.
        g_.dense_index.assign(in_.size() / 5 + 2, 0);
        // Only a starting capacity. The table still grows past it, which moves the values.
        g_.values.reserve(in_.size() / 4);
        g_.objects.reserve(in_.size() / 16);
        // The order matters: references can be resolved only once body() has registered every
        // object. Whichever step fails first has set `error_`.
        if (!header() || !body() || !check_references()) return Error{error_};
        return std::move(g_);
    }

private:
    std::string_view in_;
    // A reference, so the limits must outlive the parser. parse() makes the parser and runs it
    // within one call, which also keeps its default argument alive long enough.
    const ReadLimits& limits_;
    // Never passes the end of `in_`, because each reader calls need() before it advances. left()
    // relies on this, as its subtraction would otherwise wrap.
    std::size_t pos_ = 0;
    std::size_t slot_budget_ = 0;
    // Slots handed out so far over all objects; stays at or below `slot_budget_`.
    std::size_t slots_ = 0;
    std::size_t records_ = 0;
    Graph g_;
    detail::IdTable<std::int32_t, detail::IntHash> layout_by_id_;  // metadata id -> 1 + layout index
    std::string error_;

    // Failing is rare: kept out of line (and marked cold) so that the checks on the
    // paths taken for every value stay a compare and a branch.
    [[gnu::cold]] [[gnu::noinline]] bool fail(const std::string& why) {
        // Keeps the first message only. The offset is where reading had got to, which for a bad
        // value is just after the bytes already consumed.
        if (error_.empty()) error_ = why + " (at byte " + std::to_string(pos_) + ")";
        return false;
    }
    [[gnu::cold]] [[gnu::noinline]] bool fail(const char* why) { return fail(std::string(why)); }
    std::size_t left() const { return in_.size() - pos_; }
    // Compares with the bytes left instead of adding to `pos_`, so a huge `n` cannot overflow the
    // sum.
    bool need(std::size_t n) { return n <= left() || fail("truncated stream"); }

    bool u8(std::uint8_t& v) {
        if (!need(1)) return false;
        v = std::uint8_t(in_[pos_++]);
        return true;
    }
    // A little-endian value of `size` bytes (1, 2, 4 or 8). One fixed-size copy per
    // case: this runs for nearly every value of a stream.
    bool raw(std::uint64_t& v, int size) {
        if (!need(std::size_t(size))) return false;
        const char* p = in_.data() + pos_;
        switch (size) {
            case 1: v = std::uint8_t(*p); break;
            // Narrow values are zero-extended, not sign-extended: an Int16 of -1 is stored as
            // 0xFFFF. Whoever reads `bits` must cast back to the width of the type, as as_int32()
            // does.
            case 2: v = fixed<std::uint16_t>(p); break;
            case 4: v = fixed<std::uint32_t>(p); break;
            default: v = fixed<std::uint64_t>(p); break;
        }
        pos_ += std::size_t(size);
        return true;
    }
    template <class U>
    static U fixed(const char* p) {
        U u;
        std::memcpy(&u, p, sizeof u);  // the host is little-endian, as the stream
        return u;
    }
    bool i32(std::int32_t& v) {
        if (!need(4)) return false;
        v = std::int32_t(fixed<std::uint32_t>(in_.data() + pos_));
        pos_ += 4;
        return true;
    }
    // Counts are signed in the stream. Without the sign check, -1 would become an enormous size
    // once cast to std::size_t.
    bool count(std::int32_t& v, const char* what) {
        if (!i32(v)) return false;
        return v >= 0 || fail(std::string("negative ") + what);
    }
    // Reads a string with a variable-length byte count before it: seven bits per byte, lowest
    // group first, top bit set while more follow. The bytes AC 02 give 0x2C + (2 << 7) = 300.
    bool lps(std::string& out) {
        std::uint32_t len = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b;
            if (!u8(b)) return false;
            // The fifth byte is shifted by 28, so only its low three bits fit in a length below
            // 2^31. Anything above them, the continuation bit included, is refused.
            if (i == 4 && (b & 0xF8)) return fail("bad string length prefix");
            len |= std::uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) return fail("bad string length prefix");
        }
        // Both checks come before the copy, so a false length allocates nothing. A length of 0 is
        // valid and gives an empty string.
        if (len > limits_.max_string_bytes) return fail("string of " + std::to_string(len) + " bytes is too long");
        if (!need(len)) return false;
        out.assign(in_.substr(pos_, len));
        pos_ += len;
        return true;
    }
    // Serves objects, references and libraries. Negative ids pass; register_id() puts those in the
    // map.
    bool object_id(std::int32_t& id) {
        if (!i32(id)) return false;
        return id != 0 || fail("object id 0");
    }
    // A library record must come before the first class that names it. Id 0 is never found, since
    // library ids are read through object_id(), so 0 in a layout can only mean the core library.
    bool library_known(std::int32_t id) {
        return g_.libraries.count(id) || fail("unknown library id " + std::to_string(id));
    }

    // Each primitive type kept in a layout or an array element has passed through here, so later
    // reads find either a positive fixed width or Char, which has its own reader.
    bool valid_primitive(std::uint8_t b, PrimitiveType& t) {
        t = PrimitiveType(b);
        if (primitive_size(t) > 0 || t == PrimitiveType::Char) return true;
        if (t == PrimitiveType::Decimal) return fail("Decimal values are not supported");
        return fail("bad primitive type " + std::to_string(b));
    }

    bool primitive(PrimitiveType t, Value& v) {
        v.kind = Value::Kind::Primitive;
        v.primitive = t;
        if (t == PrimitiveType::Char) return utf8_char(v.bits);
        return raw(v.bits, primitive_size(t));
    }
    // The lead byte tells how many continuation bytes follow, and each adds six bits. For E2 82
    // AC, `more` is 2, the mask 0x3F >> 2 leaves 2, then 0x82, then 0x20AC. A continuation byte in
    // the lead position matches no pattern and gives -1.
    bool utf8_char(std::uint64_t& code) {
        std::uint8_t b;
        if (!u8(b)) return false;
        int more = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (more < 0) return fail("bad UTF-8 character");
        code = more == 0 ? b : (b & (0x3F >> more));
        for (int i = 0; i < more; ++i) {
            if (!u8(b)) return false;
            if ((b & 0xC0) != 0x80) return fail("bad UTF-8 character");
            code = (code << 6) | (b & 0x3F);
        }
        return true;
    }

    // The root id is only stored here; whether such an object exists is known at the end, in
    // check_references(). `header_id` is read just to step over it.
    bool header() {
        std::uint8_t type;
        if (!u8(type)) return false;
        if (type != std::uint8_t(RecordType::SerializedStreamHeader))
            return fail("not an object-graph stream (no header record)");
        std::int32_t header_id, major, minor;
        if (!i32(g_.root_id) || !i32(header_id) || !i32(major) || !i32(minor)) return false;
        if (major != 1 || minor != 0)
            return fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        return true;
    }

    // The value each top-level record yields is dropped, because the object itself is in the graph
    // by then. This is the only caller that passes `end`, which record() writes to at top level
    // alone.
    bool body() {
        for (;;) {
            Value v;
            std::uint32_t nulls = 0;
            bool end = false;
            if (!record(0, Place::TopLevel, v, nulls, &end)) return false;
            if (end) return true;
        }
    }

    std::uint32_t add_object(Object o) {
        std::uint32_t at = std::uint32_t(g_.objects.size());
        g_.objects.push_back(std::move(o));
        return at;
    }
    // The table holds `at` + 1 so that 0 can mean a free entry. The range test must match the one
    // in Graph::find, or an id stored in one place would be sought in the other. A 1000-byte
    // stream has 202 entries: ids 1 to 201 go there, id 202 and negative ids to the map.
    bool register_id(std::int32_t id, std::uint32_t at) {
        bool fresh;
        if (id > 0 && std::size_t(id) < g_.dense_index.size()) {
            auto& slot = g_.dense_index[std::size_t(id)];
            fresh = slot == 0;
            if (fresh) slot = at + 1;
        } else {
            fresh = g_.index.emplace(id, at).second;
        }
        return fresh || fail("object id " + std::to_string(id) + " used twice");
    }
    bool reserve_slots(std::size_t n, std::uint32_t& first) {
        // The subtraction cannot wrap, as `slots_` never exceeds the budget.
        if (n > slot_budget_ - slots_) return fail("too many array or member slots");
        slots_ += n;
        first = std::uint32_t(g_.values.size());
        // New slots are default values, that is nulls; array_record() counts on this when it skips
        // a run of nulls. The slots of one object are contiguous, and those of nested objects come
        // after them.
        g_.values.resize(g_.values.size() + n);
        return true;
    }

    // Reads one record. TopLevel: an object or a library, or the end. Member: a
    // value. Element: a value or a run of nulls (returned in `nulls`).
    bool record(int depth, Place place, Value& out, std::uint32_t& nulls, bool* end = nullptr) {
        // Bounds the recursion through class_record() and array_record(), and so the use of the
        // call stack. Top-level records have depth 0.
        if (depth > limits_.max_depth) return fail("records nested too deep");
        for (;;) {
            // Counted inside the loop, so library records that lead to no value count too.
            if (++records_ > limits_.max_records) return fail("too many records");
            std::uint8_t b;
            if (!u8(b)) return false;
            auto type = RecordType(b);
            // Starts as null, which is already the full result for ObjectNull.
            out = Value{};
            switch (type) {
                case RecordType::BinaryLibrary: {
                    std::int32_t id;
                    std::string name;
                    if (!object_id(id) || !lps(name)) return false;
                    if (!g_.libraries.emplace(id, std::move(name)).second)
                        return fail("library id " + std::to_string(id) + " used twice");
                    // Goes round again for the record that follows, at the same place and depth,
                    // so a library may also stand in front of a member or an element.
                    continue;  // a library record precedes the record it serves
                }
                case RecordType::MessageEnd:
                    if (place != Place::TopLevel) return fail("end of stream inside an object");
                    *end = true;
                    return true;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes: return class_record(type, depth, out);
                case RecordType::BinaryObjectString: return string_record(out);
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                case RecordType::BinaryArray: return array_record(type, depth, out);
                case RecordType::MemberPrimitiveTyped: {
                    // The break leaves the switch and reaches the "out of place" error after it;
                    // so do the other breaks below.
                    if (place == Place::TopLevel) break;
                    std::uint8_t pt;
                    PrimitiveType t;
                    return u8(pt) && valid_primitive(pt, t) && primitive(t, out);
                }
                case RecordType::MemberReference: {
                    if (place == Place::TopLevel) break;
                    // Only the id is known yet. check_references() fills in `bits`, so target()
                    // must not be used before then.
                    out.kind = Value::Kind::Reference;
                    return object_id(out.ref);
                }
                case RecordType::ObjectNull:
                    if (place == Place::TopLevel) break;
                    return true;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A member is exactly one slot, so a run makes sense only among array
                    // elements.
                    if (place != Place::Element) break;
                    std::int32_t n;
                    if (type == RecordType::ObjectNullMultiple256) {
                        std::uint8_t c;
                        if (!u8(c)) return false;
                        n = c;
                    } else if (!i32(n)) {
                        return false;
                    }
                    // array_record() takes `nulls` == 0 to mean a single value, so an empty run
                    // must not get through.
                    if (n <= 0) return fail("empty run of nulls");
                    nulls = std::uint32_t(n);
                    return true;
                }
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers: return fail("class records without member types are not supported");
                default: return fail("unknown record type " + std::to_string(b));
            }
            return fail("record type " + std::to_string(b) + " out of place");
        }
    }

    // Two passes, because the stream lists all the type codes first and then the details of those
    // that need some. For Primitive, String, Class it holds three code bytes, then a primitive
    // code, then a class name and library id.
    bool member_type_info(ClassLayout& layout) {
        std::size_t n = layout.member_names.size();
        layout.member_types.resize(n);
        for (auto& m : layout.member_types) {
            std::uint8_t b;
            if (!u8(b)) return false;
            if (b > std::uint8_t(BinaryType::PrimitiveArray)) return fail("bad member type " + std::to_string(b));
            m.type = BinaryType(b);
        }
        for (auto& m : layout.member_types) {
            if (!additional_info(m)) return false;
        }
        return true;
    }
    bool additional_info(MemberType& m) {
        switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                std::uint8_t b;
                return u8(b) && valid_primitive(b, m.primitive);
            }
            case BinaryType::SystemClass: return lps(m.class_name);
            case BinaryType::Class: return lps(m.class_name) && i32(m.library_id) && library_known(m.library_id);
            default: return true;
        }
    }

    // Either reuses the layout of an earlier class record or reads a new one, then reserves the
    // slots, registers the object and reads the members into the slots in layout order.
    bool class_record(RecordType type, int depth, Value& out) {
        std::int32_t id;
        std::uint32_t layout;
        if (type == RecordType::ClassWithId) {
            std::int32_t meta;
            if (!object_id(id) || !i32(meta)) return false;
            // The table stores the layout index plus one, so 0 means the id has not been seen. The
            // layout must therefore come earlier in the stream than the record that reuses it.
            const std::int32_t found = layout_by_id_.find(meta);
            if (!found) return fail("class record refers to unknown metadata id " + std::to_string(meta));
            layout = std::uint32_t(found - 1);
        } else {
            ClassLayout l;
            std::int32_t members;
            if (!object_id(id) || !lps(l.name) || !count(members, "member count")) return false;
            // Each name takes at least its one length byte, so a larger count cannot be genuine.
            // Checked before the resize, which would allocate for it.
            if (std::size_t(members) > left()) return fail("member count larger than the stream");
            l.member_names.resize(std::size_t(members));
            for (auto& name : l.member_names)
                if (!lps(name)) return false;
            if (!member_type_info(l)) return false;
            if (type == RecordType::ClassWithMembersAndTypes) {
                // This record kind carries its library id after the member types. For system
                // classes the field keeps its 0.
                if (!i32(l.library_id) || !library_known(l.library_id)) return false;
            }
            layout = std::uint32_t(g_.layouts.size());
            g_.layouts.push_back(std::move(l));
            // A repeated id is refused when the object is registered below.
            layout_by_id_.try_emplace(id, std::int32_t(layout + 1));
        }
        Object o;
        o.kind = Object::Kind::Class;
        o.id = id;
        o.layout = layout;
        std::size_t n = g_.layouts[layout].member_types.size();
        // Any member takes at least one byte, even a null. This matters most for a reused layout,
        // where a short record can call for many slots.
        if (n > left()) return fail("truncated stream");
        if (!reserve_slots(n, o.first)) return false;
        o.count = std::uint32_t(n);
        // The object is added before its members are read, so a parent precedes the objects nested
        // in it, and a nested object that repeats its id is refused.
        std::uint32_t at = add_object(o);
        if (!register_id(id, at)) return false;
        for (std::size_t i = 0; i < n; ++i) {
            // Looked up for each member (nested records may grow the layout table),
            // and only its codes copied: the class name is a string.
            const BinaryType type = g_.layouts[layout].member_types[i].type;
            const PrimitiveType primitive_type = g_.layouts[layout].member_types[i].primitive;
            if (type == BinaryType::Primitive) {
                // Straight into the slot: a value built on the side and then copied whole
                // is reloaded before its narrower stores have landed (a stall per value).
                Value& v = g_.values[o.first + i];
                // Without a fixed size the type is Char, whose width shows only in its first byte,
                // so primitive() reads it.
                if (const int size = primitive_size(primitive_type)) {
                    // Most values of a stream: read here rather than through primitive().
                    v.kind = Value::Kind::Primitive;
                    v.primitive = primitive_type;
                    if (!raw(v.bits, size)) return false;
                } else if (!primitive(primitive_type, v)) {
                    return false;
                }
            } else {
                Value v;  // nested records may move the value table
                std::uint32_t nulls = 0;
                if (!record(depth + 1, Place::Member, v, nulls)) return false;
                // The slot is looked up afresh after the nested read. A nested class, string or
                // array yields a reference to itself, so the parent holds its id and not its
                // contents.
                g_.values[o.first + i] = v;
            }
        }
        out.kind = Value::Kind::Reference;
        out.ref = id;
        return true;
    }

    bool string_record(Value& out) {
        Object o;
        o.kind = Object::Kind::String;
        std::string text;
        if (!object_id(o.id) || !lps(text)) return false;
        o.text = std::uint32_t(g_.texts.size());
        g_.texts.push_back(std::move(text));
        if (!register_id(o.id, add_object(o))) return false;
        out.kind = Value::Kind::Reference;
        out.ref = o.id;
        return true;
    }

    // Works out element type and length, reserves the slots, then fills them. Arrays of several
    // dimensions are flattened: only the product of their lengths is kept, as `count`.
    bool array_record(RecordType type, int depth, Value& out) {
        Object o;
        o.kind = Object::Kind::Array;
        std::int64_t length = 0;
        if (!object_id(o.id)) return false;
        if (type == RecordType::BinaryArray) {
            std::uint8_t kind;
            std::int32_t rank;
            if (!u8(kind)) return false;
            if (kind > std::uint8_t(BinaryArrayType::RectangularOffset))
                return fail("bad array kind " + std::to_string(kind));
            if (!i32(rank)) return false;
            if (rank < 1 || rank > 32) return fail("bad array rank " + std::to_string(rank));
            length = 1;
            for (int i = 0; i < rank; ++i) {
                std::int32_t len;
                if (!count(len, "array length")) return false;
                length *= len;
                // Tested after every dimension, so what enters the next multiplication is never
                // above the budget. With a budget of 5696, lengths 100 and 100 fail at 10000.
                if (length > std::int64_t(slot_budget_)) return fail("array too large");
            }
            auto k = BinaryArrayType(kind);
            if (k == BinaryArrayType::SingleOffset || k == BinaryArrayType::JaggedOffset ||
                k == BinaryArrayType::RectangularOffset) {
                // One lower bound per dimension is read to reach the element type; the values are
                // not kept.
                for (int i = 0; i < rank; ++i) {
                    std::int32_t lower;
                    if (!i32(lower)) return false;
                }
            }
            std::uint8_t b;
            if (!u8(b)) return false;
            if (b > std::uint8_t(BinaryType::PrimitiveArray))
                return fail("bad array element type " + std::to_string(b));
            // Borrowed so that additional_info() can read the element details, which have the same
            // form as those of a member.
            MemberType m;
            m.type = BinaryType(b);
            if (!additional_info(m)) return false;
            o.element.type = m.type;
            o.element.primitive = m.primitive;
            o.element.library_id = m.library_id;
            if (m.type == BinaryType::Class || m.type == BinaryType::SystemClass) {
                // The name goes to a table and the element keeps its index, so that Object holds
                // no string of its own.
                o.element.class_name = std::uint32_t(g_.type_names.size());
                g_.type_names.push_back(std::move(m.class_name));
            }
        } else {
            std::int32_t len;
            if (!count(len, "array length")) return false;
            length = len;
            if (type == RecordType::ArraySinglePrimitive) {
                std::uint8_t b;
                o.element.type = BinaryType::Primitive;
                if (!u8(b) || !valid_primitive(b, o.element.primitive)) return false;
            } else {
                o.element.type = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        std::size_t n = std::size_t(length);
        // Primitive elements lie bare, one after another. Elements of other types are records.
        bool raw_values = o.element.type == BinaryType::Primitive;
        // Dividing avoids an overflow in `n` times the size: with 100 bytes left, at most 25 Int32
        // values pass. The max keeps the divisor from being 0, and one byte is the least a Char
        // takes. Arrays of records get no such test, as a null run covers many elements in a few
        // bytes; the slot budget bounds them.
        if (raw_values && n > left() / std::size_t(std::max(1, primitive_size(o.element.primitive))))
            return fail("truncated stream");
        if (!reserve_slots(n, o.first)) return false;
        o.count = std::uint32_t(n);
        std::uint32_t at = add_object(o);
        if (!register_id(o.id, at)) return false;
        if (raw_values) {
            // Passing a reference into the table works here because reading primitives never grows
            // it.
            for (std::size_t i = 0; i < n; ++i)
                if (!primitive(o.element.primitive, g_.values[o.first + i])) return false;
        } else {
            std::size_t i = 0;
            // `i` moves by one per value and by the whole length per run. With `n` = 5, a value, a
            // run of 3 and a value take it to 1, 4 and 5.
            while (i < n) {
                Value v;
                std::uint32_t nulls = 0;
                if (!record(depth + 1, Place::Element, v, nulls)) return false;
                if (nulls) {
                    // `n - i` is at least 1 inside the loop, so it cannot wrap. The check keeps
                    // `i` from passing `n`.
                    if (nulls > n - i) return fail("run of nulls past the end of the array");
                    i += nulls;
                } else {
                    g_.values[o.first + i++] = v;
                }
            }
        }
        out.kind = Value::Kind::Reference;
        out.ref = o.id;
        return true;
    }

    // Turns each reference's id into an index, so that Graph::target needs no lookup. It must run
    // after the last object is added. Indexes, unlike pointers, stay right when the graph is moved
    // to the caller.
    bool check_references() {
        if (!g_.find(g_.root_id)) return fail("root object " + std::to_string(g_.root_id) + " is missing");
        for (auto& v : g_.values) {
            if (v.kind != Value::Kind::Reference) continue;
            const Object* o = g_.find(v.ref);
            if (!o) return fail("reference to missing object " + std::to_string(v.ref));
            v.bits = std::uint64_t(o - g_.objects.data());
        }
        return true;
    }
};

}  // namespace

// Malformed input comes back through fail(); the catch is for exceptions from the library, such as
// a failed allocation. Strings are copied into the graph, so `bytes` need not outlive the call.
Result<Graph> parse(std::string_view bytes, const ReadLimits& limits) {
    try {
        return Parser(bytes, limits).run();
    } catch (const std::exception& e) {
        return Error{std::string("cannot decode stream: ") + e.what()};
    }
}

}  // namespace engine::nrbf
