// The data-file tool: squads, names and abilities of a data folder's database file rewritten in
// place, each run one action of the editor's core (one rebuild, one write; a failed write
// changes nothing).
#include "tools/authoring/tratainfo.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "data/conversao_tabelas.hpp"
#include "data/database_schema.hpp"
#include "data/faixas_jogador.hpp"
#include "data/save_load.hpp"
#include "editor/connection_db_edit_mode.hpp"
#include "editor/montagem_elenco.hpp"
#include "engine/culture.hpp"
#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "tools/authoring/argumentos.hpp"
#include "tools/authoring/banco_autoria.hpp"
#include "tools/authoring/comandos_autoria.hpp"
#include "tools/authoring/executar.hpp"
#include "tools/content/nomes_parecidos.hpp"

namespace authoring {
namespace fs = std::filesystem;

namespace {

// The database file of a data folder as the editor's core sees it.
class Banco_Arquivo : public editor::Banco_Editavel {
public:
    // Needs usar_pasta to have run, since the path is resolved here. The file is read, decoded and
    // its lists rebuilt before the editor's core sees it; a failure at any step throws, so no
    // half-loaded object exists.
    Banco_Arquivo() {
        fs::path arquivo = data::SaveLoad<data::Database>::GetFilePath("Database", "data");
        std::error_code ec;
        if (!fs::is_regular_file(arquivo, ec))
            throw Erro_Autoria(arquivo.string() + " is not there (run the game or datafile-build first)");
        std::string bytes;
        if (!engine::paths::read_file(arquivo, bytes)) throw Erro_Autoria("cannot read " + arquivo.string());
        auto lido = engine::nrbf::read<data::Database>(bytes);
        if (!lido) throw Erro_Autoria(arquivo.string() + " does not decode: " + lido.error());
        db_ = std::move(*lido);
        reconstruir();
    }
    data::Database& banco() override { return db_; }
    void reconstruir() override { data::Conversao_Tabelas(db_).GetLists(); }
    bool reconstruir_e_gravar() override {
        // Rebuilt first so that the lists saved with the tables reflect the edit just made.
        reconstruir();
        return data::SaveLoad<data::Database>::Save(db_, "Database", "data");
    }

private:
    data::Database db_;
};

void usar_pasta(const Argumentos& a) {
    fs::path dir = a.obrigatorio("--data-dir");
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw Erro_Uso("--data-dir " + dir.string() + " is not a folder");
    engine::paths::set_persistent_data(dir);
}

// Turns a refusal into an exception, which executar reports with exit code 1. The success text is
// therefore printed only for an accepted action.
void concluir(const editor::Resultado_Edicao& r, const char* feito) {
    if (!r.ok()) throw Erro_Autoria(std::string("refused: ") + editor::chave_recusa(r.recusa) + "; nothing written");
    std::printf("%s\n", feito);
}

std::string aparar(const std::string& s) {
    // Trims spaces only, not tabs. "  Rio  " starts at 2 and ends at 4, giving 3 characters; a
    // text of spaces alone gives an empty string, which the name functions treat as no name.
    auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

int GerarChuteira(engine::Random& r) {
    static const int comuns[] = {0, 2, 19, 24};
    // The upper bound of range is exclusive, as the indexing shows: this draws 0 to 100, and 0 to
    // 49 pick from the short list. The bounds 4 and 25 must match the lengths of the two arrays.
    if (r.range(0, 101) < 50) return comuns[r.range(0, 4)];
    static const int outras[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                 15, 16, 17, 18, 20, 21, 22, 23, 25, 26, 27, 28};
    return outras[r.range(0, 25)];
}

int ModificaHabilidades(data::Database& db, engine::Random& r) {
    std::map<int, int> nivel;
    // If a club id appears twice, emplace keeps the first level, while the line-up map below keeps
    // the last row.
    for (const auto& c : db.t_clube) nivel.emplace(c->clube_id, c->nivel);
    std::map<int, std::set<int>> titulares;
    for (const auto& e : db.t_escalacao)
        titulares[e->escalacao_id] = {e->jog1, e->jog2, e->jog3, e->jog4,  e->jog5, e->jog6,
                                      e->jog7, e->jog8, e->jog9, e->jog10, e->jog11};
    auto letra = [&](int id) {
        for (const auto& p : db.t_posicao)
            if (p->posicao_id == id) return p->descricao;
        // An unknown position gives a blank, which takes the defenders' branch below and has no
        // entry in `segundas`, so such a player keeps his second and third positions.
        return std::string(" ");
    };
    auto id = [&](const char* l) { return editor::id_posicao(db, l).value_or(0); };
    int mudados = 0;
    for (auto& j : db.t_jogador) {
        // Skipped without a warning and left out of the returned count.
        if (j->clube_id == 25) continue;
        auto n = nivel.find(j->clube_id);
        // Line-ups are keyed by escalacao_id but looked up by club id, so the two must be the same
        // number for a club.
        auto t = titulares.find(j->clube_id);
        if (n == nivel.end() || t == titulares.end()) {
            engine::log::warning("datafile-abilities: player " + std::to_string(j->jogador_id) + " skipped: club " +
                                 std::to_string(j->clube_id) +
                                 (n == nivel.end() ? " has no row" : " has no line-up row"));
            continue;
        }
        const bool titular = t->second.count(j->jogador_id) > 0;
        const std::string p1 = letra(j->pos1);
        // `d` is how far below the club's level a player sits: forwards lose least, then
        // midfielders, then the rest, and reserves one more than starters. At level 8 a starting
        // forward gets base 8 and draws 7 to 9; a reserve defender gets base 5 and draws 4 to 6.
        // Goalkeepers have a fixed base of 2.
        int d = 3;
        if (p1 == "A") d = titular ? 0 : 1;
        else if (p1 == "M") d = titular ? 1 : 2;
        else d = titular ? 2 : 3;
        const int base = p1 == "G" ? 2 : std::max(n->second - d, 2);
        // Held to the 1-10 scale every reader of an ability expects.
        auto hab = [&](int de, int ate) { return data::kHabilidade.prender(r.range(de, ate + 1)); };
        j->precisao_AT = hab(base - 1, base + 1);
        j->frieza_AT = hab(base - 1, base + 1);
        j->confianca_AT = hab(base - 1, base + 1);
        j->visao_AT = hab(base - 1, base + 1);
        // Always 6 to 9, whatever the level or position.
        j->forca_AT = r.range(6, 10);
        if (p1 == "G") {
            // At level 8 a starting goalkeeper draws 6 to 8 and a reserve 4 to 6. The floor of 2
            // allows a draw of 0, which `hab` raises to 1.
            const int k = std::max(n->second - (titular ? 0 : 2), 2);
            for (int* g : {&j->feeling_GK, &j->frieza_GK, &j->confianca_GK, &j->visao_GK, &j->olheiro_GK})
                *g = hab(k - 2, k);
        } else {
            // Zeroed so that outfield players keep no goalkeeping values from before.
            j->feeling_GK = j->frieza_GK = j->confianca_GK = j->visao_GK = j->olheiro_GK = 0;
        }
        // Second and third positions by first position; an empty string stores 0. A letter missing
        // from the position table also gives 0 through `id`.
        static const std::map<std::string, std::pair<const char*, const char*>> segundas = {
            {"G", {"", ""}},  {"Z", {"L", ""}},  {"L", {"Z", "M"}},
            {"V", {"M", ""}}, {"M", {"V", "A"}}, {"A", {"M", ""}}};
        if (auto s = segundas.find(p1); s != segundas.end()) {
            j->pos2 = *s->second.first ? id(s->second.first) : 0;
            j->pos3 = *s->second.second ? id(s->second.second) : 0;
        }
        j->boot = GerarChuteira(r);
        ++mudados;
    }
    return mudados;
}

void NomesReais(data::Database& db) {
    // In all four loops a blank source field leaves the shown name as it was.
    for (auto& j : db.t_jogador)
        if (auto real = aparar(j->nome_Real); !real.empty()) j->nome = editor::ReduzirNome(real);
    for (auto& t : db.t_treinador)
        if (auto real = aparar(t->nome_real); !real.empty()) t->nome = real;
    for (auto& c : db.t_clube) {
        // Keeps the part before the first hyphen: "Norte-AB" becomes "NORTE". Without a hyphen
        // find returns npos and the whole name is used; a name that starts with one yields nothing
        // and changes nothing.
        std::string real = c->nome_real.substr(0, c->nome_real.find('-'));
        if (!aparar(real).empty()) c->nome = engine::culture::to_upper(real);
    }
    for (auto& e : db.t_estadio)
        if (auto real = aparar(e->nome_real); !real.empty()) e->nome = real;
}

void NomesFicticios(data::Database& db) {
    // Players are varied from their current shown name, so a second run starts from the first
    // run's result. Coaches are varied from the real name, so theirs does not build up.
    for (auto& j : db.t_jogador)
        if (j->clube_id != 25) j->nome = editor::ReduzirNome(content::WordChanger::GenerateSimilarName(j->nome));
    for (auto& t : db.t_treinador)
        if (t->treinador_id != 25 && !aparar(t->nome_real).empty())
            t->nome = content::WordChanger::GenerateSimilarName(t->nome_real);
    for (auto& c : db.t_clube)
        if (!aparar(c->apelido).empty()) c->nome = c->apelido;
    for (auto& e : db.t_estadio)
        if (!aparar(e->apelido).empty()) e->nome = e->apelido;
}

int datafile_squad_main(const Args& args) {
    return executar("datafile-squad", "--data-dir DIR --club ID", [&] {
        Argumentos a(args, {"--data-dir", "--club"}, {});
        usar_pasta(a);
        auto clube = a.inteiro("--club", 1, 1000000);
        if (!clube) throw Erro_Uso("--club is required");
        const auto& tabela = editor::elencos_reais().ferramenta;
        // Checked before the database file is loaded, so an empty squad stops the run early.
        if (tabela.empty()) throw Erro_Autoria("the built-in squad (assets/data/elencos_reais.json) is empty");
        // Comes after usar_pasta because the constructor already reads from the chosen folder.
        Banco_Arquivo banco;
        editor::ConnectionDB_Edit_Mode c(banco);
        concluir(c.acao([&](data::Database& db) { return editor::preencher_elenco_real(db, *clube, tabela); }),
                 "Elenco preenchido com sucesso!");
    });
}

int datafile_names_main(const Args& args) {
    return executar("datafile-names", "--data-dir DIR (--real | --fictitious)", [&] {
        Argumentos a(args, {"--data-dir"}, {"--real", "--fictitious"});
        // Equal answers mean that both or neither were given, so one test refuses both cases.
        if (a.tem("--real") == a.tem("--fictitious")) throw Erro_Uso("give one of --real and --fictitious");
        usar_pasta(a);
        Banco_Arquivo banco;
        editor::ConnectionDB_Edit_Mode c(banco);
        concluir(c.acao([&](data::Database& db) {
            a.tem("--real") ? NomesReais(db) : NomesFicticios(db);
            // The name changes have no refusal of their own, so a default result is returned.
            return editor::Resultado_Edicao{};
        }),
                 "Nomes preenchidos com sucesso!");
    });
}

int datafile_abilities_main(const Args& args) {
    return executar("datafile-abilities", "--data-dir DIR [--seed N]", [&] {
        Argumentos a(args, {"--data-dir", "--seed"}, {});
        usar_pasta(a);
        // Without --seed the fixed 2026 is used, so repeated runs on the same tables draw the same
        // sequence.
        engine::Random r(static_cast<uint64_t>(a.inteiro("--seed", 0, 2147483647).value_or(2026)));
        Banco_Arquivo banco;
        editor::ConnectionDB_Edit_Mode c(banco);
        int n = 0;
        concluir(c.acao([&](data::Database& db) {
            n = ModificaHabilidades(db, r);
            return editor::Resultado_Edicao{};
        }),
                 "Habilidades preenchidas com sucesso!");
        // Printed after concluir, which throws on refusal, so the count never appears for a run
        // that was refused.
        std::printf("datafile-abilities: %d players\n", n);
    });
}

}  // namespace authoring
