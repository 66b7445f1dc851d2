// Saving and restoring a full season late in the year (twelve leagues, ten cups, two
// continental competitions, supercups and recopa, about 50,000 kick records) through
// the save service, file included. Target: under 50 ms each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/save_load.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "tests/support/save_temporada_exemplo.hpp"

namespace {

namespace fs = std::filesystem;

// A run of the game with its save service loaded, in a folder of its own.
struct Servico {
    fs::path dir = fs::temp_directory_path() / ("penalti-save-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine;
    Servico() {
        engine::log::set_quiet(true);
        fs::create_directories(dir);
        engine::EngineOptions o;
        o.data_dir = dir;
        o.has_seed = true;
        o.seed = 1;
        engine = std::make_unique<engine::Engine>(o);
        engine->scenes().add("Boot", [](engine::Scene& s) { data::MemoryCard_Load::Criar(s); });
        engine->scenes().load_now("Boot");
        while (!(data::MemoryCard_Load::instance() && data::MemoryCard_Load::instance()->loaded))
            engine->step(1.f / 60);
    }
    ~Servico() {
        engine.reset();
        fs::remove_all(dir);
    }
    data::MemoryCard_Load& card() { return *data::MemoryCard_Load::instance(); }
};

std::size_t kicks() {
    std::size_t n = 0;
    for (auto& c : data::Temporada_Completa::campeonatos) n += c->cobrancas.size();
    for (auto& c : data::Temporada_Completa::copas) n += c->cobrancas.size();
    for (auto& c : data::Temporada_Completa::faseGrupos) n += c->cobrancas.size();
    return n;
}

void SaveSeason(benchmark::State& state) {
    Servico s;
    engine::Random rnd(3);
    save_exemplo::montar_temporada(rnd, 0.95f);
    for (auto _ : state)
        if (!s.card().SetTemporada().aguardar()) state.SkipWithError("save failed");
    state.counters["kicks"] = double(kicks());
    state.counters["bytes"] = double(fs::file_size(s.dir / "data/MemoryCard/saveData.zvt"));
}
BENCHMARK(SaveSeason)->Unit(benchmark::kMillisecond);

void RestoreSeason(benchmark::State& state) {
    Servico s;
    engine::Random rnd(3);
    save_exemplo::montar_temporada(rnd, 0.95f);
    s.card().SetTemporada().aguardar();
    for (auto _ : state) {
        data::Temporada_Completa::ClearAll();
        s.card().GetTemporada();
    }
    if (data::Temporada_Completa::campeonatos.size() != 12) state.SkipWithError("restore lost the leagues");
    state.counters["kicks"] = double(kicks());
}
BENCHMARK(RestoreSeason)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The parts of a save and a restore, to see where the time goes.
void SeasonParts(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("penalti-save-parts-" + std::to_string(::getpid()));
    engine::paths::set_persistent_data(dir);
    engine::Random rnd(3);
    save_exemplo::montar_temporada(rnd, 0.95f);
    auto twin = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
    data::Memory_Card card;
    card.temporada = twin;
    const std::string bytes = engine::nrbf::write(card);
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(data::Instantaneo_Save::Tirar<data::Temporada_Full>());
                break;
            case 1:
                benchmark::DoNotOptimize(engine::nrbf::write(card));
                break;
            case 2:
                benchmark::DoNotOptimize(engine::nrbf::read_shared<data::Memory_Card>(bytes));
                break;
            case 3:
                data::save_load::write("MemoryCard", "saveBench", bytes, nullptr);
                break;
            case 4:  // the first half of case 2: the stream into the generic graph
                benchmark::DoNotOptimize(engine::nrbf::parse(bytes));
                break;
        }
    }
    engine::paths::set_persistent_data({});
    fs::remove_all(dir);
}
BENCHMARK(SeasonParts)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A restore that has to read the file: the first one after a failed write, and what a
// new run pays at start (the card is read then) plus the restore itself.
void RestoreSeasonFromFile(benchmark::State& state) {
    Servico s;
    engine::Random rnd(3);
    save_exemplo::montar_temporada(rnd, 0.95f);
    s.card().SetTemporada().aguardar();
    for (auto _ : state) {
        data::Temporada_Completa::ClearAll();
        s.card().LoadData();
        s.card().GetTemporada();
    }
    if (data::Temporada_Completa::campeonatos.size() != 12) state.SkipWithError("restore lost the leagues");
}
BENCHMARK(RestoreSeasonFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
