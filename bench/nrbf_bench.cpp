// Writing and reading a graph the size of the full football database (about
// 5,000 table rows plus the shared model objects, around 1 MB). Target: under
// 20 ms each.
#include <benchmark/benchmark.h>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "support/nrbf_sample_model.hpp"

namespace {

const nrbf_sample::Database& database() {
    // 200 clubs of 22 players: 4,400 player rows, 200 club and line-up rows,
    // and the model objects built from them.
    static const nrbf_sample::Database db = nrbf_sample::make_database(200, 22);
    return db;
}

void WriteDatabase(benchmark::State& state) {
    const auto& db = database();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = engine::nrbf::write(db);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(size);
    state.SetBytesProcessed(std::int64_t(state.iterations() * size));
}
BENCHMARK(WriteDatabase)->Unit(benchmark::kMillisecond);

void ReadDatabase(benchmark::State& state) {
    std::string bytes = engine::nrbf::write(database());
    for (auto _ : state) {
        auto db = engine::nrbf::read<nrbf_sample::Database>(bytes);
        if (!db) state.SkipWithError(db.error().c_str());
        benchmark::DoNotOptimize(db);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(ReadDatabase)->Unit(benchmark::kMillisecond);

void ParseDatabaseGraph(benchmark::State& state) {
    std::string bytes = engine::nrbf::write(database());
    for (auto _ : state) {
        auto g = engine::nrbf::parse(bytes);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(ParseDatabaseGraph)->Unit(benchmark::kMillisecond);

}  // namespace
