/*
 * Turns messages into byte frames and back, and checks the text that travels in them. encode
 * writes a kind byte and then the fields through Writer; decode reads them in the same order
 * through Reader, and gives back nothing unless every check held and the frame was used up
 * exactly. seal puts a token in front of a frame and unseal strips it again, while call_in_of
 * builds a relayed call straight from the bytes of the incoming one. The two sides must agree on
 * field order, so a change to a message has to be made in encode and decode together, and for
 * calls in call_in_of as well. The nickname and code checks at the end build on the same UTF-8
 * rules that Reader applies to strings.
 */
#include "engine/net/wire.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine::net {

namespace {

// Frame kinds; client frames below 0x80, relay frames from 0x80.
enum Kind : uint8_t {
    // The values count up from here to kGoodbye at 0x0B. They are sent as they are, so a kind put
    // in the middle renumbers those after it and breaks peers built with the old numbers.
    kHello = 0x01,
    kSetNickname,
    kJoinRandom,
    kCreateRoom,
    kJoinRoom,
    kLeaveRoom,
    kSetRoomOpen,
    kCall,
    kLoadScene,
    kSceneReady,
    kGoodbye,
    // Starts the relay's own range, which runs on to kRedirect at 0x8B.
    kWelcome = 0x81,
    kRoomJoined,
    kJoinFailed,
    kCreateFailed,
    kPlayerEntered,
    kPlayerLeft,
    kCallIn,
    kSceneLoad,
    kRoomLeft,
    kRoomState,
    kRedirect,
};

// Appends fields to one growing buffer. Numbers go out low byte first by shifting, so the result
// doesn't depend on the byte order of the machine.
class Writer {
public:
    void u8(uint8_t v) { out.push_back(v); }
    // 0x1234 goes out as 0x34, 0x12. The wider writers are built from this one and keep the same
    // order.
    void u16(uint16_t v) { u8(uint8_t(v)), u8(uint8_t(v >> 8)); }
    void u32(uint32_t v) { u16(uint16_t(v)), u16(uint16_t(v >> 16)); }
    void u64(uint64_t v) { u32(uint32_t(v)), u32(uint32_t(v >> 32)); }
    void f32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        u32(v);
    }
    // One length byte, then the bytes with no terminator. Text beyond max_string is cut so that
    // the length written always matches what follows.
    void str(std::string_view s) {
        size_t n = std::min(s.size(), max_string);
        u8(uint8_t(n));
        out.insert(out.end(), s.begin(), s.begin() + long(n));
    }
    // A count, then a type byte and the value for each argument. Arguments past max_args are
    // dropped, and the count is taken after that cut, so the reader never waits for values that
    // were not sent.
    void args(const Args& a) {
        size_t n = std::min(a.size(), max_args);
        u8(uint8_t(n));
        for (size_t i = 0; i < n; ++i) {
            const Value& v = a[i];
            u8(uint8_t(type_of(v)));
            if (auto* x = std::get_if<int32_t>(&v)) u32(uint32_t(*x));
            else if (auto* b = std::get_if<bool>(&v)) u8(*b ? 1 : 0);
            else if (auto* s = std::get_if<std::string>(&v)) str(*s);
            else if (auto* f = std::get_if<float>(&v)) f32(*f);
            else if (auto* p = std::get_if<Vec3>(&v)) f32(p->x), f32(p->y), f32(p->z);
        }
    }
    std::vector<uint8_t> out;
};

