#pragma once
// How each mode's line-up screen differs: where the user's club comes from, where
// the opponent's stored line-up is read, where a confirmed line-up is stored and
// saved, and where the play and back buttons lead. One screen serves every mode
// through one of these.
#include <functional>
#include <memory>
#include <string>

#include "data/competicao/salvamento.hpp"
#include "data/modelos.hpp"

namespace data {
class MemoryCard_Load;
struct Modo_Jogo;
}  // namespace data

namespace preparation {

class GM_Escalacao;

struct Politica_Escalacao {
    const data::Modo_Jogo* modo = nullptr;  // the mode's record: its scenes, kind, autosave, save
    std::string cena;                       // the scene this member stands in
    int tipo = 0;                           // Tipo_Jogo of its matches
    bool amistoso = false;                  // the friendly: both line-ups for one match, nothing stored
    std::string autosave;                   // the settings key of the mode's autosave ("" none)
    std::string volta;           // where confirm and back lead, when not the mode's hub (the editor's screen)
    bool nome_completo = false;  // the header shows the club's full name (the editor's screen)

    // The user's club: the running container's own record (the friendly: Dados_Jogo's).
    std::function<std::shared_ptr<data::Clube_Copa>()> clube_usuario;
    // A club of the competition by id (the opponent's stored line-up is read from it).
    std::function<std::shared_ptr<data::Clube_Copa>(int clube_id)> clube_competicao;
    // Stores a confirmed line-up in every place the mode keeps the user's club.
    std::function<void(const std::shared_ptr<data::Clube_Copa>& clube, const data::Escalacao& nova)> guardar;
    // Rewrites the save file with the running competition.
    std::function<data::Salvamento(data::MemoryCard_Load&)> salvar;

    // A member that is not a single-player mode (the online line-up): the formations it
    // offers (empty: the game database's), what confirm does with the working copy, and
    // what back does. Set, they replace the mode's storing and leaving.
    std::function<data::Lista<data::Formacao>()> formacoes;
    std::function<void(GM_Escalacao&)> confirmar;
    std::function<void(GM_Escalacao&)> voltar;
};

const Politica_Escalacao& Politica_Amistoso();
const Politica_Escalacao& Politica_Campeonato();
const Politica_Escalacao& Politica_Copa();
const Politica_Escalacao& Politica_FG();
const Politica_Escalacao& Politica_Temporada();
// The policy of a mode with a line-up screen (the friendly and the four competition modes);
// the friendly's for any other.
const Politica_Escalacao& Politica_De(const data::Modo_Jogo& modo);

// The first club of a list with that id.
std::shared_ptr<data::Clube_Copa> Clube_Por_Id(const data::Lista<data::Clube_Copa>& lista, int clube_id);

// Fills the match's line-ups (escalaMdt/Vis, formacaoMdt/Vis) from the screen's
// starters for the user's side and the opponent's stored line-up for the other.
void Preencher_Escalacoes(bool usuario_em_casa, const data::Lista<data::Jogador>& titulares_usuario,
                          const std::vector<std::string>& codigos_usuario,
                          const std::shared_ptr<data::Clube_Copa>& adversario,
                          const data::Lista<data::Formacao>& formacoes);

}  // namespace preparation
