/*
 * Records in Redis which relay holds which room and which rooms await a random opponent, over one
 * blocking hiredis connection. A directory operation first asks ready() for that connection and
 * gives up when there is none; a command that fails goes through drop(), which closes the context
 * so that a later call connects anew. Room keys carry no expiry: a room counts only while its
 * owner's liveness key exists, so heartbeat() has to run more often than alive_ms_.
 */
#include "engine/net/redis_directory.hpp"

#include <hiredis/hiredis.h>
#include <memory>

namespace engine::net {

namespace {

// Frees a reply on the early returns below. A unique_ptr skips its deleter when null, which is
// what hiredis returns once the connection has failed.
struct ReplyFree {
    void operator()(redisReply* r) const { freeReplyObject(r); }
};
using Reply = std::unique_ptr<redisReply, ReplyFree>;

// KEYS[1] room key; ARGV[1] owner, ARGV[2] prefix of the liveness keys.
// A code whose relay stopped answering is taken over.
const char* claim_script =
    "local o = redis.call('GET', KEYS[1]) "
    "if o and o ~= ARGV[1] and redis.call('EXISTS', ARGV[2] .. o) == 1 then return 0 end "
    "redis.call('SET', KEYS[1], ARGV[1]) return 1";

// KEYS[1] waiting list; ARGV[1] my code, ARGV[2] prefix of room keys, ARGV[3] prefix of
// liveness keys. Pops rooms until one held by a live relay turns up; otherwise lists mine.
const char* take_or_offer_script =
    "while true do "
    "  local c = redis.call('LPOP', KEYS[1]) "
    "  if not c then break end "
    "  if c ~= ARGV[1] then "
    "    local o = redis.call('GET', ARGV[2] .. c) "
    "    if o and redis.call('EXISTS', ARGV[3] .. o) == 1 then return c end "
    "  end "
    "end "
    "redis.call('RPUSH', KEYS[1], ARGV[1]) return false";

// KEYS[1] waiting list; ARGV[1] code. Listed once, at the end if new.
const char* offer_script =
    "if redis.call('LPOS', KEYS[1], ARGV[1]) then return 0 end "
    "redis.call('RPUSH', KEYS[1], ARGV[1]) return 1";

// Redis before 6.0.6 has no LPOS: the same with a removal first.
const char* offer_script_old = "redis.call('LREM', KEYS[1], 0, ARGV[1]) redis.call('RPUSH', KEYS[1], ARGV[1]) return 1";

}  // namespace

// A failed first connection is not fatal: the operations try again through ready().
RedisDirectory::RedisDirectory(std::string host, uint16_t port, uint32_t alive_ms, std::string prefix)
    : host_(std::move(host)), prefix_(std::move(prefix)), port_(port), alive_ms_(alive_ms) {
    ready();
}

RedisDirectory::~RedisDirectory() {
    if (ctx_) redisFree(ctx_);
}

bool RedisDirectory::ready() {
    if (ctx_) return true;
    auto now = std::chrono::steady_clock::now();
    if (now < next_try_) return false;
    // Set before the attempt, so a failure counts too: after one at 10.0 s, calls up to 11.0 s
    // return false without touching the network. The connect itself may block for up to 300 ms.
    next_try_ = now + std::chrono::seconds(1);
    timeval tv{0, 300000};
    redisContext* c = redisConnectWithTimeout(host_.c_str(), port_, tv);
    // hiredis gives null only when it cannot allocate a context; other failures come back in
    // c->err, and that context still has to be freed.
    if (!c || c->err) {
        if (!said_down_ && log_)
            log_("directory " + host_ + ":" + std::to_string(port_) + " unreachable" +
                 (c ? std::string(": ") + c->errstr : std::string()) + "; rooms stay local");
        said_down_ = true;
        if (c) redisFree(c);
        return false;
    }
    // Commands get the same 300 ms limit, so a stalled server cannot hold the calling thread
    // indefinitely.
    redisSetTimeout(c, tv);
    ctx_ = c;
    if (said_down_ && log_) log_("directory " + host_ + ":" + std::to_string(port_) + " reached again");
    said_down_ = false;
    was_up_ = true;
    return true;
}

// A hiredis context that has reported an error cannot be used again, hence the free and the null
// that make ready() reconnect. The error text belongs to the context and is read before the free.
// next_try_ still dates from the last connection attempt, so after a long healthy spell the very
// next call may reconnect.
void RedisDirectory::drop(const char* what) {
    if (log_)
        log_(std::string("directory ") + what + " failed" +
             (ctx_ && ctx_->err ? std::string(": ") + ctx_->errstr : "") + "; rooms stay local until it answers");
    said_down_ = true;
    if (ctx_) redisFree(ctx_);
    ctx_ = nullptr;
}

RoomDirectory::Claim RedisDirectory::claim(const std::string& code, const std::string& owner) {
    if (!ready()) return Claim::Unavailable;
    auto room = key("room:", code), alive = key("relay:", "");
    // hiredis passes each %s as one argument whatever spaces it holds, so the script arrives
    // whole; the 1 is the number of keys. An owner claiming its own code again gets 1 as well.
    Reply r(static_cast<redisReply*>(
        redisCommand(ctx_, "EVAL %s 1 %s %s %s", claim_script, room.c_str(), owner.c_str(), alive.c_str())));
    if (!r || r->type != REDIS_REPLY_INTEGER) return drop("claim"), Claim::Unavailable;
    return r->integer == 1 ? Claim::Claimed : Claim::Taken;
}

void RedisDirectory::release(const std::string& code, const std::string& fingerprint) {
    if (!ready()) return;
    auto room = key("room:", code), waiting = key("waiting:", fingerprint);
    Reply a(static_cast<redisReply*>(redisCommand(ctx_, "DEL %s", room.c_str())));
    // Skipped when the DEL got no reply, because the context is then already broken.
    Reply b(a ? static_cast<redisReply*>(redisCommand(ctx_, "LREM %s 0 %s", waiting.c_str(), code.c_str())) : nullptr);
    if (!a || !b) drop("release");
}

RoomDirectory::Found RedisDirectory::find(const std::string& code) {
    if (!ready()) return {false, {}};
    auto room = key("room:", code);
    Reply r(static_cast<redisReply*>(redisCommand(ctx_, "GET %s", room.c_str())));
    if (!r) return drop("lookup"), Found{false, {}};
    // No room key, or an owner whose liveness key has expired, gives the default Found, kept apart
    // from the {false, {}} of a failed lookup.
    if (r->type != REDIS_REPLY_STRING) return {};
    std::string owner(r->str, r->len);
    auto alive = key("relay:", owner);
    Reply e(static_cast<redisReply*>(redisCommand(ctx_, "EXISTS %s", alive.c_str())));
    if (!e) return drop("lookup"), Found{false, {}};
    if (e->type != REDIS_REPLY_INTEGER || e->integer != 1) return {};
    return {true, owner};
}

RoomDirectory::Found RedisDirectory::take_or_offer(const std::string& fingerprint, const std::string& mine) {
    if (!ready()) return {false, {}};
    auto waiting = key("waiting:", fingerprint), rooms = key("room:", ""), alive = key("relay:", "");
    Reply r(static_cast<redisReply*>(redisCommand(ctx_, "EVAL %s 1 %s %s %s %s", take_or_offer_script, waiting.c_str(),
                                                  mine.c_str(), rooms.c_str(), alive.c_str())));
    if (!r || r->type == REDIS_REPLY_ERROR) return drop("random match"), Found{false, {}};
    // A string is the room popped for the caller. The script's Lua false arrives as a nil reply
    // and falls through: nobody was waiting and `mine` is now on the list.
    if (r->type == REDIS_REPLY_STRING) return {true, std::string(r->str, r->len)};
    return {};
}

void RedisDirectory::offer(const std::string& fingerprint, const std::string& code) {
    if (!ready()) return;
    auto waiting = key("waiting:", fingerprint);
    Reply r(
        static_cast<redisReply*>(redisCommand(ctx_, "EVAL %s 1 %s %s", offer_script, waiting.c_str(), code.c_str())));
    // A server without LPOS answers with an error before the script has written anything, so the
    // older script can run in its place. That one moves a listed code to the end, where the first
    // leaves it in its place.
    if (r && r->type == REDIS_REPLY_ERROR)
        r.reset(static_cast<redisReply*>(
            redisCommand(ctx_, "EVAL %s 1 %s %s", offer_script_old, waiting.c_str(), code.c_str())));
    if (!r || r->type == REDIS_REPLY_ERROR) drop("offer");
}

void RedisDirectory::withdraw(const std::string& fingerprint, const std::string& code) {
    if (!ready()) return;
    auto waiting = key("waiting:", fingerprint);
    // A count of 0 removes all occurrences, and a code that is not listed is no error.
    Reply r(static_cast<redisReply*>(redisCommand(ctx_, "LREM %s 0 %s", waiting.c_str(), code.c_str())));
    if (!r) drop("withdraw");
}

void RedisDirectory::heartbeat(const std::string& owner,
                               const std::vector<std::pair<std::string, std::string>>& waiting) {
    if (!ready()) return;
    auto alive = key("relay:", owner);
    // Readers test only that the key exists, so the value 1 means nothing. With alive_ms_ at 15000
    // the key lapses 15 s after the last heartbeat.
    Reply r(static_cast<redisReply*>(redisCommand(ctx_, "SET %s 1 PX %u", alive.c_str(), unsigned(alive_ms_))));
    if (!r || r->type == REDIS_REPLY_ERROR) return drop("heartbeat");
    // Listing the rooms again restores those missing from the list, such as rooms opened while
    // Redis was out of reach.
    for (auto& [fingerprint, code] : waiting) offer(fingerprint, code);
}

}  // namespace engine::net
