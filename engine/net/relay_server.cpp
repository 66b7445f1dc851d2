#include "engine/net/relay_server.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <enet/enet.h>
#include <thread>

#include "engine/net/connection.hpp"

namespace engine::net {

namespace {
// A silent phone counts as gone after this; a slow one (a busy network) is given
// retries for five seconds before that.
constexpr uint32_t peer_timeout_ms = 8000;

PeerId id_of(ENetPeer* p) { return PeerId(reinterpret_cast<uintptr_t>(p->data)); }

// The server whose socket this thread is servicing, for ENet's intercept.
thread_local RelayServer* servicing = nullptr;

uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

// The ENet peer slot a datagram names when one of its commands is a disconnect;
// -1 otherwise. Walks the commands as ENet does (no checksum, no compression here).
int disconnect_target(const uint8_t* d, size_t n) {
    if (n < 2) return -1;
    uint16_t word = be16(d);
    if (word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return -1;  // ENet drops those itself
    size_t pos = (word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
    int slot = word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    while (pos + sizeof(ENetProtocolCommandHeader) <= n) {
        uint8_t kind = d[pos] & ENET_PROTOCOL_COMMAND_MASK;
        size_t size = enet_protocol_command_size(kind);
        if (size == 0 || pos + size > n) return -1;
        if (kind == ENET_PROTOCOL_COMMAND_DISCONNECT) return slot;
        size_t data = 0;
        switch (kind) {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                data = be16(d + pos + offsetof(ENetProtocolSendReliable, dataLength));
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                data = be16(d + pos + offsetof(ENetProtocolSendUnreliable, dataLength));
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                data = be16(d + pos + offsetof(ENetProtocolSendUnsequenced, dataLength));
                break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
                data = be16(d + pos + offsetof(ENetProtocolSendFragment, dataLength));
                break;
            default: break;
        }
        pos += size + data;
    }
    return -1;
}
}  // namespace

int RelayServer::intercept(ENetHost* host, ENetEvent*) {
    RelayServer* self = servicing;
    if (!self || host != self->host_) return 0;
    // A datagram naming no place opens a connection: ENet is let walk one more place
    // to find it a free one (the next fit takes back what was not used).
    if (host->receivedDataLength >= 2 &&
        (be16(host->receivedData) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) ==
            ENET_PROTOCOL_MAXIMUM_PEER_ID &&
        host->peerCount < self->places_)
        ++host->peerCount;
    int slot = disconnect_target(host->receivedData, host->receivedDataLength);
    if (slot < 0 || size_t(slot) >= host->peerCount) return 0;
    ENetPeer* peer = &host->peers[slot];
    if (!peer->data || !self->relay_.in_session(id_of(peer))) return 0;
    ++self->forged_disconnects_;
    return 1;  // taken: ENet never reads it
}

RelayServer::RelayServer(RelayLimits limits, std::optional<uint64_t> seed, std::shared_ptr<AddressLedger> ledger)
    : relay_(*this, limits, seed, std::move(ledger)), limits_(limits) {}

RelayServer::~RelayServer() {
    if (servicing == this) servicing = nullptr;
    if (host_) {
        host_->peerCount = places_;
        enet_host_destroy(host_);
    }
}

bool RelayServer::start(const std::string& bind_address, uint16_t port, std::string& error) {
    if (!init_enet()) {
        error = "ENet did not start";
        return false;
    }
    ENetAddress addr{};
    if (enet_address_set_host(&addr, bind_address.c_str()) != 0) {
        error = "unknown bind address " + bind_address;
        return false;
    }
    addr.port = port;
    // Places for the handshakes in flight and a few beyond the limit, so a player over it hears why.
    size_t slots = std::min<size_t>(limits_.max_peers + limits_.max_pending + 16, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    host_ = enet_host_create(&addr, slots, 1, 0, 0);
    if (!host_) {
        error = "cannot bind " + bind_address + ":" + std::to_string(port);
        return false;
    }
    // Larger packets are refused before they are put together.
    host_->maximumPacketSize = max_frame_size * 4;
    host_->maximumWaitingData = 1 << 20;
    // One address's connections, handshakes included, are bounded before a place is
    // given; the relay itself answers the first few over its share with the cause.
    host_->duplicatePeers =
        std::min<size_t>(limits_.per_address.connections_per_address + 4, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    places_ = host_->peerCount;
    pending_since_.assign(places_, 0);
    fit_places(true);
    host_->intercept = &RelayServer::intercept;
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    return true;
}

uint64_t RelayServer::now_ms() const {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RelayServer::fit_places(bool full) {
    // Each of ENet's passes walks every place of the host, used or not. Places are
    // handed out lowest first, so new connections take the free places below the
    // last in use or those just above it: only the places up to the last in use
    // are walked, and the intercept adds one for each connection that opens. A full
    // count looks down from the host's last place.
    if (full) used_places_ = places_;
    while (used_places_ < places_ && host_->peers[used_places_].state != ENET_PEER_STATE_DISCONNECTED) ++used_places_;
    while (used_places_ > 0 && host_->peers[used_places_ - 1].state == ENET_PEER_STATE_DISCONNECTED) --used_places_;
    host_->peerCount = used_places_;
}

void RelayServer::service(int wait_ms) {
    if (!host_) return;
    servicing = this;
    if (wait_ms > 0) {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(host_->socket, &condition, enet_uint32(wait_ms));
    }
    ENetEvent ev;
    // One ENet pass reads what the socket holds and acknowledges it; the events it
    // queued are taken without another pass. Another pass is needed only when this
    // one stopped early: at a connection's event, with datagrams left unread, or
    // before reading at all (an event queued since the last pass).
    for (int pass = 0; pass < 64; ++pass) {
        fit_places();
        uint32_t before = host_->totalReceivedPackets;
        int r = enet_host_service(host_, &ev, 0);
        if (r <= 0) break;
        bool early = ev.type != ENET_EVENT_TYPE_RECEIVE;
        do handle(ev);
        while (enet_host_check_events(host_, &ev) > 0);
        uint32_t read = host_->totalReceivedPackets - before;
        if (!early && read > 0 && read < receive_batch) break;
    }
    // The time-outs are counted in seconds: a look four times a second will do.
    uint64_t now = now_ms();
    if (now - last_tick_ms_ >= 250) {
        last_tick_ms_ = now;
        forget_reset_peers(now);
        relay_.tick(now);
        fit_places(true);
    }
    // Handshakes are looked at more often: a flood fills places fast.
    if (now - last_reap_ms_ >= 50) {
        last_reap_ms_ = now;
        reap_pending(now);
        load_.store(relay_.peers(), std::memory_order_relaxed);
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        cpu_s_.store(double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9, std::memory_order_relaxed);
        // ENet's own counts wrap at 32 bits: their steps are added up here.
        uint32_t sent = host_->totalSentPackets, received = host_->totalReceivedPackets;
        datagrams_total_ += uint32_t(sent - last_sent_) + uint64_t(uint32_t(received - last_received_));
        last_sent_ = sent, last_received_ = received;
        datagrams_.store(datagrams_total_, std::memory_order_relaxed);
    }
    // What the events answered leaves in one pass, a datagram per peer.
    fit_places();
    enet_host_flush(host_);
}

void RelayServer::handle(ENetEvent& ev) {
    switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerId id = next_id_++;
            if (next_id_ == 0) next_id_ = 1;
            ev.peer->data = reinterpret_cast<void*>(uintptr_t(id));
            enet_peer_timeout(ev.peer, 32, 5000, peer_timeout_ms);
            peers_[id] = ev.peer;
            char ip[64] = {};
            if (enet_address_get_host_ip(&ev.peer->address, ip, sizeof ip) != 0)
                std::snprintf(ip, sizeof ip, "%u", ev.peer->address.host);
            relay_.connected(id, now_ms(), ip);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            PeerId id = id_of(ev.peer);
            if ((ev.packet->flags & ENET_PACKET_FLAG_RELIABLE) == 0 || ev.channelID != 0) ++unreliable_dropped_;
            else relay_.received(id, {ev.packet->data, ev.packet->dataLength}, now_ms());
            enet_packet_destroy(ev.packet);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            PeerId id = id_of(ev.peer);
            if (id) {
                peers_.erase(id);
                relay_.disconnected(id, now_ms());
            }
            ev.peer->data = nullptr;
            break;
        }
        default: break;
    }
}

void RelayServer::forget_reset_peers(uint64_t now) {
    // When both ends say goodbye at once ENet frees the place without an event:
    // the rooms hear of it here.
    for (auto it = peers_.begin(); it != peers_.end();) {
        if (it->second->state != ENET_PEER_STATE_DISCONNECTED && id_of(it->second) == it->first) {
            ++it;
            continue;
        }
        PeerId id = it->first;
        it = peers_.erase(it);
        relay_.disconnected(id, now);
    }
}

void RelayServer::reap_pending(uint64_t now) {
    // A handshake takes one round trip: one still open after seconds is a flood's.
    std::vector<std::pair<uint64_t, ENetPeer*>> pending;
    for (size_t i = 0; i < host_->peerCount && i < pending_since_.size(); ++i) {
        ENetPeer* p = &host_->peers[i];
        if (p->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            pending_since_[i] = 0;
            continue;
        }
        if (pending_since_[i] == 0) pending_since_[i] = now;
        if (now - pending_since_[i] > limits_.pending_timeout_ms) {
            ++pending_reaped_;
            pending_since_[i] = 0;
            enet_peer_reset(p);
        } else {
            pending.emplace_back(pending_since_[i], p);
        }
    }
    if (pending.size() <= limits_.max_pending) return;
    // Over the bound the oldest go: a real player's handshake, newer, still finishes.
    std::sort(pending.begin(), pending.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < pending.size() - limits_.max_pending; ++k) {
        ++pending_reaped_;
        pending_since_[size_t(pending[k].second - host_->peers)] = 0;
        enet_peer_reset(pending[k].second);
    }
}

void RelayServer::run(const std::atomic<bool>& stop) {
    bool busy = false;
    while (!stop.load()) {
        if (gather_us_ <= 0) {
            service(5);
            continue;
        }
        // Let datagrams gather before a pass: one pass (and one datagram out per peer)
        // then carries many calls. While they keep coming the socket is not asked
        // whether any came; an idle relay waits on it.
        bool gather = busy;
        if (!busy) {
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
            gather = enet_socket_wait(host_->socket, &condition, 5) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE);
        }
        if (gather) std::this_thread::sleep_for(std::chrono::microseconds(gather_us_));
        uint32_t before = host_->totalReceivedPackets;
        service(0);
        busy = host_->totalReceivedPackets != before;
    }
    shutdown();
}

void RelayServer::shutdown() {
    if (!host_) return;
    servicing = this;
    for (auto& [id, peer] : peers_) enet_peer_disconnect(peer, uint32_t(Cause::ServerShutdown));
    fit_places();
    enet_host_flush(host_);
    ENetEvent ev;
    // A short grace for the goodbyes to leave.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!peers_.empty() && std::chrono::steady_clock::now() < until) {
        int r = enet_host_service(host_, &ev, 10);
        if (r < 0) break;
        if (r == 0) continue;
        if (ev.type == ENET_EVENT_TYPE_DISCONNECT && ev.peer->data) peers_.erase(id_of(ev.peer));
        else if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
    }
    peers_.clear();
    host_->peerCount = places_;
    enet_host_destroy(host_);
    host_ = nullptr;
}

void RelayServer::send(PeerId id, std::vector<uint8_t> frame) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(it->second, 0, packet) != 0) enet_packet_destroy(packet);
}

void RelayServer::disconnect(PeerId id, Cause cause) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    // Frames already queued (the refusal's reason) leave first.
    enet_peer_disconnect_later(it->second, uint32_t(cause));
}

}  // namespace engine::net
