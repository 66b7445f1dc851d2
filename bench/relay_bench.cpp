// The relay under load on loopback: 1,000 rooms of two simulated phones, each
// phone sending 20 calls a second to the other for 10 seconds. Reports the
// median and 99th-percentile time from a call's send to its arrival at the other
// phone, calls lost or out of order (both must be 0), and the relay thread's CPU
// time per second of load. The phones run on four threads of 250 rooms each; the
// relay runs alone on its own thread, as penalti-relay does.
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <enet/enet.h>
#include <pthread.h>
#include <thread>
#include <vector>

#include "engine/net/connection.hpp"
#include "engine/net/relay_server.hpp"

using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int threads = 4;
constexpr double calls_per_second = 20;
constexpr double seconds_of_load = 10;

double thread_cpu_seconds(pthread_t t) {
    clockid_t id;
    timespec ts{};
    if (pthread_getcpuclockid(t, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// After the welcome a frame travels behind the connection's token.
void send(ENetPeer* p, Token token, const Message& m) {
    auto b = token ? seal(token, encode(m)) : encode(m);
    enet_peer_send(p, 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
}

struct Phone {
    ENetPeer* peer = nullptr;
    Token token = 0;
    bool welcomed = false, in_room = false;
    std::string code;
    int32_t next_send = 0;  // sequence number of the next call
    int32_t expect = 0;     // next sequence number due from the other phone
    std::vector<Clock::time_point> sent;
};

struct Result {
    std::vector<double> latencies_ms;
    long sent = 0, received = 0, reordered = 0, dropped = 0, ended_by_relay = 0;
    bool ok = true;
};

// One thread's phones: connect, pair, exchange calls, drain.
void run_phones(uint16_t port, int rooms, std::atomic<int>& ready, const std::atomic<bool>& go,
                Clock::time_point& start, Result& out) {
    int n = rooms * 2;
    ENetHost* host = enet_host_create(nullptr, size_t(n), 1, 0, 0);
    if (!host) return void(out.ok = false);
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = port;
    std::vector<Phone> phones(static_cast<size_t>(n));
    auto service = [&](int wait_ms) {
        ENetEvent ev;
        auto one = [&](ENetEvent& ev) {
            int i = int(intptr_t(ev.peer->data));
            Phone& ph = phones[size_t(i)];
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                send(ph.peer, 0, Hello{protocol_version, "bench", "P" + std::to_string(i % 1000)});
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                std::span<const uint8_t> bytes{ev.packet->data, ev.packet->dataLength};
                auto body = ph.token ? unseal(ph.token, bytes) : std::optional(bytes);
                auto m = body ? decode(*body) : std::nullopt;
                enet_packet_destroy(ev.packet);
                if (!m) return;
                if (auto* w = std::get_if<Welcome>(&*m)) {
                    ph.welcomed = true;
                    ph.token = w->token;
                } else if (auto* j = std::get_if<RoomJoined>(&*m)) {
                    ph.in_room = true;
                    ph.code = j->code;
                } else if (auto* c = std::get_if<CallIn>(&*m)) {
                    int32_t seq = std::get<int32_t>(c->args[0]);
                    Phone& from = phones[size_t(i ^ 1)];
                    if (seq != ph.expect) ++out.reordered;
                    ph.expect = seq + 1;
                    ++out.received;
                    if (seq >= 0 && size_t(seq) < from.sent.size())
                        out.latencies_ms.push_back(
                            std::chrono::duration<double, std::milli>(Clock::now() - from.sent[size_t(seq)]).count());
                }
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                ++out.dropped;
                out.ended_by_relay += ev.data != 0;
            }
        };
        for (int round = 0; round < 64 && enet_host_service(host, &ev, round == 0 ? uint32_t(wait_ms) : 0) > 0;
             ++round) {
            do one(ev);
            while (enet_host_check_events(host, &ev) > 0);
        }
    };
    auto until = [&](auto cond, double seconds) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && !cond()) service(1);
        return cond();
    };
    // Phones come in groups, as they would, rather than two thousand in one instant.
    bool ok = true;
    for (int first = 0; ok && first < n; first += 50) {
        int last = std::min(n, first + 50);
        for (int i = first; i < last; ++i) {
            phones[size_t(i)].peer = enet_host_connect(host, &addr, 1, 0);
            phones[size_t(i)].peer->data = reinterpret_cast<void*>(intptr_t(i));
            phones[size_t(i)].sent.reserve(size_t(calls_per_second * seconds_of_load) + 8);
        }
        ok = until(
            [&] {
                return std::all_of(phones.begin() + first, phones.begin() + last, [](auto& p) { return p.welcomed; });
            },
            30);
    }
    for (int r = 0; ok && r < rooms; ++r)
        send(phones[size_t(2 * r)].peer, phones[size_t(2 * r)].token, CreateRoom{false});
    ok = ok &&
        until(
             [&] {
                 for (int r = 0; r < rooms; ++r)
                     if (!phones[size_t(2 * r)].in_room) return false;
                 return true;
             },
             30);
    for (int r = 0; ok && r < rooms; ++r)
        send(phones[size_t(2 * r + 1)].peer, phones[size_t(2 * r + 1)].token, JoinRoom{phones[size_t(2 * r)].code});
    ok = ok && until([&] { return std::all_of(phones.begin(), phones.end(), [](auto& p) { return p.in_room; }); }, 30);
    if (!ok) {
        std::fprintf(stderr, "a thread's phones did not all connect and pair\n");
        out.ok = false;
    }
    ready.fetch_add(1);
    while (!go.load()) service(1);

    // Each phone sends on its own beat, spread over the interval.
    const double interval = 1.0 / calls_per_second;
    const int per_phone = int(calls_per_second * seconds_of_load);
    auto begin = start;
    for (;;) {
        double t = std::chrono::duration<double>(Clock::now() - begin).count();
        if (t > seconds_of_load + interval) break;
        for (int i = 0; i < n; ++i) {
            Phone& ph = phones[size_t(i)];
            double due = (double(i) / n) * interval + ph.next_send * interval;
            if (ph.next_send < per_phone && t >= due) {
                ph.sent.push_back(Clock::now());
                send(ph.peer, ph.token, CallOut{0, "GameController", "SetEfeito_RPC", {int32_t(ph.next_send)}});
                ++ph.next_send;
                ++out.sent;
            }
        }
        service(0);
        enet_host_flush(host);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    until([&] { return out.received >= out.sent; }, 10);
    for (auto& ph : phones) send(ph.peer, ph.token, Goodbye{});
    enet_host_flush(host);
    enet_host_destroy(host);
}

void BM_RelayRooms(benchmark::State& state) {
    const int rooms_total = int(state.range(0));
    init_enet();
    RelayLimits limits;
    limits.max_peers = 2 * rooms_total + 16;
    limits.max_rooms = rooms_total + 16;
    limits.hello_timeout_ms = 60000;                                // two thousand phones connect at once here
    limits.per_address.connections_per_address = limits.max_peers;  // every phone is on loopback
    limits.max_pending = 1024;
    RelayServer server(limits, 5);
    std::string error;
    if (!server.start("127.0.0.1", 0, error)) return state.SkipWithError(error.c_str());
    std::atomic<bool> stop{false};
    std::thread relay([&] { server.run(stop); });

    for (auto _ : state) {
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        Clock::time_point start;
        std::vector<Result> results(threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(run_phones, server.port(), rooms_total / threads, std::ref(ready), std::cref(go),
                                 std::ref(start), std::ref(results[size_t(t)]));
        auto wait_end = Clock::now() + std::chrono::seconds(90);
        while (ready.load() < threads && Clock::now() < wait_end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        double cpu0 = thread_cpu_seconds(relay.native_handle());
        start = Clock::now() + std::chrono::milliseconds(50);
        go = true;
        for (auto& w : workers) w.join();
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        double cpu = thread_cpu_seconds(relay.native_handle()) - cpu0;

        Result all;
        for (auto& r : results) {
            all.ok = all.ok && r.ok;
            all.sent += r.sent;
            all.received += r.received;
            all.reordered += r.reordered;
            all.dropped += r.dropped;
            all.ended_by_relay += r.ended_by_relay;
            all.latencies_ms.insert(all.latencies_ms.end(), r.latencies_ms.begin(), r.latencies_ms.end());
        }
        if (!all.ok) state.SkipWithError("the phones did not all connect and pair");
        std::sort(all.latencies_ms.begin(), all.latencies_ms.end());
        auto pct = [&](double q) {
            return all.latencies_ms.empty() ? 0.0 : all.latencies_ms[size_t(q * double(all.latencies_ms.size() - 1))];
        };
        state.counters["rooms"] = rooms_total;
        state.counters["calls_sent"] = double(all.sent);
        state.counters["calls_lost"] = double(all.sent - all.received);
        state.counters["calls_out_of_order"] = double(all.reordered);
        state.counters["phones_dropped"] = double(all.dropped);
        // With a cause from the relay (a limit), rather than by a time-out (the machine was too busy).
        state.counters["phones_ended_by_relay"] = double(all.ended_by_relay);
        state.counters["p50_ms"] = pct(0.5);
        state.counters["p99_ms"] = pct(0.99);
        state.counters["relay_cpu_s_per_s"] = cpu / wall;
        state.counters["calls_per_s"] = double(all.received) / wall;
    }
    stop = true;
    relay.join();
}

}  // namespace

// The default room cap is the figure that counts (it must lose nothing); 100
// shows the relay without the crowd, 1,000 where a busy machine starts to lose.
BENCHMARK(BM_RelayRooms)
    ->Arg(100)
    ->Arg(int64_t(RelayLimits{}.max_rooms))
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
