// The game's realtime client inside an engine, against the relay on loopback
// and a hand-driven second phone: calls run on the sender first and arrive in
// order, the host's scene loads are followed, calls for a scene still loading
// wait for it, the check drops what it refuses, and every ending has its cause.
#include "engine/net/net_client.hpp"

#include <gtest/gtest.h>

#include "support/relay_harness.hpp"

using namespace engine::net;
using penalti::testing::Driver;
using penalti::testing::RelayHarness;

namespace {

// What the handlers saw, as "scene:name:arg:sender".
std::vector<std::string> heard;

// Both scenes are built by this function with the same view and call names. The scene's name is
// copied into each handler, so an entry in heard tells which scene's handler ran.
void build_scene(engine::Scene& s) {
    auto& o = s.object("View");
    auto& v = o.add<NetView>();
    v.view_name = "V";
    std::string scene = s.name();
    for (const char* name : {"N", "HostOnly"})
        v.on(name, [scene, name](const Call& c) {
            // Only the first argument is recorded, and it must be an int32_t, or std::get throws.
            // A call without arguments is written as "-".
            std::string arg = c.args.empty() ? "-" : std::to_string(std::get<int32_t>(c.args[0]));
            heard.push_back(scene + ":" + name + ":" + arg + ":" + (c.sender == Role::Host ? "host" : "guest"));
        });
}

// Keeps the notices in the order they came. The cause of an ending is held apart as an optional,
// so that a wait can watch for it; a test that expects another ending must reset it first.
struct Notices : NetListener {
    std::vector<std::string> seen;
    std::optional<Cause> cause;
    void on_connected() override { seen.push_back("connected"); }
    void on_lobby_joined() override { seen.push_back("lobby"); }
    void on_room_joined() override { seen.push_back("room"); }
    void on_player_entered(const std::string& n) override { seen.push_back("entered " + n); }
    void on_player_left(const std::string& n) override { seen.push_back("left " + n); }
    void on_join_failed(Refusal r, bool random) override {
        seen.push_back(std::string(random ? "random " : "") + "join failed " + refusal_name(r));
    }
    void on_disconnected(Cause c) override { cause = c; }
};

// The client under test runs in the engine of d and talks to the relay; the other player is a raw
// phone whose messages each test sends by hand. The members are destroyed in reverse order, so the
// relay outlives the engine that uses it.
class NetClientTest : public ::testing::Test {
protected:
    RelayHarness relay;
    Driver d{penalti::testing::engine_only([](engine::Engine& e) {
        NetClient::of(e).set_poll_wait_ms(1);
        // The order of these two calls gives the scenes their numbers: First is 0 and Second is 1,
        // the number passed to load_scene().
        e.scenes().add("First", build_scene);
        e.scenes().add("Second", build_scene);
    })};
    Notices notices;
    NetClient& net() { return NetClient::of(d.engine()); }

    void SetUp() override {
        ASSERT_TRUE(relay.ok()) << relay.error();
        // heard is shared by all tests in this file, so entries from an earlier test must be
        // dropped.
        heard.clear();
        relay.add(d);
        d.engine().scenes().load_now("First");
        net().add_listener(&notices);
        net().set_address_override(relay.address());
        // The phones present the same "data-A" when they are welcomed, so both players carry
        // matching data.
        net().set_fingerprint("data-A");
        net().set_nickname("Ana");
        net().set_scene_sync(true);
        // Only the host sends "HostOnly".
        net().set_call_check([](const Call& c, std::string& why) {
            // The comma expression stores the reason in why and then returns false.
            if (c.name == "HostOnly" && c.sender != Role::Host) return why = "host only", false;
            return true;
        });
    }
    // notices is declared after d and so destroyed before it; without this the engine would
    // briefly hold a pointer to a dead listener.
    void TearDown() override { net().remove_listener(&notices); }
    void connect() {
        ASSERT_TRUE(net().connect());
        // The wait also ends when a cause arrives, so a refused connection does not use up the
        // whole time.
        ASSERT_TRUE(relay.pump([&] { return net().connected() || notices.cause; })) << "never connected";
    }
};

}  // namespace

TEST_F(NetClientTest, CallsRunOnTheSenderFirstAndArriveInOrderBothWays) {
    connect();
    net().join_lobby();
    net().create_room(false);
    ASSERT_TRUE(relay.pump([&] { return net().in_room(); }));
    EXPECT_TRUE(net().is_host());
    EXPECT_EQ(net().players(), 1);
    auto& guest = relay.welcomed_phone("data-A", "Bia");
    guest.conn.send(JoinRoom{net().room_code()});
    ASSERT_TRUE(relay.pump([&] { return net().players() == 2; }));
    EXPECT_EQ(notices.seen, (std::vector<std::string>{"connected", "lobby", "room", "entered Bia"}));

    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(net().call("V", "N", {int32_t(i)}));
        // Nothing is pumped between the call and this check, so the handler must have run inside
        // call() itself.
        ASSERT_EQ(heard.size(), size_t(i + 1)) << "the sender's handler had not run when the send returned";
    }
    ASSERT_TRUE(relay.pump([&] { return guest.count<CallIn>() == 20; }));
    for (int i = 0; i < 20; ++i) {
        // Counts back from the end of everything the phone received, past the earlier room
        // messages. This relies on the twenty calls being the last messages.
        auto& c = std::get<CallIn>(guest.got[guest.got.size() - 20 + i]);
        EXPECT_EQ(std::get<int32_t>(c.args[0]), i);
        EXPECT_EQ(c.sender, Role::Host);
    }
    // The sender's own twenty calls are in heard too, and they must go before the guest's five are
    // counted.
    heard.clear();
    for (int i = 0; i < 5; ++i) guest.conn.send(CallOut{0, "V", "N", {int32_t(i)}});
    ASSERT_TRUE(relay.pump([&] { return heard.size() == 5; }));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"First:N:0:guest", "First:N:1:guest", "First:N:2:guest", "First:N:3:guest",
                                        "First:N:4:guest"}));
}

