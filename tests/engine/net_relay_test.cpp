// The relay's rooms without a socket: peers are numbers, frames go in as bytes
// and every answer is read back from a recording outbox.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/net/relay.hpp"

using namespace engine::net;

namespace {

struct Recorder : RelayOutbox {
    std::map<PeerId, std::vector<Message>> got;
    std::map<PeerId, Cause> dropped;
    void send(PeerId p, std::vector<uint8_t> frame) override {
        auto m = decode(frame);
        ASSERT_TRUE(m) << "the relay sent a frame it cannot read";
        got[p].push_back(*m);
    }
    void disconnect(PeerId p, Cause c) override { dropped[p] = c; }
    template <class T>
    std::vector<T> all(PeerId p) const {
        std::vector<T> out;
        if (auto it = got.find(p); it != got.end())
            for (auto& m : it->second)
                if (auto* t = std::get_if<T>(&m)) out.push_back(*t);
        return out;
    }
    template <class T>
    T last(PeerId p) const {
        auto v = all<T>(p);
        EXPECT_FALSE(v.empty()) << "peer " << p << " got no such frame";
        return v.empty() ? T{} : v.back();
    }
};

class RelayRooms : public ::testing::Test {
public:
    Recorder out;
    RelayLimits limits;
    std::unique_ptr<Relay> relay;
    uint64_t now = 1000;

    void SetUp() override { relay = std::make_unique<Relay>(out, limits, 7); }
    void remake(RelayLimits l) {
        limits = l;
        relay = std::make_unique<Relay>(out, limits, 7);
    }
    void raw(PeerId p, std::vector<uint8_t> bytes) { relay->received(p, bytes, now); }
    void send(PeerId p, const Message& m) { raw(p, encode(m)); }
    // A peer that said hello with the given data set.
    void peer(PeerId p, std::string data = "data-A") {
        relay->connected(p, now);
        send(p, Hello{protocol_version, data, "P" + std::to_string(p)});
    }
    std::string code_of(PeerId p) { return out.last<RoomJoined>(p).code; }
    std::vector<CallIn> calls(PeerId p) { return out.all<CallIn>(p); }
};

}  // namespace

TEST_F(RelayRooms, RandomJoinsPairUpAndAThirdPlayerIsKeptOut) {
    peer(1), peer(2), peer(3);
    send(1, JoinRandom{});
    auto host = out.last<RoomJoined>(1);
    EXPECT_EQ(host.role, Role::Host);
    EXPECT_EQ(host.players, 1);
    EXPECT_TRUE(host.visible && host.open);
    send(2, JoinRandom{});
    auto guest = out.last<RoomJoined>(2);
    EXPECT_EQ(guest.code, host.code);
    EXPECT_EQ(guest.role, Role::Guest);
    EXPECT_EQ(guest.players, 2);
    EXPECT_EQ(out.last<PlayerEntered>(1).nickname, "P2");
    // The full room takes nobody: by code it refuses, at random a new room opens.
    send(3, JoinRoom{host.code});
    EXPECT_EQ(out.last<JoinFailed>(3).reason, Refusal::RoomFull);
    send(3, JoinRandom{});
    EXPECT_NE(code_of(3), host.code);
    EXPECT_EQ(out.last<RoomJoined>(3).role, Role::Host);
    EXPECT_EQ(relay->rooms(), 2u);
}

TEST_F(RelayRooms, TwoPlayersPressingPlayTogetherMeetInOneRoom) {
    // Both requests arrive before either answer has gone out.
    peer(1), peer(2);
    relay->received(1, encode(JoinRandom{}), now);
    relay->received(2, encode(JoinRandom{}), now);
    EXPECT_EQ(relay->rooms(), 1u);
    EXPECT_EQ(code_of(1), code_of(2));
}

TEST_F(RelayRooms, PrivateRoomsAndOtherDataSetsAreNeverMatchedAtRandom) {
    peer(1), peer(2), peer(3, "data-B");
    send(1, CreateRoom{false});
    auto priv = out.last<RoomJoined>(1);
    EXPECT_FALSE(priv.visible);
    send(2, JoinRandom{});
    EXPECT_NE(code_of(2), priv.code) << "a private room was found by a random join";
    send(3, JoinRandom{});
    EXPECT_NE(code_of(3), code_of(2)) << "different football data met";
    // The friend with the code gets in; a game with other data is told why not.
    peer(4, "data-B");
    send(4, JoinRoom{priv.code});
    EXPECT_EQ(out.last<JoinFailed>(4).reason, Refusal::DataMismatch);
    peer(5);
    send(5, JoinRoom{priv.code});
    EXPECT_EQ(code_of(5), priv.code);
    EXPECT_FALSE(out.last<RoomJoined>(5).visible);
}

