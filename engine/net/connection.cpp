#include "engine/net/connection.hpp"

#include <charconv>
#include <enet/enet.h>
#include <mutex>

#include "engine/log.hpp"

namespace engine::net {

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
        if (ec != std::errc() || end != port.data() + port.size() || v == 0 || v > 65535) return std::nullopt;
        e.port = uint16_t(v);
    }
    if (e.host.empty() || e.host.size() > 253) return std::nullopt;
    return e;
}

Connection::Connection(ConnectionOptions options) : options_(options) {}

Connection::~Connection() {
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
    ENetAddress addr{};
    if (enet_address_set_host(&addr, ep->host.c_str()) != 0) {
        log::warning("Network: unknown relay host '" + ep->host + "'");
        return false;
    }
    addr.port = ep->port;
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
    enet_peer_timeout(peer_, 32, std::min<uint32_t>(5000, options_.peer_timeout_ms), options_.peer_timeout_ms);
    hello_ = std::move(hello);
    token_ = 0;
    transport_up_ = false;
    state_ = State::Connecting;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.connect_timeout_ms);
    return true;
}

void Connection::send(const Message& m) { send_bytes(encode(m)); }

void Connection::send_bytes(const std::vector<uint8_t>& bytes) {
    if (!peer_ || !transport_up_ || state_ == State::Closing) return;
    auto sealed = token_ ? seal(token_, bytes) : bytes;
    ENetPacket* packet = enet_packet_create(sealed.data(), sealed.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
}

void Connection::close() {
    if (state_ == State::Idle || state_ == State::Closing) return;
    // A welcomed connection says goodbye in a frame and the relay ends it: the
    // relay ignores ENet's own goodbye from a player in session, as anyone can
    // forge that one.
    if (transport_up_ && token_) send(Goodbye{});
    else if (transport_up_) enet_peer_disconnect_later(peer_, uint32_t(Cause::ClientLeft));
    state_ = State::Closing;
    // A relay that never answers the goodbye does not hold the close up for long.
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(transport_up_ ? 1000 : 0);
}

void Connection::abandon() {
    if (peer_) enet_peer_reset(peer_);
    if (host_) enet_host_destroy(host_);
    peer_ = nullptr;
    host_ = nullptr;
    state_ = State::Idle;
    transport_up_ = false;
    token_ = 0;
}

bool Connection::handle(ENetEvent& ev, std::vector<Incoming>& out) {
    if (ev.type == ENET_EVENT_TYPE_CONNECT) {
        transport_up_ = true;
        if (state_ == State::Connecting) send(hello_);
    } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        std::span<const uint8_t> bytes{ev.packet->data, ev.packet->dataLength};
        bool reliable = (ev.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
        std::optional<Message> m;
        // After the welcome only frames behind this connection's token are the relay's.
        auto body = token_ ? unseal(token_, bytes) : std::optional(bytes);
        if (body && reliable) m = decode(*body);
        enet_packet_destroy(ev.packet);
        if (!m) {
            if (unsealed_logged_ < 3) {
                ++unsealed_logged_;
                log::warning(body && reliable ? "Network: a malformed frame from the relay was dropped"
                                              : "Network: a frame without this connection's token was dropped");
            }
            return true;
        }
        if (auto* w = std::get_if<Welcome>(&*m)) {
            if (state_ != State::Connecting || token_) return true;  // one welcome per connection
            token_ = w->token;
            state_ = State::Ready;
        }
        if (state_ != State::Closing) out.emplace_back(std::move(*m));
    } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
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
    for (int round = 0; round < 16 && host_; ++round) {
        if (enet_host_service(host_, &ev, round == 0 ? uint32_t(std::max(wait_ms, 0)) : 0) <= 0) break;
        do {
            if (!handle(ev, out)) return out;
        } while (host_ && enet_host_check_events(host_, &ev) > 0);
    }
    auto now = std::chrono::steady_clock::now();
    if (state_ == State::Connecting && now >= deadline_) finish(out, Cause::ConnectTimeout);
    else if (state_ == State::Closing && now >= deadline_) finish(out, Cause::ClientLeft);
    return out;
}

}  // namespace engine::net
