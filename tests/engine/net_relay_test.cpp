// The relay's rooms without a socket: peers are numbers, frames go in as bytes
// and every answer is read back from a recording outbox.
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "engine/net/relay.hpp"

using namespace engine::net;

namespace {

// Reads the relay's frames as a phone would: the welcome in the clear, every
// later one behind the token the welcome handed over.
struct Recorder : RelayOutbox {
    // Messages decoded for each peer, in the order they were sent. Entries outlive the connection,
    // so a reused peer id adds to its old list.
    std::map<PeerId, std::vector<Message>> got;
    // The last cause given for each peer the relay cut off. Reading with operator[] adds an entry
    // for a peer that was not dropped, so tests check count() or empty() where absence matters.
    std::map<PeerId, Cause> dropped;
    // Set by the peer's welcome and kept after a disconnect. A peer id that connects again to the
    // same recorder needs its entry erased first, since the new welcome comes in the clear.
    std::map<PeerId, Token> tokens;
    void send(PeerId p, std::vector<uint8_t> frame) override {
        std::span<const uint8_t> body = frame;
        // Whether a token is known is decided before decoding, so the frame that delivers the
        // token is itself read without one.
        if (tokens.count(p)) {
            auto inner = unseal(tokens[p], frame);
            // A failed ASSERT leaves only this send(), not the test: the failure is recorded, the
            // frame is not, and the test body runs on.
            ASSERT_TRUE(inner) << "a frame to peer " << p << " without its token";
            body = *inner;
        }
        auto m = decode(body);
        ASSERT_TRUE(m) << "the relay sent a frame it cannot read";
        if (auto* w = std::get_if<Welcome>(&*m)) tokens[p] = w->token;
        got[p].push_back(*m);
    }
    void disconnect(PeerId p, Cause c) override { dropped[p] = c; }
    template <class T>
    std::vector<T> all(PeerId p) const {
        // Copies are handed out, so a result stays valid while later frames grow the stored list.
        // Looking up with find() keeps an unknown peer from gaining an entry.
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
        // EXPECT does not stop the function, so an empty list yields a default T instead of
        // calling back() on nothing; the failure above still marks the test.
        return v.empty() ? T{} : v.back();
    }
};

class RelayRooms : public ::testing::Test {
public:
    Recorder out;
    RelayLimits limits;
    std::unique_ptr<Relay> relay;
    // The relay's only clock, in milliseconds. It moves just when a test adds to it, so frames
    // sent without a step between them arrive at the same instant and no budget refills.
    uint64_t now = 1000;

