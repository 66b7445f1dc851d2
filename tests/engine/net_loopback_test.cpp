// The relay and real client connections on loopback, serviced in turn from this thread: the
// wiring between them. Every wait is bounded by the wall clock only so that a broken run ends;
// no test asserts how long anything took (the rooms' timing is tested on an injected clock).
#include <chrono>
#include <enet/enet.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "engine/net/connection.hpp"
#include "engine/net/relay_server.hpp"

using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

struct Client {
    Connection conn;
    std::vector<Message> got;
    std::optional<Cause> closed;
    template <class T>
    const T* last() const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (auto* t = std::get_if<T>(&*it)) return t;
        return nullptr;
    }
    explicit Client(ConnectionOptions o = {}) : conn(o) {}
};

class Loopback : public ::testing::Test {
protected:
    RelayLimits limits;
    std::unique_ptr<RelayServer> server;
    std::string address;

    void start(RelayLimits l = {}) {
        limits = l;
        server = std::make_unique<RelayServer>(limits, 3);
        std::string error;
        ASSERT_TRUE(server->start("127.0.0.1", 0, error)) << error;
        address = "127.0.0.1:" + std::to_string(server->port());
    }
    void SetUp() override { start(); }

    void pump_once(std::vector<Client*> cs) {
        if (server) server->service(1);
        for (Client* c : cs)
            for (auto& in : c->conn.poll(0)) {
                if (auto* m = std::get_if<Message>(&in)) c->got.push_back(*m);
                else c->closed = std::get<Closed>(in).cause;
            }
    }
    // Services everything until cond holds or the wall-clock limit passes.
    bool pump(std::vector<Client*> cs, const std::function<bool()>& cond, double seconds = 5) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            pump_once(cs);
            if (cond()) return true;
        }
        return cond();
    }
    void connect(Client& c, std::string data = "data-A", std::string nick = "Ana") {
        ASSERT_TRUE(c.conn.open(address, Hello{protocol_version, data, nick}));
        ASSERT_TRUE(pump({&c}, [&] { return c.conn.ready() || c.closed; })) << "no welcome";
    }
};

}  // namespace

TEST_F(Loopback, TwoClientsPairAndExchangeCallsInOrder) {
    Client a, b;
    connect(a), connect(b);
    ASSERT_TRUE(a.conn.ready() && b.conn.ready());
    a.conn.send(JoinRandom{});
    ASSERT_TRUE(pump({&a}, [&] { return a.last<RoomJoined>(); }));
    b.conn.send(JoinRandom{});
    ASSERT_TRUE(pump({&a, &b}, [&] { return b.last<RoomJoined>() && a.last<PlayerEntered>(); }));
    EXPECT_EQ(b.last<RoomJoined>()->code, a.last<RoomJoined>()->code);
    // A third player with the code finds no room to join.
    Client c;
    connect(c);
    c.conn.send(JoinRoom{a.last<RoomJoined>()->code});
    ASSERT_TRUE(pump({&a, &b, &c}, [&] { return c.last<JoinFailed>(); }));
    EXPECT_EQ(c.last<JoinFailed>()->reason, Refusal::NoSuchRoom);
    for (int i = 0; i < 200; ++i) a.conn.send(CallOut{0, "V", "N", {int32_t(i)}});
    auto count = [&] {
        int n = 0;
        for (auto& m : b.got) n += std::holds_alternative<CallIn>(m);
        return n;
    };
    ASSERT_TRUE(pump({&a, &b}, [&] { return count() == 200; }));
    int expect = 0;
    for (auto& m : b.got)
        if (auto* c = std::get_if<CallIn>(&m)) {
            EXPECT_EQ(std::get<int32_t>(c->args[0]), expect++);
            EXPECT_EQ(c->sender, Role::Host);
        }
}

