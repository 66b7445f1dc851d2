/*
 * Reads the finished season from the static Temporada_Completa to list its champions, credit the
 * user's titles and say what blocks the next season. Trofeus_Do_Tipo turns each competition into a
 * Vista_Competicao and then into a Trofeu_Fim, and Indice_Inicial finds the user's entry in that
 * list by header id. Contar_Titulos writes to the trophy room and moves the season date on, so it
 * works only once per season.
 */
#include "builders/fim_temporada.hpp"

#include <algorithm>
#include <type_traits>

#include "builders/virada_temporada.hpp"
#include "data/competicao/calendario.hpp"
#include "data/competicao/vista_competicao.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "shell/localization_manager.hpp"

namespace builders {

namespace {

using T = data::Temporada_Completa;
using shell::LocalizationManager;

Trofeu_Fim trofeu(const data::Vista_Competicao& v, std::string nome) {
    return {v.Id(), v.Pais_ID(), v.Trofeu_(), std::move(nome), v.Clube_Campeao()};
}

// Null entries, and competitions for which Vista gives nothing, are dropped, so the result can be
// shorter than the season's list. The name comes from a callback because leagues and continental
// competitions are named by id, cups and supercups by country.
template <class C, class Nome>
std::vector<Trofeu_Fim> do_tipo(const data::Lista<C>& lista, Nome nome) {
    std::vector<Trofeu_Fim> v;
    for (const auto& c : lista)
        if (auto vista = c ? data::Vista(c) : nullptr) v.push_back(trofeu(*vista, nome(*vista)));
    return v;
}

void por_pais(std::vector<Trofeu_Fim>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const Trofeu_Fim& a, const Trofeu_Fim& b) { return a.pais_id < b.pais_id; });
}

// Adds one to the first row with that ID and never creates a row. The result doubles as the number
// of titles added, true counting as 1 in Contar_Titulos.
template <class Linha>
bool somar(data::Lista<Linha>& linhas, int id, const char* o_que) {
    for (auto& l : linhas)
        if (l && l->ID == id) {
            ++l->Quantity;
            return true;
        }
    engine::log::warning(std::string("Season: the trophy room has no ") + o_que + " row " + std::to_string(id) +
                         "; the title is not counted");
    return false;
}

// The user won that competition (a competition not found or undecided: no).
template <class C>
bool ganhou(const std::shared_ptr<C>& c, int usuario, bool recopa = false) {
    if (!c) return false;
    // The supercup type also serves the recopa, so its view needs the flag to tell which one it
    // is; the other types are viewed without it.
    auto v = [&] {
        if constexpr (std::is_same_v<C, data::Supercopa_Completa_Temporada>) return data::Vista(c, recopa);
        else return data::Vista(c);
    }();
    // A user id of 0 means no club here, so it must not match a champion id of 0.
    return v && usuario != 0 && v->Campeao_ID() == usuario;
}

// The user's league page carries the user's final place in its table.
void marcar_posicao_usuario(std::vector<Trofeu_Fim>& ligas) {
    auto liga = T::Campeonato();
    const int usuario = T::temporada ? T::temporada->clube_id : 0;
    if (!liga || !liga->campeonato || usuario == 0) return;
    auto vista = data::Vista(liga);
    if (!vista) return;
    const auto tabela = vista->Tabela();
    for (auto& t : ligas) {
        // Only the page of the user's own league is marked; the others keep posicao_usuario at 0,
        // which Linha_Posicao_Usuario turns into an empty line.
        if (t.id != liga->campeonato->campeonato_id) continue;
        for (std::size_t i = 0; i < tabela.size(); ++i)
            if (tabela[i].clube_id == usuario) {
                // Places count from 1, so index 3 in the table is shown as place 4.
                t.posicao_usuario = int(i) + 1;
                t.clubes = int(tabela.size());
            }
    }
}

}  // namespace

std::string Linha_Posicao_Usuario(const Trofeu_Fim& t) {
    if (t.posicao_usuario <= 0) return "";
    std::string clube;
    for (const auto& c : T::clubes)
        if (c && T::temporada && c->clube_ID == T::temporada->clube_id) {
            clube = c->nome_abrev;
            break;
        }
    std::string s = engine::tr("Fim.PosicaoUsuario");
    // Replaces only the first occurrence, and a translation lacking the placeholder is left as it
    // is.
    auto trocar = [&s](const std::string& de, const std::string& para) {
        if (auto i = s.find(de); i != std::string::npos) s.replace(i, de.size(), para);
    };
    trocar("{clube}", clube);
    trocar("{pos}", std::to_string(t.posicao_usuario));
    trocar("{total}", std::to_string(t.clubes));
    return s;
}