    void SetUp() override { relay = std::make_unique<Relay>(out, limits, 7); }
    void remake(RelayLimits l) {
        // Assigning to out keeps the object in place, so the relay's reference to it stays good
        // while all records are emptied. The clock is not reset: time runs on from one relay to
        // the next.
        limits = l;
        out = Recorder{};
        relay = std::make_unique<Relay>(out, limits, 7);
    }
    // Bytes as the peer's phone sends them: behind its token once it has one.
    void raw(PeerId p, std::vector<uint8_t> bytes) {
        // The choice follows the recorder's tokens: before a welcome the bytes go as they are,
        // afterwards they are sealed even when they are garbage, so a test of broken content is
        // not mistaken for one of a missing token.
        relay->received(p, out.tokens.count(p) ? seal(out.tokens[p], bytes) : bytes, now);
    }
    void send(PeerId p, const Message& m) { raw(p, encode(m)); }
    // Each peer from an address of its own unless told.
    static std::string address_of(PeerId p) {
        return "10.0." + std::to_string(p / 256) + "." + std::to_string(p % 256);
    }
    void connect(PeerId p, std::string address = "") {
        relay->connected(p, now, address.empty() ? address_of(p) : address);
    }
    // A peer that said hello with the given data set.
    void peer(PeerId p, std::string data = "data-A", std::string address = "") {
        connect(p, address);
        // The nickname is built from the id, so a test can tell from PlayerEntered who came in:
        // peer 2 is "P2".
        send(p, Hello{protocol_version, data, "P" + std::to_string(p)});
    }
    void pair(PeerId host, PeerId guest) {
        peer(host), peer(guest);
        // The order makes the first argument the host: its join opens a room and the second fills
        // it. This holds only while no other open, visible room with the same data has a free
        // place.
        send(host, JoinRandom{}), send(guest, JoinRandom{});
    }
    // Taken from the last RoomJoined the peer received, not from the relay, so it still gives the
    // old code after the peer has left.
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
    // The full room takes nobody: by code it is as if it did not exist, at random a new room opens.
    send(3, JoinRoom{host.code});
    EXPECT_EQ(out.last<JoinFailed>(3).reason, Refusal::NoSuchRoom);
    send(3, JoinRandom{});
    EXPECT_NE(code_of(3), host.code);
    EXPECT_EQ(out.last<RoomJoined>(3).role, Role::Host);
    // The full room of peers 1 and 2, and the one just opened for peer 3.
    EXPECT_EQ(relay->rooms(), 2u);
}

TEST_F(RelayRooms, TwoPlayersPressingPlayTogetherMeetInOneRoom) {
    // Both requests arrive before either answer has gone out.
    peer(1), peer(2);
    send(1, JoinRandom{});
    send(2, JoinRandom{});
    EXPECT_EQ(relay->rooms(), 1u);
    EXPECT_EQ(code_of(1), code_of(2));
}

TEST_F(RelayRooms, PrivateRoomsAndOtherDataSetsAreNeverMatchedAtRandom) {
    peer(1), peer(2), peer(3, "data-B");
    send(1, CreateRoom{false});
    auto priv = out.last<RoomJoined>(1);
    EXPECT_FALSE(priv.visible);
    // No public room exists yet, so this join has to open one. That room then waits with a free
    // place when peer 3 asks, and only the differing data set can keep peer 3 out of it.
    send(2, JoinRandom{});
    EXPECT_NE(code_of(2), priv.code) << "a private room was found by a random join";
    send(3, JoinRandom{});
    EXPECT_NE(code_of(3), code_of(2)) << "different football data met";
    // The friend with the code gets in; a game with other data finds no such room.
    peer(4, "data-B");
    send(4, JoinRoom{priv.code});
    EXPECT_EQ(out.last<JoinFailed>(4).reason, Refusal::NoSuchRoom);
    peer(5);
    send(5, JoinRoom{priv.code});
    EXPECT_EQ(code_of(5), priv.code);
    // The guest is told the room's own setting, though it came in by code.
    EXPECT_FALSE(out.last<RoomJoined>(5).visible);
}

TEST_F(RelayRooms, JoinByCodeRefusals) {
    peer(1), peer(2);
    send(1, CreateRoom{true});
    std::string code = code_of(1);
    // The room still has a free place and the same data as peer 2, so being closed is the only
    // reason left to refuse its code.
    send(1, SetRoomOpen{false});
    // A live but closed room answers as a code nobody holds.
    struct Case {
        std::string code;
        Refusal why;
    } cases[] = {{"ab12", Refusal::BadCode},
                 {"AB1", Refusal::BadCode},
                 {code == "AAAA" ? "AAAB" : "AAAA", Refusal::NoSuchRoom},
                 {code, Refusal::NoSuchRoom}};
    // The third case switches to AAAB if the relay happened to give the room AAAA, so that it
    // names a code nobody holds.
    for (auto& c : cases) {
        send(2, JoinRoom{c.code});
        EXPECT_EQ(out.last<JoinFailed>(2).reason, c.why) << c.code;
        now += 10000;  // past the limit on failed attempts
    }
    // A refused join is an ordinary answer and costs the player nothing but the attempt; the
    // connection stays up.
    EXPECT_TRUE(out.dropped.empty());
    send(1, JoinRandom{});
    EXPECT_EQ(out.last<JoinFailed>(1).reason, Refusal::AlreadyInRoom);
}

TEST_F(RelayRooms, GuessingCodesIsSlowedDown) {
    peer(1), peer(2);
    send(1, CreateRoom{false});
    std::string code = code_of(1);
    // The clock stands still here, so the five misses use up the whole allowance with no refill
    // between them.
    for (int i = 0; i < 5; ++i) send(2, JoinRoom{"ZZZ" + std::to_string(i)});
    EXPECT_EQ(out.all<JoinFailed>(2).size(), 5u);
    // Even the right code waits once the misses are spent.
    send(2, JoinRoom{code});
    EXPECT_EQ(out.last<JoinFailed>(2).reason, Refusal::TooManyAttempts);
    // Five seconds give back one attempt, enough for the right code to be looked at.
    now += 5000;
    send(2, JoinRoom{code});
    EXPECT_EQ(code_of(2), code);
}

TEST_F(RelayRooms, CodesAreFourCharactersOfTheAlphabetAndNeverShared) {
    std::set<std::string> codes;
    // No creator leaves, so all 500 rooms are live together and each new code is compared with
    // every one before it.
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
    // Public and private rooms count alike: peer 2's private room takes the second place, and peer
    // 3 is refused.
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
    // Fifty calls at one instant must fit the rate limit; FramesOutOfTurnEndTheSendersConnection
    // shows 300 at once breaking it.
    for (int i = 0; i < 50; ++i) send(1, CallOut{0, "V", "N", {int32_t(i)}});
    send(2, CallOut{0, "V", "FromGuest", {}});
    auto got = calls(2);
    ASSERT_EQ(got.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(std::get<int32_t>(got[i].args[0]), i);
        // CallOut has no field for the sender's role, so what the receiver reads here was filled
        // in by the relay from the room.
        EXPECT_EQ(got[i].sender, Role::Host);
    }
    // Exactly one call, the guest's: the host's fifty are not echoed back to it.
    ASSERT_EQ(calls(1).size(), 1u);
    EXPECT_EQ(calls(1)[0].sender, Role::Guest);
}

TEST_F(RelayRooms, CallsOfTheNextSceneWaitForItAndCallsOfTheOldOneAreDropped) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    // The first load moves the room from step 0 to step 1. Calls and SceneReady name the step,
    // while 11 is only the place to load.
    send(1, LoadScene{11});
    auto load = out.last<SceneLoad>(2);
    EXPECT_EQ(load.step, 1u);
    EXPECT_EQ(load.place, 11);
    // The host is now at step 1 and may send calls for it, though the guest is still at step 0.
    // Such calls are held until the guest reports the same step.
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
    // Only "Stale" is counted. "Early" was held and delivered, and a late call is dropped without
    // being treated as a violation.
    EXPECT_EQ(relay->stats().dropped_old_scene, 1u);
}

