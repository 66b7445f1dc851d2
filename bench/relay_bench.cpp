// The relay under load on loopback: rooms of two simulated phones, each phone
// sending 20 calls a second to the other for 10 seconds. Reports per run the rooms,
// the calls, calls lost or out of order (both must be 0), the median and 99th
// percentile from a call's send to its arrival at the other phone, the relay's CPU
// time and datagrams per forwarded call, the calls forwarded a second, and the ratio
// of the CPU per call to the one-thread relay's measured first in the same run.
//
// The relay workers run on the first cores, the phones on threads pinned to the
// cores after them, so neither steals the other's. The phones start at the front
// worker and follow its redirects to the worker that holds (or will hold) their room,
// as a game's client does.
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <enet/enet.h>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

#include "engine/net/connection.hpp"
#include "engine/net/relay_workers.hpp"

using namespace engine::net;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double calls_per_second = 20;
constexpr double seconds_of_load = 10;
constexpr int group = 50;  // rooms that connect and pair at once, as players arrive

int cores() { return std::max(2, int(std::thread::hardware_concurrency())); }

void pin_to(int cpu) {
    pthread_setname_np(pthread_self(), "phones");
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu % cores(), &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// After the welcome a frame travels behind the connection's token.
void send(ENetPeer* p, Token token, const Message& m) {
    if (!p) return;  // a phone that found no place on its host (the run is reported failed)
    auto b = token ? seal(token, encode(m)) : encode(m);
    enet_peer_send(p, 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
}

struct Phone {
    ENetPeer* peer = nullptr;
    Token token = 0;
    bool welcomed = false, in_room = false, asked = false;
    Then then = Then::Nothing;  // what to ask for at the next welcome (after a redirect)
    std::string code;
    int32_t next_send = 0;  // sequence number of the next call
    int32_t expect = 0;     // next sequence number due from the other phone
    std::vector<Clock::time_point> sent;
};

struct Result {
    std::vector<double> latencies_ms;
    long sent = 0, received = 0, reordered = 0, dropped = 0, ended_by_relay = 0;
    double cpu_s = 0;  // the phones' thread, from the first call to the last
    bool ok = true;
};

// One thread's phones: connect and pair a group at a time, exchange calls, drain.
void run_phones(int cpu, uint16_t front, int rooms, std::atomic<int>& ready, const std::atomic<bool>& go,
                Clock::time_point& start, Result& out) {
    pin_to(cpu);
    int n = rooms * 2;
    ENetHost* host = enet_host_create(nullptr, size_t(std::min(n + 64, 4095)), 1, 0, 0);
    if (!host) return void(out.ok = false);
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = front;
    std::vector<Phone> phones(static_cast<size_t>(n));
    auto dial = [&](int i, uint16_t port) {
        ENetAddress to = addr;
        to.port = port;
        Phone& ph = phones[size_t(i)];
        ph.peer = enet_host_connect(host, &to, 1, 0);
        if (!ph.peer) return void(out.ok = false);
        ph.peer->data = reinterpret_cast<void*>(intptr_t(i));
        ph.welcomed = false;
        ph.token = 0;
    };
    auto one = [&](ENetEvent& ev) {
        int i = int(intptr_t(ev.peer->data));
        Phone& ph = phones[size_t(i)];
        if (ev.peer != ph.peer) {  // the connection left behind by a redirect
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
            return;
        }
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
                if (ph.then == Then::CreatePrivate) send(ph.peer, ph.token, CreateRoom{false});
                else if (ph.then == Then::JoinCode) send(ph.peer, ph.token, JoinRoom{ph.code});
            } else if (auto* d = std::get_if<Redirect>(&*m)) {
                ph.then = d->then;
                if (d->then == Then::JoinCode) ph.code = d->code;
                ENetPeer* old = ph.peer;
                enet_peer_disconnect_now(old, uint32_t(Cause::ClientLeft));
                dial(i, d->port);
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
    // As the relay does: one ENet pass sends what is queued, reads the socket and
    // acknowledges; another only when that one stopped early (each pass walks every phone).
    auto service = [&](int wait_ms) {
        if (wait_ms > 0) {
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
            enet_socket_wait(host->socket, &condition, enet_uint32(wait_ms));
        }
        ENetEvent ev;
        for (int pass = 0; pass < 64; ++pass) {
            uint32_t before = host->totalReceivedPackets;
            if (enet_host_service(host, &ev, 0) <= 0) break;
            bool early = ev.type != ENET_EVENT_TYPE_RECEIVE;
            do one(ev);
            while (enet_host_check_events(host, &ev) > 0);
            uint32_t read = host->totalReceivedPackets - before;
            if (!early && read > 0 && read < 256) break;
        }
    };
    auto until = [&](auto cond, double seconds) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && !cond()) service(1);
        return cond();
    };
    bool ok = true;
    for (int first = 0; ok && first < rooms; first += group) {
        int last = std::min(rooms, first + group);
        for (int r = first; r < last; ++r) {
            for (int k : {2 * r, 2 * r + 1}) {
                phones[size_t(k)].sent.reserve(size_t(calls_per_second * seconds_of_load) + 8);
                dial(k, front);
            }
        }
        ok = until(
            [&] {
                for (int r = first; r < last; ++r) {
                    Phone &h = phones[size_t(2 * r)], &g = phones[size_t(2 * r + 1)];
                    if (h.welcomed && !h.asked) h.asked = true, send(h.peer, h.token, CreateRoom{false});
                    if (h.in_room && g.welcomed && !g.asked) g.asked = true, send(g.peer, g.token, JoinRoom{h.code});
                    if (!h.in_room || !g.in_room) return false;
                }
                return true;
            },
            30);
    }
    if (!ok) {
        std::fprintf(stderr, "a thread's phones did not all connect and pair\n");
        out.ok = false;
    }
    ready.fetch_add(1);
    auto thread_cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    while (!go.load()) service(1);
    double cpu0 = thread_cpu();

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
        service(0);  // its first walk sends the calls just queued
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    until([&] { return out.received >= out.sent; }, 10);
    out.cpu_s = thread_cpu() - cpu0;
    for (auto& ph : phones)
        if (ph.peer) enet_peer_disconnect(ph.peer, uint32_t(Cause::ClientLeft));
    enet_host_flush(host);
    enet_host_destroy(host);
}

// The one-thread relay's CPU per forwarded call at 1,000 rooms, measured in this run.
double one_thread_us_per_call = 0;

// Arguments: rooms, relay workers (0: as many as leave the phones half the cores), and
// 1 for the one-thread relay as it ran before the workers (no gathering of datagrams).
void BM_RelayRooms(benchmark::State& state) {
    const int rooms_total = int(state.range(0));
    int workers = int(state.range(1));
    const bool one_thread = state.range(2) == 1;
    if (workers == 0) workers = std::max(1, cores() / 2);
    const int phone_threads = std::max(1, std::min(cores() - workers, 8));
    init_enet();
    RelayWorkersOptions o;
    o.port = 0;
    o.workers = size_t(workers);
    o.seed = 5;
    if (one_thread) o.gather_us = 0;
    // Two thousand phones may wait for their hello here; rooms land on every worker.
    o.limits.max_peers = size_t(std::min(2 * rooms_total / workers + 2 * group * phone_threads + 64, 4000));
    o.limits.max_rooms = size_t(rooms_total / workers + group * phone_threads + 16);
    o.limits.hello_timeout_ms = 60000;
    // Every phone is on loopback: one address, joining by code many thousand times.
    o.limits.per_address.connections_per_address = size_t(2 * rooms_total + 1024);
    o.limits.per_address.failed_join_burst = 1e9;
    o.limits.max_pending = 1024;
    for (int i = 0; i < workers; ++i) o.cpus.push_back(i);
    RelayWorkers relay;
    std::string error;
    if (!relay.start(o, error)) return state.SkipWithError(error.c_str());
    std::atomic<bool> stop{false};
    std::thread runner([&] { relay.run(stop); });

    for (auto _ : state) {
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        Clock::time_point start;
        std::vector<Result> results(static_cast<size_t>(phone_threads));
        std::vector<std::thread> threads;
        for (int t = 0; t < phone_threads; ++t) {
            int share = rooms_total / phone_threads + (t < rooms_total % phone_threads ? 1 : 0);
            threads.emplace_back(run_phones, workers + t, relay.port(), share, std::ref(ready), std::cref(go),
                                 std::ref(start), std::ref(results[size_t(t)]));
        }
        auto wait_end = Clock::now() + std::chrono::seconds(180);
        while (ready.load() < phone_threads && Clock::now() < wait_end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        double cpu0 = relay.cpu_seconds();
        uint64_t datagrams0 = relay.datagrams();
        start = Clock::now() + std::chrono::milliseconds(50);
        go = true;
        for (auto& t : threads) t.join();
        double cpu = relay.cpu_seconds() - cpu0;
        double datagrams = double(relay.datagrams() - datagrams0);

        Result all;
        for (auto& r : results) {
            all.ok = all.ok && r.ok;
            all.sent += r.sent;
            all.received += r.received;
            all.reordered += r.reordered;
            all.dropped += r.dropped;
            all.ended_by_relay += r.ended_by_relay;
            all.cpu_s += r.cpu_s;
            all.latencies_ms.insert(all.latencies_ms.end(), r.latencies_ms.begin(), r.latencies_ms.end());
        }
        if (!all.ok) state.SkipWithError("the phones did not all connect and pair");
        std::sort(all.latencies_ms.begin(), all.latencies_ms.end());
        auto pct = [&](double q) {
            return all.latencies_ms.empty() ? 0.0 : all.latencies_ms[size_t(q * double(all.latencies_ms.size() - 1))];
        };
        double us_per_call = all.received ? cpu / double(all.received) * 1e6 : 0;
        if (one_thread) one_thread_us_per_call = us_per_call;
        state.counters["rooms"] = rooms_total;
        state.counters["workers"] = workers;
        state.counters["calls_sent"] = double(all.sent);
        state.counters["calls_lost"] = double(all.sent - all.received);
        state.counters["calls_out_of_order"] = double(all.reordered);
        state.counters["phones_dropped"] = double(all.dropped);
        // With a cause from the relay (a limit), rather than by a time-out (the machine was too busy).
        state.counters["phones_ended_by_relay"] = double(all.ended_by_relay);
        state.counters["p50_ms"] = pct(0.5);
        state.counters["p99_ms"] = pct(0.99);
        state.counters["relay_cpu_us_per_call"] = us_per_call;
        state.counters["relay_datagrams_per_call"] = all.received ? datagrams / double(all.received) : 0;
        // The phones' side of the same calls: on one machine both sides share its cores.
        state.counters["phones_cpu_us_per_call"] = all.received ? all.cpu_s / double(all.received) * 1e6 : 0;
        state.counters["cpu_ratio_to_one_thread"] =
            one_thread_us_per_call > 0 ? us_per_call / one_thread_us_per_call : 0;
        state.counters["calls_per_s"] = double(all.received) / seconds_of_load;
    }
    stop = true;
    runner.join();
}

}  // namespace

// The one-thread relay first, at the load it still serves, then the workers at 1,000,
// 5,000 and 10,000 rooms (20,000 phones: more than one ENet socket can hold), then
// 700 rooms a worker for 1, 2, 4 and 7 workers: how the calls served grow with them.
BENCHMARK(BM_RelayRooms)
    ->ArgNames({"rooms", "workers", "one_thread"})
    ->Args({1000, 1, 1})
    ->Args({1000, 0, 0})
    ->Args({5000, 0, 0})
    ->Args({10000, 0, 0})
    ->Args({700, 1, 0})
    ->Args({1400, 2, 0})
    ->Args({2800, 4, 0})
    ->Args({4900, 7, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