// Reads fields in order with a failure flag that is never cleared. After a failure the read
// methods still return some value, so decode can run through a whole message and ask done() once;
// values read before that check must not be relied on.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> d) : d_(d) {}
    bool ok() const { return ok_; }
    // Bytes left over count as a failure too, so a frame with extra data at its end is refused.
    bool done() const { return ok_ && pos_ == d_.size(); }
    uint8_t u8() {
        // Reading past the end yields 0 and marks the failure. The wider numbers are built on this
        // method, so a number cut short is caught here as well.
        if (pos_ >= d_.size()) return fail(), 0;
        return d_[pos_++];
    }
    uint16_t u16() {
        // The low byte is read in its own statement because the two operands of | have no fixed
        // order of evaluation.
        uint16_t lo = u8();
        return uint16_t(lo | (uint16_t(u8()) << 8));
    }
    uint32_t u32() {
        uint32_t lo = u16();
        return lo | (uint32_t(u16()) << 16);
    }
    uint64_t u64() {
        uint64_t lo = u32();
        return lo | (uint64_t(u32()) << 32);
    }
    float f32() {
        uint32_t v = u32();
        float f;
        std::memcpy(&f, &v, 4);
        // NaN and the infinities are refused, so they can't come in through a call's arguments.
        if (!std::isfinite(f)) fail();
        return f;
    }
    bool boolean() {
        uint8_t v = u8();
        // Only 0 and 1 are accepted; a 2 fails instead of passing as true.
        if (v > 1) fail();
        return v == 1;
    }
    Role role(bool none_ok) {
        uint8_t v = u8();
        // Values above 2 fail, and 0 fails unless the caller allows a missing role. The cast below
        // still runs on a bad value, which decode then throws away.
        if (v > 2 || (v == 0 && !none_ok)) fail();
        return Role(v);
    }
    std::string str() {
        size_t n = u8();
        // Checked before the bytes are touched: a length of 5 with 4 bytes left fails and moves
        // nothing but the length byte.
        if (n > max_string || pos_ + n > d_.size()) return fail(), std::string();
        std::string s(reinterpret_cast<const char*>(d_.data() + pos_), n);
        pos_ += n;
        if (!valid_utf8(s)) fail();
        return s;
    }
    Args args() {
        size_t n = u8();
        if (n > max_args) return fail(), Args();
        Args a;
        // Stops at the first bad argument, so a high count on a short frame doesn't go on adding
        // empty values.
        for (size_t i = 0; i < n && ok_; ++i) {
            switch (u8()) {
                case uint8_t(ValueType::Int): a.emplace_back(int32_t(u32())); break;
                case uint8_t(ValueType::Bool): a.emplace_back(boolean()); break;
                case uint8_t(ValueType::String): a.emplace_back(str()); break;
                case uint8_t(ValueType::Float): a.emplace_back(f32()); break;
                case uint8_t(ValueType::Vec3): {
                    // Declarators are evaluated from left to right, which keeps x, y, z in the
                    // order they were written. Arguments of an ordinary function call would give
                    // no such promise.
                    float x = f32(), y = f32(), z = f32();
                    a.emplace_back(Vec3{x, y, z});
                    break;
                }
                default: fail();
            }
        }
        return a;
    }
    void fail() { ok_ = false; }

private:
    std::span<const uint8_t> d_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// 0 is refused because a failure has to carry a reason. DataMismatch serves as the upper end, so a
// refusal added after it won't be accepted until this bound moves along.
bool refusal_ok(uint8_t v) { return v >= 1 && v <= uint8_t(Refusal::DataMismatch); }

// Joins several lambdas into one object whose call operators all take part in overload resolution,
// so std::visit picks the lambda by message type. A message type that no lambda accepts fails to
// compile.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

const char* cause_name(Cause c) {
    switch (c) {
        case Cause::None: return "none";
        case Cause::ClientLeft: return "left";
        case Cause::ConnectTimeout: return "connect time-out";
        case Cause::ConnectionLost: return "connection lost";
        case Cause::ServerFull: return "server full";
        case Cause::VersionMismatch: return "protocol version mismatch";
        case Cause::DataMismatch: return "football data mismatch";
        case Cause::ProtocolViolation: return "protocol violation";
        case Cause::RateLimited: return "rate limited";
        case Cause::ServerShutdown: return "server shut down";
        case Cause::Redirected: return "sent to another relay";
    }
    return "unknown";
}

// A number past the last known cause becomes ConnectionLost, so the cast never yields a value
// beyond the enum's end.
Cause cause_from_wire(uint32_t v) { return v <= uint32_t(Cause::Redirected) ? Cause(v) : Cause::ConnectionLost; }

