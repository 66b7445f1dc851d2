#include "engine/net/relay.hpp"

#include <algorithm>

namespace engine::net {

namespace {
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;
}  // namespace

void Relay::Bucket::refill(uint64_t now_ms) {
    if (now_ms > last_ms) tokens = std::min(burst, tokens + double(now_ms - last_ms) / 1000.0 * rate);
    last_ms = std::max(last_ms, now_ms);
}

bool Relay::Bucket::take(uint64_t now_ms) {
    refill(now_ms);
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
}

Relay::Relay(RelayOutbox& out, RelayLimits limits, uint64_t seed) : out_(out), limits_(std::move(limits)), rng_(seed) {}

void Relay::connected(PeerId id, uint64_t now_ms) {
    if (peers_.count(id)) return;
    if (peers_.size() >= limits_.max_peers) {
        out_.disconnect(id, Cause::ServerFull);
        return;
    }
    Peer p;
    p.id = id;
    p.connected_ms = now_ms;
    auto bucket = [&](double rate, double burst) { return Bucket{burst, rate, burst, now_ms}; };
    p.frames = bucket(limits_.frames_per_second, limits_.frame_burst);
    p.calls = bucket(limits_.calls_per_second, limits_.call_burst);
    p.failed_joins = bucket(limits_.failed_joins_per_second, limits_.failed_join_burst);
    peers_.emplace(id, std::move(p));
}

void Relay::received(PeerId id, std::span<const uint8_t> frame, uint64_t now_ms) {
    auto it = peers_.find(id);
    if (it == peers_.end() || it->second.closing) return;
    Peer& p = it->second;
    if (!p.frames.take(now_ms)) return violation(p, "too many frames", Cause::RateLimited);
    if (frame.size() > max_frame_size) return violation(p, "oversized frame of " + std::to_string(frame.size()) + " bytes");
    auto m = decode(frame);
    if (!m) return violation(p, "malformed or unknown frame");
    if (!from_client(*m)) return violation(p, "a relay frame sent by a client");
    bool is_hello = std::holds_alternative<Hello>(*m);
    if (is_hello == p.welcomed) return violation(p, is_hello ? "second hello" : "frame before hello");
    handle(p, *m, now_ms);
}

void Relay::disconnected(PeerId id, uint64_t) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    if (!it->second.room.empty()) leave(it->second, false);
    peers_.erase(it);
}

void Relay::tick(uint64_t now_ms) {
    fleet_tick(now_ms);
    for (auto& [id, p] : peers_)
        if (!p.welcomed && !p.closing && now_ms - p.connected_ms > limits_.hello_timeout_ms) {
            p.closing = true;
            log("peer " + std::to_string(id) + ": no hello in time");
            out_.disconnect(id, Cause::ConnectTimeout);
        }
}

std::string Relay::room_of(PeerId id) const {
    auto it = peers_.find(id);
    return it == peers_.end() ? "" : it->second.room;
}

Role Relay::role_of(PeerId id) const {
    auto it = peers_.find(id);
    return it == peers_.end() ? Role::None : it->second.role;
}

void Relay::handle(Peer& p, const Message& m, uint64_t now_ms) {
    std::visit(Overload{
                   [&](const Hello& h) { hello(p, h); },
                   [&](const SetNickname& n) {
                       if (!valid_nickname(n.nickname)) return violation(p, "bad nickname");
                       p.nickname = n.nickname;
                   },
                   [&](const JoinRandom&) { join_random(p, now_ms); },
                   [&](const CreateRoom& c) { create(p, c.visible); },
                   [&](const JoinRoom& j) { join(p, j.code, now_ms); },
                   [&](const LeaveRoom&) {
                       if (!p.room.empty()) leave(p, true);
                   },
                   [&](const SetRoomOpen& o) { set_open(p, o.open); },
                   [&](const CallOut& c) {
                       if (!p.calls.take(now_ms)) return violation(p, "too many calls", Cause::RateLimited);
                       call(p, c);
                   },
                   [&](const LoadScene& l) { load_scene(p, l.place); },
                   [&](const SceneReady& s) { scene_ready(p, s.step); },
                   [&](const auto&) { violation(p, "a relay frame sent by a client"); },
               },
               m);
}

