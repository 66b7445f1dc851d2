#pragma once
// The squad rules of the database editor, as free functions over a squad: who may leave, who
// replaces a leaving starter, which shirt number is free, how many days a month has, and what
// a name may hold. The editor's data access and the developer tools both hold to them.
#include <optional>
#include <string>
#include <vector>

#include "data/database.hpp"

namespace editor {

// The squad floors and the target club's ceiling of a transfer or a deletion.
inline constexpr int kElencoMinimo = 24;             // a smaller squad gives nobody away
inline constexpr int kGoleirosMinimos = 3;           // a keeper leaves only a squad with at least this many
inline constexpr int kJogadoresDeLinhaMinimos = 21;  // likewise an outfield player
inline constexpr int kElencoMaximoDestino = 40;      // a club this full takes nobody...
inline constexpr int kClubeSemLimite = 27;           // ...except this one
inline constexpr int kNomeJogadorMaximo = 12;        // code points of a player's shown name
inline constexpr int kNomeAbrevMaximo = 3;           // code points of a club's short name
inline constexpr int kNomeMaximo = 40;               // code points of other names (clubs, coaches, stadiums)

// Why an action of the editor was refused; each has its localized message.
enum class Recusa {
    Nenhuma,
    DestinoCheio,       // "Edit.TransferCancel1"
    ElencoPequeno,      // "Edit.TransferCancel2"
    PoucosGoleiros,     // "Edit.TransferCancel3"
    PoucosDeLinha,      // "Edit.TransferCancel4"
    MesmoClube,         // "Edit.TransferMesmoClube"
    SemSubstituto,      // "Edit.SemSubstituto": a leaving starter has nobody to replace him
    NomeVazio,          // "Edit.NomeVazio"
    NomeInvalido,       // "Edit.NomeInvalido": a character a name may not hold
    NomeLongo,          // "Edit.NomeLongo": more characters than the field holds
    PosicaoInvalida,    // "Edit.PosicaoInvalida"
    EscalacaoInvalida,  // "Edit.EscalacaoInvalida"
    ElencoNaoVazio,     // "Edit.ElencoNaoVazio": the default squad goes only into an empty club
    NaoEncontrado,      // "Edit.NaoEncontrado": the row to change is gone
    FalhaAoGravar,      // "Edit.FalhaAoGravar": the database file could not be written; nothing changed
};
const char* chave_recusa(Recusa r);

// The squad as the editor shows it: grouped by first position, ids ascending in a group.
data::Lista<data::Jogador> elenco_exibido(const data::Lista<data::Jogador>& jogadores, int clube_id);

// Whether `jogador` may leave `elenco`, and if not, why.
Recusa motivo_limites(const data::Lista<data::Jogador>& elenco, const data::Jogador& jogador);
bool ConfereLimites(const data::Lista<data::Jogador>& elenco, const data::Jogador& jogador);

// The replacement of a starter leaving the slot of position `pos`: the first player of `elenco`
// (in its order) who is not among `titulares`, preferring a keeper for "G", else the same first,
// second or third position, else any outfield player. None when nobody fits.
std::optional<int> GetIDReserva(const std::string& pos, const std::vector<int>& titulares,
                                const data::Lista<data::Jogador>& elenco);

// The smallest shirt number from 1 to 99 that no player of club `clube_id` wears; 1 when all are.
int GetNumCamisaNew(const data::Lista<data::Jogador>& jogadores, int clube_id);

int DaysByYearMonth(int ano, int mes);

// A name the editor may store: not empty, at most `maximo` code points (NomeLongo), and only
// letters of any script, blanks and . ' - (and digits when `digitos`). Returns the refusal, or Nenhuma.
Recusa conferir_nome(const std::string& nome, int maximo, bool digitos);
// The text with every character a name may not hold removed (what an input lets through).
std::string filtrar_nome(const std::string& texto, bool digitos);
// The length of a UTF-8 text in code points.
int comprimento(const std::string& texto);

// Position letter <-> id of the position table.
std::optional<int> id_posicao(const data::Database& db, const std::string& letra);

}  // namespace editor