const char* refusal_name(Refusal r) {
    switch (r) {
        case Refusal::None: return "none";
        case Refusal::NoSuchRoom: return "no such room";
        case Refusal::RoomFull: return "room full";
        case Refusal::RoomClosed: return "room closed";
        case Refusal::TooManyAttempts: return "too many attempts";
        case Refusal::BadCode: return "bad code";
        case Refusal::AlreadyInRoom: return "already in a room";
        case Refusal::NoFreeCode: return "no free code";
        case Refusal::TooManyRooms: return "too many rooms";
        case Refusal::DataMismatch: return "football data mismatch";
    }
    return "unknown";
}

// Ties the type byte to the order of the alternatives in Value: index 0 becomes 1, index 1 becomes
// 2. The order must match ValueType, and changing it changes the format on the wire.
ValueType type_of(const Value& v) { return ValueType(v.index() + 1); }

const char* type_name(ValueType t) {
    switch (t) {
        case ValueType::Int: return "int";
        case ValueType::Bool: return "bool";
        case ValueType::String: return "string";
        case ValueType::Float: return "float";
        case ValueType::Vec3: return "vector3";
    }
    return "?";
}

// Each lambda writes its kind first and then its fields. The comma operator runs from left to
// right, so the order in the text is the order in the frame.
std::vector<uint8_t> encode(const Message& m) {
    Writer w;
    std::visit(Overload{
                   [&](const Hello& x) { w.u8(kHello), w.u16(x.version), w.str(x.fingerprint), w.str(x.nickname); },
                   [&](const SetNickname& x) { w.u8(kSetNickname), w.str(x.nickname); },
                   [&](const JoinRandom&) { w.u8(kJoinRandom); },
                   [&](const CreateRoom& x) { w.u8(kCreateRoom), w.u8(x.visible); },
                   [&](const JoinRoom& x) { w.u8(kJoinRoom), w.str(x.code); },
                   [&](const LeaveRoom&) { w.u8(kLeaveRoom); },
                   [&](const SetRoomOpen& x) { w.u8(kSetRoomOpen), w.u8(x.open); },
                   [&](const CallOut& x) { w.u8(kCall), w.u32(x.step), w.str(x.view), w.str(x.name), w.args(x.args); },
                   [&](const LoadScene& x) { w.u8(kLoadScene), w.u32(uint32_t(x.place)); },
                   [&](const SceneReady& x) { w.u8(kSceneReady), w.u32(x.step); },
                   [&](const Goodbye&) { w.u8(kGoodbye); },
                   [&](const Welcome& x) { w.u8(kWelcome), w.u16(x.version), w.u64(x.token); },
                   [&](const RoomJoined& x) {
                       w.u8(kRoomJoined), w.str(x.code), w.u8(uint8_t(x.role)), w.u8(x.players), w.u8(x.capacity);
                       // A signed place travels as its 32-bit pattern: -1 goes out as four 0xFF
                       // bytes, and decode casts it back to -1.
                       w.u8(x.visible), w.u8(x.open), w.u32(x.step), w.u32(uint32_t(x.place));
                   },
                   [&](const JoinFailed& x) { w.u8(kJoinFailed), w.u8(uint8_t(x.reason)); },
                   [&](const CreateFailed& x) { w.u8(kCreateFailed), w.u8(uint8_t(x.reason)); },
                   [&](const PlayerEntered& x) { w.u8(kPlayerEntered), w.str(x.nickname), w.u8(x.players); },
                   [&](const PlayerLeft& x) {
                       w.u8(kPlayerLeft), w.str(x.nickname), w.u8(x.players), w.u8(uint8_t(x.your_role));
                   },
                   [&](const CallIn& x) {
                       w.u8(kCallIn), w.u8(uint8_t(x.sender)), w.u32(x.step), w.str(x.view), w.str(x.name);
                       w.args(x.args);
                   },
                   [&](const SceneLoad& x) { w.u8(kSceneLoad), w.u32(x.step), w.u32(uint32_t(x.place)); },
                   [&](const RoomLeft&) { w.u8(kRoomLeft); },
                   [&](const RoomState& x) { w.u8(kRoomState), w.u8(x.open), w.u8(x.visible), w.u8(x.players); },
                   [&](const Redirect& x) {
                       w.u8(kRedirect), w.str(x.host), w.u16(x.port), w.u8(uint8_t(x.then)), w.str(x.code);
                   },
               },
               m);
    // out is a member and not a local variable, so without the move it would be copied.
    return std::move(w.out);
}