std::vector<Trofeu_Fim> Trofeus_Do_Tipo(int tipo) {
    std::vector<Trofeu_Fim> v;
    switch (tipo) {
        case kTipoLiga:
            v = do_tipo(T::campeonatos,
                        [](const data::Vista_Competicao& c) { return LocalizationManager::LocalizeNomeCamp(c.Id()); });
            por_pais(v);
            marcar_posicao_usuario(v);
            break;
        case kTipoCopa:
            v = do_tipo(T::copas, [](const data::Vista_Competicao& c) {
                return LocalizationManager::LocalizeNomeCopa(c.Pais_ID());
            });
            por_pais(v);
            break;
        case kTipoSupercopa:
            v = do_tipo(T::supercopas, [](const data::Vista_Competicao& c) {
                return LocalizationManager::LocalizeNomeSup(c.Pais_ID());
            });
            por_pais(v);
            break;
        case kTipoContinental:
            v = do_tipo(T::faseGrupos,
                        [](const data::Vista_Competicao& c) { return LocalizationManager::LocalizeNomeFG(c.Id()); });
            std::stable_sort(v.begin(), v.end(), [](const Trofeu_Fim& a, const Trofeu_Fim& b) { return a.id < b.id; });
            break;
        case kTipoRecopa:
            // The recopa is a single competition rather than a list, so this page has one entry or
            // none.
            if (auto r = T::recopa ? data::Vista(T::recopa, true) : nullptr)
                v.push_back(trofeu(*r, LocalizationManager::LocalizeNomeRecopa(r->Id())));
            break;
        default: break;
    }
    return v;
}

int Indice_Inicial(int tipo, const std::vector<Trofeu_Fim>& lista) {
    // Stays -1 when the season has no such competition; with no entry of that id, the list opens
    // on its first.
    int id = -1;
    switch (tipo) {
        case kTipoLiga:
            if (auto c = T::Campeonato(); c && c->campeonato) id = c->campeonato->campeonato_id;
            break;
        case kTipoCopa:
            if (auto c = T::Copa(); c && c->copa) id = c->copa->copa_id;
            break;
        case kTipoSupercopa:
            if (auto s = T::Supercopa(); s && s->supercopa) id = s->supercopa->supercopa_id;
            break;
        case kTipoContinental:
            if (auto f = T::FaseGrupo(); f && f->faseGrupos) id = f->faseGrupos->faseGrupos_id;
            break;
        default: return 0;
    }
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].id == id) return static_cast<int>(i);
    return 0;  // not found: the first
}

// Values outside 1 to 5 are pulled back into the cycle: 0 and 9 both lead to 1 here, and to 5 in
// Tipo_Anterior.
int Tipo_Seguinte(int tipo) { return tipo >= kTiposTrofeu || tipo < 1 ? 1 : tipo + 1; }
int Tipo_Anterior(int tipo) { return tipo <= 1 || tipo > kTiposTrofeu ? kTiposTrofeu : tipo - 1; }

int Contar_Titulos() {
    if (!T::temporada || T::temporada->data_atual != data::kDataUltimaJogada) return 0;
    // The mark goes first: whatever is found below, this season is never counted again.
    T::temporada->data_atual = data::kDataTitulosContados;
    if (!T::trophyRoom) {
        engine::log::warning("Season: no trophy room; the season's titles are not counted");
        return 0;
    }
    auto& sala = *T::trophyRoom;
    const int u = T::temporada->clube_id;
    int n = 0;
    // ganhou rejects a null competition first, which makes the header read after it possible. The
    // row key changes with the kind: leagues use campeonato_id, cups and supercups the country,
    // continentals 1 or 2, the recopa 1.
    if (auto c = T::Campeonato(); ganhou(c, u) && c->campeonato)
        n += somar(sala.championships, c->campeonato->campeonato_id, "league");
    if (auto c = T::Copa(); ganhou(c, u) && c->copa) n += somar(sala.cups, c->copa->pais_ID, "cup");
    if (auto s = T::Supercopa(); ganhou(s, u) && s->supercopa)
        n += somar(sala.superCups, s->supercopa->pais_ID, "supercup");
    for (int fg : {1, 2})
        if (ganhou(T::FaseGrupo(fg), u)) n += somar(sala.continentals, fg, "continental");
    if (ganhou(T::recopa, u, true)) n += somar(sala.recopas, 1, "recopa");
    return n;
}

std::string Pendencia_Fim() {
    if (!T::temporada) return "there is no season";
    // The calendar is checked before Pendencia_Temporada, so an unfinished season is reported by
    // its date.
    if (!data::Data_Encerrada(T::temporada->data_atual))
        return "the season is on date " + std::to_string(T::temporada->data_atual) + " of " +
            std::to_string(data::kDatasTemporada);
    return Pendencia_Temporada();
}

}  // namespace builders
