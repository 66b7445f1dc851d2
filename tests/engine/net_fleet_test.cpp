// Relays as a fleet: worker threads of one process, and processes that share a
// Redis directory. Real sockets on loopback, so waits are bounded by the wall
// clock; nothing here asserts on how long anything took.
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <thread>

#include "engine/net/connection.hpp"
#include "engine/net/redis_directory.hpp"
#include "engine/net/relay_workers.hpp"
#include "support/redis_servidor.hpp"
#include "support/relay_harness.hpp"

using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

using Phone = penalti::testing::RawPhone;

// One relay process: its workers serviced on threads of their own until stopped.
class Fleet {
public:
    explicit Fleet(RelayWorkersOptions o) {
        o.bind = "127.0.0.1";
        o.port = 0;
        o.seed = seed_++;
        std::string error;
        ok_ = workers_.start(o, error);
        error_ = error;
        if (ok_) thread_ = std::thread([this] { workers_.run(stop_); });
    }
    ~Fleet() { stop(); }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(workers_.port()); }
    std::vector<uint16_t> ports() const { return workers_.ports(); }

private:
    static inline uint64_t seed_ = 101;
    RelayWorkers workers_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    bool ok_ = false;
    std::string error_;
};

class FleetTest : public ::testing::Test {
protected:
    std::vector<std::unique_ptr<Phone>> phones;

    Phone& phone(const Fleet& f, const std::string& data = "data-1") {
        phones.push_back(std::make_unique<Phone>());
        Phone& p = *phones.back();
        p.conn.open(f.address(), Hello{protocol_version, data, "P" + std::to_string(phones.size())});
        EXPECT_TRUE(pump([&] { return p.conn.ready() || p.closed; })) << "no welcome";
        return p;
    }
    bool pump(const std::function<bool()>& cond, double seconds = 10) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            for (auto& p : phones) p->poll();
            if (cond()) return true;
        }
        return cond();
    }
    // A private room made by a, joined by code by b; both see two players.
    std::string meet_by_code(Phone& a, Phone& b) {
        a.conn.send(CreateRoom{false});
        EXPECT_TRUE(pump([&] { return a.last<RoomJoined>(); }));
        if (!a.last<RoomJoined>()) return "";
        std::string code = a.last<RoomJoined>()->code;
        b.conn.send(JoinRoom{code});
        EXPECT_TRUE(pump([&] { return b.last<RoomJoined>() && a.last<PlayerEntered>(); }));
        if (auto* j = b.last<RoomJoined>()) {
            EXPECT_EQ(j->code, code);
            EXPECT_EQ(j->players, 2);
            EXPECT_EQ(j->role, Role::Guest);
        }
        return code;
    }
    // A call each way arrives, stamped with its sender's role.
    void calls_flow(Phone& host, Phone& guest, const std::string& tag) {
        host.conn.send(CallOut{0, "GameController", "SetEfeito_RPC", {std::string("h" + tag)}});
        guest.conn.send(CallOut{0, "GameController", "SetEfeito_RPC", {std::string("g" + tag)}});
        auto arrived = [&](Phone& p, const std::string& v) {
            for (auto& m : p.got)
                if (auto* c = std::get_if<CallIn>(&m))
                    if (std::get<std::string>(c->args.at(0)) == v) return true;
            return false;
        };
        EXPECT_TRUE(pump([&] { return arrived(guest, "h" + tag) && arrived(host, "g" + tag); })) << tag;
    }
};

RelayWorkersOptions workers(size_t n, std::string directory = "") {
    RelayWorkersOptions o;
    o.workers = n;
    o.directory = std::move(directory);
    o.heartbeat_ms = 300;
    return o;
}

TEST_F(FleetTest, WorkersOfOneProcessShareOutRoomsAndFindEachOthersRooms) {
    Fleet f(workers(3));
    ASSERT_TRUE(f.ok()) << f.error();
    ASSERT_EQ(f.ports().size(), 3u);
    // Six rooms made at the front land on every worker in turn.
    std::set<uint16_t> used;
    for (int i = 0; i < 6; ++i) {
        Phone& p = phone(f);
        p.conn.send(CreateRoom{false});
        ASSERT_TRUE(pump([&] { return p.last<RoomJoined>(); }));
        used.insert(p.conn.endpoint().port);
    }
    EXPECT_EQ(used.size(), 3u) << "new rooms are shared out between the workers";

    // Joiners by code reach each room wherever it lives, and calls flow both ways.
    for (int i = 0; i < 6; ++i) {
        Phone& host = *phones[size_t(i)];
        Phone& guest = phone(f);
        guest.conn.send(JoinRoom{host.last<RoomJoined>()->code});
        ASSERT_TRUE(pump([&] { return guest.last<RoomJoined>() && host.last<PlayerEntered>(); }));
        EXPECT_EQ(guest.last<RoomJoined>()->players, 2);
        EXPECT_EQ(guest.conn.endpoint().port, host.conn.endpoint().port);
        calls_flow(host, guest, "code " + std::to_string(i));
    }

    // At random: the first waits on some worker, the second finds it there.
    Phone &c = phone(f), &d = phone(f);
    c.conn.send(JoinRandom{});
    ASSERT_TRUE(pump([&] { return c.last<RoomJoined>(); }));
    d.conn.send(JoinRandom{});
    ASSERT_TRUE(pump([&] { return d.last<RoomJoined>(); }));
    EXPECT_EQ(d.last<RoomJoined>()->code, c.last<RoomJoined>()->code);
    EXPECT_EQ(d.last<RoomJoined>()->players, 2);
    calls_flow(c, d, "random");

    // A code nobody holds is refused as before.
    Phone& e = phone(f);
    e.conn.send(JoinRoom{"ZZZZ"});
    ASSERT_TRUE(pump([&] { return e.last<JoinFailed>(); }));
    EXPECT_EQ(e.last<JoinFailed>()->reason, Refusal::NoSuchRoom);
}