// Refuses an empty or oversized frame before reading, then fills one message by kind. Checks
// inside the cases only mark the reader as failed; the single test at the end decides.
std::optional<Message> decode(std::span<const uint8_t> frame) {
    if (frame.empty() || frame.size() > max_frame_size) return std::nullopt;
    // Skips the kind byte. For a kind without fields nothing is left, so done() holds at once, and
    // a single stray byte would make it fail.
    Reader r(frame.subspan(1));
    std::optional<Message> m;
    switch (frame[0]) {
        case kHello: {
            Hello h;
            h.version = r.u16();
            h.fingerprint = r.str();
            h.nickname = r.str();
            m = h;
            break;
        }
        case kSetNickname: m = SetNickname{r.str()}; break;
        case kJoinRandom: m = JoinRandom{}; break;
        case kCreateRoom: m = CreateRoom{r.boolean()}; break;
        case kJoinRoom: m = JoinRoom{r.str()}; break;
        case kLeaveRoom: m = LeaveRoom{}; break;
        case kSetRoomOpen: m = SetRoomOpen{r.boolean()}; break;
        case kCall: {
            CallOut c;
            c.step = r.u32();
            c.view = r.str();
            c.name = r.str();
            c.args = r.args();
            // A call without a name is refused; the view may be empty.
            if (c.name.empty()) r.fail();
            m = std::move(c);
            break;
        }
        case kLoadScene: m = LoadScene{int32_t(r.u32())}; break;
        case kSceneReady: m = SceneReady{r.u32()}; break;
        case kGoodbye: m = Goodbye{}; break;
        case kWelcome: {
            Welcome w;
            w.version = r.u16();
            w.token = r.u64();
            m = w;
            break;
        }
        case kRoomJoined: {
            RoomJoined j;
            j.code = r.str();
            j.role = r.role(false);
            j.players = r.u8();
            j.capacity = r.u8();
            j.visible = r.boolean();
            j.open = r.boolean();
            j.step = r.u32();
            j.place = int32_t(r.u32());
            // A room can't hold more players than its capacity: 2 of 2 passes, 3 of 2 fails.
            if (j.players > j.capacity) r.fail();
            m = j;
            break;
        }
        // Both failures carry just a reason, so they share the check and differ only in the
        // message type built.
        case kJoinFailed:
        case kCreateFailed: {
            uint8_t v = r.u8();
            if (!refusal_ok(v)) r.fail();
            if (frame[0] == kJoinFailed) m = JoinFailed{Refusal(v)};
            else m = CreateFailed{Refusal(v)};
            break;
        }
        case kPlayerEntered: {
            PlayerEntered p;
            p.nickname = r.str();
            p.players = r.u8();
            m = p;
            break;
        }
        case kPlayerLeft: {
            PlayerLeft p;
            p.nickname = r.str();
            p.players = r.u8();
            p.your_role = r.role(false);
            m = p;
            break;
        }
        case kCallIn: {
            CallIn c;
            c.sender = r.role(false);
            c.step = r.u32();
            c.view = r.str();
            c.name = r.str();
            c.args = r.args();
            if (c.name.empty()) r.fail();
            m = std::move(c);
            break;
        }
        case kSceneLoad: {
            SceneLoad s;
            s.step = r.u32();
            s.place = int32_t(r.u32());
            m = s;
            break;
        }
        case kRoomLeft: m = RoomLeft{}; break;
        case kRoomState: {
            RoomState s;
            s.open = r.boolean();
            s.visible = r.boolean();
            s.players = r.u8();
            m = s;
            break;
        }
        case kRedirect: {
            Redirect d;
            d.host = r.str();
            d.port = r.u16();
            uint8_t then = r.u8();
            d.code = r.str();
            // A redirect needs a port to go to and a known next step. The range is tested before
            // then is cast and stored.
            if (d.port == 0 || then > uint8_t(Then::CreatePrivate)) r.fail();
            // The code and the next step must agree: JoinCode requires a well-formed code, and the
            // other steps require an empty one.
            if (then == uint8_t(Then::JoinCode) && !valid_code(d.code)) r.fail();
            if (then != uint8_t(Then::JoinCode) && !d.code.empty()) r.fail();
            d.then = Then(then);
            m = d;
            break;
        }
        default: return std::nullopt;
    }
    if (!r.done()) return std::nullopt;
    return m;
}