TEST_F(RelayRooms, LeavingHandsTheOpenRoomToTheOtherPlayer) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    send(1, LeaveRoom{});
    EXPECT_EQ(out.all<RoomLeft>(1).size(), 1u);
    auto left = out.last<PlayerLeft>(2);
    EXPECT_EQ(left.players, 1);
    // The role passes on because the room is open; AClosedRoomKeepsItsRolesWhenTheHostGoes covers
    // the other branch.
    EXPECT_EQ(left.your_role, Role::Host);
    EXPECT_EQ(relay->role_of(2), Role::Host);
    // The room waits for a new guest again.
    peer(3);
    send(3, JoinRandom{});
    EXPECT_EQ(code_of(3), code_of(2));
}

TEST_F(RelayRooms, AGoodbyeEndsTheConnectionAndTheOtherPlayerHearsIt) {
    pair(1, 2);
    send(2, Goodbye{});
    // The relay itself asks for the disconnect here, as the test never calls disconnected(). The
    // session and the place in the room end without waiting for the transport to report it.
    EXPECT_EQ(out.dropped[2], Cause::ClientLeft);
    EXPECT_FALSE(relay->in_session(2));
    EXPECT_EQ(out.last<PlayerLeft>(1).players, 1);
    EXPECT_EQ(relay->stats().violations, 0u);
}

TEST_F(RelayRooms, AClosedRoomKeepsItsRolesWhenTheHostGoes) {
    peer(1), peer(2);
    send(1, JoinRandom{}), send(2, JoinRandom{});
    send(1, SetRoomOpen{false});
    EXPECT_FALSE(out.last<RoomState>(2).open);
    relay->disconnected(1, now);
    // A closed room does not promote the guest, so from here it has no host. Its free place is not
    // offered either, as peer 3 finds below.
    EXPECT_EQ(out.last<PlayerLeft>(2).your_role, Role::Guest);
    peer(3);
    send(3, JoinRoom{code_of(2)});
    EXPECT_EQ(out.last<JoinFailed>(3).reason, Refusal::NoSuchRoom);
}

