/*
 * Drives the editor's browser of leagues, clubs and squads, and the forms that change players,
 * clubs and stadiums. Handlers read input from the shown view and write the outcome to both views.
 * The league and club dropdowns pick the club through clube_nas_listas, and a pressed squad row
 * sets jogadorSelecionado, which editing, transfer and deletion start from. Writes go through db:
 * a refusal ends in Aviso, a success in Depois_De_Gravar, which refills the browser on the same
 * club. start must run first, because it creates db and fills the lists that the rest index into.
 */
#include "editor/cenas/gm_edit_mode.hpp"

#include <algorithm>

#include "data/db_load.hpp"
#include "data/faixas_jogador.hpp"
#include "engine/culture.hpp"
#include "engine/log.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/texto.hpp"

namespace editor {

// Static, so the club outlives this scene: EditarEscalacao sets it on the way to the line-up
// screen, start reads it to reopen the browser there, and BackMenu clears it.
std::shared_ptr<data::Clube_Copa> EditEscalacao::clubeEdit;
// A refusal carried across a scene change. start shows it once and puts it back to Nenhuma.
Recusa EditEscalacao::aviso = Recusa::Nenhuma;

namespace {

// Pads to two digits, 7 to "07", so day and month options match the pieces of a stored
// "dd/mm/yyyy" date by plain text comparison.
std::string dois(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Falls back to padrao for empty text, text that does not start with a number and values too large
// for int. Trailing characters are ignored, as std::stoi does: "12a" gives 12.
int numero(const std::string& s, int padrao = 0) {
    try {
        return s.empty() ? padrao : std::stoi(s);
    } catch (...) {
        return padrao;
    }
}

// Text of the chosen option, or "" for a missing or empty dropdown. The index is clamped, so a
// value left over from a longer list reads the last option.
std::string opcao(const engine::Dropdown* d) {
    if (!d || d->options().empty()) return "";
    return d->options()[static_cast<std::size_t>(std::clamp(d->value(), 0, int(d->options().size()) - 1))].text;
}

}  // namespace

// The row only passes its id on. gameCtrl and jogador_id are filled in by PreencheElenco when it
// creates the row.
void Btn_Jog_Edicao::ClickBtn() {
    if (gameCtrl) gameCtrl->ClickButtonJogador(jogador_id);
}

// --- start and browser ---------------------------------------------------------------------

void GM_Edit_Mode::start() {
    auto* servico = data::DB_Load::instance();
    // Without the service db stays null, and PreencheDados, clube_nas_listas, LimpaJogador and
    // SavePlayer test for that.
    if (!servico) {
        engine::log::warning("Edit_Mode: no database service; the editor shows nothing");
        return;
    }
    // banco comes first because db is built on top of it.
    banco = std::make_unique<Banco_DB_Load>(*servico);
    db = std::make_unique<ConnectionDB_Edit_Mode>(*banco);
    db->Selects();  // the lists only: opening the editor writes nothing
    using Painel = engine::GameObject* Vista_Editor::*;
    for (Painel p : {&Vista_Editor::panelJogador, &Vista_Editor::panelTransfer, &Vista_Editor::panelTransferInvalid,
                     &Vista_Editor::panel_Delete, &Vista_Editor::panelInfoClube, &Vista_Editor::panelInfoEstadio})
        Mostrar(p, false);
    FecharEscolhas();
    vistas.both([](Vista_Editor& x) {
        x.dropPerna->set_options({shell::Texto("Jogador.Destro"), shell::Texto("Jogador.Canhoto")});
    });
    // The date lists must exist before any player is loaded, since PreencheJogador picks year and
    // month by searching the options.
    FillComboDate();
    // Back from the line-up screen: the browser opens on that club again.
    if (EditEscalacao::clubeEdit && EditEscalacao::clubeEdit->clube_ID != 0) {
        for (int l = 0; l < int(db->listLigas.size()); ++l) {
            const auto& clubes = db->listLigas[static_cast<std::size_t>(l)]->clubes;
            for (int c = 0; c < int(clubes.size()); ++c)
                if (clubes[static_cast<std::size_t>(c)]->clube_ID == EditEscalacao::clubeEdit->clube_ID) {
                    iLiga = l, iClube = c;
                    // The two check flags stop PreencheLigas and PreencheClubes from resetting the
                    // indices just found to 0.
                    ligaCheck = clubeCheck = bSave = true;
                    // break leaves only the inner loop; pushing l to the end stops the search
                    // through the leagues as well.
                    l = int(db->listLigas.size());
                    break;
                }
        }
    }
    PreencheDados();
    start_coroutine(WaitClubeIn());
    if (EditEscalacao::aviso != Recusa::Nenhuma) {
        Aviso({EditEscalacao::aviso});
        EditEscalacao::aviso = Recusa::Nenhuma;
    }
}

// Takes a pointer to member, so one call names the same panel in both views. A view that lacks the
// panel is skipped.
void GM_Edit_Mode::Mostrar(engine::GameObject* Vista_Editor::*painel, bool ativo) {
    vistas.both([&](Vista_Editor& x) {
        if (x.*painel) (x.*painel)->set_active(ativo);
    });
}

// The club the browser stands on, found by position: dropdown options must keep the order of
// listLigas and of each league's clubes. Returns null when there is no database, no league or no
// club in the league, so callers have to test it.
std::shared_ptr<data::Clube_Copa> GM_Edit_Mode::clube_nas_listas() const {
    if (!db || db->listLigas.empty()) return nullptr;
    const auto& vv = vistas.shown();
    int l = std::clamp(vv.dropdown_Ligas->value(), 0, int(db->listLigas.size()) - 1);
    const auto& clubes = db->listLigas[static_cast<std::size_t>(l)]->clubes;
    if (clubes.empty()) return nullptr;
    int c = std::clamp(vv.dropdown_Clubes->value(), 0, int(clubes.size()) - 1);
    return clubes[static_cast<std::size_t>(c)];
}

// The order matters. PreencheClubes reads the league that PreencheLigas selected, and
// PreencheElenco reads the club that PreencheClubes selected. bSave is cleared last, so the next
// league change by the user starts at the first club again.
void GM_Edit_Mode::PreencheDados() {
    if (!db) return;
    PreenchePais();
    PreencheLigas();
    PreencheClubes();
    PreencheElenco();
    bSave = false;
    EnableEditTransfer();
}

// Option k stands for listPaises[k]. PreencheJogador and jogador_do_formulario rely on that to
// turn a country into an index and back.
void GM_Edit_Mode::PreenchePais() {
    std::vector<std::string> nomes;
    for (const auto& p : db->listPaises) nomes.push_back(p->nome_abrev);
    vistas.both([&](Vista_Editor& x) { x.dropdown_Pais->set_options(nomes); });
}

void GM_Edit_Mode::PreencheLigas() {
    std::vector<std::string> nomes;
    for (const auto& l : db->listLigas) nomes.push_back(shell::LocalizationManager::LocalizeNomeCamp(l->liga));
    // A false ligaCheck means no league was chosen yet, so the first one is taken. Otherwise iLiga
    // survives the refill.
    if (!ligaCheck) ligaCheck = true, iLiga = 0;
    vistas.both([&](Vista_Editor& x) {
        x.dropdown_Ligas->set_options(nomes);
        x.dropdown_Ligas->set_value_without_notify(iLiga);
    });
}

// Takes the league from the shown dropdown and lists its clubs as short name, dash, name. iClube
// is kept while clubeCheck is true; ChangeLiga sets it to false to go back to the first club.
void GM_Edit_Mode::PreencheClubes() {
    iLiga = v().dropdown_Ligas->value();
    std::vector<std::string> nomes;
    // With no leagues the clamp would get -1 as its upper bound and there would be no entry to
    // index, so the club list stays empty.
    if (!db->listLigas.empty())
        for (const auto& c :
             db->listLigas[static_cast<std::size_t>(std::clamp(iLiga, 0, int(db->listLigas.size()) - 1))]->clubes)
            nomes.push_back(c->nome_abrev + "-" + c->nome);
    if (!clubeCheck) clubeCheck = true, iClube = 0;
    vistas.both([&](Vista_Editor& x) {
        x.dropdown_Clubes->set_options(nomes);
        x.dropdown_Clubes->set_value_without_notify(iClube);
    });
}

// Rebuilds the squad rows of the chosen club. The selection is dropped first because the rows are
// new and none is painted as selected.
void GM_Edit_Mode::PreencheElenco() {
    listElencoID.clear();
    jogadorSelecionado.reset();
    auto clube = clube_nas_listas();
    vistas.both([](Vista_Editor& x) { x.elenco->limpar(); });
    if (!clube) return;
    listElencoID = db->elenco(clube->clube_ID);
    vistas.both([&](Vista_Editor& x) {
        for (const auto& j : listElencoID) {
            auto* linha = x.elenco->adicionar();
            if (!linha) continue;
            // ClickButtonJogador finds the row again by this name, for instance "Jog_17" for
            // player 17, so both places must build it the same way.
            linha->set_name("Jog_" + std::to_string(j->jogador_id));
            linha->get<Btn_Jog_Edicao>()->gameCtrl = this;
            linha->get<Btn_Jog_Edicao>()->jogador_id = j->jogador_id;
            shell::textos_linha(
                *linha, {shell::LocalizationManager::LocalizePos(j->p1, true), std::to_string(j->num_camisa), j->nome});
        }
    });
    // A club without a stored line-up has nothing for the line-up screen to edit.
    bool com_escalacao = clube->escalacao != nullptr;
    vistas.both([&](Vista_Editor& x) { x.btnEscalacao->set_interactable(com_escalacao); });
}

// A league change by the user starts at the first club, because the old index means nothing in
// another league. While bSave is set the index is kept.
void GM_Edit_Mode::ChangeLiga() {
    if (!bSave) iClube = 0, clubeCheck = false;
    PreencheClubes();
    PreencheElenco();
    EnableEditTransfer();
}

// Copies the shown choice to both views before the squad is read. The silent setter keeps the copy
// from raising another change event.
void GM_Edit_Mode::ChangeClube() {
    iClube = v().dropdown_Clubes->value();
    vistas.both([&](Vista_Editor& x) { x.dropdown_Clubes->set_value_without_notify(iClube); });
    PreencheElenco();
    EnableEditTransfer();
}

// Selects the pressed player, or deselects him if he was selected already. The old row is painted
// white before the selection changes, since its id is needed to find it. An id that is not in
// listElencoID leaves nothing selected.
void GM_Edit_Mode::ClickButtonJogador(int jogador_id) {
    auto pintar = [&](int id, engine::Color cor) {
        vistas.both([&](Vista_Editor& x) {
            auto* content = x.elenco->content();
            auto* linha = content ? content->child("Jog_" + std::to_string(id)) : nullptr;
            if (!linha) return;
            // Only the first three children are coloured, and fewer if the row has fewer; those
            // without an image are passed over.
            for (int i = 0; i < 3 && i < linha->child_count(); ++i)
                if (auto* img = linha->child(i)->get<engine::UiImage>()) img->color = cor;
        });
    };
    if (jogadorSelecionado) pintar(jogadorSelecionado->jogador_id, engine::Color::white());
    if (jogadorSelecionado && jogadorSelecionado->jogador_id == jogador_id) {
        jogadorSelecionado.reset();  // a second press deselects
    } else {
        jogadorSelecionado.reset();
        for (const auto& j : listElencoID)
            if (j->jogador_id == jogador_id) jogadorSelecionado = j;
        if (jogadorSelecionado) pintar(jogador_id, yellow);
    }
    EnableEditTransfer();
}

// Edit, transfer and delete all need a selected player, so this has to run after each change of
// jogadorSelecionado.
void GM_Edit_Mode::EnableEditTransfer() {
    bool sel = jogadorSelecionado != nullptr;
    vistas.both([&](Vista_Editor& x) {
        for (auto* b : {x.btnEdit, x.btnTransfer, x.btnDelete}) b->set_interactable(sel);
    });
}

// --- the form --------------------------------------------------------------------------------

engine::Task GM_Edit_Mode::WaitClubeIn() {
    // Returns to the browser: the panels swap first and the form is emptied 0.1 seconds later.
    // LimpaJogador also drops the selection, so editing again takes a new press on a row.
    Mostrar(&Vista_Editor::panelClube, true);
    Mostrar(&Vista_Editor::panelJogador, false);
    FecharEscolhas();
    co_await engine::wait_seconds(0.1);
    LimpaJogador();
}

engine::Task GM_Edit_Mode::WaitClubeOut() {
    // The form appears first and the club panel stays under it for 0.6 seconds, so the screen is
    // not left without a panel in between.
    Mostrar(&Vista_Editor::panelJogador, true);
    co_await engine::wait_seconds(0.6);
    Mostrar(&Vista_Editor::panelClube, false);
}

void GM_Edit_Mode::EditarJogador() {
    if (!jogadorSelecionado) return;
    // The form is filled before the coroutine shows it. This also stores the player's id in
    // iJogID, which ties the later save to him.
    PreencheJogador(*jogadorSelecionado);
    start_coroutine(WaitClubeOut());
}

void GM_Edit_Mode::NovoJogador() {
    LimpaJogador();
    start_coroutine(WaitClubeOut());
}

void GM_Edit_Mode::CancelarEdicao() { start_coroutine(WaitClubeIn()); }

// Years run from the latest allowed birth year down to the earliest, months from "01" to "12". The
// days depend on both, so ChangeMonth fills them at the end.
void GM_Edit_Mode::FillComboDate() {
    std::vector<std::string> anos, meses;
    for (int a = data::kAnoNascimentoJogador.max; a >= data::kAnoNascimentoJogador.min; --a)
        anos.push_back(std::to_string(a));
    for (int m = 1; m <= 12; ++m) meses.push_back(dois(m));
    vistas.both([&](Vista_Editor& x) {
        x.dropAno->set_options(anos);
        x.dropMes->set_options(meses);
    });
    ChangeMonth();
}

// Rebuilds the day list for the chosen year and month and keeps the day if it still exists. With
// "31" chosen and the month changed to April, the list ends at "30", nothing matches and the
// choice falls back to "01".
void GM_Edit_Mode::ChangeMonth() {
    auto& vv = v();
    int ano = numero(opcao(vv.dropAno), 2000), mes = numero(opcao(vv.dropMes), 1);
    // Copied before set_options replaces the list it comes from.
    const std::string dia = opcao(vv.dropDia);
    std::vector<std::string> dias;
    for (int d = 1; d <= DaysByYearMonth(ano, mes); ++d) dias.push_back(dois(d));
    int i = 0;
    for (int k = 0; k < int(dias.size()); ++k)
        if (dias[static_cast<std::size_t>(k)] == dia) i = k;
    const int m = vv.dropMes->value(), a = vv.dropAno->value();
    vistas.both([&](Vista_Editor& x) {
        x.dropDia->set_options(dias);
        x.dropDia->set_value_without_notify(i);
        x.dropMes->set_value_without_notify(m);
        x.dropAno->set_value_without_notify(a);
    });
}

// The year changes the number of days only in February. For other months it is enough to copy the
// year to both views.
void GM_Edit_Mode::ChangeYear() {
    if (numero(opcao(v().dropMes)) == 2) ChangeMonth();
    else {
        const int a = v().dropAno->value();
        vistas.both([&](Vista_Editor& x) { x.dropAno->set_value_without_notify(a); });
    }
}

// Option 0 is "D" and option 1 is "E", the order set in start. PreencheJogador and
// jogador_do_formulario use the same mapping.
void GM_Edit_Mode::ChangePerna() {
    const int p = v().dropPerna->value();
    vistas.both([&](Vista_Editor& x) {
        x.dropPerna->set_value_without_notify(p);
        x.player->ChangePerna(p == 0 ? "D" : "E");
    });
}

// Shows the three positions and locks what they rule out. A single space means no position and
// appears as "-" in the second and third slot. A first position of "G" locks the other two, the
// third also needs a second, and gloves need "G" in one of the three.
void GM_Edit_Mode::FillPos() {
    const auto* p = v().player;
    vistas.both([&](Vista_Editor& x) {
        const std::string pos[3] = {p->iPosicao, p->iPosicao2, p->iPosicao3};
        for (int i = 0; i < 3; ++i) {
            auto* t = x.btnsPosicoes[static_cast<std::size_t>(i)]->object().get_in_children<engine::Text>(true);
            if (t) t->text = (i > 0 && pos[i] == " ") ? "-" : shell::LocalizationManager::LocalizePos(pos[i], true);
        }
        x.btnsPosicoes[1]->set_interactable(p->iPosicao != "G");
        x.btnsPosicoes[2]->set_interactable(p->iPosicao != "G" && p->iPosicao2 != " ");
        x.btnGloves->set_interactable(p->iPosicao == "G" || p->iPosicao2 == "G" || p->iPosicao3 == "G");
    });
}

// Only the shown figure steps to its next position; the other copies the result. Stepping each one
// separately could let them drift apart if they ever started from different values.
void GM_Edit_Mode::ChangePosition(int qual) {
    auto* p = v().player;
    if (qual == 0) p->ChangePosition();
    else if (qual == 1) p->ChangePosition2();
    else p->ChangePosition3();
    vistas.both([&](Vista_Editor& x) {
        if (x.player == p) return;
        x.player->iPosicao = p->iPosicao, x.player->iPosicao2 = p->iPosicao2, x.player->iPosicao3 = p->iPosicao3;
        x.player->ChangeStyle();
    });
    FillPos();
}

// Keeps the preferred corner in iCantoPref, limited to 0 to 8, and shows the mark on that button
// alone. jogador_do_formulario reads the field, not the buttons.
void GM_Edit_Mode::EscolheCanto(int index) {
    iCantoPref = std::clamp(index, 0, 8);
    vistas.both([&](Vista_Editor& x) {
        for (int i = 0; i < 9; ++i) {
            auto* marca = x.btnsCantos[static_cast<std::size_t>(i)]->object().child("Marca");
            if (marca) marca->set_active(i == iCantoPref);
        }
    });
}

void GM_Edit_Mode::FecharEscolhas() {
    using Painel = engine::GameObject* Vista_Editor::*;
    for (Painel p :
         {&Vista_Editor::panelBody, &Vista_Editor::panelHair, &Vista_Editor::panelEye, &Vista_Editor::panelBeard,
          &Vista_Editor::panelNum, &Vista_Editor::panelBoot, &Vista_Editor::panelAcc, &Vista_Editor::panelGloves})
        Mostrar(p, false);
}

// Opens one picker at a time. The hair and beard colour rows start hidden and appear only after a
// type is chosen. The number picker starts from the current shirt number, raised to 1 if it is
// lower.
void GM_Edit_Mode::AbrirEscolha(engine::GameObject* Vista_Editor::*painel) {
    FecharEscolhas();
    Mostrar(painel, true);
    vistas.both([](Vista_Editor& x) {
        for (auto* cores : {x.coresHair, x.coresBeard})
            if (cores) cores->set_active(false);
    });
    if (painel == &Vista_Editor::panelNum) {
        const int n = v().player->iNumber;
        vistas.both([&](Vista_Editor& x) {
            x.sldNumero->set_value_without_notify(float(std::max(n, 1)));
            x.txtNumero->text = std::to_string(std::max(n, 1));
        });
    }
}

// Sets one look field, named by a member pointer, on the figure in both views, redraws it and
// closes the pickers.
void GM_Edit_Mode::ChangeLook(int PlayerEdit::*campo, int valor) {
    vistas.both([&](Vista_Editor& x) {
        x.player->*campo = valor;
        x.player->ChangeStyle();
    });
    FecharEscolhas();
}

// Hair takes two steps. Type 0 has no colours and is applied at once; another type is only
// remembered in hairTipo while its colour buttons are shown, and EscolheCor applies it.
void GM_Edit_Mode::ChangeHair(int tipo) {
    if (tipo == 0) return ChangeLook(&PlayerEdit::iHair, 0);
    hairTipo = tipo;
    // These types offer six colours instead of seven, so their last button is hidden. Type 43, for
    // example, offers 43 to 48.
    static const int curtas[] = {43, 133, 167, 187, 242};
    const bool seis = std::find(std::begin(curtas), std::end(curtas), tipo) != std::end(curtas);
    vistas.both([&](Vista_Editor& x) {
        for (int i = 0; i < 7; ++i) {
            auto* b = x.btnsHairColors[static_cast<std::size_t>(i)];
            b->object().set_active(!(i == 6 && seis));
            // The sprite number is type plus colour, padded to three digits: type 43 with colour 2
            // loads Hair_045.
            if (auto* img = b->object().child("Img"))
                if (auto* ui = img->get<engine::UiImage>())
                    ui->sprite = engine::resources().sprite(
                        "Sprites/Players/Hair/D/Hair_" + std::string(tipo + i < 100 ? "0" : "") +
                        std::string(tipo + i < 10 ? "0" : "") + std::to_string(tipo + i));
        }
        if (x.coresHair) x.coresHair->set_active(true);
    });
}

// Works like ChangeHair, with the base kept in beardTipo, but each type shows all seven colours.
void GM_Edit_Mode::ChangeBeard(int tipo) {
    if (tipo == 0) return ChangeLook(&PlayerEdit::iBeard, 0);
    beardTipo = tipo;
    vistas.both([&](Vista_Editor& x) {
        for (int i = 0; i < 7; ++i) {
            auto* b = x.btnsBeardColors[static_cast<std::size_t>(i)];
            if (auto* img = b->object().child("Img"))
                if (auto* ui = img->get<engine::UiImage>())
                    ui->sprite =
                        engine::resources().sprite("Sprites/GK/Beard/Beard_" + std::string(tipo + i < 100 ? "0" : "") +
                                                   std::string(tipo + i < 10 ? "0" : "") + std::to_string(tipo + i));
        }
        if (x.coresBeard) x.coresBeard->set_active(true);
    });
}

// Adds the colour to the type remembered by ChangeHair or ChangeBeard, so one of them must have
// run first. Hair type 43 with colour 2 gives 45, which then goes through the allowed range for
// hair.
void GM_Edit_Mode::EscolheCor(bool cabelo, int indice) {
    const int valor = (cabelo ? hairTipo : beardTipo) + indice;
    ChangeLook(cabelo ? &PlayerEdit::iHair : &PlayerEdit::iBeard,
               cabelo ? data::kHair.prender(valor) : data::kBeard.prender(valor));
}

// Moves only the picker: the slider value is cut to a whole number and shown as text. The figure
// keeps its number until ChangeNumber runs.
void GM_Edit_Mode::SldChangeNumber() {
    const int n = int(v().sldNumero->value());
    vistas.both([&](Vista_Editor& x) {
        x.sldNumero->set_value_without_notify(float(n));
        x.txtNumero->text = std::to_string(n);
    });
}

// Applies the number written in the picker. Text that cannot be read counts as 1, and the result
// goes through the shirt number range before it reaches the figure and the form.
void GM_Edit_Mode::ChangeNumber() {
    const int n = data::kCamisa.prender(numero(v().txtNumero->text, 1));
    vistas.both([&](Vista_Editor& x) {
        x.player->ChangeNumber(n);
        x.txtNum->text = std::to_string(n);
    });
    FecharEscolhas();
}

// After the figure moves to another kit, its colour is taken from the club with that id. A kit
// that matches no club keeps colour 0.
void GM_Edit_Mode::ChangeKit(const std::string& direcao) {
    vistas.both([&](Vista_Editor& x) {
        x.player->ChangeKit(direcao);
        x.player->iColor = 0;
        for (const auto& c : db->listClubes)
            if (c->clube_ID == x.player->iKit) x.player->iColor = c->unif_num1;
        x.player->ChangeStyle();
    });
}

// Switches between home and away. A figure in "Casa" becomes "Fora" and takes unif_num2 of the
// browser's club; the next press returns to "Casa" and unif_num1. Without a club the colour is 0.
void GM_Edit_Mode::ChangeKitLocal() {
    auto clube = clube_nas_listas();
    vistas.both([&](Vista_Editor& x) {
        const bool casa = x.player->sLocal != "Casa";
        x.player->sLocal = casa ? "Casa" : "Fora";
        x.player->iColor = clube ? (casa ? clube->unif_num1 : clube->unif_num2) : 0;
        x.player->ChangeStyle();
    });
}

// Each pose is a pair of tipoSprite and numSprite. An index outside 0 to 4 is clamped, so 7 gives
// the last pair, {1, 31}.
void GM_Edit_Mode::MudaAnimacao(int pose) {
    static const std::pair<int, int> poses[] = {{0, 0}, {0, 12}, {0, 15}, {1, 0}, {1, 31}};
    const std::pair<int, int> escolhida = poses[std::clamp(pose, 0, 4)];
    vistas.both([&](Vista_Editor& x) {
        x.player->tipoSprite = escolhida.first;
        x.player->numSprite = escolhida.second;
        x.player->ChangeStyle();
    });
}

// Loads a player into the form without raising change events. The figure holds look, positions and
// shirt number, while the widgets hold name, country, date, foot and skills; jogador_do_formulario
// collects from both.
void GM_Edit_Mode::PreencheJogador(const data::Jogador& j) {
    iJogID = j.jogador_id;
    auto clube = clube_nas_listas();
    vistas.both([&](Vista_Editor& x) {
        x.iptNome->set_text_without_notify(j.nome);
        auto* p = x.player;
        p->iBody = j.body, p->iEye = j.eyebrown, p->iBeard = j.beard, p->iHair = j.hair, p->iBoot = j.boot;
        p->iAccessory = j.accessory, p->iGloves = j.gloves;
        p->sPerna = j.perna_dominante == "E" ? "E" : "D";
        // Empty positions become a single space, the form FillPos compares with.
        p->iPosicao = j.p1.empty() ? " " : j.p1;
        p->iPosicao2 = j.p2.empty() ? " " : j.p2;
        p->iPosicao3 = j.p3.empty() ? " " : j.p3;
        p->iNumber = j.num_camisa;
        p->sLocal = "Casa";
        p->iKit = clube ? clube->clube_ID : j.clube_id;
        p->iColor = clube ? clube->unif_num1 : 0;
        // A country id that is not in the list shows the first country, and saving the form then
        // stores that one.
        int pais = 0;
        for (int k = 0; k < int(db->listPaises.size()); ++k)
            if (db->listPaises[static_cast<std::size_t>(k)]->pais_id == j.pais_id) pais = k;
        x.dropdown_Pais->set_value_without_notify(pais);
        // Picks an option by its text and falls back to the first when nothing matches, such as a
        // birth year outside the list.
        auto escolhe = [](engine::Dropdown* d, const std::string& texto) {
            int i = 0;
            for (int k = 0; k < int(d->options().size()); ++k)
                if (d->options()[static_cast<std::size_t>(k)].text == texto) i = k;
            d->set_value_without_notify(i);
        };
        // Expects "dd/mm/yyyy": "01/01/2005" gives year "2005" from position 6 and month "01" from
        // position 3. A date of another length leaves the dropdowns as they were.
        if (j.data_nasc.size() == 10) {
            escolhe(x.dropAno, j.data_nasc.substr(6, 4));
            escolhe(x.dropMes, j.data_nasc.substr(3, 2));
        }
        x.dropPerna->set_value_without_notify(p->sPerna == "D" ? 0 : 1);
        const int habs[10] = {j.precisao_c, j.frieza_c, j.confianca_c, j.visao_c, j.forca_c,
                              j.feeling_g,  j.frieza_g, j.confianca_g, j.visao_g, j.olheiro_g};
        for (int i = 0; i < 10; ++i) {
            x.sldHab[static_cast<std::size_t>(i)]->set_value_without_notify(float(habs[i]));
            // Read back from the slider, so the text shows the value the slider really holds.
            x.txtHab[static_cast<std::size_t>(i)]->text =
                std::to_string(int(x.sldHab[static_cast<std::size_t>(i)]->value()));
        }
        x.txtNum->text = std::to_string(j.num_camisa);
        p->ChangeStyle();
    });
    // Must come after year and month are set and before the day is picked, because it builds the
    // list of days that the day is searched in.
    ChangeMonth();
    if (j.data_nasc.size() == 10) {
        const std::string dia = j.data_nasc.substr(0, 2);
        vistas.both([&](Vista_Editor& x) {
            for (int k = 0; k < int(x.dropDia->options().size()); ++k)
                if (x.dropDia->options()[static_cast<std::size_t>(k)].text == dia)
                    x.dropDia->set_value_without_notify(k);
        });
    }
    EscolheCanto(j.canto_preferido);
    FillPos();
}

// Fills the form with a default player of the browser's club: position "A", field skills at 5,
// right foot, the club's country and a shirt number from GetNumCamisaNew, or 1 without a club.
void GM_Edit_Mode::LimpaJogador() {
    if (!db) return;
    jogadorSelecionado.reset();
    EnableEditTransfer();
    FillComboDate();
    auto clube = clube_nas_listas();
    data::Jogador j;
    j.nome = shell::Texto("Jogador.Jogador");
    j.clube_id = clube ? clube->clube_ID : 0;
    j.num_camisa = clube ? GetNumCamisaNew(db->listJogadores, clube->clube_ID) : 1;
    j.p1 = "A", j.p2 = " ", j.p3 = " ";
    j.precisao_c = j.frieza_c = j.confianca_c = j.visao_c = j.forca_c = 5;
    j.perna_dominante = "D";
    j.pais_id = clube ? clube->pais_id : 0;
    j.data_nasc = "01/01/2005";
    PreencheJogador(j);
    // Zero keeps the next save from going out under the id of a player edited earlier.
    iJogID = 0;
}

// The reverse of PreencheJogador: builds a player from the shown view and the iJogID and
// iCantoPref fields.
data::Jogador GM_Edit_Mode::jogador_do_formulario() const {
    const auto& x = vistas.shown();
    const auto* p = x.player;
    data::Jogador j;
    j.jogador_id = iJogID;
    j.nome = x.iptNome->text();
    // The club is the kit the figure wears, so the kit arrows also decide which club is saved.
    // SavePlayer replaces an id that is no club's.
    j.clube_id = p->iKit;
    j.num_camisa = p->iNumber;
    j.p1 = p->iPosicao, j.p2 = p->iPosicao2, j.p3 = p->iPosicao3;
    // Same order as the list in PreencheJogador. Changing one without the other would store skills
    // in the wrong fields.
    int* habs[10] = {&j.precisao_c, &j.frieza_c, &j.confianca_c, &j.visao_c, &j.forca_c,
                     &j.feeling_g,  &j.frieza_g, &j.confianca_g, &j.visao_g, &j.olheiro_g};
    for (int i = 0; i < 10; ++i) *habs[i] = int(x.sldHab[static_cast<std::size_t>(i)]->value());
    j.perna_dominante = x.dropPerna->value() == 0 ? "D" : "E";
    j.canto_preferido = iCantoPref;
    j.body = p->iBody, j.eyebrown = p->iEye, j.beard = p->iBeard, j.hair = p->iHair, j.boot = p->iBoot;
    j.accessory = p->iAccessory, j.gloves = p->iGloves;
    if (!db->listPaises.empty())
        j.pais_id = db->listPaises[static_cast<std::size_t>(
                                       std::clamp(x.dropdown_Pais->value(), 0, int(db->listPaises.size()) - 1))]
                        ->pais_id;
    // Puts the date back together as "dd/mm/yyyy", the ten characters PreencheJogador takes apart.
    j.data_nasc = opcao(x.dropDia) + "/" + opcao(x.dropMes) + "/" + opcao(x.dropAno);
    return j;
}

void GM_Edit_Mode::SavePlayer() {
    if (!db) return;
    auto clube = clube_nas_listas();
    data::Jogador j = jogador_do_formulario();
    // The kit arrows may show a kit that is no club's: the player then stays where he is.
    if (std::none_of(db->listClubes.begin(), db->listClubes.end(),
                     [&](const auto& c) { return c->clube_ID == j.clube_id; }))
        j.clube_id = clube ? clube->clube_ID : j.clube_id;
    auto r = db->SalvarJogador(j);
    if (!r.ok()) return Aviso(r);  // the form stays open with what the user typed
    // Goes back to the club that was open in the browser, even if the kit sent the player to
    // another one.
    Depois_De_Gravar(clube ? clube->clube_ID : 0);
    start_coroutine(WaitClubeIn());
}

// Shows the text for a refusal, with the first "{0}" replaced by r.maximo. Refused saves,
// transfers and deletions share this one panel.
void GM_Edit_Mode::Aviso(const Resultado_Edicao& r) {
    std::string msg = shell::Texto(chave_recusa(r.recusa));
    if (auto p = msg.find("{0}"); p != std::string::npos) msg.replace(p, 3, std::to_string(r.maximo));
    vistas.both([&](Vista_Editor& x) { x.txtLimite->text = msg; });
    Mostrar(&Vista_Editor::panelTransferInvalid, true);
}

void GM_Edit_Mode::Depois_De_Gravar(int id) {
    // The browser stays on the same club, even when a new name moved it in its league's order.
    bSave = true;
    // Looks the club up again by id within the current league: if a new name moved it from place 4
    // to 1, iClube becomes 1. An id of 0, or a club not found there, leaves iClube alone.
    if (id && !db->listLigas.empty()) {
        const auto& clubes =
            db->listLigas[static_cast<std::size_t>(std::clamp(iLiga, 0, int(db->listLigas.size()) - 1))]->clubes;
        for (int c = 0; c < int(clubes.size()); ++c)
            if (clubes[static_cast<std::size_t>(c)]->clube_ID == id) iClube = c;
    }
    PreencheDados();
}

// --- transfer and deletion ------------------------------------------------------------------

void GM_Edit_Mode::TransferirJogador() {
    if (!jogadorSelecionado) return;
    // The squad limits are tested before the dialog opens, so a player the club cannot give up
    // never reaches the choice of a new club.
    if (Recusa r = motivo_limites(listElencoID, *jogadorSelecionado); r != Recusa::Nenhuma) return Aviso({r});
    std::string quem = shell::Texto("Edit.TransferirQuem");
    if (auto p = quem.find("{0}"); p != std::string::npos) quem.replace(p, 3, jogadorSelecionado->nome);
    vistas.both([&](Vista_Editor& x) {
        if (x.txtTransferJogador) x.txtTransferJogador->text = quem;
    });
    // Leagues first, because the club list is built from the league they leave selected.
    PreencheLigasTransfer();
    PreencheClubesTransfer();
    Mostrar(&Vista_Editor::panelTransfer, true);
}

void GM_Edit_Mode::PreencheLigasTransfer() {
    std::vector<std::string> nomes;
    for (const auto& l : db->listLigas) nomes.push_back(shell::LocalizationManager::LocalizeNomeCamp(l->liga));
    // After the first opening the last league and club chosen for a transfer are offered again.
    if (!ligaCheckTransfer) ligaCheckTransfer = true, iLigaTransfer = 0;
    vistas.both([&](Vista_Editor& x) {
        x.dropdown_LigasTransfer->set_options(nomes);
        x.dropdown_LigasTransfer->set_value_without_notify(iLigaTransfer);
    });
}

// The counterpart of PreencheClubes for the transfer dialog, with its own indices, so choosing a
// destination does not move the browser behind it.
void GM_Edit_Mode::PreencheClubesTransfer() {
    iLigaTransfer = v().dropdown_LigasTransfer->value();
    std::vector<std::string> nomes;
    if (!db->listLigas.empty())
        for (const auto& c :
             db->listLigas[static_cast<std::size_t>(std::clamp(iLigaTransfer, 0, int(db->listLigas.size()) - 1))]
                 ->clubes)
            nomes.push_back(c->nome_abrev + "-" + c->nome);
    if (!clubeCheckTransfer) clubeCheckTransfer = true, iClubeTransfer = 0;
    vistas.both([&](Vista_Editor& x) {
        x.dropdown_LigasTransfer->set_value_without_notify(iLigaTransfer);
        x.dropdown_ClubesTransfer->set_options(nomes);
        x.dropdown_ClubesTransfer->set_value_without_notify(iClubeTransfer);
    });
}

// Another league starts at its first club, as in ChangeLiga.
void GM_Edit_Mode::ChangeLigaTransfer() {
    if (!bSave) iClubeTransfer = 0, clubeCheckTransfer = false;
    PreencheClubesTransfer();
}

void GM_Edit_Mode::SaveTransfer() {
    if (!jogadorSelecionado || db->listLigas.empty()) return;
    const auto& clubes = db->listLigas[static_cast<std::size_t>(std::clamp(v().dropdown_LigasTransfer->value(), 0,
                                                                           int(db->listLigas.size()) - 1))]
                             ->clubes;
    // The dialog closes before the outcome is known, so a refusal shown by Aviso is not covered by
    // it. A league without clubs ends here with nothing written.
    Mostrar(&Vista_Editor::panelTransfer, false);
    if (clubes.empty()) return;
    iClubeTransfer = v().dropdown_ClubesTransfer->value();
    auto destino = clubes[static_cast<std::size_t>(std::clamp(iClubeTransfer, 0, int(clubes.size()) - 1))];
    // Taken before the write, because the browser should stay on the club the player leaves, not
    // follow him to the new one.
    auto origem = clube_nas_listas();
    auto r = db->TransferirJogador(jogadorSelecionado->jogador_id, destino->clube_ID);
    if (!r.ok()) return Aviso(r);
    Depois_De_Gravar(origem ? origem->clube_ID : 0);
}

void GM_Edit_Mode::CancelTransfer() { Mostrar(&Vista_Editor::panelTransfer, false); }
void GM_Edit_Mode::CancelTransferInvalida() { Mostrar(&Vista_Editor::panelTransferInvalid, false); }

// The dialog opens either way. If the squad limits forbid the deletion, it shows the reason
// instead of the question and the confirm button is disabled.
void GM_Edit_Mode::DeletePlayer() {
    if (!jogadorSelecionado) return;
    Recusa r = motivo_limites(listElencoID, *jogadorSelecionado);
    const std::string msg = r == Recusa::Nenhuma ? shell::Texto("Edit.ExcluirJogador") : shell::Texto(chave_recusa(r));
    vistas.both([&](Vista_Editor& x) {
        x.txtDelete->text = msg;
        x.btn_confirmaDel->set_interactable(r == Recusa::Nenhuma);
    });
    Mostrar(&Vista_Editor::panel_Delete, true);
}

void GM_Edit_Mode::Confirma_Exclusao() {
    Mostrar(&Vista_Editor::panel_Delete, false);
    if (!jogadorSelecionado) return;
    // The club is noted before the deletion so the browser can be refilled on it afterwards.
    auto clube = clube_nas_listas();
    auto r = db->ExcluirJogador(jogadorSelecionado->jogador_id);
    if (!r.ok()) return Aviso(r);
    Depois_De_Gravar(clube ? clube->clube_ID : 0);
}

void GM_Edit_Mode::CancelDelete() { Mostrar(&Vista_Editor::panel_Delete, false); }

// --- club and stadium -----------------------------------------------------------------------

void GM_Edit_Mode::InfoClube() {
    // Fills the club panel from the lists each time it opens, so text left from a cancelled edit
    // does not come back.
    auto c = clube_nas_listas();
    if (!c) return;
    auto escudo = shell::LoadResources::Emblema(c->clube_ID);
    vistas.both([&](Vista_Editor& x) {
        x.imgClube->sprite = escudo;
        x.nomeClube->set_text_without_notify(c->nome);
        x.nomeClubeAbrev->set_text_without_notify(c->nome_abrev);
        x.nomeTecnico->set_text_without_notify(c->tecnico);
    });
    Mostrar(&Vista_Editor::panelInfoClube, true);
}

void GM_Edit_Mode::CancelInfoClube() { Mostrar(&Vista_Editor::panelInfoClube, false); }

void GM_Edit_Mode::SaveClubeInfo() {
    auto c = clube_nas_listas();
    if (!c) return;
    const auto& x = v();
    // The short name is stored in upper case whatever was typed. On a refusal the panel stays open
    // with the user's text.
    auto r = db->SaveClubeInfo(c->clube_ID, x.nomeClube->text(), engine::culture::to_upper(x.nomeClubeAbrev->text()),
                               x.nomeTecnico->text());
    if (!r.ok()) return Aviso(r);
    // Every crest of the club is drawn again with its new short name.
    shell::LoadResources::EsquecerEmblema(c->clube_ID);
    Mostrar(&Vista_Editor::panelInfoClube, false);
    Depois_De_Gravar(c->clube_ID);
}

void GM_Edit_Mode::InfoEstadio() {
    auto c = clube_nas_listas();
    if (!c) return;
    // Loaded once, then given to both views.
    auto foto = shell::LoadResources::PreJogoEstadio(c->estadio_ID);
    vistas.both([&](Vista_Editor& x) {
        x.imgEstadio->sprite = foto;
        x.nomeEstadio->set_text_without_notify(c->estadio);
    });
    Mostrar(&Vista_Editor::panelInfoEstadio, true);
}

void GM_Edit_Mode::CancelInfoEstadio() { Mostrar(&Vista_Editor::panelInfoEstadio, false); }

void GM_Edit_Mode::SaveEstadioInfo() {
    auto c = clube_nas_listas();
    if (!c) return;
    // The write goes by stadium id, while the refill below needs the club id to find its place in
    // the browser.
    auto r = db->SaveEstadioInfo(c->estadio_ID, v().nomeEstadio->text());
    if (!r.ok()) return Aviso(r);
    Mostrar(&Vista_Editor::panelInfoEstadio, false);
    Depois_De_Gravar(c->clube_ID);
}

// --- ways out -------------------------------------------------------------------------------

void GM_Edit_Mode::EditarEscalacao() {
    auto c = clube_nas_listas();
    // Needs a club with a stored line-up. The test on saida makes a second press do nothing once
    // the scene is being left.
    if (!c || !c->escalacao || saida.tomada()) return;
    // Set before leaving, so the club is in place when the next scene starts.
    EditEscalacao::clubeEdit = c;
    saida.sair(*this, "Edit_Formacao_Menu");
}

void GM_Edit_Mode::BackMenu() {
    if (saida.tomada()) return;
    // Forgetting the club makes the editor open on the first league and club next time.
    EditEscalacao::clubeEdit.reset();
    saida.sair(*this, "Main_Menu");
}

}  // namespace editor