// Splits at the last colon. Text without a colon is all host, and the port keeps the default of
// Endpoint. An empty host or one over 253 bytes is refused.
std::optional<Endpoint> parse_endpoint(std::string_view text) {
    Endpoint e;
    auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        e.host = std::string(text);
    } else {
        e.host = std::string(text.substr(0, colon));
        auto port = text.substr(colon + 1);
        unsigned v = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), v);
        // The number must fill the rest of the text and lie in 1 to 65535, so "host:", "host:80x",
        // "host:0" and "host:70000" all fail.
        if (ec != std::errc() || end != port.data() + port.size() || v == 0 || v > 65535) return std::nullopt;
        e.port = uint16_t(v);
    }
    if (e.host.empty() || e.host.size() > 253) return std::nullopt;
    return e;
}

// Goes by position in the Message variant: everything up to and including Goodbye counts as sent
// by a client. A new client message therefore has to stand before Goodbye in that list.
bool from_client(const Message& m) { return m.index() <= Message(Goodbye{}).index(); }

// Rewraps a call without decoding it, so call_out must be a CallOut frame with its kind byte
// present; its contents are not checked here. A token of 0 means no token goes in front.
std::vector<uint8_t> call_in_of(Role sender, std::span<const uint8_t> call_out, Token token) {
    // A CallIn is the CallOut's fields after its kind, behind the kind and the role.
    size_t head = token ? token_size : 0;
    // The old kind byte drops out and two bytes come in: a 10-byte call gives 11 bytes, plus
    // token_size when there is a token.
    std::vector<uint8_t> out(head + 2 + call_out.size() - 1);
    for (size_t i = 0; i < head; ++i) out[i] = uint8_t(token >> (8 * i));
    out[head] = kCallIn;
    out[head + 1] = uint8_t(sender);
    std::copy(call_out.begin() + 1, call_out.end(), out.begin() + ptrdiff_t(head + 2));
    return out;
}

// The token goes in front low byte first, the same order that call_in_of writes and unseal
// compares.
std::vector<uint8_t> seal(Token token, std::span<const uint8_t> frame) {
    std::vector<uint8_t> out(token_size + frame.size());
    for (size_t i = 0; i < token_size; ++i) out[i] = uint8_t(token >> (8 * i));
    std::copy(frame.begin(), frame.end(), out.begin() + token_size);
    return out;
}

// The result is a view into sealed and not a copy, so it holds only as long as those bytes do.
// Input of exactly token_size bytes can give an empty frame, which decode refuses.
std::optional<std::span<const uint8_t>> unseal(Token token, std::span<const uint8_t> sealed) {
    if (sealed.size() < token_size) return std::nullopt;
    // Every byte is compared, whatever the first difference.
    uint8_t diff = 0;
    for (size_t i = 0; i < token_size; ++i) diff |= uint8_t(sealed[i] ^ uint8_t(token >> (8 * i)));
    if (diff != 0) return std::nullopt;
    return sealed.subspan(token_size);
}