TEST_F(NetClientTest, TheGuestFollowsTheHostsSceneAndItsCallsWaitForIt) {
    connect();
    // The roles are swapped here: the phone is the host and the engine's client is the guest.
    auto& host = relay.welcomed_phone("data-A", "Bia");
    host.conn.send(CreateRoom{true});
    ASSERT_TRUE(relay.pump([&] { return host.last<RoomJoined>(); }));
    net().join_room(host.last<RoomJoined>()->code);
    ASSERT_TRUE(relay.pump([&] { return net().in_room(); }));
    EXPECT_FALSE(net().is_host());
    EXPECT_FALSE(net().load_scene(1)) << "the guest loaded a scene of its own";

    // The host moves on and talks at once; the guest's last word from the old scene is too late.
    host.conn.send(LoadScene{1});
    host.conn.send(SceneReady{1});
    // Sent straight after the scene change without waiting for the guest, so the call can arrive
    // while Second is still loading.
    host.conn.send(CallOut{1, "V", "N", {int32_t(7)}});
    ASSERT_TRUE(relay.pump([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], "Second:N:7:host") << "the call ran before its scene was there";
    EXPECT_EQ(d.scene(), "Second");
    // This runs at once on the guest as well and becomes the second entry in heard, which the
    // count of 3 below includes.
    net().call("V", "N", {int32_t(8)});
    ASSERT_TRUE(relay.pump([&] { return host.count<CallIn>() == 1; }));
    // The guest's call carries the step of the new scene, not the 0 it started with.
    EXPECT_EQ(std::get<CallIn>(host.got.back()).step, 1u);

    // A call from the host's old scene never runs here.
    host.conn.send(CallOut{0, "V", "N", {int32_t(9)}});
    // Serves as a marker behind the stale call. Calls arrive in order, so if the stale one had run
    // it would have been the third entry, in place of this one.
    host.conn.send(CallOut{1, "V", "HostOnly", {}});
    ASSERT_TRUE(relay.pump([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard.back(), "Second:HostOnly:-:host");
}

TEST_F(NetClientTest, ACallTheCheckRefusesNeverRuns) {
    connect();
    net().create_room(true);
    ASSERT_TRUE(relay.pump([&] { return net().in_room(); }));
    auto& guest = relay.welcomed_phone("data-A", "Bia");
    guest.conn.send(JoinRandom{});
    ASSERT_TRUE(relay.pump([&] { return net().players() == 2; }));
    guest.conn.send(CallOut{0, "V", "HostOnly", {}});
    // The permitted call follows the refused one, so once it is heard the refused one has already
    // had its turn. An empty heard alone would not prove that.
    guest.conn.send(CallOut{0, "V", "N", {int32_t(1)}});
    ASSERT_TRUE(relay.pump([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"First:N:1:guest"});
    EXPECT_TRUE(d.log().contains("HostOnly dropped"));
}

TEST_F(NetClientTest, TheRemainingPlayerHearsTheOtherGoAndTheRelaysMembershipStands) {
    connect();
    // No room is waiting, so the client gets one of its own and becomes its host.
    net().join_random();
    ASSERT_TRUE(relay.pump([&] { return net().in_room(); }));
    auto& guest = relay.welcomed_phone("data-A", "Bia");
    guest.conn.send(JoinRandom{});
    ASSERT_TRUE(relay.pump([&] { return net().players() == 2; }));
    // The guest goes while the host changes scene; the next scene finds one player.
    ASSERT_TRUE(net().load_scene(1));
    // Closed right after load_scene() with no pumping in between, so the departure and the scene
    // change overlap.
    guest.conn.close();
    // Both conditions are needed, because the scene and the player count may change in either
    // order.
    ASSERT_TRUE(relay.pump([&] { return d.scene() == "Second" && net().players() == 1; }));
    EXPECT_EQ(notices.seen.back(), "left Bia");
    EXPECT_TRUE(net().is_host());
}

TEST_F(NetClientTest, EveryEndingSaysWhy) {
    connect();
    net().disconnect();
    ASSERT_TRUE(relay.pump([&] { return notices.cause.has_value(); }));
    EXPECT_EQ(*notices.cause, Cause::ClientLeft);
    EXPECT_EQ(net().state(), ClientState::Disconnected);

    // Without the reset the next wait would end at once on the old cause.
    notices.cause.reset();
    net().set_fingerprint("");
    // connect() only starts the attempt and returns true; the refusal comes later, as a cause.
    ASSERT_TRUE(net().connect());
    ASSERT_TRUE(relay.pump([&] { return notices.cause.has_value(); }));
    EXPECT_EQ(*notices.cause, Cause::ProtocolViolation) << "an empty fingerprint was let in";

    notices.cause.reset();
    net().set_address_override("not an address:99999");
    EXPECT_FALSE(net().connect());
    // The result is not checked here, because the next line compares the optional itself: an empty
    // one is unequal to any cause and fails the test without being dereferenced.
    relay.pump([&] { return notices.cause.has_value(); }, 2);
    EXPECT_EQ(notices.cause, Cause::ConnectTimeout);
}
