/*
 * Runs the rooms of one relay as a state machine fed with connections, frames and ticks, each
 * stamped with the caller's clock, and answers through the outbox. received() checks, meters and
 * decodes a frame, then handle() routes it to the method that changes peers and rooms. A host's
 * scene load raises the room's step, and calls for a player who has not reported that step ready
 * wait in the room until flush(). A dropped peer is only marked closing and keeps its entry until
 * disconnected(), so references to it survive the handling of a frame. Nothing here locks, so
 * calls into one Relay must not overlap.
 */
#include "engine/net/relay.hpp"

#include <algorithm>

namespace engine::net {

namespace {
// Joins lambdas into one visitor for std::visit. Overload resolution prefers a lambda naming the
// exact message type, so the generic one catches just the remaining types.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;
}  // namespace

// A ledger passed in can be shared, so that an address is counted across several relays; without
// one this relay makes its own.
Relay::Relay(RelayOutbox& out, RelayLimits limits, std::optional<uint64_t> seed, std::shared_ptr<AddressLedger> ledger)
    : out_(out), limits_(std::move(limits)), ledger_(std::move(ledger)) {
    if (seed) seeded_.emplace(*seed);
    if (!ledger_) ledger_ = std::make_shared<AddressLedger>(limits_.per_address);
}

// Source of both session tokens and room codes: the same seed replays the same sequence of draws.
// Unseeded, the first of two draws fills the upper 32 bits.
uint64_t Relay::draw() {
    if (seeded_) return (*seeded_)();
    return (uint64_t(entropy_()) << 32) ^ uint64_t(entropy_());
}

void Relay::connected(PeerId id, uint64_t now_ms, std::string_view address) {
    if (peers_.count(id)) return;
    // Tested before the ledger, so a peer refused here takes no share of its address. A refused
    // peer never enters peers_, and disconnected() then has nothing to release for it.
    if (peers_.size() >= limits_.max_peers) {
        out_.disconnect(id, Cause::ServerFull);
        return;
    }
    if (!ledger_->admit(address, now_ms)) {
        log("peer " + std::to_string(id) + ": " + std::string(address) + " holds its share of connections");
        out_.disconnect(id, Cause::ServerFull);
        return;
    }
    Peer p;
    p.id = id;
    p.address = std::string(address);
    p.connected_ms = now_ms;
    p.frames = TokenBucket::full(limits_.frames_per_second, limits_.frame_burst, now_ms);
    p.calls = TokenBucket::full(limits_.calls_per_second, limits_.call_burst, now_ms);
    peers_.emplace(id, std::move(p));
}

void Relay::received(PeerId id, std::span<const uint8_t> frame, uint64_t now_ms) {
    auto it = peers_.find(id);
    // Frames may still arrive after a disconnect was requested; a closing peer's are ignored.
    if (it == peers_.end() || it->second.closing) return;
    Peer& p = it->second;
    std::span<const uint8_t> body = frame;
    if (p.welcomed) {
        // Checked before anything is counted: a forger must not spend its victim's budget.
        auto inner = unseal(p.token, frame);
        if (!inner) {
            ++stats_.spoofed;
            if (p.spoofs_logged < 3)
                ++p.spoofs_logged, log("peer " + std::to_string(id) + ": a frame without its token was dropped");
            return;
        }
        body = *inner;
    }
    // Charged before the size check and decoding, so junk frames use up the budget too.
    if (!p.frames.take(now_ms)) return violation(p, "too many frames", Cause::RateLimited);
    if (body.size() > max_frame_size)
        return violation(p, "oversized frame of " + std::to_string(body.size()) + " bytes");
    auto m = decode(body);
    if (!m) return violation(p, "malformed or unknown frame");
    if (!from_client(*m)) return violation(p, "a relay frame sent by a client");
    bool is_hello = std::holds_alternative<Hello>(*m);
    // Equal means wrong in both directions: a hello from a welcomed peer is a second one, and any
    // other frame from an unwelcomed peer came too early.
    if (is_hello == p.welcomed) return violation(p, is_hello ? "second hello" : "frame before hello");
    handle(p, *m, body, now_ms);
}

// The entry and the address share are given back here and not in drop(). A peer that was dropped
// earlier has already left its room, so leave() does not run twice.
void Relay::disconnected(PeerId id, uint64_t now_ms) {
    auto it = peers_.find(id);
    if (it == peers_.end()) return;
    if (!it->second.room.empty()) leave(it->second, false, now_ms);
    ledger_->release(it->second.address, now_ms);
    peers_.erase(it);
}

void Relay::tick(uint64_t now_ms) {
    // The first test guards the unsigned subtraction: with since 500 and now 400 it would wrap to
    // a huge age. An age exactly equal to the limit is not late yet.
    auto late = [&](uint64_t since, uint64_t limit) { return now_ms > since && now_ms - since > limit; };
    // drop() marks the peer and may erase its room, but does not erase from peers_, which keeps
    // this iteration valid.
    for (auto& [id, p] : peers_) {
        if (p.closing) continue;
        // Each stage has its own clock: time since connecting, time outside a room, and time since
        // the current scene load began. The last applies only while the peer's ready_step is
        // behind the room's step.
        if (!p.welcomed) {
            if (late(p.connected_ms, limits_.hello_timeout_ms))
                ++stats_.timed_out, drop(p, "no hello in time", Cause::ConnectTimeout);
        } else if (p.room.empty()) {
            if (late(p.outside_since_ms, limits_.lobby_timeout_ms))
                ++stats_.timed_out, drop(p, "in no room for too long", Cause::ConnectTimeout);
        } else if (Room* r = room(p);
                   r && p.ready_step < r->step && late(p.loading_since_ms, limits_.scene_ready_timeout_ms)) {
            ++stats_.timed_out;
            drop(p, "never said its scene was ready", Cause::ConnectTimeout);
        }
    }
    ledger_->prune(now_ms);
    fleet_tick(now_ms);
}

// A closing peer no longer counts, although its entry still exists.
bool Relay::in_session(PeerId id) const {
    auto it = peers_.find(id);
    return it != peers_.end() && it->second.welcomed && !it->second.closing;
}

std::string Relay::room_of(PeerId id) const {
    auto it = peers_.find(id);
    return it == peers_.end() ? "" : it->second.room;
}

Role Relay::role_of(PeerId id) const {
    auto it = peers_.find(id);
    return it == peers_.end() ? Role::None : it->second.role;
}

// Calls pay from a second bucket on top of the frame budget already charged in received(). A
// goodbye leaves the room first, so the other player is told before the connection ends.
void Relay::handle(Peer& p, const Message& m, std::span<const uint8_t> frame, uint64_t now_ms) {
    std::visit(Overload{
                   [&](const Hello& h) { hello(p, h, now_ms); },
                   [&](const SetNickname& n) {
                       if (!valid_nickname(n.nickname)) return violation(p, "bad nickname");
                       p.nickname = n.nickname;
                   },
                   [&](const JoinRandom&) { join_random(p, now_ms); },
                   [&](const CreateRoom& c) { create(p, c.visible, now_ms); },
                   [&](const JoinRoom& j) { join(p, j.code, now_ms); },
                   [&](const LeaveRoom&) {
                       if (!p.room.empty()) leave(p, true, now_ms);
                   },
                   [&](const SetRoomOpen& o) { set_open(p, o.open); },
                   [&](const CallOut& c) {
                       if (!p.calls.take(now_ms)) return violation(p, "too many calls", Cause::RateLimited);
                       call(p, c, frame, now_ms);
                   },
                   [&](const LoadScene& l) { load_scene(p, l.place, now_ms); },
                   [&](const SceneReady& s) { scene_ready(p, s.step); },
                   [&](const Goodbye&) {
                       if (!p.room.empty()) leave(p, false, now_ms);
                       p.closing = true;
                       out_.disconnect(p.id, Cause::ClientLeft);
                   },
                   [&](const auto&) { violation(p, "a relay frame sent by a client"); },
               },
               m);
}

void Relay::hello(Peer& p, const Hello& h, uint64_t now_ms) {
    // Version and data mismatches close the peer with their own cause and are not counted as
    // violations.
    if (h.version != protocol_version) {
        p.closing = true;
        log("peer " + std::to_string(p.id) + ": protocol version " + std::to_string(h.version));
        return out_.disconnect(p.id, Cause::VersionMismatch);
    }
    if (h.fingerprint.empty()) return violation(p, "empty data fingerprint");
    if (!valid_nickname(h.nickname)) return violation(p, "bad nickname");
    // With no fingerprint configured, any non-empty one is accepted, and rooms then pair only
    // players whose fingerprints are equal.
    if (!limits_.fingerprint.empty() && h.fingerprint != limits_.fingerprint) {
        p.closing = true;
        log("peer " + std::to_string(p.id) + ": football data " + h.fingerprint);
        return out_.disconnect(p.id, Cause::DataMismatch);
    }
    p.fingerprint = h.fingerprint;
    p.nickname = h.nickname;
    p.outside_since_ms = now_ms;
    // Zero is drawn again because call() passes 0 as the token of a held frame that is not sealed
    // yet.
    do p.token = draw();
    while (p.token == 0);
    // The welcome itself goes in the clear: it is what hands the token over.
    send(p.id, Welcome{protocol_version, p.token});
    // Set after the welcome has gone out, since deliver() seals what it sends to a welcomed peer.
    p.welcomed = true;
}

void Relay::join_random(Peer& p, uint64_t now_ms) {
    if (!p.room.empty()) return send(p.id, JoinFailed{Refusal::AlreadyInRoom});
    // Join and creation happen in one step here, so two players asking at once
    // always meet in one room.
    for (auto& code : waiting_) {
        // at() throws on a missing room, so a code must leave waiting_ before its room is erased,
        // as leave() does.
        Room& r = rooms_.at(code);
        // enter() can remove this code from waiting_ through refresh_waiting(), which invalidates
        // the loop's iterator; the return right after it is required.
        if (r.fingerprint == p.fingerprint) return enter(p, r, now_ms);
    }
    // Local rooms come first; a true result from either call ends the request here, and otherwise
    // the player opens a visible room and waits.
    if (placed_elsewhere(p, Then::JoinRandom, now_ms) || random_elsewhere(p, now_ms)) return;
    create(p, true, now_ms);
}

// Gives up after 64 draws instead of looping on when codes are scarce. The empty string tells
// create() to answer NoFreeCode.
std::string Relay::draw_code() {
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string code;
        for (size_t i = 0; i < code_length; ++i) code += code_alphabet[size_t(draw() % code_alphabet.size())];
        if (!rooms_.count(code) && code_free(code)) return code;
    }
    return "";
}