// Wiring only: the silence after which a peer counts as gone is ENet's, set by the time-outs the
// connection and the relay give it; the wall-clock bound here only keeps a broken run from hanging.
TEST_F(Loopback, AKilledClientIsNoticedByTheOther) {
    Client a, b;
    connect(a), connect(b);
    a.conn.send(JoinRandom{});
    ASSERT_TRUE(pump({&a}, [&] { return a.last<RoomJoined>(); }));
    b.conn.send(JoinRoom{a.last<RoomJoined>()->code});
    ASSERT_TRUE(pump({&a, &b}, [&] { return a.last<PlayerEntered>(); }));
    b.conn.abandon();  // no goodbye: the socket just goes quiet
    ASSERT_TRUE(pump(
        {&a}, [&] { return a.last<PlayerLeft>(); }, 60));
    EXPECT_EQ(a.last<PlayerLeft>()->players, 1);
}

TEST_F(Loopback, RefusalsArriveAsDisconnectCauses) {
    server.reset();
    RelayLimits l;
    l.fingerprint = "data-A";
    start(l);
    struct Case {
        const char* what;
        uint16_t version;
        std::string data;
        Cause cause;
    } cases[] = {
        {"other football data", protocol_version, "data-B", Cause::DataMismatch},
        {"another protocol version", uint16_t(protocol_version + 1), "data-A", Cause::VersionMismatch},
        {"a bad nickname in the hello", protocol_version, "data-A", Cause::ProtocolViolation},
    };
    for (auto& c : cases) {
        Client x;
        std::string nick = c.cause == Cause::ProtocolViolation ? "\x01" : "Ana";
        ASSERT_TRUE(x.conn.open(address, Hello{c.version, c.data, nick}));
        ASSERT_TRUE(pump({&x}, [&] { return x.closed.has_value(); })) << c.what;
        EXPECT_EQ(*x.closed, c.cause) << c.what;
    }
}

namespace {

// A raw ENet peer, since our own client never builds a broken or forged frame:
// it says hello, keeps the token of the welcome, then sends what the test says.
struct RawPeer {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    Token token = 0;
    bool down = false;
    uint32_t cause = 0;
    std::vector<Message> got;
    // From another loopback address when told: what a second machine looks like here.
    explicit RawPeer(const char* from = nullptr) {
        ENetAddress bind{};
        if (from) enet_address_set_host(&bind, from);
        host = enet_host_create(from ? &bind : nullptr, 1, 1, 0, 0);
    }
    ~RawPeer() {
        if (host) enet_host_destroy(host);
    }
    void open(uint16_t port) {
        ENetAddress addr{};
        enet_address_set_host(&addr, "127.0.0.1");
        addr.port = port;
        peer = enet_host_connect(host, &addr, 1, 0);
    }
    void put(std::vector<uint8_t> bytes, uint32_t flags = ENET_PACKET_FLAG_RELIABLE) {
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), flags));
    }
    void service() {
        ENetEvent ev;
        while (!down && enet_host_service(host, &ev, 1) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                put(encode(Hello{protocol_version, "data-A", "Ana"}));
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                std::span<const uint8_t> bytes{ev.packet->data, ev.packet->dataLength};
                auto body = token ? unseal(token, bytes) : std::optional(bytes);
                if (auto m = body ? decode(*body) : std::nullopt) {
                    if (auto* w = std::get_if<Welcome>(&*m)) token = w->token;
                    got.push_back(*m);
                }
                enet_packet_destroy(ev.packet);
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                down = true;
                cause = ev.data;
            }
        }
    }
};

}  // namespace

TEST_F(Loopback, AnOversizedFrameEndsTheConnection) {
    // Up to ENet's own bound the relay reads the frame and ends the connection;
    // past it ENet refuses the pieces unread, the sender's stream stalls on them
    // and its connection ends unanswered.
    struct Case {
        size_t bytes;
        Cause cause;
        uint64_t violations;
    } cases[] = {{max_frame_size + 100, Cause::ProtocolViolation, 1}, {max_frame_size * 5, Cause::None, 0}};
    for (auto& c : cases) {
        server.reset();
        start();
        RawPeer raw;
        ASSERT_TRUE(raw.host);
        raw.open(server->port());
        enet_peer_timeout(raw.peer, 32, 500, 1500);
        auto until = [&](auto cond) {
            auto end = Clock::now() + std::chrono::seconds(5);
            while (Clock::now() < end && !cond()) server->service(1), raw.service();
            return cond();
        };
        ASSERT_TRUE(until([&] { return raw.token != 0; })) << "no welcome";
        raw.put(seal(raw.token, std::vector<uint8_t>(c.bytes, 0x08)));
        ASSERT_TRUE(until([&] { return raw.down; })) << c.bytes;
        EXPECT_EQ(Cause(raw.cause), c.cause) << c.bytes;
        EXPECT_EQ(server->relay().stats().violations, c.violations) << c.bytes;
    }
}

