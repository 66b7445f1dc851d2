/*
 * Answers the editor's questions about squads and names without changing what it is given: the
 * results are new lists, ids, numbers or a Recusa, which chave_recusa turns into a message key.
 * List order carries meaning, since GetIDReserva takes the first player who fits, so the order
 * made by elenco_exibido can decide who replaces a starter. Names are measured and checked by code
 * point, and filtrar_nome and conferir_nome share one test of allowed characters, so what the
 * first lets through the second does not call invalid.
 */
#include "editor/regras_elenco.hpp"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace editor {

// The switch has no default, so a compiler that warns about unhandled enum values can point at a
// Recusa added without a key.
const char* chave_recusa(Recusa r) {
    switch (r) {
        case Recusa::Nenhuma: return "";
        case Recusa::DestinoCheio: return "Edit.TransferCancel1";
        case Recusa::ElencoPequeno: return "Edit.TransferCancel2";
        case Recusa::PoucosGoleiros: return "Edit.TransferCancel3";
        case Recusa::PoucosDeLinha: return "Edit.TransferCancel4";
        case Recusa::MesmoClube: return "Edit.TransferMesmoClube";
        case Recusa::SemSubstituto: return "Edit.SemSubstituto";
        case Recusa::NomeVazio: return "Edit.NomeVazio";
        case Recusa::NomeInvalido: return "Edit.NomeInvalido";
        case Recusa::NomeLongo: return "Edit.NomeLongo";
        case Recusa::PosicaoInvalida: return "Edit.PosicaoInvalida";
        case Recusa::EscalacaoInvalida: return "Edit.EscalacaoInvalida";
        case Recusa::ElencoNaoVazio: return "Edit.ElencoNaoVazio";
        case Recusa::NaoEncontrado: return "Edit.NaoEncontrado";
        case Recusa::FalhaAoGravar: return "Edit.FalhaAoGravar";
    }
    return "";
}

data::Lista<data::Jogador> elenco_exibido(const data::Lista<data::Jogador>& jogadores, int clube_id) {
    data::Lista<data::Jogador> do_clube;
    for (const auto& j : jogadores)
        if (j && j->clube_id == clube_id) do_clube.push_back(j);
    // Sorting by id comes before the grouping, which relies on this order for the ascending ids
    // inside each position group.
    std::stable_sort(do_clube.begin(), do_clube.end(),
                     [](const auto& a, const auto& b) { return a->jogador_id < b->jogador_id; });
    return data::GetOrdemJogador::OrdenaPosicao(do_clube);
}

// The counts include the player who wants to leave. With 24 players, 3 of them keepers, anyone may
// go; with 2 keepers and 22 others a keeper is refused but an outfield player may go. The size is
// tested first, so a small squad reports ElencoPequeno whatever his position. Entries must not be
// null.
Recusa motivo_limites(const data::Lista<data::Jogador>& elenco, const data::Jogador& jogador) {
    if (static_cast<int>(elenco.size()) < kElencoMinimo) return Recusa::ElencoPequeno;
    const int goleiros =
        static_cast<int>(std::count_if(elenco.begin(), elenco.end(), [](const auto& j) { return j->p1 == "G"; }));
    const int linha = static_cast<int>(elenco.size()) - goleiros;
    if (jogador.p1 == "G") return goleiros >= kGoleirosMinimos ? Recusa::Nenhuma : Recusa::PoucosGoleiros;
    return linha >= kJogadoresDeLinhaMinimos ? Recusa::Nenhuma : Recusa::PoucosDeLinha;
}

bool ConfereLimites(const data::Lista<data::Jogador>& elenco, const data::Jogador& jogador) {
    return motivo_limites(elenco, jogador) == Recusa::Nenhuma;
}