void Relay::hello(Peer& p, const Hello& h) {
    if (h.version != protocol_version) {
        p.closing = true;
        log("peer " + std::to_string(p.id) + ": protocol version " + std::to_string(h.version));
        return out_.disconnect(p.id, Cause::VersionMismatch);
    }
    if (h.fingerprint.empty()) return violation(p, "empty data fingerprint");
    if (!valid_nickname(h.nickname)) return violation(p, "bad nickname");
    if (!limits_.fingerprint.empty() && h.fingerprint != limits_.fingerprint) {
        p.closing = true;
        log("peer " + std::to_string(p.id) + ": football data " + h.fingerprint);
        return out_.disconnect(p.id, Cause::DataMismatch);
    }
    p.welcomed = true;
    p.fingerprint = h.fingerprint;
    p.nickname = h.nickname;
    send(p.id, Welcome{});
}

void Relay::join_random(Peer& p, uint64_t now_ms) {
    if (!p.room.empty()) return send(p.id, JoinFailed{Refusal::AlreadyInRoom});
    // Join and creation happen in one step here, so two players asking at once
    // always meet in one room.
    for (auto& code : waiting_) {
        Room& r = rooms_.at(code);
        if (r.fingerprint == p.fingerprint) return enter(p, r);
    }
    (void)now_ms;
    if (placed_elsewhere(p, Then::JoinRandom) || random_elsewhere(p)) return;
    create(p, true);
}

std::string Relay::draw_code() {
    std::uniform_int_distribution<int> pick(0, int(code_alphabet.size()) - 1);
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string code;
        for (size_t i = 0; i < code_length; ++i) code += code_alphabet[size_t(pick(rng_))];
        if (!rooms_.count(code) && code_free(code)) return code;
    }
    return "";
}

void Relay::create(Peer& p, bool visible) {
    if (!p.room.empty()) return send(p.id, CreateFailed{Refusal::AlreadyInRoom});
    if (placed_elsewhere(p, visible ? Then::CreateVisible : Then::CreatePrivate)) return;
    if (rooms_.size() >= limits_.max_rooms) return send(p.id, CreateFailed{Refusal::TooManyRooms});
    std::string code = draw_code();
    if (code.empty()) return send(p.id, CreateFailed{Refusal::NoFreeCode});
    open_room(p, visible, std::move(code));
}

void Relay::open_room(Peer& p, bool visible, std::string code) {
    Room& r = rooms_[code];
    r.code = code;
    r.fingerprint = p.fingerprint;
    r.visible = visible;
    r.open = true;
    enter(p, r);
}

void Relay::join_failed(Peer& p, Refusal why, uint64_t now_ms) {
    p.failed_joins.take(now_ms);
    send(p.id, JoinFailed{why});
}

void Relay::join(Peer& p, const std::string& code, uint64_t now_ms) {
    if (!p.room.empty()) return send(p.id, JoinFailed{Refusal::AlreadyInRoom});
    // Guessing codes costs: after a few misses a player waits before trying again.
    p.failed_joins.refill(now_ms);
    if (p.failed_joins.tokens < 1) return send(p.id, JoinFailed{Refusal::TooManyAttempts});
    if (!valid_code(code)) return join_failed(p, Refusal::BadCode, now_ms);
    auto it = rooms_.find(code);
    if (it == rooms_.end() && room_elsewhere(p, code)) return;
    if (it == rooms_.end()) return join_failed(p, Refusal::NoSuchRoom, now_ms);
    Room& r = it->second;
    if (r.fingerprint != p.fingerprint) return join_failed(p, Refusal::DataMismatch, now_ms);
    if (!r.open) return join_failed(p, Refusal::RoomClosed, now_ms);
    if (r.members.size() >= size_t(room_capacity)) return join_failed(p, Refusal::RoomFull, now_ms);
    enter(p, r);
}

void Relay::enter(Peer& p, Room& r) {
    r.members.push_back(p.id);
    p.room = r.code;
    p.role = r.members.size() == 1 ? Role::Host : Role::Guest;
    // A player joining a room past its first scene still has that scene to load.
    p.ready_step = r.step == 0 ? 0 : r.step - 1;
    RoomJoined j;
    j.code = r.code;
    j.role = p.role;
    j.players = uint8_t(r.members.size());
    j.capacity = uint8_t(room_capacity);
    j.visible = r.visible;
    j.open = r.open;
    j.step = r.step;
    j.place = r.place;
    send(p.id, j);
    for (PeerId m : r.members)
        if (m != p.id) send(m, PlayerEntered{p.nickname, uint8_t(r.members.size())});
    refresh_waiting(r);
}

