// The relay and real client connections on loopback, serviced in turn from this thread: the
// wiring between them. Every wait is bounded by the wall clock only so that a broken run ends;
// no test asserts how long anything took (the rooms' timing is tested on an injected clock).
#include <chrono>
#include <enet/enet.h>
#include <functional>
#include <gtest/gtest.h>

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
    // A third player with the code finds the room full.
    Client c;
    connect(c);
    c.conn.send(JoinRoom{a.last<RoomJoined>()->code});
    ASSERT_TRUE(pump({&a, &b, &c}, [&] { return c.last<JoinFailed>(); }));
    EXPECT_EQ(c.last<JoinFailed>()->reason, Refusal::RoomFull);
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

TEST_F(Loopback, AnOversizedFrameEndsTheConnection) {
    // A raw ENet peer, since our own client never builds such a frame.
    ENetHost* host = enet_host_create(nullptr, 1, 1, 0, 0);
    ASSERT_TRUE(host);
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = server->port();
    ENetPeer* peer = enet_host_connect(host, &addr, 1, 0);
    ENetEvent ev;
    bool up = false, down = false;
    uint32_t cause = 0;
    auto end = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < end && !down) {
        server->service(1);
        while (enet_host_service(host, &ev, 1) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                up = true;
                auto hello = encode(Hello{protocol_version, "data-A", "Ana"});
                enet_peer_send(peer, 0, enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
                std::vector<uint8_t> big(max_frame_size + 100, 0x08);
                enet_peer_send(peer, 0, enet_packet_create(big.data(), big.size(), ENET_PACKET_FLAG_RELIABLE));
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(ev.packet);
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                down = true;
                cause = ev.data;
            }
        }
    }
    enet_host_destroy(host);
    EXPECT_TRUE(up);
    ASSERT_TRUE(down);
    EXPECT_EQ(Cause(cause), Cause::ProtocolViolation);
    EXPECT_EQ(server->relay().stats().violations, 1u);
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