void Relay::create(Peer& p, bool visible, uint64_t now_ms) {
    if (!p.room.empty()) return send(p.id, CreateFailed{Refusal::AlreadyInRoom});
    if (placed_elsewhere(p, visible ? Then::CreateVisible : Then::CreatePrivate, now_ms)) return;
    if (rooms_.size() >= limits_.max_rooms) return send(p.id, CreateFailed{Refusal::TooManyRooms});
    std::string code = draw_code();
    if (code.empty()) return send(p.id, CreateFailed{Refusal::NoFreeCode});
    open_room(p, visible, std::move(code), now_ms);
}

// The code must not be in rooms_ yet, since operator[] would hand back the existing room and these
// lines would overwrite it. The creator becomes host in enter() by being the first member.
void Relay::open_room(Peer& p, bool visible, std::string code, uint64_t now_ms) {
    Room& r = rooms_[code];
    r.code = code;
    r.fingerprint = p.fingerprint;
    r.visible = visible;
    r.open = true;
    enter(p, r, now_ms);
}

// Counts a miss against the address. Refusals for being in a room already, or for too many
// attempts, bypass this and cost nothing.
void Relay::join_failed(Peer& p, Refusal why, uint64_t now_ms) {
    ledger_->failed_guess(p.address, now_ms);
    send(p.id, JoinFailed{why});
}