TEST_F(RelayRooms, JoinByCodeRefusals) {
    peer(1), peer(2);
    send(1, CreateRoom{true});
    std::string code = code_of(1);
    send(1, SetRoomOpen{false});
    struct Case {
        std::string code;
        Refusal why;
    } cases[] = {{"ab12", Refusal::BadCode}, {"AB1", Refusal::BadCode}, {code == "AAAA" ? "AAAB" : "AAAA", Refusal::NoSuchRoom},
                 {code, Refusal::RoomClosed}};
    for (auto& c : cases) {
        send(2, JoinRoom{c.code});
        EXPECT_EQ(out.last<JoinFailed>(2).reason, c.why) << c.code;
        now += 10000;  // past the limit on failed attempts
    }
    EXPECT_TRUE(out.dropped.empty());
    send(1, JoinRandom{});
    EXPECT_EQ(out.last<JoinFailed>(1).reason, Refusal::AlreadyInRoom);
}

TEST_F(RelayRooms, GuessingCodesIsSlowedDown) {
    peer(1), peer(2);
    send(1, CreateRoom{false});
    std::string code = code_of(1);
    for (int i = 0; i < 5; ++i) send(2, JoinRoom{"ZZZ" + std::to_string(i)});
    EXPECT_EQ(out.all<JoinFailed>(2).size(), 5u);
    // Even the right code waits once the misses are spent.
    send(2, JoinRoom{code});
    EXPECT_EQ(out.last<JoinFailed>(2).reason, Refusal::TooManyAttempts);
    now += 5000;
    send(2, JoinRoom{code});
    EXPECT_EQ(code_of(2), code);
}

TEST_F(RelayRooms, CodesAreFourCharactersOfTheAlphabetAndNeverShared) {
    std::set<std::string> codes;
    for (PeerId p = 1; p <= 500; ++p) {
        peer(p);
        send(p, CreateRoom{true});
        std::string c = code_of(p);
        EXPECT_TRUE(valid_code(c)) << c;
        EXPECT_TRUE(codes.insert(c).second) << "code " << c << " given twice";
    }
    EXPECT_EQ(relay->rooms(), 500u);
}

TEST_F(RelayRooms, RoomCreationIsBounded) {
    auto l = limits;
    l.max_rooms = 2;
    remake(l);
    peer(1), peer(2), peer(3);
    send(1, CreateRoom{true});
    send(2, CreateRoom{false});
    send(3, CreateRoom{true});
    EXPECT_EQ(out.last<CreateFailed>(3).reason, Refusal::TooManyRooms);
    EXPECT_EQ(relay->rooms(), 2u);
}

TEST_F(RelayRooms, CallsKeepTheirOrderAndCarryTheRelaysRole) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    for (int i = 0; i < 50; ++i) send(1, CallOut{0, "V", "N", {int32_t(i)}});
    send(2, CallOut{0, "V", "FromGuest", {}});
    auto got = calls(2);
    ASSERT_EQ(got.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(std::get<int32_t>(got[i].args[0]), i);
        EXPECT_EQ(got[i].sender, Role::Host);
    }
    ASSERT_EQ(calls(1).size(), 1u);
    EXPECT_EQ(calls(1)[0].sender, Role::Guest);
}

TEST_F(RelayRooms, CallsOfTheNextSceneWaitForItAndCallsOfTheOldOneAreDropped) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    send(1, LoadScene{11});
    auto load = out.last<SceneLoad>(2);
    EXPECT_EQ(load.step, 1u);
    EXPECT_EQ(load.place, 11);
    send(1, SceneReady{1});
    send(1, CallOut{1, "V", "Early", {}});
    send(2, CallOut{0, "V", "Stale", {}});  // the guest still in the lobby
    EXPECT_TRUE(calls(2).empty()) << "delivered before the guest's scene was loaded";
    EXPECT_TRUE(calls(1).empty()) << "a call of the scene left behind reached the host";
    send(2, SceneReady{1});
    ASSERT_EQ(calls(2).size(), 1u);
    EXPECT_EQ(calls(2)[0].name, "Early");
    send(2, CallOut{1, "V", "Now", {}});
    ASSERT_EQ(calls(1).size(), 1u);
    EXPECT_EQ(relay->stats().dropped_old_scene, 1u);
}

