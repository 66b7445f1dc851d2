// The relay's dealings with the rest of its fleet: a new room sent to another
// worker in turn, a join by code or at random sent to the relay that holds the room, codes
// kept unique through the directory. With no directory every answer is "here".
#include "engine/net/relay.hpp"

namespace engine::net {

void Relay::redirect(Peer& p, const std::string& owner, Then then, const std::string& code, uint64_t now_ms) {
    auto to = parse_endpoint(owner);
    if (!to) {
        log("peer " + std::to_string(p.id) + ": relay " + owner + " has no usable address");
        if (then == Then::CreateVisible || then == Then::CreatePrivate)
            return send(p.id, CreateFailed{Refusal::NoFreeCode});
        return send(p.id, JoinFailed{Refusal::NoSuchRoom});
    }
    ++stats_.redirected;
    send(p.id, Redirect{to->host, to->port, then, then == Then::JoinCode ? code : std::string()});
    // The client leaves for the other relay; this one lets it go once the frame is out.
    if (!p.room.empty()) leave(p, false, now_ms);
    p.closing = true;
    out_.disconnect(p.id, Cause::Redirected);
}

bool Relay::placed_elsewhere(Peer& p, Then then, uint64_t now_ms) {
    if (!fleet_.place_room) return false;
    auto other = fleet_.place_room();
    if (!other || *other == fleet_.self) return false;
    redirect(p, *other, then, "", now_ms);
    return true;
}

bool Relay::room_elsewhere(Peer& p, const std::string& code, uint64_t now_ms) {
    if (!fleet_.directory) return false;
    auto found = fleet_.directory->find(code);
    if (!found.owner || *found.owner == fleet_.self) return false;
    // Being sent on says the code is live: it costs the address a guess, as a miss
    // does, so redirects are no free way to learn which codes are in use.
    ledger_->sent_on(p.address, now_ms);
    redirect(p, *found.owner, Then::JoinCode, code, now_ms);
    return true;
}

bool Relay::random_elsewhere(Peer& p, uint64_t now_ms) {
    if (!fleet_.directory) return false;
    if (rooms_.size() >= limits_.max_rooms) return false;  // the local refusal says why
    std::string mine = draw_code();
    if (mine.empty()) return false;
    // One step on the directory: a room waiting elsewhere, or ours listed as waiting,
    // so two players pressing play on two relays at once still meet.
    auto got = fleet_.directory->take_or_offer(p.fingerprint, mine);
    std::optional<std::string> owner;
    if (got.owner) owner = fleet_.directory->find(*got.owner).owner;
    if (!owner || *owner == fleet_.self) {
        // Nobody waits elsewhere (or the directory is away, or the room went meanwhile):
        // this player's room waits here.
        open_room(p, true, std::move(mine), now_ms);
        return true;
    }
    fleet_.directory->release(mine, p.fingerprint);
    redirect(p, *owner, Then::JoinRandom, "", now_ms);
    return true;
}

bool Relay::code_free(const std::string& code) {
    if (!fleet_.directory) return true;
    // A directory that cannot answer leaves codes to this relay alone.
    return fleet_.directory->claim(code, fleet_.self) != RoomDirectory::Claim::Taken;
}

void Relay::room_gone(const Room& r) {
    if (fleet_.directory) fleet_.directory->release(r.code, r.fingerprint);
}

void Relay::waiting_changed(const Room& r, bool waiting) {
    if (!fleet_.directory) return;
    if (waiting) fleet_.directory->offer(r.fingerprint, r.code);
    else fleet_.directory->withdraw(r.fingerprint, r.code);
}

void Relay::fleet_tick(uint64_t now_ms) {
    if (!fleet_.directory || (last_heartbeat_ms_ && now_ms - last_heartbeat_ms_ < fleet_.heartbeat_ms)) return;
    last_heartbeat_ms_ = now_ms;
    std::vector<std::pair<std::string, std::string>> waiting;
    for (auto& code : waiting_) waiting.emplace_back(rooms_.at(code).fingerprint, code);
    fleet_.directory->heartbeat(fleet_.self, waiting);
}

}  // namespace engine::net