TEST_F(Loopback, AForgedFrameInAPlayersSessionIsDropped) {
    // Datagrams from the host's own address, port, peer id and session are what
    // a forger with a spoofed source sends: the relay drops each one that is not
    // reliable or lacks the token, and the host's session goes on.
    RawPeer host;
    Client guest;
    host.open(server->port());
    auto until = [&](auto cond) {
        auto end = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < end && !cond()) {
            server->service(1), host.service();
            pump_once({&guest});
        }
        return cond();
    };
    ASSERT_TRUE(until([&] { return host.token != 0; }));
    host.put(seal(host.token, encode(CreateRoom{false})));
    ASSERT_TRUE(until([&] { return !host.got.empty() && std::holds_alternative<RoomJoined>(host.got.back()); }));
    connect(guest);
    guest.conn.send(JoinRoom{std::get<RoomJoined>(host.got.back()).code});
    ASSERT_TRUE(until([&] { return guest.last<RoomJoined>(); }));
    auto end_of_match = encode(CallOut{0, "GM_Gameplay_Multiplayer", "SetFimJogo_RPC", {int32_t(5), int32_t(0)}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t flags;
    } cases[] = {
        {"unsequenced, behind the token", seal(host.token, end_of_match), ENET_PACKET_FLAG_UNSEQUENCED},
        {"unreliable, behind the token", seal(host.token, end_of_match), 0},
        {"reliable, without the token", end_of_match, ENET_PACKET_FLAG_RELIABLE},
        {"reliable, behind a guessed token", seal(host.token + 1, end_of_match), ENET_PACKET_FLAG_RELIABLE},
        {"garbage, without the token", {0x77, 1, 2}, ENET_PACKET_FLAG_RELIABLE},
    };
    for (auto& c : cases) host.put(c.bytes, c.flags);
    // The host's own next frame shows the forgeries were read (in order) and dropped.
    host.put(seal(host.token, encode(CallOut{0, "V", "Real", {}})));
    ASSERT_TRUE(until([&] { return guest.last<CallIn>(); }));
    EXPECT_EQ(guest.last<CallIn>()->name, "Real");
    int calls = 0;
    for (auto& m : guest.got) calls += std::holds_alternative<CallIn>(m);
    EXPECT_EQ(calls, 1) << "a forged call reached the guest";
    EXPECT_FALSE(host.down);
    EXPECT_FALSE(guest.closed);
    EXPECT_EQ(server->unreliable_dropped(), 2u);
    EXPECT_EQ(server->relay().stats().spoofed, 3u);
    EXPECT_EQ(server->relay().stats().violations, 0u);
}

