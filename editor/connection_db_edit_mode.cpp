/*
 * Applies the editor's changes to the database rows and keeps the sorted lists the editor browses.
 * The helpers in `linhas` read and alter raw table rows, and the public edits combine them inside
 * a function handed to `acao`. `concluir` settles the outcome: a refusal puts the earlier rows
 * back, while a success rebuilds the models, writes the file and refreshes the lists through
 * `Selects`. Because the models are rebuilt only at that point, checks made during an action must
 * read the rows and not the browsing lists.
 */
#include "editor/connection_db_edit_mode.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "data/faixas_jogador.hpp"
#include "editor/montagem_elenco.hpp"
#include "engine/culture.hpp"
#include "engine/log.hpp"

namespace editor {

using data::Database;
using data::Jogador;

namespace linhas {

// Linear search that skips null rows and returns the first match, or null. The result is the
// table's own row, so writing through it edits the table.
template <class Row, class Campo>
std::shared_ptr<Row> achar(const data::Lista<Row>& tabela, Campo campo, int id) {
    for (const auto& r : tabela)
        if (r && (*r).*campo == id) return r;
    return nullptr;
}

// Id 0 marks a player not stored yet, so it never matches a row.
std::shared_ptr<data::Jogador_SO> jogador(Database& db, int jogador_id) {
    return jogador_id ? achar(db.t_jogador, &data::Jogador_SO::jogador_id, jogador_id) : nullptr;
}
// A line-up row is keyed by the id of its club.
std::shared_ptr<data::Escalacao_SO> escalacao(Database& db, int clube_id) {
    return achar(db.t_escalacao, &data::Escalacao_SO::escalacao_id, clube_id);
}
std::shared_ptr<data::Clube_SO> clube(Database& db, int clube_id) {
    return achar(db.t_clube, &data::Clube_SO::clube_id, clube_id);
}

// One above the highest id in use: rows 4 and 9 give 10, and an empty table gives 1. Gaps are not
// filled.
int novo_id_jogador(const Database& db) {
    int maior = 0;
    for (const auto& r : db.t_jogador)
        if (r) maior = std::max(maior, r->jogador_id);
    return maior + 1;
}

namespace {
// Id 0 and an id without a row both give the blank letter, which callers treat as no position.
std::string letra_posicao(const Database& db, int id) {
    if (id == 0) return " ";
    for (const auto& p : db.t_posicao)
        if (p && p->posicao_id == id) return p->descricao;
    return " ";
}

// Accepts only DD/MM/YYYY with a real day. The digits are checked before `stoi`, which would
// otherwise throw on stray text, and the month is checked before it is used to find the month's
// length. "31/02/2005" has the right shape but fails on the day.
bool data_valida(const std::string& d) {
    if (d.size() != 10 || d[2] != '/' || d[5] != '/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (d[static_cast<std::size_t>(i)] < '0' || d[static_cast<std::size_t>(i)] > '9') return false;
    int dia = std::stoi(d.substr(0, 2)), mes = std::stoi(d.substr(3, 2)), ano = std::stoi(d.substr(6, 4));
    return mes >= 1 && mes <= 12 && dia >= 1 && dia <= DaysByYearMonth(ano, mes);
}

// `slot` counts from 0, so slot 3 reads `pos4`; it must lie between 0 and 10. An unknown formation
// gives -1.
int posicao_do_slot(const Database& db, int formacao_id, int slot) {
    for (const auto& f : db.t_formacao)
        if (f && f->formacao_id == formacao_id) {
            const int pos[] = {f->pos1, f->pos2, f->pos3, f->pos4,  f->pos5, f->pos6,
                               f->pos7, f->pos8, f->pos9, f->pos10, f->pos11};
            return pos[slot];
        }
    return -1;
}
}  // namespace

// Builds a complete row from the form's player, or nothing when the primary position has no id.
// The shirt number, skills and looks pass through their range objects instead of being copied raw.
std::optional<data::Jogador_SO> de_modelo(const Database& db, const Jogador& jog) {
    auto p1 = id_posicao(db, jog.p1);
    if (!p1) return std::nullopt;
    // A secondary position that is unknown, repeats the primary or is "G" is stored as 0.
    auto secundaria = [&](const std::string& letra) {
        auto id = id_posicao(db, letra);
        return id && *id != *p1 && letra != "G" ? *id : 0;
    };
    data::Jogador_SO r;
    r.jogador_id = jog.jogador_id;
    r.nome = jog.nome;
    r.nome_Real = jog.nome_Real;
    r.data_nasc = jog.data_nasc;
    r.pais_id = jog.pais_id;
    r.clube_id = jog.clube_id;
    r.numero_camisa = data::kCamisa.prender(jog.num_camisa);
    r.pos1 = *p1;
    // The position rules are enforced again here, whatever the form holds. A primary "G" drops
    // both others, and a third cannot stand without a second: Z, Z, M loses the repeated Z and
    // then M too. M, A, A keeps only the first A.
    r.pos2 = jog.p1 == "G" ? 0 : secundaria(jog.p2);
    r.pos3 = r.pos2 == 0 ? 0 : secundaria(jog.p3);
    if (r.pos3 == r.pos2) r.pos3 = 0;
    r.perna_dominante = jog.perna_dominante;
    r.precisao_AT = data::kHabilidade.prender(jog.precisao_c);
    r.frieza_AT = data::kHabilidade.prender(jog.frieza_c);
    r.confianca_AT = data::kHabilidade.prender(jog.confianca_c);
    r.visao_AT = data::kHabilidade.prender(jog.visao_c);
    r.forca_AT = data::kHabilidade.prender(jog.forca_c);
    r.feeling_GK = data::kHabilidadeGoleiro.prender(jog.feeling_g);
    r.frieza_GK = data::kHabilidadeGoleiro.prender(jog.frieza_g);
    r.confianca_GK = data::kHabilidadeGoleiro.prender(jog.confianca_g);
    r.visao_GK = data::kHabilidadeGoleiro.prender(jog.visao_g);
    r.olheiro_GK = data::kHabilidadeGoleiro.prender(jog.olheiro_g);
    r.canto_preferido = data::kCanto.prender(jog.canto_preferido);
    r.body = data::kBody.prender(jog.body);
    r.eyebrown = data::kEyebrown.prender(jog.eyebrown);
    r.beard = data::kBeard.prender(jog.beard);
    r.hair = data::kHair.prender(jog.hair);
    r.boot = data::kBoot.prender(jog.boot);
    r.accessory = data::kAccessory.prender(jog.accessory);
    r.gloves = data::kGloves.prender(jog.gloves);
    return r;
}

// Reads the squad from the rows as they stand in the middle of an action. The players carry just
// id, club, number and positions, enough for limits, shirt numbers and choosing a replacement;
// they must not be saved back, since the other fields hold defaults.
data::Lista<Jogador> elenco_das_linhas(const Database& db, int clube_id) {
    data::Lista<Jogador> todos;
    for (const auto& r : db.t_jogador) {
        if (!r || r->clube_id != clube_id) continue;
        auto j = std::make_shared<Jogador>();
        j->jogador_id = r->jogador_id;
        j->clube_id = r->clube_id;
        j->num_camisa = r->numero_camisa;
        j->p1 = letra_posicao(db, r->pos1);
        j->p2 = letra_posicao(db, r->pos2);
        j->p3 = letra_posicao(db, r->pos3);
        todos.push_back(j);
    }
    return elenco_exibido(todos, clube_id);
}

// Fills the leaving player's slot in the stored line-up. Call it while his row is still in the
// club, because the squad is read from the rows and his own position may be needed. A player who
// is not a starter needs no replacement and counts as success.
Recusa substituir_titular(Database& db, int clube_id, int jogador_id) {
    auto esc = escalacao(db, clube_id);
    if (!esc) return Recusa::Nenhuma;  // a club without a stored line-up has no starter to replace
    // Pointers to the eleven fields let the slot be found and overwritten by index.
    int* slots[] = {&esc->jog1, &esc->jog2, &esc->jog3, &esc->jog4,  &esc->jog5, &esc->jog6,
                    &esc->jog7, &esc->jog8, &esc->jog9, &esc->jog10, &esc->jog11};
    std::vector<int> titulares;
    int slot = -1;
    for (int k = 0; k < 11; ++k) {
        titulares.push_back(*slots[k]);
        if (slot < 0 && *slots[k] == jogador_id) slot = k;
    }
    if (slot < 0) return Recusa::Nenhuma;
    auto elenco = elenco_das_linhas(db, clube_id);
    // The replacement is sought for the position the formation gives the slot, which may differ
    // from the leaving player's own. A player in `jog4` has slot 3 and is replaced for `pos4`.
    std::string pos = letra_posicao(db, posicao_do_slot(db, esc->formacao_id, slot));
    if (pos == " ") {  // an unknown formation: the leaving player's own position stands for the slot
        for (const auto& j : elenco)
            if (j->jogador_id == jogador_id) pos = j->p1;
    }
    auto substituto = GetIDReserva(pos, titulares, elenco);
    if (!substituto) return Recusa::SemSubstituto;
    *slots[slot] = *substituto;
    return Recusa::Nenhuma;
}

// Every refusal comes before the first change to the player's row, and the line-up changes only
// once a replacement is found. The caller must pass the row with its old club still in `clube_id`,
// since that is read as the origin.
Recusa mover_jogador(Database& db, data::Jogador_SO& linha, int clube_destino) {
    const int origem = linha.clube_id;
    if (origem == clube_destino) return Recusa::MesmoClube;
    // The origin's limits are judged with the player still counted in that squad.
    auto elenco = elenco_das_linhas(db, origem);
    for (const auto& j : elenco)
        if (j->jogador_id == linha.jogador_id)
            if (Recusa r = motivo_limites(elenco, *j); r != Recusa::Nenhuma) return r;
    // This squad is read before the move, so it does not contain him, and it serves both the size
    // check and the shirt check. The club `kClubeSemLimite` has no maximum.
    auto destino = elenco_das_linhas(db, clube_destino);
    if (clube_destino != kClubeSemLimite && static_cast<int>(destino.size()) >= kElencoMaximoDestino)
        return Recusa::DestinoCheio;
    if (Recusa r = substituir_titular(db, origem, linha.jogador_id); r != Recusa::Nenhuma) return r;
    // He keeps his number unless someone at the destination wears it; only then is a new one
    // requested.
    bool vestida = std::any_of(destino.begin(), destino.end(),
                               [&](const auto& j) { return j->num_camisa == linha.numero_camisa; });
    if (vestida) linha.numero_camisa = GetNumCamisaNew(destino, clube_destino);
    linha.clube_id = clube_destino;
    return Recusa::Nenhuma;
}

}  // namespace linhas

namespace {
// A name typed into a field of `maximo` characters; the stored name kept unchanged always passes,
// so a name the editor did not write (a longer real name) never blocks the rest of a save.
Resultado_Edicao conferir_campo(const std::string& novo, const std::string& atual, int maximo, bool digitos) {
    // An unchanged name is tested with a limit of 1048576 characters and digits allowed, so
    // neither its length nor its digits hold up the save. If it still fails, the normal check
    // below supplies the reason.
    if (novo == atual && conferir_nome(novo, 1 << 20, true) == Recusa::Nenhuma) return {};
    Recusa r = conferir_nome(novo, maximo, digitos);
    // The limit travels with the result only when the name is too long, so that the message can
    // quote it.
    return {r, 0, r == Recusa::NomeLongo ? maximo : 0};
}
}  // namespace

// Rebuilds the lists from the models. The order matters: leagues decide which clubs are listed,
// and clubs decide which players and line-ups are. Clearing first keeps a repeated call from
// doubling the entries.
void ConnectionDB_Edit_Mode::Selects() {
    Database& db = banco_.banco();
    listClubes.clear();
    listJogadores.clear();
    listLigas.clear();
    listLigaClube.clear();
    listPaises.clear();
    listEscalacao.clear();

    // League 0 is left out, and with it any club that belongs to no other league.
    for (const auto& l : db.ligas)
        if (l && l->liga != 0) listLigas.push_back(l);
    std::stable_sort(listLigas.begin(), listLigas.end(),
                     [](const auto& a, const auto& b) { return engine::culture::compare(a->nome, b->nome) < 0; });

    // Collecting ids in a set and then walking `db.clubes` lists a club once per database entry,
    // in database order, even if two leagues contain it.
    std::set<int> nas_ligas;
    for (const auto& l : listLigas)
        for (const auto& c : l->clubes)
            if (c) nas_ligas.insert(c->clube_ID);
    for (const auto& c : db.clubes)
        if (c && nas_ligas.count(c->clube_ID)) listClubes.push_back(c);

    for (const auto& c : listClubes)
        for (const auto& j : c->elenco)
            if (j) listJogadores.push_back(j);
    std::stable_sort(listJogadores.begin(), listJogadores.end(),
                     [](const auto& a, const auto& b) { return a->jogador_id < b->jogador_id; });

    for (const auto& p : db.paises)
        if (p) listPaises.push_back(p);
    std::stable_sort(listPaises.begin(), listPaises.end(), [](const auto& a, const auto& b) {
        return engine::culture::compare(a->nome_abrev, b->nome_abrev) < 0;
    });

    // One entry is added per club, so entry k belongs to `listClubes[k]`.
    for (const auto& c : listClubes) listEscalacao.push_back(c->escalacao);
    select_dados = true;
}

// Reads the browsing list, which is current only after `Selects`.
data::Lista<Jogador> ConnectionDB_Edit_Mode::elenco(int clube_id) const {
    return elenco_exibido(listJogadores, clube_id);
}

// `antes` must hold the tables as they were before the action touched them.
Resultado_Edicao ConnectionDB_Edit_Mode::concluir(Database& antes, Resultado_Edicao r) {
    Database& db = banco_.banco();
    // The models and lists have not been rebuilt yet at this point, so restoring the rows is
    // enough.
    if (!r.ok()) {
        data::copiar_tabelas(antes, db);  // a refused action leaves every row as it was
        return r;
    }
    // Here the rebuild may already have used the changed rows. The undo therefore goes in order:
    // rows first, then the models made from them, then the lists that point to those models.
    if (!banco_.reconstruir_e_gravar()) {
        engine::log::warning("Editor: the database file could not be written; the change is undone");
        data::copiar_tabelas(antes, db);
        banco_.reconstruir();
        Selects();
        return {Recusa::FalhaAoGravar, 0};
    }
    Selects();
    return r;
}

// Handles a new player (id 0), an edit and an edit that also changes club. The checks may leave
// rows half changed when they refuse, because `concluir` restores them.
Resultado_Edicao ConnectionDB_Edit_Mode::SalvarJogador(const Jogador& jog) {
    return acao([&](Database& db) -> Resultado_Edicao {
        std::shared_ptr<data::Jogador_SO> antiga = linhas::jogador(db, jog.jogador_id);
        if (jog.jogador_id != 0 && !antiga) return {Recusa::NaoEncontrado, 0};
        if (auto n = conferir_campo(jog.nome, antiga ? antiga->nome : "", kNomeJogadorMaximo, false); !n.ok()) return n;
        Jogador modelo = jog;
        // A stored player shown in another club's kit moves there, as a transfer would move him.
        const bool muda = antiga && jog.clube_id != antiga->clube_id && linhas::clube(db, jog.clube_id);
        // The stored club is kept for now even if the form shows another one. With 5 stored and 8
        // on the form, the row is written with 5 and `mover_jogador` then takes it from 5 to 8;
        // writing 8 straight away would be refused as the same club. An unknown club on the form
        // leaves him where he is.
        if (antiga) {
            modelo.clube_id = antiga->clube_id;
            modelo.nome_Real = antiga->nome_Real;
        } else if (!linhas::clube(db, jog.clube_id)) {
            return {Recusa::NaoEncontrado, 0};
        }
        // A field the form left without a sound value keeps the stored one.
        bool pais_existe = std::any_of(db.t_pais.begin(), db.t_pais.end(),
                                       [&](const auto& p) { return p && p->pais_id == modelo.pais_id; });
        if (!pais_existe) modelo.pais_id = antiga ? antiga->pais_id : 0;
        // An impossible date such as "31/02/2001" keeps a stored player's date, while a new player
        // gets the fixed default.
        if (!linhas::data_valida(modelo.data_nasc)) modelo.data_nasc = antiga ? antiga->data_nasc : "01/01/2005";
        if (modelo.perna_dominante != "D" && modelo.perna_dominante != "E")
            modelo.perna_dominante = antiga ? antiga->perna_dominante : "D";
        auto linha = linhas::de_modelo(db, modelo);
        if (!linha) return {Recusa::PosicaoInvalida, 0};
        // The edited row is written before the move, so limits and shirt number are judged on the
        // new values. The number check further down is skipped, since `mover_jogador` settles
        // clashes at the destination.
        if (muda) {
            *antiga = *linha;
            if (Recusa r = linhas::mover_jogador(db, *antiga, jog.clube_id); r != Recusa::Nenhuma) return {r, 0};
            return {Recusa::Nenhuma, antiga->jogador_id};
        }

        // Another player of the club wearing the number gives it up, in this same save.
        for (const auto& r : db.t_jogador)
            if (r && r->clube_id == linha->clube_id && r->numero_camisa == linha->numero_camisa &&
                r->jogador_id != linha->jogador_id) {
                engine::log::line("Save Camisa Repetida");
                r->numero_camisa = GetNumCamisaNew(linhas::elenco_das_linhas(db, linha->clube_id), linha->clube_id);
                break;
            }
        // An existing row is overwritten in place and keeps its position in the table. A new
        // player gets his id only now, after the checks have passed.
        if (antiga) {
            *antiga = *linha;
        } else {
            linha->jogador_id = linhas::novo_id_jogador(db);
            db.t_jogador.push_back(std::make_shared<data::Jogador_SO>(*linha));
        }
        return {Recusa::Nenhuma, linha->jogador_id};
    });
}

// `sem_limites` skips only the squad limits; a starter without a replacement is still refused.
Resultado_Edicao ConnectionDB_Edit_Mode::ExcluirJogador(int jogador_id, bool sem_limites) {
    return acao([&](Database& db) -> Resultado_Edicao {
        auto linha = linhas::jogador(db, jogador_id);
        if (!linha) return {Recusa::NaoEncontrado, 0};
        const int clube = linha->clube_id;
        if (!sem_limites) {
            auto elenco = linhas::elenco_das_linhas(db, clube);
            for (const auto& j : elenco)
                if (j->jogador_id == jogador_id)
                    if (Recusa r = motivo_limites(elenco, *j); r != Recusa::Nenhuma) return {r, 0};
        }
        // The replacement comes before the erase, while the squad still includes the leaving
        // player.
        if (Recusa r = linhas::substituir_titular(db, clube, jogador_id); r != Recusa::Nenhuma) return {r, 0};
        // The search compares pointers, and `linha` came from this same table, so it is always
        // found.
        db.t_jogador.erase(std::find(db.t_jogador.begin(), db.t_jogador.end(), linha));
        return {Recusa::Nenhuma, jogador_id};
    });
}

// Both the player and the destination must exist before the move starts; `mover_jogador` applies
// the remaining rules.
Resultado_Edicao ConnectionDB_Edit_Mode::TransferirJogador(int jogador_id, int clube_destino) {
    return acao([&](Database& db) -> Resultado_Edicao {
        auto linha = linhas::jogador(db, jogador_id);
        if (!linha || !linhas::clube(db, clube_destino)) return {Recusa::NaoEncontrado, 0};
        if (Recusa r = linhas::mover_jogador(db, *linha, clube_destino); r != Recusa::Nenhuma) return {r, 0};
        return {Recusa::Nenhuma, jogador_id};
    });
}

// The coach's name lives in his own row, reached through the club's `treinador_id`, so a club
// without that row is refused. All three names are checked before the first is written.
Resultado_Edicao ConnectionDB_Edit_Mode::SaveClubeInfo(int clube_id, const std::string& nome,
                                                       const std::string& nome_abrev, const std::string& tecnico) {
    return acao([&](Database& db) -> Resultado_Edicao {
        auto c = linhas::clube(db, clube_id);
        if (!c) return {Recusa::NaoEncontrado, 0};
        auto t = linhas::achar(db.t_treinador, &data::Treinador_SO::treinador_id, c->treinador_id);
        if (!t) return {Recusa::NaoEncontrado, 0};
        if (auto r = conferir_campo(nome, c->nome, kNomeMaximo, true); !r.ok()) return r;
        if (auto r = conferir_campo(nome_abrev, c->nome_abrev, kNomeAbrevMaximo, true); !r.ok()) return r;
        if (auto r = conferir_campo(tecnico, t->nome, kNomeMaximo, false); !r.ok()) return r;
        c->nome = nome;
        c->nome_abrev = nome_abrev;
        t->nome = tecnico;
        return {};
    });
}

// The stored name goes into the check as well, so saving without a change is not stopped by its
// length.
Resultado_Edicao ConnectionDB_Edit_Mode::SaveEstadioInfo(int estadio_id, const std::string& nome) {
    return acao([&](Database& db) -> Resultado_Edicao {
        auto e = linhas::achar(db.t_estadio, &data::Estadios_SO::estadio_id, estadio_id);
        if (!e) return {Recusa::NaoEncontrado, 0};
        if (auto r = conferir_campo(nome, e->nome, kNomeMaximo, true); !r.ok()) return r;
        e->nome = nome;
        return {};
    });
}

// Stores eleven starters in slot order, and the formation if one is given; without one the stored
// formation stays.
Resultado_Edicao ConnectionDB_Edit_Mode::SaveEscalacao(int clube_id, const std::array<int, 11>& titulares,
                                                       std::optional<int> formacao_id) {
    return acao([&](Database& db) -> Resultado_Edicao {
        auto esc = linhas::escalacao(db, clube_id);
        if (!esc) return {Recusa::NaoEncontrado, 0};
        std::set<int> do_clube, vistos;
        for (const auto& r : db.t_jogador)
            if (r && r->clube_id == clube_id) do_clube.insert(r->jogador_id);
        // The `insert` fails on a repeated id, so one test refuses both duplicates and players
        // from other clubs.
        for (int id : titulares)
            if (!do_clube.count(id) || !vistos.insert(id).second) return {Recusa::EscalacaoInvalida, 0};
        if (formacao_id && !linhas::achar(db.t_formacao, &data::Formacao_SO::formacao_id, *formacao_id))
            return {Recusa::EscalacaoInvalida, 0};
        int* slots[] = {&esc->jog1, &esc->jog2, &esc->jog3, &esc->jog4,  &esc->jog5, &esc->jog6,
                        &esc->jog7, &esc->jog8, &esc->jog9, &esc->jog10, &esc->jog11};
        // Entry 0 goes to `jog1`, which `substituir_titular` pairs with the formation's `pos1`;
        // reordering the array would change who plays where.
        for (int k = 0; k < 11; ++k) *slots[k] = titulares[static_cast<std::size_t>(k)];
        if (formacao_id) esc->formacao_id = *formacao_id;
        return {};
    });
}

// The result of `montar_elenco_padrao` is passed on as it is, so its refusals are undone like
// those of the other edits.
Resultado_Edicao ConnectionDB_Edit_Mode::MontaElenco(int clube_id) {
    return acao([&](Database& db) -> Resultado_Edicao { return montar_elenco_padrao(db, clube_id); });
}

}  // namespace editor
