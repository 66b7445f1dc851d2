#include "engine/net/relay_server.hpp"

#include <chrono>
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
}  // namespace

RelayServer::RelayServer(RelayLimits limits, uint64_t seed) : relay_(*this, limits, seed), limits_(limits) {}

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
    // A few places beyond the limit, so a player over it hears why.
    size_t slots = std::min<size_t>(limits_.max_peers + 16, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    host_ = enet_host_create(&addr, slots, 1, 0, 0);
    if (!host_) {
        error = "cannot bind " + bind_address + ":" + std::to_string(port);
        return false;
    }
    // Larger packets are refused before they are put together.
    host_->maximumPacketSize = max_frame_size * 4;
    host_->maximumWaitingData = 1 << 20;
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
    // The hello time-outs are counted in seconds: a look four times a second will do.
    uint64_t now = now_ms();
    if (now - last_tick_ms_ >= 250) {
        last_tick_ms_ = now;
        relay_.tick(now);
    }
    load_.store(relay_.peers(), std::memory_order_relaxed);
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    cpu_s_.store(double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9, std::memory_order_relaxed);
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
            relay_.connected(id, now_ms());
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            PeerId id = id_of(ev.peer);
            relay_.received(id, {ev.packet->data, ev.packet->dataLength}, now_ms());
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

void RelayServer::run(const std::atomic<bool>& stop) {
    while (!stop.load()) {
        if (gather_us_ <= 0) {
            service(5);
            continue;
        }
        // Wait for the first datagram, then let a few more arrive before the pass over
        // every peer: one pass (and one datagram out per peer) carries many calls.
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        if (enet_socket_wait(host_->socket, &condition, 5) == 0 && (condition & ENET_SOCKET_WAIT_RECEIVE))
            std::this_thread::sleep_for(std::chrono::microseconds(gather_us_));
        service(0);
    }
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