TEST_F(Loopback, OnlyAPlayersOwnGoodbyeEndsItsSession) {
    // ENet's goodbye from the host's own address, port, peer id and session is
    // what a forger sends to end the host's match: the relay drops it. The
    // guest's client leaves with its Goodbye frame, and is gone at once.
    RawPeer host;
    Client guest;
    host.open(server->port());
    auto until = [&](auto cond, double seconds = 5) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && !cond()) {
            server->service(1), host.service();
            pump_once({&guest});
        }
        return cond();
    };
    ASSERT_TRUE(until([&] { return host.token != 0; }));
    host.put(seal(host.token, encode(CreateRoom{false})));
    ASSERT_TRUE(until([&] { return !host.got.empty() && std::holds_alternative<RoomJoined>(host.got.back()); }));
    std::string code = std::get<RoomJoined>(host.got.back()).code;
    connect(guest);
    guest.conn.send(JoinRoom{code});
    ASSERT_TRUE(until([&] { return guest.last<RoomJoined>(); }));
    enet_peer_disconnect(host.peer, uint32_t(Cause::ClientLeft));
    ASSERT_TRUE(until([&] { return server->forged_disconnects() > 0; }));
    EXPECT_FALSE(guest.last<PlayerLeft>()) << "the guest heard the host leave";
    EXPECT_EQ(server->relay().room_of(1), code) << "the host's session ended";
    // The guest's own leaving ends its session at once; the host's stays.
    guest.conn.close();
    ASSERT_TRUE(until([&] { return guest.closed.has_value(); }, 2));
    EXPECT_EQ(*guest.closed, Cause::ClientLeft);
    ASSERT_TRUE(until([&] { return server->relay().peers() == 1; }, 2)) << "the relay kept the guest";
    EXPECT_EQ(server->relay().room_of(1), code);
    EXPECT_TRUE(server->relay().in_session(1));
}

TEST_F(Loopback, FloodsOfConnectionsLeaveRoomForAnHonestPlayer) {
    server.reset();
    RelayLimits l;
    l.max_peers = 12;
    l.per_address.connections_per_address = 4;
    l.max_pending = 4;
    start(l);
    // One machine opens ten whole connections...
    std::vector<std::unique_ptr<RawPeer>> greedy;
    for (int i = 0; i < 10; ++i) {
        greedy.push_back(std::make_unique<RawPeer>("127.0.0.2"));
        ASSERT_TRUE(greedy.back()->host) << "no second loopback address here";
        greedy.back()->open(server->port());
    }
    // ...and handshakes that never finish pour in from two hundred others.
    std::vector<ENetHost*> half_open;
    auto flood = [&](int n) {
        for (int i = 0; i < n && half_open.size() < 200; ++i) {
            ENetAddress from{}, to{};
            enet_address_set_host(&from, ("127.0.1." + std::to_string(half_open.size() + 1)).c_str());
            enet_address_set_host(&to, "127.0.0.1");
            to.port = server->port();
            ENetHost* h = enet_host_create(&from, 1, 1, 0, 0);
            if (!h) continue;
            enet_host_connect(h, &to, 1, 0);
            enet_host_flush(h);  // the connect goes out; the answer is never read
            half_open.push_back(h);
        }
    };
    Client honest;
    bool opened = false;
    auto end = Clock::now() + std::chrono::seconds(6);
    while (Clock::now() < end && !honest.conn.ready() && !honest.closed) {
        flood(10);
        if (half_open.size() >= 60 && !opened) {
            opened = true;
            ASSERT_TRUE(honest.conn.open(address, Hello{protocol_version, "data-A", "Ana"}));
        }
        server->service(1);
        for (auto& g : greedy) g->service();
        pump_once({&honest});
    }
    for (ENetHost* h : half_open) enet_host_destroy(h);
    EXPECT_TRUE(honest.conn.ready()) << "the honest player was kept out";
    int welcomed = 0, full = 0;
    for (auto& g : greedy) {
        welcomed += g->token != 0;
        full += g->down && Cause(g->cause) == Cause::ServerFull;
    }
    EXPECT_EQ(welcomed, 4);
    EXPECT_GE(full, 1) << "the first over the share hears why";
    EXPECT_GT(server->pending_reaped(), 0u);
    EXPECT_EQ(server->relay().ledger().connections("127.0.0.2"), 4u);
}

