#pragma once
// The database editor's way into the game database. It keeps the lists the editor shows and
// carries every edit as one action: the rows change, the model lists are rebuilt and the
// database file is written once. When the write fails the rows are put back and rebuilt, so
// memory and file never part, and the action reports it. A model object handed in is only
// read: the new models come from the rebuild.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/database.hpp"
#include "editor/banco_editavel.hpp"
#include "editor/regras_elenco.hpp"

namespace editor {

struct Resultado_Edicao {
    Recusa recusa = Recusa::Nenhuma;
    int jogador_id = 0;  // the player written (a new player's new id)
    int maximo = 0;      // NomeLongo: how many characters the field holds
    bool ok() const { return recusa == Recusa::Nenhuma; }
};

class ConnectionDB_Edit_Mode {
public:
    explicit ConnectionDB_Edit_Mode(Banco_Editavel& banco) : banco_(banco) {}

    // What the editor shows, as of the last refresh.
    data::Lista<data::Paises> listPaises;        // by short name, culture order
    data::Lista<data::Liga> listLigas;           // leagues with an id, by name
    data::Lista<data::LigaClube> listLigaClube;  // kept empty
    data::Lista<data::Clube_Copa> listClubes;    // clubs of those leagues, in model order, once each
    data::Lista<data::Jogador> listJogadores;    // their players, by id
    data::Lista<data::Escalacao> listEscalacao;  // each listed club's line-up (none when it has none)
    bool select_dados = false;

    // Refreshes the lists from the model lists as they stand (writes nothing).
    void Selects();

    // Saves a player from the form: replaces his row, or appends one when his id is 0 (a new id
    // then, in the club `jog.clube_id`). The name is checked (a stored name kept as it is always
    // passes), abilities and looks are held to their ranges, and the row's real name stays. A
    // stored player whose `clube_id` names another club moves there in the same save, held to the
    // transfer's rules; otherwise, when another player of the club wears the number, that one
    // gets the club's first free number.
    Resultado_Edicao SalvarJogador(const data::Jogador& jog);
    // Deletes a player, held to the squad floors unless `sem_limites`; a starter is first
    // replaced in his club's line-up by GetIDReserva's choice (refused when there is none).
    Resultado_Edicao ExcluirJogador(int jogador_id, bool sem_limites = false);
    // Moves a player to another club, with the floors, the target's ceiling and the starter's
    // replacement; he keeps his number unless the target's squad wears it.
    Resultado_Edicao TransferirJogador(int jogador_id, int clube_destino);
    // New names for a club (and its short name) and for its coach.
    Resultado_Edicao SaveClubeInfo(int clube_id, const std::string& nome, const std::string& nome_abrev,
                                   const std::string& tecnico);
    // A new name for a stadium (every club playing there shows it).
    Resultado_Edicao SaveEstadioInfo(int estadio_id, const std::string& nome);
    // A club's eleven starters (slot 0 the keeper) and, when given, its formation: eleven
    // distinct players of its own squad.
    Resultado_Edicao SaveEscalacao(int clube_id, const std::array<int, 11>& titulares,
                                   std::optional<int> formacao_id = std::nullopt);

    // The default squad of 23 generated players for a club with no players, its first eleven
    // (by the formation's positions) stored as starters, all in one save.
    Resultado_Edicao MontaElenco(int clube_id);

    // The row changes of several player writes as one action (the squad builders): `mudar`
    // gets the tables and returns a refusal or Nenhuma; then one rebuild and one write.
    template <class F>
    Resultado_Edicao acao(F&& mudar);

    Banco_Editavel& banco() { return banco_; }
    data::Lista<data::Jogador> elenco(int clube_id) const;

private:
    Resultado_Edicao concluir(data::Database& antes, Resultado_Edicao r);

    Banco_Editavel& banco_;
};

// Row helpers shared by the actions and the developer tools.
namespace linhas {
std::shared_ptr<data::Jogador_SO> jogador(data::Database& db, int jogador_id);
std::shared_ptr<data::Escalacao_SO> escalacao(data::Database& db, int clube_id);
std::shared_ptr<data::Clube_SO> clube(data::Database& db, int clube_id);
int novo_id_jogador(const data::Database& db);
// The row of a model player (positions by the position table, values held to their ranges);
// a player without a valid first position gives none.
std::optional<data::Jogador_SO> de_modelo(const data::Database& db, const data::Jogador& jog);
// The squad of a club from the rows (position-group order, ids ascending), as models.
data::Lista<data::Jogador> elenco_das_linhas(const data::Database& db, int clube_id);
// Puts a leaving starter's slot to his replacement; Nenhuma, or SemSubstituto.
Recusa substituir_titular(data::Database& db, int clube_id, int jogador_id);
// Moves a player's row to another club: the squad floors of his club, the target's ceiling,
// his line-up slot given to a replacement, and the target's first free number when his is worn.
Recusa mover_jogador(data::Database& db, data::Jogador_SO& linha, int clube_destino);
}  // namespace linhas

template <class F>
Resultado_Edicao ConnectionDB_Edit_Mode::acao(F&& mudar) {
    data::Database antes;
    data::copiar_tabelas(banco_.banco(), antes);
    Resultado_Edicao r = mudar(banco_.banco());
    return concluir(antes, r);
}

}  // namespace editor
