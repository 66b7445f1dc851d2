/*
 * Drives the season simulation date by date and checks after each date that the shared state
 * changed only in permitted ways. The season lives in the static lists of Temporada_Completa,
 * which the builders, the simulation and the checks here all use, so the order of calls matters.
 * rodar loads the services, builds and saves a season, then for each date takes a snapshot of the
 * games, simulates, compares and saves. Conferencia prints and counts broken rules without
 * stopping, and rodar throws at the end of a season if the count is not zero.
 */
#include "tools/temporada/play_season.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "builders/fim_temporada.hpp"
#include "builders/listas_carga.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/virada_temporada.hpp"
#include "data/competicao/calendario.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/temporada.hpp"
#include "data/db_load.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "season/simulacao/dia_temporada.hpp"
#include "shell/cenas/servicos_cena.hpp"
#include "tools/authoring/argumentos.hpp"
#include "tools/authoring/executar.hpp"

namespace tools {

namespace {

namespace fs = std::filesystem;
using namespace data;
using T = Temporada_Completa;
using authoring::Erro_Uso;

constexpr const char* uso = "--data-dir DIR --seed N --club ID [--seasons K]";

// Every game of the season with where it stands, so a date's changes can be told apart.
struct Jogo_Lido {
    // A vencedor of 0 means the game is undecided. The check at the end of a season reports any
    // game still at 0, so a drawn league game must hold a non-zero value too. A club id of 0 is an
    // empty place.
    int vencedor, placar_mandt, placar_visit, mandt, vist;
};
using Chave = std::pair<std::string, int>;

// Calls f with a label and the game. The game types differ between competitions, so f must be
// generic, as the lambdas here are with const auto&. The label tells apart equal game ids in
// different competitions. Conferencia depends on its exact text: conferir_gols builds the same
// labels to find games in the snapshot, and data tests for the "supercup" prefix.
template <class F>
void cada_jogo(F&& f) {
    for (const auto& c : T::campeonatos)
        for (const auto& j : c->jogos) f("league " + std::to_string(c->campeonato->campeonato_id), *j);
    for (const auto& c : T::copas)
        for (const auto& j : c->jogos) f("cup " + std::to_string(c->copa->copa_id), *j);
    for (const auto& fg : T::faseGrupos) {
        const std::string n = "continental " + std::to_string(fg->faseGrupos->faseGrupos_id);
        for (const auto& j : fg->jogos) f(n, *j);
        for (const auto& g : fg->grupos)
            for (const auto& j : g->jogos) f(n + " group " + std::to_string(g->grupo->grupo_id), *j);
    }
    for (const auto& s : T::supercopas) f("supercup " + std::to_string(s->supercopa->supercopa_id), *s->jogo);
    if (T::recopa && T::recopa->jogo) f("recopa", *T::recopa->jogo);
}

std::map<Chave, Jogo_Lido> ler_jogos() {
    std::map<Chave, Jogo_Lido> m;
    cada_jogo([&](const std::string& onde, const auto& j) {
        // Copies the values out, because the simulation changes the live games and the earlier
        // state would otherwise be lost.
        m[{onde, j.jogo_id}] = {j.vencedor, j.placar_mandt, j.placar_visit, j.mandt_id, j.vist_id};
    });
    return m;
}

// Goals of each side of one game, counted from the kick records of its list.
template <class Cob>
std::pair<int, int> gols(const Lista<Cob>& cobrancas, int jogo_id, const Clube_Copa* casa) {
    // The first number is the home side's goals, the second the visitor's. With three goal
    // records, two of them by players of the home squad, the result is {2, 1}.
    std::pair<int, int> g{0, 0};
    for (const auto& k : cobrancas) {
        if (k->jogo_id != jogo_id || k->resultado != 1) continue;
        bool da_casa = false;
        // A scorer not found in the home squad counts for the visitor, so with a null casa all the
        // goals go to the second number.
        if (casa)
            for (const auto& p : casa->elenco) da_casa = da_casa || p->jogador_id == k->atacante_id;
        ++(da_casa ? g.first : g.second);
    }
    return g;
}

class Conferencia {
public:
    int falhas = 0;
    // Does not throw, so the remaining checks still run and one run can show several broken rules.
    void falha(int data, const std::string& texto) {
        ++falhas;
        std::fprintf(stderr, "play-season: date %d: %s\n", data, texto.c_str());
    }

