#include "engine/net/relay_server.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <enet/enet.h>

#include "engine/net/connection.hpp"

namespace engine::net {

namespace {
// A silent phone counts as gone after this; a slow one (a busy network) is given
// retries for five seconds before that.
constexpr uint32_t peer_timeout_ms = 8000;

PeerId id_of(ENetPeer* p) { return PeerId(reinterpret_cast<uintptr_t>(p->data)); }
}  // namespace

RelayServer::RelayServer(RelayLimits limits, std::optional<uint64_t> seed)
    : relay_(*this, limits, seed), limits_(limits) {}

RelayServer::~RelayServer() {
    if (host_) enet_host_destroy(host_);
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
    pending_since_.assign(host_->peerCount, 0);
    ENetAddress bound{};
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
    return true;
}

uint64_t RelayServer::now_ms() const {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RelayServer::service(int wait_ms) {
    if (!host_) return;
    ENetEvent ev;
    // One socket pass per round hands over a batch of events; the queued ones are
    // taken without another pass over every peer.
    for (int round = 0; round < 64; ++round) {
        int r = enet_host_service(host_, &ev, round == 0 ? uint32_t(std::max(wait_ms, 0)) : 0);
        if (r <= 0) break;
        do handle(ev);
        while (enet_host_check_events(host_, &ev) > 0);
    }
    // The time-outs are counted in seconds: a look four times a second will do.
    uint64_t now = now_ms();
    if (now - last_tick_ms_ >= 250) {
        last_tick_ms_ = now;
        relay_.tick(now);
    }
    // Handshakes are looked at more often: a flood fills places fast.
    if (now - last_reap_ms_ >= 50) {
        last_reap_ms_ = now;
        reap_pending(now);
    }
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
    while (!stop.load()) service(5);
    shutdown();
}

void RelayServer::shutdown() {
    if (!host_) return;
    for (auto& [id, peer] : peers_) enet_peer_disconnect(peer, uint32_t(Cause::ServerShutdown));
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