TEST_F(FleetTest, OneWorkerAloneIsTheRelayAsBefore) {
    Fleet f(workers(1));
    ASSERT_TRUE(f.ok()) << f.error();
    Phone &a = phone(f), &b = phone(f);
    EXPECT_EQ(a.conn.endpoint().port, b.conn.endpoint().port);
    meet_by_code(a, b);
    calls_flow(a, b, "alone");
}

// The directory's own contract, for both kinds: codes unique, a dead relay's codes
// free again, a take-or-offer that never hands out a room of a dead relay.
TEST(RedisDirectoryContract, CodesStayUniqueAndADeadRelaysRoomsAreFreed) {
    penalti::testing::RedisServidor redis;
    if (!redis.ok()) GTEST_SKIP() << redis.why();
    RedisDirectory one("127.0.0.1", redis.port(), 400), two("127.0.0.1", redis.port(), 400);
    one.heartbeat("r1:1", {});
    two.heartbeat("r2:2", {});
    EXPECT_EQ(one.claim("ABCD", "r1:1"), RoomDirectory::Claim::Claimed);
    EXPECT_EQ(two.claim("ABCD", "r2:2"), RoomDirectory::Claim::Taken);
    EXPECT_EQ(two.find("ABCD").owner, std::optional<std::string>("r1:1"));

    // A random match: the first offer waits, the second takes it, a third waits anew.
    EXPECT_FALSE(one.take_or_offer("fp", "ABCD").owner);
    EXPECT_EQ(two.take_or_offer("fp", "WXYZ").owner, std::optional<std::string>("ABCD"));
    EXPECT_FALSE(two.take_or_offer("fp", "WXYZ").owner);
    // Other data never meets.
    EXPECT_FALSE(one.take_or_offer("other", "QQQQ").owner);

    // r1 stops its heartbeat: its codes are free and its waiting rooms handed to nobody.
    one.offer("fp2", "ABCD");
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    two.heartbeat("r2:2", {});
    EXPECT_FALSE(two.find("ABCD").owner);
    EXPECT_FALSE(two.take_or_offer("fp2", "MNOP").owner);
    EXPECT_EQ(two.claim("ABCD", "r2:2"), RoomDirectory::Claim::Claimed);

    // Without the server every call says so at once, and nothing is claimed.
    redis.parar();
    RedisDirectory gone("127.0.0.1", redis.port(), 400);
    EXPECT_EQ(gone.claim("EFGH", "r3:3"), RoomDirectory::Claim::Unavailable);
    EXPECT_FALSE(gone.find("EFGH").answered);
    EXPECT_FALSE(gone.take_or_offer("fp", "EFGH").answered);
}

TEST_F(FleetTest, RelaysOnTwoMachinesMeetThroughTheDirectoryAndOutliveEachOther) {
    penalti::testing::RedisServidor redis;
    if (!redis.ok()) GTEST_SKIP() << redis.why();
    auto f1 = std::make_unique<Fleet>(workers(2, redis.address()));
    Fleet f2(workers(2, redis.address()));
    ASSERT_TRUE(f1->ok()) << f1->error();
    ASSERT_TRUE(f2.ok()) << f2.error();
    // Let both say they are alive first.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    // By code across the two relays.
    Phone &a = phone(*f1), &b = phone(f2);
    std::string code = meet_by_code(a, b);
    ASSERT_FALSE(code.empty());
    calls_flow(a, b, "across");

    // At random across the two relays.
    Phone &c = phone(f2), &d = phone(*f1);
    c.conn.send(JoinRandom{});
    ASSERT_TRUE(pump([&] { return c.last<RoomJoined>(); }));
    d.conn.send(JoinRandom{});
    ASSERT_TRUE(pump([&] { return d.last<RoomJoined>(); }));
    EXPECT_EQ(d.last<RoomJoined>()->code, c.last<RoomJoined>()->code);
    calls_flow(c, d, "random");

    // The directory goes away: both matches play on, and a new room still opens.
    redis.parar();
    calls_flow(a, b, "no directory");
    calls_flow(c, d, "no directory");
    Phone& e = phone(f2);
    e.conn.send(CreateRoom{false});
    ASSERT_TRUE(pump([&] { return e.last<RoomJoined>(); }));

    // The first relay stops: its players are told, the second relay's match goes on.
    f1->stop();
    ASSERT_TRUE(pump([&] { return a.closed && b.closed; }));
    EXPECT_EQ(*a.closed, Cause::ServerShutdown);
    calls_flow(c, d, "after");
}

}  // namespace