    // What a date may do: decide its open games (their goal records adding up to their
    // scores, a knockout never level), fill empty places, and nothing else.
    void data(int data, const std::map<Chave, Jogo_Lido>& antes, const std::map<Chave, Jogo_Lido>& depois) {
        for (const auto& [chave, a] : antes) {
            // Every game of the earlier snapshot must still exist: at() throws if its key is gone.
            const auto& d = depois.at(chave);
            const std::string nome = chave.first + " game " + std::to_string(chave.second);
            // Both places must be filled as well. An undecided game that still lacked a club when
            // the date began may not gain a result on that date.
            const bool era_aberto = a.vencedor == 0 && a.mandt != 0 && a.vist != 0;
            if (!era_aberto &&
                (a.vencedor != d.vencedor || a.placar_mandt != d.placar_mandt || a.placar_visit != d.placar_visit))
                falha(data, nome + " was not open and its result changed");
            const bool supercopa = chave.first.rfind("supercup", 0) == 0;
            // Going from 0 to club 15 is filling a place and passes; going from 15 to 18 is
            // reported. Supercups are exempt, so their clubs may be replaced.
            if (!supercopa && ((a.mandt != 0 && a.mandt != d.mandt) || (a.vist != 0 && a.vist != d.vist)))
                falha(data, nome + " lost a club it held");
        }
        conferir_gols(data, antes);
    }

    void conferir_gols(int data, const std::map<Chave, Jogo_Lido>& antes) {
        // True only for a game this date decided: undecided in the snapshot, decided in the live
        // lists. A label missing from the snapshot gives false, and the game's goals are then not
        // compared.
        auto novo = [&](const std::string& onde, const auto& j) {
            auto it = antes.find({onde, j.jogo_id});
            return it != antes.end() && it->second.vencedor == 0 && j.vencedor != 0;
        };
        auto conferir = [&](const std::string& onde, const auto& j, std::pair<int, int> g, bool mata_mata) {
            if (g != std::pair(j.placar_mandt, j.placar_visit))
                falha(data,
                      onde + " game " + std::to_string(j.jogo_id) + ": its goal records do not add up to its score");
            if (mata_mata && j.placar_mandt == j.placar_visit)
                falha(data, onde + " game " + std::to_string(j.jogo_id) + ": a knockout ended level");
        };
        auto clube = [](const Lista<Clube_Copa>& l, int id) {
            return Consultas_Competicao::detalhe::primeiro_clube(l, id);
        };
        for (const auto& c : T::campeonatos) {
            const std::string onde = "league " + std::to_string(c->campeonato->campeonato_id);
            for (const auto& j : c->jogos)
                if (novo(onde, *j))
                    conferir(onde, *j, gols(c->cobrancas, j->jogo_id, clube(c->clubes, j->mandt_id)), false);
        }
        for (const auto& c : T::copas) {
            const std::string onde = "cup " + std::to_string(c->copa->copa_id);
            for (const auto& j : c->jogos)
                if (novo(onde, *j))
                    conferir(onde, *j, gols(c->cobrancas, j->jogo_id, clube(c->clubes, j->mandt_id)), true);
        }
        for (const auto& fg : T::faseGrupos) {
            const std::string onde = "continental " + std::to_string(fg->faseGrupos->faseGrupos_id);
            // Only games with fase_id above 1 count as knockouts here; a game of phase 1 may end
            // level.
            for (const auto& j : fg->jogos)
                if (novo(onde, *j))
                    conferir(onde, *j, gols(fg->cobrancas, j->jogo_id, clube(fg->clubes, j->mandt_id)), j->fase_id > 1);
        }
        auto unico = [&](const std::string& onde, const Supercopa_Completa_Temporada& s) {
            if (novo(onde, *s.jogo))
                conferir(onde, *s.jogo, gols(s.cobrancas, s.jogo->jogo_id, clube(s.clubes, s.jogo->mandt_id)), true);
        };
        for (const auto& s : T::supercopas) unico("supercup " + std::to_string(s->supercopa->supercopa_id), *s);
        if (T::recopa && T::recopa->jogo) unico("recopa", *T::recopa);
    }

