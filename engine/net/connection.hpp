#pragma once
// One client connection to the relay over ENet: connects, says hello, sends and
// receives frames, and says why it ended. Knows nothing of scenes; the game's
// client (net_client.hpp) and the tests build on it. Time-outs run on the wall
// clock, since the other end lives in real time.
#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/wire.hpp"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace engine::net {

inline constexpr const char* default_relay_address = "127.0.0.1:27480";

// Starts ENet once per process.
bool init_enet();

struct ConnectionOptions {
    uint32_t connect_timeout_ms = 8000;  // to the welcome
    uint32_t peer_timeout_ms = 8000;     // silence after which the other end counts as gone
};

struct Closed {
    Cause cause = Cause::None;
};
using Incoming = std::variant<Message, Closed>;

class Connection {
public:
    enum class State { Idle, Connecting, Ready, Closing };

    explicit Connection(ConnectionOptions options = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Starts connecting; false (nothing started) for a bad address.
    bool open(std::string_view address, Hello hello);
    // Sends one frame, reliably and in order (dropped unless connected); after the
    // welcome behind the connection's token.
    void send(const Message& m);
    // Sends bytes as one frame as they stand, encoded or not (a test's broken
    // frame), behind the token as any frame.
    void send_bytes(const std::vector<uint8_t>& bytes);
    // Ends the connection, telling the relay; a Closed{ClientLeft} follows.
    void close();
    // Drops the connection at once without telling anyone (a crash, in tests).
    void abandon();

    // Services the socket, waiting up to wait_ms for the first event, and
    // returns what arrived (frames that do not decode or lack the token are
    // logged and skipped).
    std::vector<Incoming> poll(int wait_ms = 0);

    State state() const { return state_; }
    bool ready() const { return state_ == State::Ready && !moving_; }
    // The relay this connection speaks to now (another of the fleet after a redirect).
    const Endpoint& endpoint() const { return at_; }
    // The secret of this connection, handed over in the welcome (0 before it).
    Token token() const { return token_; }

private:
    bool dial(const Endpoint& to);
    void follow(const Redirect& r, std::vector<Incoming>& out);
    void finish(std::vector<Incoming>& out, Cause cause);
    bool handle(ENetEvent& ev, std::vector<Incoming>& out);  // false once the connection ended
    ConnectionOptions options_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    State state_ = State::Idle;
    Hello hello_;
    Token token_ = 0;
    Endpoint at_;
    // Following a redirect of a welcomed connection: the new relay's welcome is not news
    // upstream, and the request that was sent on (a join, a new room) is made again there.
    bool moving_ = false;
    Redirect pending_;
    int redirects_ = 0;
    int unsealed_logged_ = 0;
    bool transport_up_ = false;
    std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace engine::net
