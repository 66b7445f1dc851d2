/*
 * Runs one client connection on an ENet host with a single peer. open() parses the address and
 * dials; after that poll() drives everything, passing events to handle(), which sends the hello,
 * keeps the token from the welcome, follows redirects and hands other messages up. finish() tears
 * the connection down and appends a Closed, after which the state is Idle and open() works again.
 * Deadlines are checked only inside poll(), so it must be called regularly.
 */
#include "engine/net/connection.hpp"

#include <charconv>
#include <enet/enet.h>
#include <mutex>

#include "engine/log.hpp"

namespace engine::net {

// The outcome is kept, so a failed start is logged once and later calls return false without
// another try.
bool init_enet() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (ok) std::atexit(enet_deinitialize);
        else log::error("Network: ENet did not start");
    });
    return ok;
}

Connection::Connection(ConnectionOptions options) : options_(options) {}

Connection::~Connection() {
    // The peer lives inside the host, so it is reset before the host is destroyed. A reset sends
    // nothing to the other end.
    if (peer_) enet_peer_reset(peer_);
    if (host_) enet_host_destroy(host_);
}

bool Connection::open(std::string_view address, Hello hello) {
    if (state_ != State::Idle) return false;
    auto ep = parse_endpoint(address);
    if (!ep) {
        log::warning("Network: bad relay address '" + std::string(address) + "'");
        return false;
    }
    if (!init_enet()) return false;
    hello_ = std::move(hello);
    token_ = 0;
    redirects_ = 0;
    moving_ = false;
    if (!dial(*ep)) return false;
    state_ = State::Connecting;
    return true;
}

bool Connection::dial(const Endpoint& to) {
    ENetAddress addr{};
    if (enet_address_set_host(&addr, to.host.c_str()) != 0) {
        log::warning("Network: unknown relay host '" + to.host + "'");
        return false;
    }
    addr.port = to.port;
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host_) {
        log::warning("Network: no socket for the connection");
        return false;
    }
    host_->maximumPacketSize = max_frame_size * 4;
    peer_ = enet_host_connect(host_, &addr, 1, 0);
    if (!peer_) {
        enet_host_destroy(host_);
        host_ = nullptr;
        return false;
    }
    // The lower limit is capped by the upper one, so a peer_timeout_ms of 2000 gives 2000 for both
    // instead of a minimum of 5000 above the maximum.
    enet_peer_timeout(peer_, 32, std::min<uint32_t>(5000, options_.peer_timeout_ms), options_.peer_timeout_ms);
    at_ = to;
    transport_up_ = false;
    // Each dial starts a new deadline, so a relay reached by redirect gets the full connect
    // timeout too.
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.connect_timeout_ms);
    return true;
}

// Replaces the host and peer with ones for the relay named in r; an empty host in r means the same
// host on another port. A Ready connection keeps that state while moving_ is set, which tells
// handle() to answer the next welcome with the request kept in pending_.
void Connection::follow(const Redirect& r, std::vector<Incoming>& out) {
    // A fleet sends a player on at most a few times for one request; more is a loop.
    if (++redirects_ > 4) {
        log::warning("Network: the relays sent this connection on too many times");
        return finish(out, Cause::ConnectionLost);
    }
    Endpoint to{r.host.empty() ? at_.host : r.host, r.port};
    if (transport_up_) enet_peer_disconnect_now(peer_, uint32_t(Cause::ClientLeft));
    enet_host_flush(host_);
    enet_peer_reset(peer_);
    enet_host_destroy(host_);
    peer_ = nullptr;
    host_ = nullptr;
    token_ = 0;  // the next relay hands out its own
    if (state_ == State::Ready) moving_ = true;
    pending_ = r;
    if (!dial(to)) return finish(out, Cause::ConnectionLost);
}

void Connection::send(const Message& m) {
    // A later hello (after a redirect) carries the nickname as it stands now.
    if (auto* n = std::get_if<SetNickname>(&m)) hello_.nickname = n->nickname;
    send_bytes(encode(m));
}

