/*
 * Builds squads by changing player and line-up rows in memory: one path fills an empty club with
 * generated players, the other rewrites a club's squad from a table of named rows that can be read
 * from JSON. In both, models from NewPlayer become rows through linhas::de_modelo, take an id and
 * join t_jogador, and the line-up is settled last, once the new players exist. A refusal can come
 * after rows have already changed, so the caller needs a copy to go back to, such as the one
 * ConnectionDB_Edit_Mode::acao takes first.
 */
#include "editor/montagem_elenco.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "engine/ui/input_field.hpp"

namespace editor {

namespace {

const char* nome_padrao(const std::string& pos) {
    if (pos == "G") return "GOLEIRO";
    if (pos == "Z") return "ZAGUEIRO";
    if (pos == "L") return "LATERAL";
    if (pos == "V") return "VOLANTE";
    if (pos == "M") return "MEIO CAMPO";
    if (pos == "A") return "ATACANTE";
    return "";
}

struct LinhaPadrao {
    const char* pos;
    const char* perna;
    int numero;
};
// The order matters: ids are given row by row, and the starters are picked from a list with ids
// ascending in each position group, so an earlier row is preferred to a later one of the same
// letter. The 23 rows hold three keepers, the floor kGoleirosMinimos, but stay one short of
// kElencoMinimo, so motivo_limites lets nobody leave a fresh default squad.
constexpr LinhaPadrao kElencoPadrao[] = {
    {"G", "D", 1},  {"L", "D", 2},  {"Z", "D", 3},  {"Z", "D", 4},  {"L", "E", 6},  {"V", "D", 5},
    {"M", "D", 7},  {"M", "E", 8},  {"A", "D", 10}, {"A", "D", 9},  {"A", "E", 11}, {"G", "D", 12},
    {"L", "D", 13}, {"Z", "D", 14}, {"Z", "E", 15}, {"L", "E", 16}, {"V", "D", 17}, {"M", "D", 18},
    {"M", "E", 19}, {"A", "D", 20}, {"A", "D", 21}, {"A", "E", 22}, {"G", "E", 23},
};

// The eleven starters of a formation from a list of players: each slot takes the first
// unused player of its position, else the first unused outfield player (a keeper's slot only a keeper).
std::optional<std::array<int, 11>> titulares_por_formacao(const data::Database& db, int formacao_id,
                                                          const data::Lista<data::Jogador>& jogadores) {
    const data::Formacao_SO* f = nullptr;
    for (const auto& r : db.t_formacao)
        if (r && r->formacao_id == formacao_id) f = r.get();
    // Slot 0 asks for a keeper even when the formation is not found; a formation that is found
    // overwrites it with the letter of its pos1.
    std::array<std::string, 11> letras;
    letras.fill("");
    letras[0] = "G";
    if (f) {
        const int pos[] = {f->pos1, f->pos2, f->pos3, f->pos4,  f->pos5, f->pos6,
                           f->pos7, f->pos8, f->pos9, f->pos10, f->pos11};
        for (int k = 0; k < 11; ++k)
            for (const auto& p : db.t_posicao)
                if (p && p->posicao_id == pos[k]) letras[static_cast<std::size_t>(k)] = p->descricao;
    }
    std::array<int, 11> out{};
    std::set<int> usados;
    // Slots are filled in order and a choice is never revisited. With two "V" players and three
    // "V" slots, the third slot takes someone with "V" as second or third position, else the first
    // unused outfield player, even if a later slot would have matched him by position.
    for (std::size_t k = 0; k < 11; ++k) {
        std::vector<int> titulares(usados.begin(), usados.end());
        auto id = GetIDReserva(letras[k], titulares, jogadores);
        if (!id) return std::nullopt;
        out[k] = *id;
        usados.insert(*id);
    }
    return out;
}

// Index k goes to jog(k+1), the same order in which pos1 to pos11 are read above, so the two lists
// must stay in step or starters land in the wrong slots.
void gravar_titulares(data::Escalacao_SO& e, const std::array<int, 11>& t) {
    int* slots[] = {&e.jog1, &e.jog2, &e.jog3, &e.jog4,  &e.jog5, &e.jog6,
                    &e.jog7, &e.jog8, &e.jog9, &e.jog10, &e.jog11};
    for (std::size_t k = 0; k < 11; ++k) *slots[k] = t[k];
}

}  // namespace

int RandomHab() { return engine::random().range(2, 6); }
int RandomCanto() { return engine::random().range(0, 9); }

data::Jogador NewPlayer(int clube, const std::string& pos1, const std::string& perna, int numCamisa) {
    data::Jogador j;
    j.nome = nome_padrao(pos1);
    j.p1 = pos1;
    // A blank stands for no second or third position; de_modelo needs only a valid first one to
    // give a row.
    j.p2 = j.p3 = " ";
    j.clube_id = clube;
    j.num_camisa = numCamisa;
    j.perna_dominante = perna;
    j.precisao_c = RandomHab();
    j.frieza_c = RandomHab();
    j.confianca_c = RandomHab();
    j.visao_c = RandomHab();
    j.forca_c = engine::random().range(5, 10);
    if (pos1 == "G") {
        j.feeling_g = RandomHab();
        j.frieza_g = RandomHab();
        j.confianca_g = RandomHab();
        j.visao_g = RandomHab();
        j.olheiro_g = RandomHab();
    }
    j.canto_preferido = RandomCanto();
    j.pais_id = 27;
    j.data_nasc = "01/01/2000";
    return j;
}

std::string RemoverAcentos(const std::string& texto) {
    static const std::pair<const char*, const char*> tabela[] = {
        {"À", "A"}, {"Á", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ä", "A"}, {"Å", "A"}, {"Æ", "E"}, {"Ç", "C"}, {"È", "E"},
        {"É", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"Ì", "I"}, {"Í", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ð", "D"}, {"Ñ", "N"},
        {"Ò", "O"}, {"Ó", "O"}, {"Ô", "O"}, {"Õ", "O"}, {"Ö", "O"}, {"Ø", "O"}, {"Ù", "U"}, {"Ú", "U"}, {"Û", "U"},
        {"Ü", "U"}, {"Ý", "Y"}, {"Þ", "T"}, {"ß", "s"}, {"à", "a"}, {"á", "a"}, {"â", "a"}, {"ã", "a"}, {"ä", "a"},
        {"å", "a"}, {"æ", "a"}, {"ç", "c"}, {"è", "e"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"ì", "i"}, {"í", "i"},
        {"î", "i"}, {"ï", "i"}, {"ð", "d"}, {"ñ", "n"}, {"ò", "o"}, {"ó", "o"}, {"ô", "o"}, {"õ", "o"}, {"ö", "o"},
        {"ø", "o"}, {"ù", "u"}, {"ú", "u"}, {"û", "u"}, {"ü", "u"}, {"ý", "y"}, {"ÿ", "y"}, {"þ", "t"},
    };
    std::string s = texto;
    // Each key is a two-byte UTF-8 letter and is replaced by one ASCII byte, so the search goes on
    // at p + 1, right behind the replacement. A letter written as a base plus a separate combining
    // accent matches no key and stays as it is.
    for (const auto& [de, para] : tabela) {
        const std::string d = de;
        for (std::size_t p = s.find(d); p != std::string::npos; p = s.find(d, p + 1)) s.replace(p, d.size(), para);
    }
    return s;
}

namespace {
// The first `n` code points of a UTF-8 text.
std::string prefixo(const std::string& s, int n) { return engine::utf8_prefix(s, static_cast<std::size_t>(n)); }
}  // namespace

std::string ReduzirNome(const std::string& nome) {
    if (comprimento(nome) < 13) return nome;
    std::vector<std::string> partes(1);
    for (char c : nome) {
        if (c == ' ') partes.emplace_back();
        else partes.back() += c;
    }
    if (partes.size() == 1) return prefixo(nome, 12);
    const std::string& ultimo = partes.back();
    // Twelve code points less the blank leave 11 for both names, and middle names are dropped. A
    // first name of 8 and a last name of 6 give 5 + 1 + 6 = 12. With a last name of 11 no room is
    // left, yet one initial is kept, which makes 13 and is cut below.
    int espaco = 11 - comprimento(ultimo);
    std::string primeiro = prefixo(partes.front(), espaco > 0 ? std::min(espaco, comprimento(partes.front())) : 1);
    std::string curto = primeiro + " " + ultimo;
    // Never longer than the shown name allows, even when the last name alone fills it.
    return comprimento(curto) > kNomeJogadorMaximo ? prefixo(curto, kNomeJogadorMaximo) : curto;
}

Resultado_Edicao montar_elenco_padrao(data::Database& db, int clube_id) {
    if (!linhas::clube(db, clube_id)) return {Recusa::NaoEncontrado, 0};
    if (!linhas::elenco_das_linhas(db, clube_id).empty()) return {Recusa::ElencoNaoVazio, 0};
    for (const auto& l : kElencoPadrao) {
        auto row = linhas::de_modelo(db, NewPlayer(clube_id, l.pos, l.perna, l.numero));
        if (!row) return {Recusa::PosicaoInvalida, 0};
        // The id is worked out from the table, so each row must be pushed before the next one asks
        // for its id; otherwise two players could share one.
        row->jogador_id = linhas::novo_id_jogador(db);
        db.t_jogador.push_back(std::make_shared<data::Jogador_SO>(*row));
    }
    // A club without a line-up row still gets its players and the build succeeds. The squad is
    // read again here because the starters must come from the rows just added.
    if (auto esc = linhas::escalacao(db, clube_id)) {
        auto t = titulares_por_formacao(db, esc->formacao_id, linhas::elenco_das_linhas(db, clube_id));
        if (!t) return {Recusa::SemSubstituto, 0};
        gravar_titulares(*esc, *t);
    }
    return {};
}

// Table row k is written onto the k-th player in position-group order, whatever he played before;
// he keeps his id and his abilities. With 28 players and a table of 25, the last three leave; with
// 20 players, five are generated. An empty table is refused, as it would remove the whole squad.
Resultado_Edicao preencher_elenco_real(data::Database& db, int clube_id, const std::vector<Linha_Elenco_Real>& tabela) {
    if (!linhas::clube(db, clube_id) || tabela.empty()) return {Recusa::NaoEncontrado, 0};
    auto elenco = linhas::elenco_das_linhas(db, clube_id);
    std::vector<int> sobra;
    while (elenco.size() > tabela.size()) {
        sobra.push_back(elenco.back()->jogador_id);
        elenco.pop_back();
    }
    for (std::size_t k = 0; k < tabela.size(); ++k) {
        const auto& t = tabela[k];
        std::shared_ptr<data::Jogador_SO> row;
        if (k < elenco.size()) {
            row = linhas::jogador(db, elenco[k]->jogador_id);
        } else {
            // Letter, foot and number are only starting values, overwritten from the table row
            // below; the generated abilities stay.
            auto novo = linhas::de_modelo(db, NewPlayer(clube_id, "A", "D", 0));
            novo->jogador_id = linhas::novo_id_jogador(db);
            row = std::make_shared<data::Jogador_SO>(*novo);
            db.t_jogador.push_back(row);
        }
        auto pos = id_posicao(db, t.posicao);
        if (!pos) return {Recusa::PosicaoInvalida, 0};
        row->nome = ReduzirNome(t.nome);
        row->data_nasc = t.data_nasc;
        row->pais_id = t.pais_id;
        row->numero_camisa = t.num_camisa;
        row->pos1 = *pos;
        // Zero means no position. A keeper keeps no other position, and none may repeat the first:
        // a V, Z, M player who becomes Z loses both extras, so that no third position stands
        // without a second, while one who becomes M loses only the third.
        if (t.posicao == "G") row->pos2 = row->pos3 = 0;
        if (row->pos2 == row->pos1) row->pos2 = row->pos3 = 0;
        if (row->pos3 == row->pos1) row->pos3 = 0;
        row->perna_dominante = t.perna;
    }
    // The players beyond the table leave; a starter among them is first replaced from the new squad.
    for (int id : sobra) {
        // The replacement comes before the erase, or the line-up would name a player whose row is
        // gone. It also waits for the loop above, so that the choice sees the new positions.
        if (Recusa r = linhas::substituir_titular(db, clube_id, id); r != Recusa::Nenhuma) return {r, 0};
        auto row = linhas::jogador(db, id);
        db.t_jogador.erase(std::find(db.t_jogador.begin(), db.t_jogador.end(), row));
    }
    return {};
}

Elencos_Reais ler_elencos_reais(const std::string& json) {
    Elencos_Reais out;
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // and so ends in the warning below.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        engine::log::warning("elencos_reais.json is not a JSON object; the built-in squads are empty");
        return out;
    }
    auto ler = [&](const char* chave, std::vector<Linha_Elenco_Real>& destino) {
        auto it = doc.find(chave);
        if (it == doc.end() || !it->is_array()) {
            engine::log::warning(std::string("elencos_reais.json has no list \"") + chave + "\"");
            return;
        }
        // The try stands inside the loop, so a missing key or a wrong type costs only its own row,
        // and nothing is pushed until all six fields are read. The position letter is not checked
        // here; preencher_elenco_real refuses an unknown one.
        for (const auto& l : *it) {
            try {
                destino.push_back({l.at("nome").get<std::string>(), l.at("data_nasc").get<std::string>(),
                                   l.at("pais_id").get<int>(), l.at("num_camisa").get<int>(),
                                   l.at("posicao").get<std::string>(), l.at("perna").get<std::string>()});
            } catch (const nlohmann::json::exception& e) {
                engine::log::warning(std::string("elencos_reais.json: a row of \"") + chave +
                                     "\" is skipped: " + e.what());
            }
        }
    };
    ler("editor", out.editor);
    ler("ferramenta", out.ferramenta);
    return out;
}

// The file is read on the first call and the result is kept until the program ends, so the
// reference stays valid. A failed read is kept too: later calls return the same empty squads
// without trying again.
const Elencos_Reais& elencos_reais() {
    static const Elencos_Reais e = [] {
        std::string bytes;
        if (!engine::paths::read_file(engine::paths::assets() / "data" / "elencos_reais.json", bytes)) {
            engine::log::warning("the built-in squads file assets/data/elencos_reais.json cannot be read");
            return Elencos_Reais{};
        }
        return ler_elencos_reais(bytes);
    }();
    return e;
}

}  // namespace editor