void Relay::join(Peer& p, const std::string& code, uint64_t now_ms) {
    if (!p.room.empty()) return send(p.id, JoinFailed{Refusal::AlreadyInRoom});
    // Guessing codes costs the address, not the connection: after a few misses it
    // waits before trying again, however often it reconnects.
    if (!ledger_->may_guess(p.address, now_ms)) return send(p.id, JoinFailed{Refusal::TooManyAttempts});
    if (!valid_code(code)) return join_failed(p, Refusal::BadCode, now_ms);
    // One answer for every code that lets nobody in, so a guess never learns
    // that a code is live (full, closed or of other data).
    auto it = rooms_.find(code);
    // Other relays are asked only when this one has no such room. The end() test in the next
    // condition must stay first, as the later ones dereference the iterator.
    if (it == rooms_.end() && room_elsewhere(p, code, now_ms)) return;
    if (it == rooms_.end() || it->second.fingerprint != p.fingerprint || !it->second.open ||
        it->second.members.size() >= size_t(room_capacity))
        return join_failed(p, Refusal::NoSuchRoom, now_ms);
    enter(p, it->second, now_ms);
}

// The caller must have checked that the player is in no room and that this one has space; neither
// is tested here.
void Relay::enter(Peer& p, Room& r, uint64_t now_ms) {
    r.members.push_back(p.id);
    p.room = r.code;
    p.role = r.members.size() == 1 ? Role::Host : Role::Guest;
    // A player joining a room past its first scene still has that scene to load.
    p.ready_step = r.step == 0 ? 0 : r.step - 1;
    // Starts the clock that tick() and hold() measure. Entering at step 3 gives ready_step 2, so
    // calls to the newcomer are held until it reports 3; at step 0 it counts as ready at once.
    p.loading_since_ms = now_ms;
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

// The room is looked up before p.room is cleared, because that string is the key. now_ms only
// restarts the time spent outside a room.
void Relay::leave(Peer& p, bool notify_self, uint64_t now_ms) {
    auto it = rooms_.find(p.room);
    p.room.clear();
    Role was = p.role;
    p.role = Role::None;
    p.outside_since_ms = now_ms;
    if (notify_self) send(p.id, RoomLeft{});
    if (it == rooms_.end()) return;
    Room& r = it->second;
    std::erase(r.members, p.id);
    // Calls waiting for the leaver go, and their sizes come off both the room's and the relay's
    // totals. Calls the leaver sent to the other player stay and can still be delivered.
    std::erase_if(r.held, [&](const Held& h) {
        if (h.to != p.id) return false;
        r.held_bytes -= h.frame.size(), held_bytes_ -= h.frame.size();
        return true;
    });
    // The last member takes the room along. waiting_ and room_gone() still need r, which dangles
    // once rooms_.erase() has run, so the erase comes last.
    if (r.members.empty()) {
        clear_held(r);
        waiting_.erase(r.code);
        room_gone(r);
        rooms_.erase(it);
        return;
    }
    Peer* o = other(r, p.id);
    // The remaining player inherits the host role only in an open room; in a closed one a guest
    // stays a guest. PlayerLeft carries the resulting role.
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

void Relay::call(Peer& p, const CallOut& c, std::span<const uint8_t> frame, uint64_t now_ms) {
    Room* r = room(p);
    if (!r) return;  // sent just before leaving: nobody left to hear it
    // A call can cross a scene load on its way, so an older step is dropped and counted, not
    // punished. A newer step cannot be such a race, since the room's step rises only when the
    // relay handles a load.
    if (c.step < r->step) {
        ++stats_.dropped_old_scene;
        return;
    }
    if (c.step > r->step) return violation(p, "call for a scene the room has not reached");
    Peer* o = other(*r, p.id);
    if (!o) return;
    // Sent on as the sender's own bytes, once they have read as a call.
    if (o->ready_step == r->step) {
        ++stats_.forwarded;
        out_.send(o->id, call_in_of(p.role, frame, o->token));
        return;
    }
    // Token 0 leaves the frame unsealed; deliver() seals it for the receiver when it is released.
    hold(*r, p, *o, call_in_of(p.role, frame, 0), c.step, now_ms);
}

void Relay::hold(Room& r, Peer& from, Peer& to, std::vector<uint8_t> frame, uint32_t step, uint64_t now_ms) {
    size_t n = frame.size();
    // held_bytes_ is the sum of held_bytes over the rooms. Dropping the awaited player makes
    // leave() discard the calls held for them, which frees memory at once.
    if (held_bytes_ + n > limits_.max_held_bytes_total) {
        // The relay as a whole holds all it takes: the player being waited for goes.
        ++stats_.held_refused;
        return drop(to, "still loading while the relay holds all it takes", Cause::ServerFull);
    }
    // Who goes depends on how long the receiver has been loading. With a grace of 5000 ms and a
    // load begun at 1000, the sender is dropped up to 5999 and the receiver from 6000 on.
    if (r.held.size() >= limits_.max_held_calls || r.held_bytes + n > limits_.max_held_bytes) {
        ++stats_.held_refused;
        // A load past the grace is a stall, and the staller goes; within it the
        // sender is flooding a player who is still fairly loading.
        if (now_ms >= to.loading_since_ms && now_ms - to.loading_since_ms >= limits_.load_grace_ms)
            return drop(to, "stalled loading while the other player's calls wait", Cause::ConnectTimeout);
        return violation(from, "too many calls while the other player loads", Cause::RateLimited);
    }
    ++stats_.held;
    r.held_bytes += n;
    held_bytes_ += n;
    r.held.push_back({to.id, std::move(frame), step});
}

void Relay::clear_held(Room& r) {
    // Must come before the room's count is zeroed, or the relay's total would keep these bytes.
    held_bytes_ -= r.held_bytes;
    r.held_bytes = 0;
    r.held.clear();
}

void Relay::load_scene(Peer& p, int32_t place, uint64_t now_ms) {
    Room* r = room(p);
    if (!r) return;
    if (p.role != Role::Host) return violation(p, "scene load by the guest");
    ++r->step;
    r->place = place;
    // Calls of the scene being left can no longer reach it.
    stats_.dropped_old_scene += r->held.size();
    clear_held(*r);
    // Both players' clocks restart, the host's included. Their ready_step is left alone, and being
    // behind is what marks them as loading: going from step 4 to 5, each is held to be loading
    // until it reports 5.
    for (PeerId m : r->members)
        if (auto it = peers_.find(m); it != peers_.end()) it->second.loading_since_ms = now_ms;
    if (Peer* o = other(*r, p.id)) send(o->id, SceneLoad{r->step, place});
}

void Relay::scene_ready(Peer& p, uint32_t step) {
    Room* r = room(p);
    // A report for an older step was overtaken by another load and is ignored.
    if (!r || step < r->step) return;
    if (step > r->step) return violation(p, "ready for a scene the room has not reached");
    p.ready_step = step;
    // Held calls go out before any later frame is handled, so they stay ahead of calls forwarded
    // directly from now on.
    flush(*r);
}

// Releases calls in arrival order to receivers that are ready, discards those of older scenes or
// vanished peers, and keeps the rest in the same order.
void Relay::flush(Room& r) {
    std::deque<Held> keep;
    size_t kept_bytes = 0;
    for (auto& h : r.held) {
        auto it = peers_.find(h.to);
        if (h.step < r.step || it == peers_.end()) {
            ++stats_.dropped_old_scene;
        } else if (it->second.ready_step == r.step) {
            ++stats_.forwarded;
            deliver(h.to, std::move(h.frame));
        } else {
            kept_bytes += h.frame.size();
            keep.push_back(std::move(h));
        }
    }
    // Swaps the room's old share for what remains: with 1000 bytes in total, 300 of them here and
    // 100 kept, the total becomes 800.
    held_bytes_ = held_bytes_ - r.held_bytes + kept_bytes;
    r.held_bytes = kept_bytes;
    r.held = std::move(keep);
}

void Relay::violation(Peer& p, const std::string& why, Cause cause) {
    ++stats_.violations;
    drop(p, why, cause);
}

// Leaving can erase the room, so callers return straight away and do not use a Room reference
// afterwards. The other player hears PlayerLeft before the disconnect is requested.
void Relay::drop(Peer& p, const std::string& why, Cause cause) {
    log("peer " + std::to_string(p.id) + " dropped: " + why);
    // The zero time reaches only outside_since_ms, which tick() does not read for a closing peer.
    if (!p.room.empty()) leave(p, false, 0);
    p.closing = true;
    out_.disconnect(p.id, cause);
}

void Relay::deliver(PeerId to, std::vector<uint8_t> frame) {
    auto it = peers_.find(to);
    if (it == peers_.end()) return;
    out_.send(to, it->second.welcomed ? seal(it->second.token, frame) : std::move(frame));
}

void Relay::broadcast_state(Room& r) {
    for (PeerId m : r.members) send(m, RoomState{r.open, r.visible, uint8_t(r.members.size())});
}

// Must run after a change to a room's members or openness, because join_random() relies on
// waiting_ listing only rooms with space. waiting_changed() is called on a transition only, so
// repeated calls without a change stay silent.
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

// Gives the first member that is not self and still has an entry, or null for a player alone,
// which callers have to test.
Relay::Peer* Relay::other(Room& r, PeerId self) {
    for (PeerId m : r.members)
        if (m != self) {
            auto it = peers_.find(m);
            if (it != peers_.end()) return &it->second;
        }
    return nullptr;
}

}  // namespace engine::net