void Connection::send_bytes(const std::vector<uint8_t>& bytes) {
    if (!peer_ || !transport_up_ || state_ == State::Closing) return;
    // A zero token means no welcome has come yet, so the hello goes out unsealed.
    auto sealed = token_ ? seal(token_, bytes) : bytes;
    ENetPacket* packet = enet_packet_create(sealed.data(), sealed.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only when the send succeeds; after a failure it still belongs to
    // this code and has to be destroyed here.
    if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
}

void Connection::close() {
    if (state_ == State::Idle || state_ == State::Closing) return;
    // A welcomed connection says goodbye in a frame and the relay ends it: the
    // relay ignores ENet's own goodbye from a player in session, as anyone can
    // forge that one.
    if (transport_up_ && token_) send(Goodbye{});
    else if (transport_up_) enet_peer_disconnect_later(peer_, uint32_t(Cause::ClientLeft));
    // Set after the goodbye, because send_bytes() drops everything once the state is Closing. With
    // no transport up the deadline is already due, so the next poll() ends the connection.
    state_ = State::Closing;
    // A relay that never answers the goodbye does not hold the close up for long.
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(transport_up_ ? 1000 : 0);
}

// Adds no Closed anywhere, and a later poll() returns nothing because host_ is null; finish() is
// the variant that reports the end.
void Connection::abandon() {
    if (peer_) enet_peer_reset(peer_);
    if (host_) enet_host_destroy(host_);
    peer_ = nullptr;
    host_ = nullptr;
    state_ = State::Idle;
    transport_up_ = false;
    token_ = 0;
    moving_ = false;
}

bool Connection::handle(ENetEvent& ev, std::vector<Incoming>& out) {
    if (ev.type == ENET_EVENT_TYPE_CONNECT) {
        transport_up_ = true;
        if (state_ == State::Connecting || moving_) send(hello_);
    } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        std::span<const uint8_t> bytes{ev.packet->data, ev.packet->dataLength};
        bool reliable = (ev.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
        std::optional<Message> m;
        // After the welcome only frames behind this connection's token are the relay's.
        auto body = token_ ? unseal(token_, bytes) : std::optional(bytes);
        // A packet sent without the reliable flag is not decoded, so it is dropped below like a
        // malformed one. bytes points into the packet, so decoding has to come before the packet
        // is destroyed.
        if (body && reliable) m = decode(*body);
        enet_packet_destroy(ev.packet);
        if (!m) {
            // Logs at most three dropped frames in the life of this object, so a stream of them
            // cannot fill the log; open() does not reset the count.
            if (unsealed_logged_ < 3) {
                ++unsealed_logged_;
                log::warning(body && reliable ? "Network: a malformed frame from the relay was dropped"
                                              : "Network: a frame without this connection's token was dropped");
            }
            return true;
        }
        if (auto* r = std::get_if<Redirect>(&*m)) {
            if (state_ != State::Closing) follow(*r, out);
            // After a successful follow() host_ is the new relay's host and poll() goes on with
            // that one; null means the redirect ended the connection.
            return host_ != nullptr;
        }
        if (auto* w = std::get_if<Welcome>(&*m)) {
            if ((state_ != State::Connecting && !moving_) || token_) return true;  // one welcome per connection
            token_ = w->token;
            if (moving_) {
                // The relay the room lives on: ask it again for what was asked of the last one.
                moving_ = false;
                if (pending_.then == Then::JoinCode) send(JoinRoom{pending_.code});
                else if (pending_.then == Then::JoinRandom) send(JoinRandom{});
                else if (pending_.then == Then::CreateVisible) send(CreateRoom{true});
                else if (pending_.then == Then::CreatePrivate) send(CreateRoom{false});
                return true;
            }
            state_ = State::Ready;
            redirects_ = 0;
        }
        if (std::holds_alternative<RoomJoined>(*m)) redirects_ = 0;
        if (state_ != State::Closing) out.emplace_back(std::move(*m));
    } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
        // A reason sent by the other end wins. Without one, a Ready connection with its transport
        // up was lost, and an end before that counts as a connect timeout.
        Cause cause = ev.data                         ? cause_from_wire(ev.data)
            : transport_up_ && state_ == State::Ready ? Cause::ConnectionLost
                                                      : Cause::ConnectTimeout;
        if (state_ == State::Closing) cause = Cause::ClientLeft;
        finish(out, cause);
        return false;
    }
    return true;
}

void Connection::finish(std::vector<Incoming>& out, Cause cause) {
    abandon();
    out.emplace_back(Closed{cause});
}

std::vector<Incoming> Connection::poll(int wait_ms) {
    std::vector<Incoming> out;
    if (!host_) return out;
    ENetEvent ev;
    // Only the first round waits; the later ones pick up what is already there, and the limit of
    // 16 bounds how often one call services the socket.
    for (int round = 0; round < 16 && host_; ++round) {
        if (enet_host_service(host_, &ev, round == 0 ? uint32_t(std::max(wait_ms, 0)) : 0) <= 0) break;
        do {
            if (!handle(ev, out)) return out;
        } while (host_ && enet_host_check_events(host_, &ev) > 0);
    }
    auto now = std::chrono::steady_clock::now();
    // Checked after the events, so a welcome that arrived during this call still counts even if
    // the deadline has just passed.
    if ((state_ == State::Connecting || moving_) && now >= deadline_) finish(out, Cause::ConnectTimeout);
    else if (state_ == State::Closing && now >= deadline_) finish(out, Cause::ClientLeft);
    return out;
}

}  // namespace engine::net