    // Before their dates the one-game cups hold both their clubs.
    void vesperas(int data) {
        if (data == 62)
            for (const auto& s : T::supercopas) {
                const auto& j = *s->jogo;
                if (j.mandt_id == 0 || j.vist_id == 0 || j.mandt_id == j.vist_id)
                    falha(data, s->supercopa->nome + " does not hold two clubs for its date");
                std::set<int> ids;
                // insert reports false for an id already in the set, so a club listed three times
                // gives two messages.
                for (const auto& c : s->clubes)
                    if (!ids.insert(c->clube_ID).second) falha(data, s->supercopa->nome + " lists a club twice");
            }
        if (data == 63) {
            auto a = T::FaseGrupo(1), b = T::FaseGrupo(2);
            // The null tests come first because the later terms use both pointers. The last term
            // rejects 0, which would otherwise match a champion id of 0.
            if (!a || !b || T::recopa->jogo->mandt_id != a->Campeao_ID() ||
                T::recopa->jogo->vist_id != b->Campeao_ID() || T::recopa->jogo->mandt_id == 0)
                falha(data, "the recopa does not hold the two continental champions");
        }
    }
};

// Compares pointers to members, which a switch cannot take, hence the chain of ifs.
const char* nome_tipo(Campo_Calendario c) {
    if (c == &Calendario_Temporada::campeonato_id) return "league";
    if (c == &Calendario_Temporada::copa_id) return "cup";
    if (c == &Calendario_Temporada::fg_id) return "continental";
    if (c == &Calendario_Temporada::supercopa_id) return "supercup";
    if (c == &Calendario_Temporada::recopa_id) return "recopa";
    return "no games";
}

void rodar(const authoring::Argumentos& a) {
    const fs::path dir = a.obrigatorio("--data-dir");
    const auto semente = a.inteiro("--seed", 0, 2147483647);
    const auto clube = a.inteiro("--club", 1, 2147483647);
    const int temporadas = a.inteiro("--seasons", 1, 1000).value_or(1);
    // Tests whether the option was given, not its value, so --seed 0 is accepted.
    if (!semente) throw Erro_Uso("--seed N is required");
    if (!clube) throw Erro_Uso("--club ID is required");
    std::error_code ec;
    // The error code keeps this from throwing; the test that follows decides, so a folder that
    // already exists is fine.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) throw Erro_Uso("--data-dir " + dir.string() + " is not a folder");

    engine::log::set_quiet(true);
    engine::EngineOptions o;
    o.data_dir = dir;
    o.has_seed = true;
    o.seed = uint64_t(*semente);
    engine::Engine motor(o);
    motor.scenes().add("Play_Season", [](engine::Scene& cena) { shell::garantir_servicos(cena); });
    motor.scenes().load_now("Play_Season");
    // Steps the engine until both services report loaded, for at most 600 steps of 1/60 s, ten
    // seconds of game time. The loop can also end by running out of steps, so the state is tested
    // again below.
    for (int i = 0; i < 600 &&
         !(DB_Load::instance() && DB_Load::instance()->loaded && MemoryCard_Load::instance() &&
           MemoryCard_Load::instance()->loaded);
         ++i)
        motor.step(1.f / 60);
    auto* db = DB_Load::instance();
    auto* card = MemoryCard_Load::instance();
    if (!db || !db->loaded || !card || !card->loaded) throw std::runtime_error("the game's services did not load");

    if (!builders::NovaTemporada(builders::Selects(*db), db->paises, *clube, engine::random()))
        throw std::runtime_error("club " + std::to_string(*clube) + " plays in no listed league");
    motor.settings().set_int("AutoSaveTemporada", 1);
    if (!card->SetTemporada().aguardar()) throw std::runtime_error("the save could not be written");

    Conferencia conf;
    for (int k = 1; k <= temporadas; ++k) {
        // Runs from the second season on, while the finished season is still in memory: its titles
        // must be counted before the roll-over replaces it.
        if (k > 1) {
            // The next year from the finished one, as the end of a season makes it.
            const int ano = T::temporada->ano_atual;
            const int titulos = builders::Contar_Titulos();
            // A repeated count must find nothing new: if the first call returned 2, this one must
            // return 0. Date 0 in a message marks a fault that belongs to no date.
            if (builders::Contar_Titulos() != 0) conf.falha(0, "the season's titles were counted twice");
            std::printf("season %d: %d title%s for club %d\n", k - 1, titulos, titulos == 1 ? "" : "s", *clube);
            if (!builders::Virada_Temporada(engine::random()))
                throw std::runtime_error("season " + std::to_string(k - 1) +
                                         " could not roll over: " + builders::Pendencia_Temporada());
            if (T::temporada->ano_atual != ano + 1 || T::temporada->data_atual != 1)
                conf.falha(0, "the roll-over did not start year " + std::to_string(ano + 1) + " on date 1");
            if (!card->SetTemporada().aguardar()) conf.falha(0, "the save could not be written after the roll-over");
            std::printf("season %d starts: year %d\n", k, T::temporada->ano_atual);
        }
        const int ultima = T::datas.empty() ? 0 : T::datas.back()->data_id;
        while (!data::Temporada_Encerrada()) {
            // Kept in a local because Simular_Data advances data_atual: after date 5 is played it
            // must read 6, while the messages still name 5.
            const int data = T::temporada->data_atual;
            const auto antes = ler_jogos();
            // The total covers the whole season, so the date's own kicks are the difference from
            // this value.
            const size_t chutes_antes = season::Total_Cobrancas();
            const auto r = season::Simular_Data(engine::random());
            if (T::temporada->data_atual != data + 1) conf.falha(data, "the date did not move on by one");
            conf.data(data, antes, ler_jogos());
            conf.vesperas(data);
            const bool salvo = card->SetTemporada().aguardar();
            if (!salvo) conf.falha(data, "the save could not be written");
            std::printf("season %d date %2d  %-11s %3d games %5zu kicks  %s\n", k, data, nome_tipo(r.tipo), r.jogos,
                        season::Total_Cobrancas() - chutes_antes, salvo ? "saved" : "NOT SAVED");
        }
        cada_jogo([&](const std::string& onde, const auto& j) {
            if (j.vencedor == 0) conf.falha(ultima, onde + " game " + std::to_string(j.jogo_id) + " was never played");
        });
        std::printf("season %d over: %zu kick records; the save in %s holds it\n", k, season::Total_Cobrancas(),
                    dir.c_str());
        // Thrown only after the whole season has played, so all its faults are printed first and
        // no further season is built on a broken one.
        if (conf.falhas) throw std::runtime_error(std::to_string(conf.falhas) + " broken invariants");
    }
}

}  // namespace

int play_season_main(const std::vector<std::string>& args) {
    return authoring::executar("play-season", uso, [&] {
        authoring::Argumentos a(args, {"--data-dir", "--seed", "--club", "--seasons"}, {});
        rodar(a);
    });
}

}  // namespace tools
