#pragma once
// Where the rooms of a fleet of relays live, and which rooms wait for a random
// opponent. Each relay (one per worker thread, one or more per machine) keeps its
// rooms to itself; the directory only answers "which relay holds code X", "is
// this code free" and "who waits for a random match of this data". A relay is
// named by the address clients reach it at, "host:port".
//
// Calls are made from one relay's thread; an implementation shared by several
// threads locks inside. A directory that cannot answer says Unavailable, and the
// relay carries on with its own rooms alone, so play never depends on it.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::net {

class RoomDirectory {
public:
    enum class Claim { Claimed, Taken, Unavailable };
    struct Found {
        bool answered = true;  // false: the directory could not be asked
        std::optional<std::string> owner;
    };

    virtual ~RoomDirectory() = default;
    // Reserves a code for a new room held by `owner`. A code held by a relay that
    // has stopped answering counts as free.
    virtual Claim claim(const std::string& code, const std::string& owner) = 0;
    // The room is gone: its code is free again and it waits for nobody.
    virtual void release(const std::string& code, const std::string& fingerprint) = 0;
    // The live relay that holds a code.
    virtual Found find(const std::string& code) = 0;
    // In one step: takes a room of this data that waits on another live relay, or
    // (when none does) lists `mine` as waiting. Nothing when `mine` was listed,
    // and nothing either when the directory could not be asked (`answered` false).
    virtual Found take_or_offer(const std::string& fingerprint, const std::string& mine) = 0;
    // A room starts or stops waiting for a random opponent.
    virtual void offer(const std::string& fingerprint, const std::string& code) = 0;
    virtual void withdraw(const std::string& fingerprint, const std::string& code) = 0;
    // Called every few seconds by each relay: says it is alive and lists again the
    // rooms it has waiting (a take whose player never arrived leaves them unlisted).
    virtual void heartbeat(const std::string& owner,
                           const std::vector<std::pair<std::string, std::string>>& waiting) = 0;
};

// The directory of one process's relays, in memory. Shared by the worker threads.
class LocalDirectory : public RoomDirectory {
public:
    Claim claim(const std::string& code, const std::string& owner) override;
    void release(const std::string& code, const std::string& fingerprint) override;
    Found find(const std::string& code) override;
    Found take_or_offer(const std::string& fingerprint, const std::string& mine) override;
    void offer(const std::string& fingerprint, const std::string& code) override;
    void withdraw(const std::string& fingerprint, const std::string& code) override;
    void heartbeat(const std::string&, const std::vector<std::pair<std::string, std::string>>& waiting) override;

    size_t rooms() const;

private:
    void list(const std::string& fingerprint, const std::string& code);
    mutable std::mutex mutex_;
    std::map<std::string, std::string> owners_;                // code -> relay
    std::map<std::string, std::vector<std::string>> waiting_;  // fingerprint -> codes, oldest first
};

}  // namespace engine::net