void Relay::leave(Peer& p, bool notify_self) {
    auto it = rooms_.find(p.room);
    p.room.clear();
    Role was = p.role;
    p.role = Role::None;
    if (notify_self) send(p.id, RoomLeft{});
    if (it == rooms_.end()) return;
    Room& r = it->second;
    std::erase(r.members, p.id);
    std::erase_if(r.held, [&](const Held& h) { return h.to == p.id; });
    if (r.members.empty()) {
        waiting_.erase(r.code);
        room_gone(r);
        rooms_.erase(it);
        return;
    }
    Peer* o = other(r, p.id);
    if (o && was == Role::Host && r.open) o->role = Role::Host;
    if (o) send(o->id, PlayerLeft{p.nickname, uint8_t(r.members.size()), o->role});
    refresh_waiting(r);
}

void Relay::set_open(Peer& p, bool open) {
    Room* r = room(p);
    if (!r) return;
    if (p.role != Role::Host) return violation(p, "room closed by the guest");
    r->open = open;
    refresh_waiting(*r);
    broadcast_state(*r);
}

void Relay::call(Peer& p, const CallOut& c) {
    Room* r = room(p);
    if (!r) return;  // sent just before leaving: nobody left to hear it
    if (c.step < r->step) {
        ++stats_.dropped_old_scene;
        return;
    }
    if (c.step > r->step) return violation(p, "call for a scene the room has not reached");
    Peer* o = other(*r, p.id);
    if (!o) return;
    auto frame = encode(CallIn{p.role, c.step, c.view, c.name, c.args});
    if (o->ready_step == r->step) {
        ++stats_.forwarded;
        out_.send(o->id, std::move(frame));
        return;
    }
    if (r->held.size() >= limits_.max_held_calls)
        return violation(p, "too many calls while the other player loads", Cause::RateLimited);
    ++stats_.held;
    r->held.push_back({o->id, std::move(frame), c.step});
}

void Relay::load_scene(Peer& p, int32_t place) {
    Room* r = room(p);
    if (!r) return;
    if (p.role != Role::Host) return violation(p, "scene load by the guest");
    ++r->step;
    r->place = place;
    // Calls of the scene being left can no longer reach it.
    stats_.dropped_old_scene += r->held.size();
    r->held.clear();
    if (Peer* o = other(*r, p.id)) send(o->id, SceneLoad{r->step, place});
}

void Relay::scene_ready(Peer& p, uint32_t step) {
    Room* r = room(p);
    if (!r || step < r->step) return;
    if (step > r->step) return violation(p, "ready for a scene the room has not reached");
    p.ready_step = step;
    flush(*r);
}

void Relay::flush(Room& r) {
    std::deque<Held> keep;
    for (auto& h : r.held) {
        auto it = peers_.find(h.to);
        if (h.step < r.step || it == peers_.end()) {
            ++stats_.dropped_old_scene;
        } else if (it->second.ready_step == r.step) {
            ++stats_.forwarded;
            out_.send(h.to, std::move(h.frame));
        } else {
            keep.push_back(std::move(h));
        }
    }
    r.held = std::move(keep);
}

void Relay::violation(Peer& p, const std::string& why, Cause cause) {
    ++stats_.violations;
    log("peer " + std::to_string(p.id) + " dropped: " + why);
    if (!p.room.empty()) leave(p, false);
    p.closing = true;
    out_.disconnect(p.id, cause);
}

void Relay::broadcast_state(Room& r) {
    for (PeerId m : r.members) send(m, RoomState{r.open, r.visible, uint8_t(r.members.size())});
}

void Relay::refresh_waiting(const Room& r) {
    bool waits = r.open && r.visible && r.members.size() < size_t(room_capacity) && !r.members.empty();
    bool was = waiting_.count(r.code) > 0;
    if (waits) waiting_.insert(r.code);
    else waiting_.erase(r.code);
    if (waits != was) waiting_changed(r, waits);
}

Relay::Room* Relay::room(Peer& p) {
    if (p.room.empty()) return nullptr;
    auto it = rooms_.find(p.room);
    return it == rooms_.end() ? nullptr : &it->second;
}

Relay::Peer* Relay::other(Room& r, PeerId self) {
    for (PeerId m : r.members)
        if (m != self) {
            auto it = peers_.find(m);
            if (it != peers_.end()) return &it->second;
        }
    return nullptr;
}

}  // namespace engine::net
