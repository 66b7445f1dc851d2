// Writing and reading the shipped world's database graph (its tables and the model
// objects converted from them, shared as the game shares them), as data.zvt holds it.
// Target: under 20 ms each.
#include <benchmark/benchmark.h>

#include "bench/mundo_enviado.hpp"
#include "data/database_schema.hpp"
#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"

namespace {

const data::Database& database() { return bench::banco().db; }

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
        auto db = engine::nrbf::read<data::Database>(bytes);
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