TEST_F(Loopback, TheClientTakesFromTheRelayOnlyFramesBehindItsToken) {
    // A stand-in relay on its own socket: it welcomes the client, then sends two
    // forwarded calls, one as a forger would (no token, or not reliable) and one
    // as the relay does.
    server.reset();
    ENetAddress at{};
    enet_address_set_host(&at, "127.0.0.1");
    ENetHost* fake = enet_host_create(&at, 1, 1, 0, 0);
    ASSERT_TRUE(fake);
    ENetAddress bound{};
    enet_socket_get_address(fake->socket, &bound);
    Client c;
    ASSERT_TRUE(c.conn.open("127.0.0.1:" + std::to_string(bound.port), Hello{protocol_version, "data-A", "Ana"}));
    const Token token = 0x5EC2E7;
    auto put = [&](ENetPeer* p, std::vector<uint8_t> b, uint32_t flags = ENET_PACKET_FLAG_RELIABLE) {
        enet_peer_send(p, 0, enet_packet_create(b.data(), b.size(), flags));
    };
    auto call = [](const char* name) { return encode(CallIn{Role::Host, 0, "V", name, {}}); };
    bool sent = false;
    auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end && !c.last<CallIn>()) {
        ENetEvent ev;
        while (enet_host_service(fake, &ev, 1) > 0) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                bool hello = !sent;
                enet_packet_destroy(ev.packet);
                if (hello) {
                    sent = true;
                    put(ev.peer, encode(Welcome{protocol_version, token}));
                    put(ev.peer, call("Forged"));
                    put(ev.peer, seal(token + 1, call("Guessed")));
                    put(ev.peer, seal(token, call("Unsequenced")), ENET_PACKET_FLAG_UNSEQUENCED);
                    put(ev.peer, seal(token, call("Real")));
                }
            }
        }
        pump_once({&c});
    }
    enet_host_destroy(fake);
    EXPECT_EQ(c.conn.token(), token);
    int calls = 0;
    for (auto& m : c.got) calls += std::holds_alternative<CallIn>(m);
    ASSERT_TRUE(c.last<CallIn>());
    EXPECT_EQ(c.last<CallIn>()->name, "Real");
    EXPECT_EQ(calls, 1);
}

TEST_F(Loopback, AConnectionNobodyAnswersTimesOut) {
    // A port that was just free: nothing answers there.
    uint16_t port = server->port();
    server.reset();
    ConnectionOptions o;
    o.connect_timeout_ms = 400;
    Client x(o);
    ASSERT_TRUE(x.conn.open("127.0.0.1:" + std::to_string(port), Hello{protocol_version, "data-A", "Ana"}));
    ASSERT_TRUE(pump(
        {&x}, [&] { return x.closed.has_value(); }, 5));
    EXPECT_EQ(*x.closed, Cause::ConnectTimeout);
}

TEST_F(Loopback, ShuttingTheRelayDownTellsItsPlayers) {
    Client a;
    connect(a);
    server->shutdown();
    ASSERT_TRUE(pump({&a}, [&] { return a.closed.has_value(); }));
    EXPECT_EQ(*a.closed, Cause::ServerShutdown);
    EXPECT_FALSE(Connection().open("", Hello{})) << "an empty address";
    EXPECT_FALSE(parse_endpoint("host:0"));
    EXPECT_FALSE(parse_endpoint("host:70000"));
    EXPECT_EQ(parse_endpoint("host")->port, default_relay_port);
}

