// The database service's start: a cold start from an existing data.zvt, and a first
// run (conversion of the shipped tables plus the file write), each to `loaded`, on the
// shipped world's own tables (assets/), as a player's first start reads them.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>

#include "data/conversao_tabelas.hpp"
#include "data/database_schema.hpp"
#include "data/db_load.hpp"
#include "data/tabelas_json.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"

namespace {

namespace fs = std::filesystem;

// A throwaway data folder for one benchmark. The random number in its name keeps runs apart, and
// the destructor removes the folder with its contents.
struct Pasta {
    fs::path caminho = fs::temp_directory_path() / ("penalti-bench-" + std::to_string(std::random_device{}()));
    Pasta() { fs::create_directories(caminho); }
    ~Pasta() {
        // With an error code, remove_all reports a file system failure there instead of throwing
        // out of a destructor.
        std::error_code ec;
        fs::remove_all(caminho, ec);
        // Clears the process-wide data path, so it cannot go on naming the folder just deleted.
        engine::paths::set_persistent_data({});
    }
};

// One process start: a new engine on the folder, the service created and stepped once.
class Partida {
public:
    // Does everything that should stay out of the timing: makes the engine on the folder, adds the
    // service and hands it the tables. The tables are shared by pointer, so the JSON is read once
    // per benchmark and not once per start.
    Partida(const fs::path& pasta, std::shared_ptr<const data::Database_SO> tabelas) {
        engine::EngineOptions o;
        o.data_dir = pasta;
        o.has_seed = true;
        o.seed = 1;
        engine_ = std::make_unique<engine::Engine>(o);
        auto& obj = engine_->create("DB_Load");
        obj.set_tag(data::DB_Load::tag);
        servico_ = &obj.add<data::DB_Load>();
        servico_->db_SO = std::move(tabelas);
    }
    data::DB_Load& servico() { return *servico_; }
    // The timed part: one step of a sixtieth of a second, after which the callers expect the
    // service to be loaded.
    void iniciar() { engine_->step(1.f / 60); }

private:
    std::unique_ptr<engine::Engine> engine_;
    // Points at a component owned by engine_, so it is valid only as long as that engine lives.
    data::DB_Load* servico_;
};

void ColdStartFromFile(benchmark::State& state) {
    engine::log::set_quiet(true);
    Pasta pasta;
    auto tabelas = data::carregar_tabelas_base();
    {
        // An untimed first start that leaves the database file in the folder for the timed starts
        // to read. The block ends it before the loop begins.
        Partida primeira(pasta.caminho, tabelas);
        primeira.iniciar();
    }
    for (auto _ : state) {
        // Making and destroying the engine happen with the clock paused, which leaves only iniciar
        // measured.
        state.PauseTiming();
        auto partida = std::make_unique<Partida>(pasta.caminho, tabelas);
        state.ResumeTiming();
        partida->iniciar();
        state.PauseTiming();
        // Guards against timing a start that did not work: the shipped world has 161 clubs, and
        // another count marks the benchmark as failed.
        if (!partida->servico().loaded || partida->servico().clubes.size() != 161) state.SkipWithError("not loaded");
        partida.reset();
        state.ResumeTiming();
    }
    engine::log::set_quiet(false);
}
BENCHMARK(ColdStartFromFile)->Unit(benchmark::kMillisecond);

void FirstRunConvertAndWrite(benchmark::State& state) {
    engine::log::set_quiet(true);
    Pasta pasta;
    auto tabelas = data::carregar_tabelas_base();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied before each start; otherwise the second iteration would find the file written by
        // the first and no longer be a first run.
        fs::remove_all(pasta.caminho);
        fs::create_directories(pasta.caminho);
        auto partida = std::make_unique<Partida>(pasta.caminho, tabelas);
        state.ResumeTiming();
        partida->iniciar();
        state.PauseTiming();
        // 161 clubs of 25 players make 4025.
        if (!partida->servico().loaded || partida->servico().jogadores.size() != 161u * 25u)
            state.SkipWithError("not built");
        partida.reset();
        state.ResumeTiming();
    }
    engine::log::set_quiet(false);
}
BENCHMARK(FirstRunConvertAndWrite)->Unit(benchmark::kMillisecond);

// The conversion alone, as the database editor runs it after each change.
void ConversionOnly(benchmark::State& state) {
    auto tabelas = data::carregar_tabelas_base();
    data::Database db;
    // Copied once, outside the loop; each iteration then converts the same db again.
    data::copiar_tabelas(*tabelas, db);
    for (auto _ : state) {
        data::Conversao_Tabelas(db).GetLists();
        benchmark::DoNotOptimize(db.clubes.data());
    }
}
BENCHMARK(ConversionOnly)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void DecodeOnly(benchmark::State& state) {
    auto tabelas = data::carregar_tabelas_base();
    data::Database db;
    data::copiar_tabelas(*tabelas, db);
    data::Conversao_Tabelas(db).GetLists();
    // Encoded once beforehand, so the loop times reading alone. The size goes out as a counter to
    // set the time against.
    std::string bytes = engine::nrbf::write(db);
    state.counters["bytes"] = double(bytes.size());
    for (auto _ : state) {
        auto r = engine::nrbf::read_shared<data::Database>(bytes);
        benchmark::DoNotOptimize(r.ok());
    }
}
BENCHMARK(DecodeOnly)->Unit(benchmark::kMillisecond);
void EncodeOnly(benchmark::State& state) {
    auto tabelas = data::carregar_tabelas_base();
    data::Database db;
    data::copiar_tabelas(*tabelas, db);
    data::Conversao_Tabelas(db).GetLists();
    // The encoded string is a temporary, so freeing it is part of each measured iteration.
    for (auto _ : state) benchmark::DoNotOptimize(engine::nrbf::write(db).size());
}
BENCHMARK(EncodeOnly)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// Reading the shipped tables asset, as the boot scene does at every start.
void ReadShippedTables(benchmark::State& state) {
    // Without the asset the benchmark reports an error and returns before its loop, having timed
    // nothing.
    if (!std::filesystem::exists(data::caminho_tabelas_base())) {
        state.SkipWithError("no shipped tables in this tree");
        return;
    }
    engine::log::set_quiet(true);
    // The tables are read anew and dropped again in each iteration, so the time covers freeing
    // them too.
    for (auto _ : state) benchmark::DoNotOptimize(data::carregar_tabelas_base()->t_jogador.size());
    engine::log::set_quiet(false);
}
BENCHMARK(ReadShippedTables)->Unit(benchmark::kMillisecond);
}  // namespace
