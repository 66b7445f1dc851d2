// Saving and restoring the shipped world's season late in the year (simulated date by
// date up to date 60, as a player's season is), through the save service, file included.
// Targets: the frame that asks for the save spends at most 4 ms on the main thread (the
// snapshot; the worker encodes, writes and syncs), side by side with a snapshot that
// copies everything and with the whole save on one thread as the frame used to pay it;
// a restore under 50 ms.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "bench/mundo_enviado.hpp"
#include "data/competicao/competicao_schema.hpp"
#include "data/competicao/instantaneo_save.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/save_load.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "season/simulacao/dia_temporada.hpp"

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

// The season late in the year, the same for every benchmark here.
void temporada_tardia() {
    bench::temporada_ate(60);
    engine::clock::reset();
}

// The season as the frame that asks for a late-season save finds it: date 59 just
// simulated, after the save of the date before (`apos` 0) or after the season was
// restored from the card (1, Continue then a date). The same every time.
void ate_a_vespera(Servico& s, int apos) {
    temporada_tardia();
    if (!s.card().SetTemporada().aguardar()) throw std::runtime_error("save failed");
    if (apos == 1) {
        data::Temporada_Completa::ClearAll();
        s.card().GetTemporada();
    }
    engine::Random rng(7);
    season::Simular_Data(rng);
}

// What the frame that asks for the save spends on the main thread: the snapshot and the
// hand-over to the worker. The write itself is waited for outside the timing.
void SaveFrameMainThread(benchmark::State& state) {
    Servico s;
    for (auto _ : state) {
        state.PauseTiming();
        ate_a_vespera(s, int(state.range(0)));
        state.ResumeTiming();
        data::Salvamento pedido = s.card().SetTemporada();
        state.PauseTiming();
        if (!pedido.aguardar()) state.SkipWithError("save failed");
        state.ResumeTiming();
    }
    state.counters["kicks"] = double(kicks());
    state.counters["bytes"] = double(fs::file_size(s.dir / "data/MemoryCard/saveData.zvt"));
}
BENCHMARK(SaveFrameMainThread)->ArgName("after_restore")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame when the snapshot copies the whole season, as it did before snapshots
// took over what had not changed: the card handed to the worker and a full copy.
void SaveFrameMainThreadFullCopy(benchmark::State& state) {
    Servico s;
    for (auto _ : state) {
        state.PauseTiming();
        ate_a_vespera(s, 0);
        state.ResumeTiming();
        auto card = std::make_shared<data::Memory_Card>(*s.card().memoryCard);
        card->temporada = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
        state.PauseTiming();
        card.reset();  // freed on the worker in the game
        state.ResumeTiming();
    }
}
BENCHMARK(SaveFrameMainThreadFullCopy)->Unit(benchmark::kMillisecond);

// The same save as the frame paid it before the worker: snapshot, encoding, the atomic
// write with its check and last good copy, and the syncs, all on the main thread.
void SaveFrameAllOnMainThread(benchmark::State& state) {
    Servico s;
    temporada_tardia();
    const std::string caminho = data::save_load::file_path("MemoryCard", "saveData");
    for (auto _ : state) {
        auto card = std::make_shared<data::Memory_Card>(*s.card().memoryCard);
        card->temporada = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
        if (!data::SaveLoad<data::Memory_Card>::SavePath(*card, caminho)) state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveFrameAllOnMainThread)->Unit(benchmark::kMillisecond);

// A save from asking to the file on disk, the worker's part included.
void SaveSeasonWhole(benchmark::State& state) {
    Servico s;
    temporada_tardia();
    for (auto _ : state)
        if (!s.card().SetTemporada().aguardar()) state.SkipWithError("save failed");
}
BENCHMARK(SaveSeasonWhole)->Unit(benchmark::kMillisecond);

void RestoreSeason(benchmark::State& state) {
    Servico s;
    temporada_tardia();
    const size_t ligas = data::Temporada_Completa::campeonatos.size();
    s.card().SetTemporada().aguardar();
    for (auto _ : state) {
        data::Temporada_Completa::ClearAll();
        s.card().GetTemporada();
    }
    if (data::Temporada_Completa::campeonatos.size() != ligas) state.SkipWithError("restore lost the leagues");
    state.counters["kicks"] = double(kicks());
}
BENCHMARK(RestoreSeason)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The parts of a save and a restore, to see where the time goes.
void SeasonParts(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("penalti-save-parts-" + std::to_string(::getpid()));
    engine::paths::set_persistent_data(dir);
    temporada_tardia();
    auto twin = data::Instantaneo_Save::Tirar<data::Temporada_Full>();
    data::Memory_Card card;
    card.temporada = twin;
    const std::string bytes = engine::nrbf::write(card);
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0: benchmark::DoNotOptimize(data::Instantaneo_Save::Tirar<data::Temporada_Full>()); break;
            case 1: benchmark::DoNotOptimize(engine::nrbf::write(card)); break;
            case 2: benchmark::DoNotOptimize(engine::nrbf::read_shared<data::Memory_Card>(bytes)); break;
            case 3: data::save_load::write("MemoryCard", "saveBench", bytes, nullptr); break;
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
    temporada_tardia();
    const size_t ligas = data::Temporada_Completa::campeonatos.size();
    s.card().SetTemporada().aguardar();
    for (auto _ : state) {
        data::Temporada_Completa::ClearAll();
        s.card().LoadData();
        s.card().GetTemporada();
    }
    if (data::Temporada_Completa::campeonatos.size() != ligas) state.SkipWithError("restore lost the leagues");
}
BENCHMARK(RestoreSeasonFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