// The leaving starter must himself be in `titulares`, or he could be chosen as his own
// replacement.
std::optional<int> GetIDReserva(const std::string& pos, const std::vector<int>& titulares,
                                const data::Lista<data::Jogador>& elenco) {
    data::Lista<data::Jogador> candidatos;
    for (const auto& j : elenco)
        if (std::find(titulares.begin(), titulares.end(), j->jogador_id) == titulares.end()) candidatos.push_back(j);
    auto primeiro = [&](auto&& cond) -> std::optional<int> {
        for (const auto& j : candidatos)
            if (cond(*j)) return j->jogador_id;
        return std::nullopt;
    };
    if (pos == "G") return primeiro([](const data::Jogador& j) { return j.p1 == "G"; });
    // The whole squad is tried on first positions before any second position counts: for "V", a
    // true "V" late in the list beats an earlier "M" whose second position is "V".
    for (auto campo : {&data::Jogador::p1, &data::Jogador::p2, &data::Jogador::p3})
        if (auto id = primeiro([&](const data::Jogador& j) { return j.*campo == pos; })) return id;
    return primeiro([](const data::Jogador& j) { return j.p1 != "G"; });
}

int GetNumCamisaNew(const data::Lista<data::Jogador>& jogadores, int clube_id) {
    bool usado[100] = {};
    // The range test also guards the array index; a number such as 0 is ignored and blocks
    // nothing. With 1, 2 and 4 worn, the answer is 3.
    for (const auto& j : jogadores)
        if (j && j->clube_id == clube_id && j->num_camisa >= 1 && j->num_camisa <= 99) usado[j->num_camisa] = true;
    for (int n = 1; n <= 99; ++n)
        if (!usado[n]) return n;
    return 1;
}

// February follows the Gregorian rule: 29 days in 2000 and 2024, 28 in 1900. A month outside 1 to
// 12 gives 30.
int DaysByYearMonth(int ano, int mes) {
    switch (mes) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12: return 31;
        case 2: return ((ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0) ? 29 : 28;
        default: return 30;
    }
}

// U8_NEXT moves i forward even on malformed bytes, so the loop ends and such a sequence still
// counts. "Ação" is 4 long in 6 bytes, but a letter with a separate combining accent counts as
// two.
int comprimento(const std::string& texto) {
    int n = 0;
    for (std::int32_t i = 0, len = static_cast<std::int32_t>(texto.size()); i < len;) {
        UChar32 c;
        U8_NEXT(texto.data(), i, len, c);
        ++n;
    }
    return n;
}

namespace {
// The combining class lets through accents stored apart from their letter. Of the blanks only the
// plain space passes, so a tab is refused.
bool permitido(UChar32 c, bool digitos) {
    return u_isalpha(c) || u_getCombiningClass(c) > 0 || c == ' ' || c == '.' || c == '\'' || c == '-' ||
        (digitos && u_isdigit(c));
}
}  // namespace

std::string filtrar_nome(const std::string& texto, bool digitos) {
    std::string out;
    for (std::int32_t i = 0, len = static_cast<std::int32_t>(texto.size()); i < len;) {
        const std::int32_t inicio = i;
        UChar32 c;
        U8_NEXT(texto.data(), i, len, c);
        // Malformed bytes give a negative c and are dropped; the rest is copied byte for byte. The
        // result can still be empty or too long, which is left to conferir_nome.
        if (c >= 0 && permitido(c, digitos))
            out.append(texto, static_cast<std::size_t>(inicio), static_cast<std::size_t>(i - inicio));
    }
    return out;
}

// The first bad character decides, so a name both invalid and too long reports NomeInvalido.
// Blanks alone give NomeVazio whatever their number, and a name of exactly `maximo` code points
// passes.
Recusa conferir_nome(const std::string& nome, int maximo, bool digitos) {
    bool algo = false;
    int n = 0;
    for (std::int32_t i = 0, len = static_cast<std::int32_t>(nome.size()); i < len;) {
        UChar32 c;
        U8_NEXT(nome.data(), i, len, c);
        if (c < 0) return Recusa::NomeInvalido;  // not UTF-8
        ++n;
        if (!permitido(c, digitos)) return Recusa::NomeInvalido;
        if (c != ' ') algo = true;
    }
    if (!algo) return Recusa::NomeVazio;
    return n > maximo ? Recusa::NomeLongo : Recusa::Nenhuma;
}

// Id 0 is passed over because a player's row uses 0 for no position. The letter must match
// exactly, case included.
std::optional<int> id_posicao(const data::Database& db, const std::string& letra) {
    for (const auto& p : db.t_posicao)
        if (p && p->descricao == letra && p->posicao_id != 0) return p->posicao_id;
    return std::nullopt;
}

}  // namespace editor