namespace {

// Many players on one ENet host of their own, as a crowd arriving at once looks to the relay.
struct Crowd {
    ENetHost* host = nullptr;
    std::vector<ENetPeer*> peers;
    std::vector<Token> tokens;
    std::vector<std::vector<Message>> got;
    std::vector<bool> down;
    explicit Crowd(size_t places) { host = enet_host_create(nullptr, places, 1, 0, 0); }
    ~Crowd() {
        if (host) enet_host_destroy(host);
    }
    void open(uint16_t port, size_t n) {
        ENetAddress to{};
        enet_address_set_host(&to, "127.0.0.1");
        to.port = port;
        for (size_t k = 0; k < n; ++k) {
            ENetPeer* p = enet_host_connect(host, &to, 1, 0);
            p->data = reinterpret_cast<void*>(peers.size());
            peers.push_back(p);
            tokens.push_back(0);
            got.emplace_back();
            down.push_back(false);
        }
    }
    void put(size_t i, const Message& m) {
        auto b = seal(tokens[i], encode(m));
        enet_peer_send(peers[i], 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    void service() {
        ENetEvent ev;
        while (enet_host_service(host, &ev, 0) > 0) {
            size_t i = reinterpret_cast<size_t>(ev.peer->data);
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                auto b = encode(Hello{protocol_version, "data-A", "Ana"});
                enet_peer_send(ev.peer, 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                std::span<const uint8_t> bytes{ev.packet->data, ev.packet->dataLength};
                auto body = tokens[i] ? unseal(tokens[i], bytes) : std::optional(bytes);
                if (auto m = body ? decode(*body) : std::nullopt) {
                    if (auto* w = std::get_if<Welcome>(&*m)) tokens[i] = w->token;
                    got[i].push_back(*m);
                }
                enet_packet_destroy(ev.packet);
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                down[i] = true;
            }
        }
    }
    size_t welcomed(size_t from, size_t to) const {
        size_t n = 0;
        for (size_t i = from; i < to; ++i) n += tokens[i] != 0 && !down[i];
        return n;
    }
    template <class T>
    const T* last(size_t i) const {
        for (auto it = got[i].rbegin(); it != got[i].rend(); ++it)
            if (auto* t = std::get_if<T>(&*it)) return t;
        return nullptr;
    }
};

}  // namespace

TEST_F(Loopback, ACrowdArrivingAtOnceIsServedWhereverItsPlacesLie) {
    // The relay walks only the places up to the last in use: players arriving
    // by hundreds in one go, and the last of them after the first ones leave,
    // must all still be served.
    server.reset();
    // One address, and hundreds of handshakes at once: the bounds against floods are not
    // what is tested here, so they are set out of the way.
    RelayLimits l;
    l.per_address.connections_per_address = 2000;
    l.max_pending = 1000;
    l.pending_timeout_ms = 600000;
    start(l);
    Crowd crowd(1000);
    ASSERT_TRUE(crowd.host);
    auto until = [&](auto cond, double seconds = 20) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && !cond()) server->service(1), crowd.service();
        return cond();
    };
    // Two players pair up and call each other; both hear the other's call.
    auto pair_and_call = [&](size_t a, size_t b) {
        crowd.put(a, CreateRoom{false});
        if (!until([&] { return crowd.last<RoomJoined>(a) != nullptr; })) return false;
        crowd.put(b, JoinRoom{crowd.last<RoomJoined>(a)->code});
        if (!until([&] { return crowd.last<RoomJoined>(b) != nullptr; })) return false;
        crowd.put(a, CallOut{0, "V", "N", {int32_t(a)}});
        crowd.put(b, CallOut{0, "V", "N", {int32_t(b)}});
        if (!until([&] { return crowd.last<CallIn>(a) && crowd.last<CallIn>(b); })) return false;
        return std::get<int32_t>(crowd.last<CallIn>(a)->args[0]) == int32_t(b) &&
            std::get<int32_t>(crowd.last<CallIn>(b)->args[0]) == int32_t(a);
    };
    crowd.open(server->port(), 600);
    ASSERT_TRUE(until([&] { return crowd.welcomed(0, 600) == 600; })) << crowd.welcomed(0, 600) << " of 600";
    // The first half leave: the places in use are now the upper ones, the last two of them here.
    for (size_t i = 0; i < 300; ++i) crowd.put(i, Goodbye{});
    ASSERT_TRUE(until([&] { return server->relay().peers() == 300; }));
    EXPECT_TRUE(pair_and_call(599, 598)) << "the last places in use were not served";
    // Newcomers take the free places and the ones above.
    crowd.open(server->port(), 350);
    ASSERT_TRUE(until([&] { return crowd.welcomed(600, 950) == 350; })) << crowd.welcomed(600, 950) << " of 350";
    EXPECT_TRUE(pair_and_call(949, 300)) << "the latest arrival and the first stayer";
    EXPECT_EQ(server->relay().peers(), 650u);
    for (size_t i = 300; i < 950; ++i) EXPECT_FALSE(crowd.down[i]) << "player " << i << " was dropped";
}