TEST_F(RelayRooms, FramesOutOfTurnEndTheSendersConnection) {
    struct Case {
        const char* what;
        // Each action drives the fixture it is handed and makes peer 9 the offender; peer 8, where
        // present, joins first and so is the host.
        std::function<void(RelayRooms&)> act;
        Cause cause;
    } cases[] = {
        {"a frame before the hello", [](RelayRooms& t) { t.connect(9), t.send(9, JoinRandom{}); },
         Cause::ProtocolViolation},
        {"garbage",
         [](RelayRooms& t) {
             t.peer(9), t.raw(9, {0x77, 1, 2});
         },
         Cause::ProtocolViolation},
        {"an oversized frame",
         [](RelayRooms& t) { t.peer(9), t.raw(9, std::vector<uint8_t>(max_frame_size + 1, 0x08)); },
         Cause::ProtocolViolation},
        {"a relay frame", [](RelayRooms& t) { t.peer(9), t.send(9, Welcome{}); }, Cause::ProtocolViolation},
        {"a second hello",
         [](RelayRooms& t) {
             t.peer(9), t.send(9, Hello{protocol_version, "data-A", "X"});
         },
         Cause::ProtocolViolation},
        {"a bad nickname", [](RelayRooms& t) { t.peer(9), t.send(9, SetNickname{"a\nb"}); }, Cause::ProtocolViolation},
        {"another protocol version",
         [](RelayRooms& t) {
             t.connect(9), t.send(9, Hello{protocol_version + 1, "data-A", "X"});
         },
         Cause::VersionMismatch},
        {"an old game's hello",
         [](RelayRooms& t) {
             t.connect(9), t.send(9, Hello{1, "data-A", "X"});
         },
         Cause::VersionMismatch},
        {"a scene load by the guest",
         [](RelayRooms& t) {
             t.peer(8), t.peer(9), t.send(8, JoinRandom{}), t.send(9, JoinRandom{}), t.send(9, LoadScene{3});
         },
         Cause::ProtocolViolation},
        {"a call for a scene not reached",
         [](RelayRooms& t) {
             // The room is at step 0, so step 5 lies ahead of anything the relay announced. A call
             // for a step already passed is merely dropped.
             t.peer(9), t.send(9, JoinRandom{}), t.send(9, CallOut{5, "V", "N", {}});
         },
         Cause::ProtocolViolation},
        {"a flood of calls",
         [](RelayRooms& t) {
             t.peer(8), t.peer(9), t.send(8, JoinRandom{}), t.send(9, JoinRandom{});
             for (int i = 0; i < 300; ++i) t.send(9, CallOut{0, "V", "N", {}});
         },
         Cause::RateLimited},
    };
    for (auto& c : cases) {
        // The records must be emptied before the new relay starts: with peer 9's old token still
        // stored, its new welcome would be unsealed and fail.
        out = Recorder{};
        SetUp();
        c.act(*this);
        // Checked before the operator[] below, which would otherwise insert an entry and hide that
        // no drop happened.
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
    connect(3);
    connect(4);
    // Peer 1 was told to go, but disconnected() was never called for it, so it still fills one of
    // the three places beside peers 2 and 3.
    EXPECT_EQ(out.dropped[4], Cause::ServerFull);
    // Only the time passed in is late; now itself does not move. Peer 2 is spared because its
    // hello has arrived, while peer 3 never sent one.
    relay->tick(now + l.hello_timeout_ms + 1);
    EXPECT_EQ(out.dropped[3], Cause::ConnectTimeout);
    EXPECT_FALSE(out.dropped.count(2));
}

TEST_F(RelayRooms, EveryCodeThatLetsNobodyInGetsTheSameAnswer) {
    // A guess must not learn that a code is live: full, closed and other-data
    // rooms answer as a code nobody holds.
    pair(1, 2);
    std::string full = code_of(1);
    peer(3), send(3, CreateRoom{false});
    std::string closed = code_of(3);
    send(3, SetRoomOpen{false});
    peer(4, "data-B"), send(4, CreateRoom{false});
    std::string other_data = code_of(4);
    std::string absent = "ZZZZ";
    // Guards the chosen code: had a room been given ZZZZ, the first case would not test an absent
    // code.
    for (auto& c : {full, closed, other_data}) ASSERT_NE(c, absent);
    // All four tries come from one address at one instant, which stays under the five misses
    // allowed before the answer turns into TooManyAttempts.
    for (auto& code : {absent, full, closed, other_data}) {
        peer(50);
        send(50, JoinRoom{code});
        EXPECT_EQ(out.last<JoinFailed>(50).reason, Refusal::NoSuchRoom) << code;
        // Peer 50 connects anew for each code, so its session has to end and its token be
        // forgotten before the next welcome arrives in the clear.
        relay->disconnected(50, now);
        out.tokens.erase(50);
    }
}

TEST_F(RelayRooms, GuessingCodesFromOneAddressEvenReconnectingJoinsNoPrivateRoom) {
    // Rooms up to the cap, all private; one machine guesses the codes in order as
    // fast as the relay reads, and reconnects whenever it is told to wait.
    for (PeerId p = 1; p <= PeerId(limits.max_rooms); ++p) peer(p), send(p, CreateRoom{false});
    ASSERT_EQ(relay->rooms(), limits.max_rooms);
    const std::string attacker = "66.6.6.6";
    // Far above the ids of the room owners, so the reconnecting guesser, which takes the next id
    // each time, never collides with one.
    PeerId id = 100000;
    peer(id, "data-A", attacker);
    size_t tried = 0, connections = 1;
    uint64_t start = now;
    // Ten minutes allow 5 + 600 / 5 + 1 = 126 looked-up guesses in the bound checked below; the
    // added one absorbs the edge of the interval.
    const uint64_t minutes = 10;
    // The clock steps 5 ms per request, but guess advances only when a code was really looked up.
    // A code met with TooManyAttempts is tried again by the next connection.
    for (size_t guess = 0; now - start < minutes * 60000; now += 5) {
        // Writes guess in base alphabet size, lowest digit first: guess 0 is the first letter
        // repeated, and guess 1 changes only the first character.
        std::string code;
        for (size_t k = 0, n = guess; k < code_length; ++k, n /= code_alphabet.size())
            code += code_alphabet[n % code_alphabet.size()];
        size_t before = out.all<JoinFailed>(id).size();
        send(id, JoinRoom{code});
        ASSERT_EQ(relay->room_of(id), "") << "joined " << code << " after " << tried << " guesses";
        // Makes sure this request was answered, since last() would otherwise return the reply to
        // an earlier guess.
        ASSERT_GT(out.all<JoinFailed>(id).size(), before);
        if (out.last<JoinFailed>(id).reason == Refusal::TooManyAttempts) {
            relay->disconnected(id, now);
            peer(++id, "data-A", attacker);
            ++connections;
        } else {
            EXPECT_EQ(out.last<JoinFailed>(id).reason, Refusal::NoSuchRoom) << code;
            ++tried, ++guess;
        }
        if (now % 250 == 0) relay->tick(now);
    }
    EXPECT_GT(connections, 100u) << "the guesser did reconnect";
    // Five, then one every five seconds, however many connections.
    EXPECT_LE(tried, 5 + minutes * 60 / 5 + 1);
    // At that pace the expected time to find one of these rooms is hours.
    double codes = 1;
    for (size_t k = 0; k < code_length; ++k) codes *= double(code_alphabet.size());
    // On average codes / max_rooms guesses find a room, at five seconds each. More than two hours
    // needs over 1440 codes per room, so raising max_rooms or shortening codes can break this.
    EXPECT_GT(codes / double(limits.max_rooms) * 5 / 3600, 2.0);
}

TEST_F(RelayRooms, GuessesFromManyAddressesShareOneBudget) {
    pair(1, 2);
    peer(3), send(3, CreateRoom{false});
    const uint64_t seconds = 60;
    size_t tried = 0;
    // Two hundred addresses, each at its own pace of one guess a second.
    for (PeerId p = 1000; p < 1200; ++p) peer(p, "data-A", "77.0.0." + std::to_string(p - 1000));
    for (uint64_t t = 0; t < seconds; ++t, now += 1000)
        for (PeerId p = 1000; p < 1200; ++p) {
            // The number runs from 100 to 999, so the code always has four characters: peer 1000
            // at t = 0 sends Q200.
            send(p, JoinRoom{"Q" + std::to_string(100 + (p + t) % 900)});
            // Counts only guesses that were looked up. Those turned away with TooManyAttempts
            // taught the guesser nothing.
            tried += out.last<JoinFailed>(p).reason == Refusal::NoSuchRoom;
        }
    auto& a = limits.per_address;
    EXPECT_LE(double(tried), a.failed_join_total_burst + a.failed_joins_total_per_second * double(seconds) + 1);
    // Once the guessing stops the budget refills and a friend with the code gets in.
    now += 60000;
    // A new address with its own allowance untouched, so only the budget shared by all addresses
    // could still hold it back.
    peer(5000);
    send(5000, JoinRoom{code_of(3)});
    EXPECT_EQ(relay->room_of(5000), code_of(3));
}

TEST_F(RelayRooms, OneAddressCannotKeepAnHonestPlayerOut) {
    auto l = limits;
    l.max_peers = 40;
    remake(l);
    const std::string greedy = "66.6.6.6";
    for (PeerId p = 1; p <= 100; ++p) peer(p, "data-A", greedy);
    size_t admitted = 0;
    for (PeerId p = 1; p <= 100; ++p) admitted += out.all<Welcome>(p).size();
    // The share of one address decides, not max_peers: peer 200 is welcomed right after, so the
    // relay was not full, although those over the share also hear ServerFull.
    EXPECT_EQ(admitted, l.per_address.connections_per_address);
    EXPECT_EQ(out.dropped[100], Cause::ServerFull);
    EXPECT_EQ(relay->ledger().connections(greedy), l.per_address.connections_per_address);
    peer(200);
    EXPECT_EQ(out.all<Welcome>(200).size(), 1u) << "an honest player was kept out";
    // Welcomed peers that stay out of a room are timed out; a player in one is not.
    send(200, CreateRoom{false});
    now += l.lobby_timeout_ms + 1;
    relay->tick(now);
    EXPECT_EQ(out.dropped[1], Cause::ConnectTimeout);
    EXPECT_FALSE(out.dropped.count(200));
    // This includes peers that were refused and never counted; reporting them gone must not
    // disturb the count, which has to end at zero.
    for (PeerId p = 1; p <= 100; ++p) relay->disconnected(p, now);
    EXPECT_EQ(relay->ledger().connections(greedy), 0u);
    relay->tick(now + 60000);
    // An address without connections is forgotten by a later tick, so the ledger does not grow
    // with every address ever seen.
    EXPECT_EQ(relay->ledger().addresses(), 1u) << "only the honest player's address is still counted";
}

TEST_F(RelayRooms, TheSideThatStallsLoadingLosesNotTheOneWaiting) {
    struct Case {
        const char* what;
        bool host_stalls;      // else the guest never says its scene is ready
        // Has to lie between 1 and 100, because the loop divides 100 ticks per second by it.
        int calls_per_second;  // from the one waiting
        size_t call_bytes;
        PeerId loser;
        Cause cause;
    } cases[] = {
        {"a guest that never loads, honest host calls", false, 20, 0, 2, Cause::ConnectTimeout},
        {"a guest that never loads, large honest calls", false, 10, 200, 2, Cause::ConnectTimeout},
        {"a host that never loads, honest guest calls", true, 20, 0, 1, Cause::ConnectTimeout},
        {"a host flooding a guest still fairly loading", false, 100, 0, 1, Cause::RateLimited},
    };
    for (auto& c : cases) {
        remake(limits);
        pair(1, 2);
        // Closing the room fixes the roles, so the side left behind can be checked for keeping its
        // own.
        send(1, SetRoomOpen{false});
        send(1, LoadScene{40});
        PeerId waiting = c.host_stalls ? 2 : 1;
        // Only the waiting side reports step 1, so its calls pile up in the relay for a peer that
        // never gets there.
        send(waiting, SceneReady{1});
        std::string pad(std::min<size_t>(c.call_bytes, max_string), 'x');
        Args args;
        // Splits the size into strings no longer than max_string, rounding the total up to whole
        // strings; a size of 0 gives a call without arguments.
        for (size_t b = 0; b < c.call_bytes; b += max_string) args.push_back(pad);
        // At most 6000 steps of 10 ms, a minute on the test's clock, ending at the first drop. At
        // 20 calls a second one goes out every fifth step, and the relay ticks every 250 ms.
        for (int tick = 0; tick < 60 * 100 && out.dropped.empty(); ++tick, now += 10) {
            if (tick % (100 / c.calls_per_second) == 0) send(waiting, CallOut{1, "V", "N", args});
            if (tick % 25 == 0) relay->tick(now);
            ASSERT_LE(relay->held_bytes(), limits.max_held_bytes) << c.what;
        }
        // Exactly one side may lose. Stopping here otherwise also keeps begin() below from being
        // read on an empty map.
        ASSERT_EQ(out.dropped.size(), 1u) << c.what;
        EXPECT_EQ(out.dropped.begin()->first, c.loser) << c.what;
        EXPECT_EQ(out.dropped.begin()->second, c.cause) << c.what;
        PeerId kept = c.loser == 1 ? 2 : 1;
        // The one left is told the other left, and keeps its role in the closed room.
        EXPECT_EQ(out.last<PlayerLeft>(kept).your_role, kept == 1 ? Role::Host : Role::Guest) << c.what;
        relay->disconnected(1, now), relay->disconnected(2, now);
        EXPECT_EQ(relay->held_bytes(), 0u) << c.what << ": what was held outlived the room";
    }
}

TEST_F(RelayRooms, HeldCallsStayBoundedPerRoomAndInTotal) {
    // Two hundred rooms whose guests never load while their hosts send calls of a
    // kilobyte each, as fast as the relay lets them.
    const PeerId rooms = 200;
    // Room r has host 2r + 1 and guest 2r + 2, so the ids run from 1 to 400. Each pair fills its
    // room before the next begins, which keeps the random joins apart.
    for (PeerId r = 0; r < rooms; ++r)
        pair(2 * r + 1, 2 * r + 2), send(2 * r + 1, LoadScene{40}), send(2 * r + 1, SceneReady{1});
    // Sixteen strings of 60 characters, 960 in all.
    Args kilobyte(16, std::string(60, 'k'));
    size_t most = 0;
    for (int round = 0; round < 600; ++round, now += 10)
        for (PeerId r = 0; r < rooms; ++r) {
            send(2 * r + 1, CallOut{1, "V", "N", kilobyte});
            // The peak is recorded on the way because held bytes fall again when rooms lose a
            // player, so the final figure would not show how near the bound came.
            most = std::max(most, relay->held_bytes());
            ASSERT_LE(relay->held_bytes(), limits.max_held_bytes_total);
        }
    EXPECT_GT(relay->stats().held_refused, 0u);
    // Without this the upper bound above could pass simply because too little was ever held.
    EXPECT_GT(most, limits.max_held_bytes_total / 2) << "the bound was never approached";
    // Every breach ended a connection with its reason.
    for (auto& [p, cause] : out.dropped)
        EXPECT_TRUE(cause == Cause::RateLimited || cause == Cause::ServerFull || cause == Cause::ConnectTimeout) << p;
    for (PeerId p = 1; p <= 2 * rooms; ++p) relay->disconnected(p, now);
    EXPECT_EQ(relay->held_bytes(), 0u);
    EXPECT_EQ(relay->rooms(), 0u);
}

TEST_F(RelayRooms, AFrameWithoutItsConnectionsTokenIsDropped) {
    pair(1, 2);
    send(1, SetRoomOpen{false});
    Token host = out.tokens[1], guest = out.tokens[2];
    ASSERT_NE(host, guest);
    // A well-formed call the host could send itself, so in the first four cases only the missing,
    // wrong or cut token can be what stops it.
    auto forged = encode(CallOut{0, "GM_Gameplay_Multiplayer", "SetFimJogo_RPC", {int32_t(5), int32_t(0)}});
    auto real = seal(host, forged);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"no token", forged},
        {"a wrong token", seal(host ^ 1, forged)},
        {"the other player's token", seal(guest, forged)},
        {"half a token", std::vector<uint8_t>(real.begin(), real.begin() + 4)},
        {"a broken frame behind a wrong token", seal(host + 1, std::vector<uint8_t>{0x77})},
    };
    // The frames go straight to received(), because raw() would seal them with the host's real
    // token.
    for (auto& c : cases) {
        // Sent as the host's address would: enough of them to spend any budget.
        for (int i = 0; i < 1000; ++i) relay->received(1, c.bytes, now);
        EXPECT_TRUE(calls(2).empty()) << c.what;
        EXPECT_TRUE(out.dropped.empty()) << c.what;
    }
    // Five cases of 1000 frames. The undecodable one counts as spoofed too, not as a violation, so
    // the token is judged before the content.
    EXPECT_EQ(relay->stats().spoofed, 5000u);
    EXPECT_EQ(relay->stats().violations, 0u);
    // The host's own frames still pass at once.
    send(1, CallOut{0, "GM_Gameplay_Multiplayer", "SetFimJogo_RPC", {int32_t(5), int32_t(0)}});
    // The clock has not moved since the 5000 forgeries, so this call passes only if they took
    // nothing from the host's own call allowance.
    ASSERT_EQ(calls(2).size(), 1u);
    EXPECT_EQ(calls(2)[0].sender, Role::Host);
}
