#pragma once
// The frames of the relay protocol: one frame per ENet packet, a kind byte then
// the fields, little-endian, strings as a length byte and UTF-8 bytes. Shared by
// the relay and the game's client. decode() accepts a frame only when every
// field is present, in range and nothing follows the last one.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.hpp"

namespace engine::net {

// Raised once for each round of changes to the frames; a hello of any other
// version is refused with its own cause, so an old game is told to update.
inline constexpr uint16_t protocol_version = 2;
inline constexpr size_t max_frame_size = 1200;  // fits one datagram on any path
inline constexpr size_t max_string = 64;
inline constexpr size_t max_args = 16;
inline constexpr size_t max_nickname_chars = 16;
inline constexpr int room_capacity = 2;
inline constexpr std::string_view code_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr size_t code_length = 4;

// The secret the relay hands a connection in its welcome. Every later frame,
// either way, travels behind it, so a datagram forged with another player's
// address (an off-path sender cannot see the welcome) speaks for nobody.
using Token = uint64_t;
inline constexpr size_t token_size = 8;

enum class Role : uint8_t { None = 0, Host = 1, Guest = 2 };

// Why a connection ended. Sent as the ENet disconnect data; the numbers are the wire's.
enum class Cause : uint32_t {
    None = 0,
    ClientLeft = 1,         // this side asked
    ConnectTimeout = 2,     // no answer to the connection or the hello
    ConnectionLost = 3,     // the other end stopped answering
    ServerFull = 4,         // the relay holds as many players as it takes
    VersionMismatch = 5,    // another protocol version
    DataMismatch = 6,       // another football data set
    ProtocolViolation = 7,  // a malformed, oversized, unknown or out-of-turn frame
    RateLimited = 8,        // too many frames too fast
    ServerShutdown = 9,
    Redirected = 10,  // sent on to the relay of the fleet that holds or will hold the room
};
const char* cause_name(Cause c);
Cause cause_from_wire(uint32_t v);

// Why a join or a creation was refused.
enum class Refusal : uint8_t {
    None = 0,
    NoSuchRoom = 1,
    RoomFull = 2,
    RoomClosed = 3,
    TooManyAttempts = 4,
    BadCode = 5,
    AlreadyInRoom = 6,
    NoFreeCode = 7,
    TooManyRooms = 8,
    DataMismatch = 9,  // the room was made with another football data set
};
const char* refusal_name(Refusal r);

// A remote call's argument.
using Value = std::variant<int32_t, bool, std::string, float, Vec3>;
enum class ValueType : uint8_t { Int = 1, Bool = 2, String = 3, Float = 4, Vec3 = 5 };
ValueType type_of(const Value& v);
const char* type_name(ValueType t);
using Args = std::vector<Value>;

// Client to relay.
struct Hello {
    uint16_t version = protocol_version;
    std::string fingerprint, nickname;
};
struct SetNickname {
    std::string nickname;
};
struct JoinRandom {};
struct CreateRoom {
    bool visible = true;
};
struct JoinRoom {
    std::string code;
};
struct LeaveRoom {};
struct SetRoomOpen {
    bool open = false;
};
struct CallOut {
    uint32_t step = 0;
    std::string view, name;
    Args args;
};
struct LoadScene {
    int32_t place = 0;
};
struct SceneReady {
    uint32_t step = 0;
};
// The connection is about to end at this side's wish. ENet's own goodbye can be
// forged with a player's address, so the relay ends a welcomed connection only on
// this frame (behind the token) or on its own.
struct Goodbye {};
// Relay to client.
struct Welcome {
    uint16_t version = protocol_version;
    Token token = 0;
};
struct RoomJoined {
    std::string code;
    Role role = Role::None;
    uint8_t players = 0, capacity = room_capacity;
    bool visible = true, open = true;
    uint32_t step = 0;
    int32_t place = 0;
};
struct JoinFailed {
    Refusal reason = Refusal::None;
};
struct CreateFailed {
    Refusal reason = Refusal::None;
};
struct PlayerEntered {
    std::string nickname;
    uint8_t players = 0;
};
struct PlayerLeft {
    std::string nickname;
    uint8_t players = 0;
    Role your_role = Role::None;
};
struct CallIn {
    Role sender = Role::None;
    uint32_t step = 0;
    std::string view, name;
    Args args;
};
struct SceneLoad {
    uint32_t step = 0;
    int32_t place = 0;
};
struct RoomLeft {};
struct RoomState {
    bool open = true, visible = true;
    uint8_t players = 0;
};
// Go to another relay of the fleet, say hello there, then ask again for what was
// asked here: join the room `code`, join at random, or make a room (public or private).
enum class Then : uint8_t { Nothing = 0, JoinCode = 1, JoinRandom = 2, CreateVisible = 3, CreatePrivate = 4 };
struct Redirect {
    std::string host;
    uint16_t port = 0;
    Then then = Then::Nothing;
    std::string code;
};

using Message = std::variant<Hello, SetNickname, JoinRandom, CreateRoom, JoinRoom, LeaveRoom, SetRoomOpen, CallOut,
                             LoadScene, SceneReady, Goodbye, Welcome, RoomJoined, JoinFailed, CreateFailed,
                             PlayerEntered, PlayerLeft, CallIn, SceneLoad, RoomLeft, RoomState, Redirect>;

std::vector<uint8_t> encode(const Message& m);
// Nothing for a frame that is empty, too long, of an unknown kind, short, with
// trailing bytes, or with a field out of range.
std::optional<Message> decode(std::span<const uint8_t> frame);
// True for messages a client may send (the relay refuses the others).
bool from_client(const Message& m);

// The CallIn the relay sends on for a CallOut frame that decoded, stamped with the
// sender's role and sealed behind the receiver's token (in the clear when 0): the
// bytes encode(CallIn) and seal would give, taken from the sender's own.
std::vector<uint8_t> call_in_of(Role sender, std::span<const uint8_t> call_out, Token token);

// A frame behind the connection's token, as it travels after the welcome.
std::vector<uint8_t> seal(Token token, std::span<const uint8_t> frame);
// The frame behind the token; nothing when the bytes do not start with this token.
std::optional<std::span<const uint8_t>> unseal(Token token, std::span<const uint8_t> sealed);

inline constexpr uint16_t default_relay_port = 27480;
struct Endpoint {
    std::string host;
    uint16_t port = default_relay_port;
};
// "HOST" or "HOST:PORT"; nothing for an empty host or a bad port.
std::optional<Endpoint> parse_endpoint(std::string_view text);

// A nickname the relay accepts: 1 to 16 characters of valid UTF-8, at least one
// of them visible; no control, bidirectional or line-breaking characters; no
// space of any width at either end.
bool valid_nickname(std::string_view s);
// Trims and cuts a typed nickname to what valid_nickname accepts ("" if nothing is left).
std::string clean_nickname(std::string_view s);
// Exactly four characters of the code alphabet.
bool valid_code(std::string_view s);
bool valid_utf8(std::string_view s);

}  // namespace engine::net
