/*
 * Keeps the directory in two maps behind one mutex: the relay that owns each code, and the codes
 * waiting under each fingerprint. offer, take_or_offer and heartbeat add to the waiting lists, and
 * release clears a code from both maps. Each public method holds the lock for its whole step.
 */
#include "engine/net/room_directory.hpp"

#include <algorithm>

namespace engine::net {

RoomDirectory::Claim LocalDirectory::claim(const std::string& code, const std::string& owner) {
    std::lock_guard lock(mutex_);
    return owners_.emplace(code, owner).second ? Claim::Claimed : Claim::Taken;
}

void LocalDirectory::release(const std::string& code, const std::string& fingerprint) {
    std::lock_guard lock(mutex_);
    owners_.erase(code);
    if (auto it = waiting_.find(fingerprint); it != waiting_.end()) std::erase(it->second, code);
}

RoomDirectory::Found LocalDirectory::find(const std::string& code) {
    std::lock_guard lock(mutex_);
    auto it = owners_.find(code);
    if (it == owners_.end()) return {};
    return {true, it->second};
}

RoomDirectory::Found LocalDirectory::take_or_offer(const std::string& fingerprint, const std::string& mine) {
    std::lock_guard lock(mutex_);
    auto& queue = waiting_[fingerprint];
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        // A room is never matched with itself, and a queued code without an owner is skipped but
        // stays in the queue.
        if (*it == mine || !owners_.count(*it)) continue;
        std::string code = *it;
        // Removed under the same lock that found it, so two racing calls can't take one entry.
        queue.erase(it);
        return {true, code};
    }
    list(fingerprint, mine);
    return {};
}

void LocalDirectory::offer(const std::string& fingerprint, const std::string& code) {
    std::lock_guard lock(mutex_);
    list(fingerprint, code);
}

void LocalDirectory::withdraw(const std::string& fingerprint, const std::string& code) {
    std::lock_guard lock(mutex_);
    if (auto it = waiting_.find(fingerprint); it != waiting_.end()) std::erase(it->second, code);
}

void LocalDirectory::heartbeat(const std::string&, const std::vector<std::pair<std::string, std::string>>& waiting) {
    std::lock_guard lock(mutex_);
    for (auto& [fingerprint, code] : waiting) list(fingerprint, code);
}

size_t LocalDirectory::rooms() const {
    std::lock_guard lock(mutex_);
    return owners_.size();
}

// The caller must already hold mutex_, as locking it again here would deadlock. A code already
// queued keeps its place, so repeated heartbeats add no duplicates.
void LocalDirectory::list(const std::string& fingerprint, const std::string& code) {
    auto& queue = waiting_[fingerprint];
    if (std::find(queue.begin(), queue.end(), code) == queue.end()) queue.push_back(code);
}

}  // namespace engine::net