bool valid_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        // The top bits of the first byte give the length: 0xE2 shifted by 4 is 0xE, so 3 bytes. A
        // continuation byte such as 0x80 fits none of the patterns and gives 0.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Makes sure the whole sequence lies inside the text before the loop below reads its later
        // bytes.
        if (n == 0 || i + n > s.size()) return false;
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n; ++k) {
            unsigned char d = s[i + k];
            if ((d & 0xC0) != 0x80) return false;
            // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point.
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

namespace {

// One code point with its original bytes, so a name can be judged by number and put together again
// unchanged. An emoji made of several joined code points counts as several.
struct Character {
    std::string bytes;
    uint32_t cp = 0;
};

// Characters of valid UTF-8, or nothing.
std::optional<std::vector<Character>> characters(std::string_view s) {
    if (!valid_utf8(s)) return std::nullopt;
    std::vector<Character> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // No case for a bad first byte is needed, since the text was validated above.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (uint32_t(uint8_t(s[i + k])) & 0x3F);
        out.push_back({std::string(s.substr(i, n)), cp});
        i += n;
    }
    return out;
}

bool in(uint32_t cp, uint32_t lo, uint32_t hi) { return cp >= lo && cp <= hi; }

// Never in a nickname: control characters, the marks that turn text around
// (a name shown backwards on the other phone's panel) and line breaks.
bool forbidden(uint32_t cp) {
    return cp < 0x20 || in(cp, 0x7F, 0x9F) || cp == 0x061C || in(cp, 0x200E, 0x200F) || in(cp, 0x2028, 0x202E) ||
        in(cp, 0x2066, 0x206F) || in(cp, 0xFFF9, 0xFFFB);
}

// Blank of some width: trimmed from both ends.
bool space(uint32_t cp) {
    // Tab and line feed are absent here because forbidden already covers everything below 0x20.
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || in(cp, 0x2000, 0x200A) || cp == 0x202F || cp == 0x205F ||
        cp == 0x3000;
}

// Shows nothing on its own (joiners, fillers, selectors, tags): allowed beside
// visible characters (an emoji's joiner), never as the whole name.
bool invisible(uint32_t cp) {
    return space(cp) || cp == 0xAD || cp == 0x034F || in(cp, 0x115F, 0x1160) || in(cp, 0x17B4, 0x17B5) ||
        in(cp, 0x180B, 0x180F) || in(cp, 0x200B, 0x200D) || in(cp, 0x2060, 0x2064) || cp == 0x3164 ||
        in(cp, 0xFE00, 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 || in(cp, 0x1D173, 0x1D17A) ||
        in(cp, 0xE0000, 0xE007F) || in(cp, 0xE0100, 0xE01EF);
}

}  // namespace

// Accepts a name only as it stands and changes nothing; clean_nickname is the one that repairs.
// The length limit counts code points, not bytes.
bool valid_nickname(std::string_view s) {
    auto chars = characters(s);
    if (!chars || chars->empty() || chars->size() > max_nickname_chars) return false;
    if (space(chars->front().cp) || space(chars->back().cp)) return false;
    bool visible = false;
    for (auto& ch : *chars) {
        if (forbidden(ch.cp)) return false;
        // One visible character is enough, but the loop runs on because a forbidden one may still
        // follow.
        visible = visible || !invisible(ch.cp);
    }
    return visible;
}

// Returns a name that valid_nickname accepts, or an empty string when the input is not UTF-8 or
// nothing usable remains.
std::string clean_nickname(std::string_view s) {
    auto chars = characters(s);
    if (!chars) return "";
    std::vector<Character> kept;
    for (auto& ch : *chars)
        if (!forbidden(ch.cp)) kept.push_back(ch);
    while (!kept.empty() && space(kept.front().cp)) kept.erase(kept.begin());
    // Cut after the front is trimmed, so leading blanks use up none of the limit, and before the
    // end is trimmed, as the cut can leave a blank last: with a limit of 3, "ab cd" becomes "ab "
    // and then "ab".
    if (kept.size() > max_nickname_chars) kept.resize(max_nickname_chars);
    while (!kept.empty() && space(kept.back().cp)) kept.pop_back();
    std::string out;
    for (auto& ch : kept) out += ch.bytes;
    // Catches what trimming leaves behind, such as a name made only of joiners.
    return valid_nickname(out) ? out : "";
}

// Exact length, and each character must be in code_alphabet as written; nothing is trimmed or
// changed in case first.
bool valid_code(std::string_view s) {
    if (s.size() != code_length) return false;
    for (char c : s)
        if (code_alphabet.find(c) == std::string_view::npos) return false;
    return true;
}

}  // namespace engine::net