TEST_F(RelayRooms, LeavingHandsTheOpenRoomToTheOtherPlayer) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    send(1, LeaveRoom{});
    EXPECT_EQ(out.all<RoomLeft>(1).size(), 1u);
    auto left = out.last<PlayerLeft>(2);
    EXPECT_EQ(left.players, 1);
    EXPECT_EQ(left.your_role, Role::Host);
    EXPECT_EQ(relay->role_of(2), Role::Host);
    // The room waits for a new guest again.
    peer(3);
    send(3, JoinRandom{});
    EXPECT_EQ(code_of(3), code_of(2));
}

TEST_F(RelayRooms, AClosedRoomKeepsItsRolesWhenTheHostGoes) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    send(1, SetRoomOpen{false});
    EXPECT_FALSE(out.last<RoomState>(2).open);
    relay->disconnected(1, now);
    EXPECT_EQ(out.last<PlayerLeft>(2).your_role, Role::Guest);
    peer(3);
    send(3, JoinRoom{code_of(2)});
    EXPECT_EQ(out.last<JoinFailed>(3).reason, Refusal::RoomClosed);
}

TEST_F(RelayRooms, FramesOutOfTurnEndTheSendersConnection) {
    struct Case {
        const char* what;
        std::function<void(RelayRooms&)> act;
        Cause cause;
    } cases[] = {
        {"a frame before the hello", [](RelayRooms& t) { t.relay->connected(9, t.now), t.send(9, JoinRandom{}); },
         Cause::ProtocolViolation},
        {"garbage", [](RelayRooms& t) { t.peer(9), t.raw(9, {0x77, 1, 2}); }, Cause::ProtocolViolation},
        {"an oversized frame",
         [](RelayRooms& t) { t.peer(9), t.raw(9, std::vector<uint8_t>(max_frame_size + 1, 0x08)); },
         Cause::ProtocolViolation},
        {"a relay frame", [](RelayRooms& t) { t.peer(9), t.send(9, Welcome{}); }, Cause::ProtocolViolation},
        {"a second hello", [](RelayRooms& t) { t.peer(9), t.send(9, Hello{protocol_version, "data-A", "X"}); },
         Cause::ProtocolViolation},
        {"a bad nickname", [](RelayRooms& t) { t.peer(9), t.send(9, SetNickname{"a\nb"}); }, Cause::ProtocolViolation},
        {"another protocol version",
         [](RelayRooms& t) { t.relay->connected(9, t.now), t.send(9, Hello{protocol_version + 1, "data-A", "X"}); },
         Cause::VersionMismatch},
        {"a scene load by the guest",
         [](RelayRooms& t) { t.peer(8), t.peer(9), t.send(8, JoinRandom{}), t.send(9, JoinRandom{}), t.send(9, LoadScene{3}); },
         Cause::ProtocolViolation},
        {"a call for a scene not reached",
         [](RelayRooms& t) { t.peer(9), t.send(9, JoinRandom{}), t.send(9, CallOut{5, "V", "N", {}}); },
         Cause::ProtocolViolation},
        {"a flood of calls",
         [](RelayRooms& t) {
             t.peer(8), t.peer(9), t.send(8, JoinRandom{}), t.send(9, JoinRandom{});
             for (int i = 0; i < 300; ++i) t.send(9, CallOut{0, "V", "N", {}});
         },
         Cause::RateLimited},
    };
    for (auto& c : cases) {
        out = Recorder{};
        SetUp();
        c.act(*this);
        ASSERT_TRUE(out.dropped.count(9)) << c.what;
        EXPECT_EQ(out.dropped[9], c.cause) << c.what;
        EXPECT_EQ(relay->room_of(9), "") << c.what;
        // Whatever it sends now is ignored.
        size_t before = out.got[9].size();
        send(9, JoinRandom{});
        EXPECT_EQ(out.got[9].size(), before) << c.what;
    }
}

TEST_F(RelayRooms, AConfiguredDataSetTurnsOthersAwayAndSilentPeersTimeOut) {
    auto l = limits;
    l.fingerprint = "data-A";
    l.max_peers = 3;
    remake(l);
    peer(1, "data-B");
    EXPECT_EQ(out.dropped[1], Cause::DataMismatch);
    peer(2, "data-A");
    EXPECT_FALSE(out.dropped.count(2));
    EXPECT_EQ(out.all<Welcome>(2).size(), 1u);
    relay->connected(3, now);
    relay->connected(4, now);
    EXPECT_EQ(out.dropped[4], Cause::ServerFull);
    relay->tick(now + l.hello_timeout_ms + 1);
    EXPECT_EQ(out.dropped[3], Cause::ConnectTimeout);
    EXPECT_FALSE(out.dropped.count(2));
}
