/*
 * Drives the hub's widgets from the mode's record and the competition held in memory. At start the
 * panels are hidden and the two orientation copies are filled alike; afterwards the button
 * handlers open and close panels, start a save or leave the scene. Departures go through an exit
 * lock, which the header and the next-game card test before acting, so that a save or a second
 * departure does not begin while the scene is being left. Saving is a coroutine that reports
 * failure to the player and then stays in the hub. The calendar and the trophy room read the
 * season's shared data.
 */
#include "hubs/cenas/hub_componentes.hpp"

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/memorycard_load.hpp"
#include "data/competicao/temporada.hpp"
#include "data/dados_jogo.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "engine/ui/input_field.hpp"
#include "hubs/hub/placar.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/load_resources.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/tela/widgets.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace hubs {

using shell::LoadResources;
using shell::LocalizationManager;

namespace {
// Switches a panel in both copies and passes over a copy that has none.
void ativo(engine::ui::Pair<engine::GameObject*>& p, bool a) {
    p.both([a](engine::GameObject* o) {
        if (o) o->set_active(a);
    });
}
// The first `n` characters of a text.
std::string inicio(const std::string& s, int n) { return engine::utf8_prefix(s, static_cast<std::size_t>(n)); }
}  // namespace

engine::Color Luz_Do_Estadio(bool noite) { return noite ? shell::paleta::luz_noite : engine::Color::white(); }

// Seconds for which WaitSaving shows its notice before it starts to save.
double Espera_Antes_De_Salvar(const data::Modo_Jogo& m) {
    switch (m.competicao) {
        case data::Competicao::Copa: return 1.0;
        case data::Competicao::Campeonato:
        case data::Competicao::FaseGrupos: return 2.0;
        default: return 0.5;  // the season's save is followed by a poll of the done flag
    }
}

// --- root ------------------------------------------------------------------------------------

void MainMenu_Hub::awake() {
    // The season's hub opens with an empty hand-over record, whatever scene led here.
    if (modo && modo->hub.temporada) data::Dados_Jogo::ClearAll();
}

// Goes to the line-up scene without preparing a match, unlike PlayGame, which goes to the same
// scene after calling Preparar_Jogo.
void MainMenu_Hub::Formacao_In() {
    if (!modo || !saida) return;
    saida->sair(*this, std::string(modo->escalacao));
}

// --- header ----------------------------------------------------------------------------------

void Header_Menu::start() {
    const std::string titulo = Titulo_Do_Hub(*modo);
    txtNameCamp.both([&](engine::Text* t) {
        if (t) t->text = titulo;
    });
    for (auto* p : {&panelSalvando, &panelConfigs, &panelDicas, &panelSair}) ativo(*p, false);
    auto& s = engine::settings();
    // A mode opened for the first time gets an explicit 0, so autosave starts switched off. An
    // existing choice is left alone.
    if (!s.has_key(std::string(modo->autosave))) s.set_int(std::string(modo->autosave), 0);
    Mostrar_Icone();
    // The options panel shows the trophy of the user's competition.
    engine::SpritePtr trofeu;
    // If the competition cannot be opened the picture stays null and the rest of the header still
    // works.
    if (auto v = data::Abrir_Competicao(modo->hub.principal)) trofeu = LoadResources::Trofeu(v->Trofeu_());
    imgTrofeu.both([&](engine::UiImage* i) {
        if (i) i->sprite = trofeu;
    });
}

void Header_Menu::Mostrar_Icone() {
    // The switch's lamp: lit green while autosave is on.
    const bool ligado = modo->Autosave_Ligado();
    imgAutoSave.both([&](engine::UiImage* i) {
        if (i) i->color = ligado ? shell::paleta::verde_claro : shell::paleta::desligado;
    });
}

void Header_Menu::MenuIN() {
    panelConfigs.both([](engine::GameObject* p) { shell::abrir_painel(p, shell::estados::Menu_IN); });
}
void Header_Menu::Menu_Out() {
    // fechar_painel gives back a coroutine, unlike abrir_painel, so it has to be handed to
    // start_coroutine; one is started for the panel of each copy.
    panelConfigs.both(
        [this](engine::GameObject* p) { start_coroutine(shell::fechar_painel(p, shell::estados::Menu_OUT)); });
}
void Header_Menu::Menu_Dicas_IN() {
    panelDicas.both([](engine::GameObject* p) { shell::abrir_painel(p, shell::estados::Menu_IN); });
}
void Header_Menu::Menu_Dicas_Out() {
    panelDicas.both(
        [this](engine::GameObject* p) { start_coroutine(shell::fechar_painel(p, shell::estados::Menu_OUT)); });
}

// Shows the notice, waits, saves and takes the notice away; with `depois_sair` it then empties the
// competition and goes to the main menu. `salvando_` holds off the save, autosave and exit
// handlers meanwhile, so each way out of this coroutine must clear it or the header would stop
// answering. A failed save returns before the emptying, even when the player asked to leave.
engine::Task Header_Menu::WaitSaving(bool depois_sair) {
    salvando_ = true;
    txtSalvando.both([](engine::Text* t) {
        if (t) t->text = engine::tr("Modo.Salvando");
    });
    panelSalvando.both([](engine::GameObject* p) { shell::mostrar_painel(p, true); });
    co_await engine::wait_seconds(Espera_Antes_De_Salvar(*modo));
    auto* card = data::MemoryCard_Load::instance();
    const data::Salvamento salvamento = card ? modo->Salvar(*card) : data::Salvamento::pronto(false);
    // The result may come some time after the call, so ok() is read only once feito() is true.
    co_await engine::wait_until([salvamento] { return salvamento.feito(); });
    if (!salvamento.ok()) {
        // Never shown as done: the competition stays in memory and the player is told.
        engine::log::warning(std::string("Hub: the ") + std::string(modo->nome) +
                             " could not be saved; play goes on from memory");
        txtSalvando.both([](engine::Text* t) {
            if (t) t->text = engine::tr("Modo.SalvarFalhou");
        });
        co_await engine::wait_seconds(2.5);
        ativo(panelSalvando, false);
        salvando_ = false;
        // Salvar_E_Sair handed this coroutine to the exit lock, and the player is staying after
        // all. Without the release the guarded buttons of the hub would remain refused.
        if (saida) saida->soltar();
        co_return;
    }
    // Keeps the message readable for a second; the closing animation then gets a second of its own
    // before the panel is switched off.
    co_await engine::wait_seconds(1);
    panelSalvando.both([](engine::GameObject* p) {
        if (p) shell::tocar_proprio(p, shell::estados::Load_Out);
    });
    co_await engine::wait_seconds(1);
    ativo(panelSalvando, false);
    salvando_ = false;
    if (depois_sair) {
        // Reached only after a successful save, which is what makes emptying the memory
        // acceptable. The wait that follows gives the fade time to cover the screen before the
        // next scene loads.
        modo->Limpar();  // the competition is emptied in memory; the save file holds it
        shell::FadeOut_Cena();
        co_await engine::wait_seconds(1);
        engine::scenes().load("Main_Menu");
    }
}

void Header_Menu::Salvar() {
    // Refused while a save is running or the scene is being left. A header without a lock is
    // judged by `salvando_` alone.
    if (salvando_ || (saida && saida->tomada())) return;
    start_coroutine(WaitSaving(false));
}

// Switching autosave off only stores 0. Switching it on also saves at once, so the file does not
// have to wait for the next automatic save to catch up.
void Header_Menu::Save_Auto() {
    if (salvando_ || (saida && saida->tomada())) return;
    auto& s = engine::settings();
    const std::string chave(modo->autosave);
    if (s.get_int(chave, 0) != 0) {
        s.set_int(chave, 0);
        Mostrar_Icone();
        return;
    }
    s.set_int(chave, 1);
    Mostrar_Icone();
    start_coroutine(WaitSaving(false));
}

void Header_Menu::Sair() {
    if (salvando_ || (saida && saida->tomada())) return;
    // With autosave off there may be progress that is not in the file, so the player is asked
    // first. With it on the hub is left directly and the last save stands.
    if (!modo->Autosave_Ligado()) {
        panelSair.both([](engine::GameObject* p) { shell::abrir_painel(p, shell::estados::Menu_IN); });
        return;
    }
    Sair_Sem_Salvar();
}

void Header_Menu::Sair_Sem_Salvar() {
    if (!saida || salvando_) return;
    const auto* m = modo;
    // The emptying sits in the callback, not before the call, so that a refused departure leaves
    // the competition untouched. The lambda holds the record's pointer itself and so does not need
    // the component.
    saida->sair(*this, [m] {
        m->Limpar();  // the competition is emptied in memory; the save file keeps what was last saved
        engine::scenes().load("Main_Menu");
    });
}

void Header_Menu::Salvar_E_Sair() {
    // The order of the tests matters: the last one has an effect, since it hands the saving
    // coroutine to the lock. The panel is closed only when the lock accepts; otherwise it stays
    // open for another choice.
    if (salvando_ || !saida || !saida->sair(*this, WaitSaving(true))) return;
    ativo(panelSair, false);
}

void Header_Menu::Cancelar_Saida() {
    panelSair.both(
        [this](engine::GameObject* p) { start_coroutine(shell::fechar_painel(p, shell::estados::Menu_OUT)); });
}

// --- next game -------------------------------------------------------------------------------

void NextGame_Hub::start() {
    // Looks up the user's next game once for the life of the scene. An empty result is normal, as
    // with a bye or a knockout, and it decides later whether the advance button opens the panel or
    // simulates.
    jogo = Proximo_Jogo_Do_Hub(*modo);
    const bool avanca = Avanco_Ligado(*modo);
    situacao = Situacao_Sem_Jogo(*modo);
    vistas.both([&](Vista& v) {
        if (v.panelNextGame) v.panelNextGame->set_active(false);
        if (v.clima) v.clima->set_active(false);
        if (v.btnAvancar) v.btnAvancar->set_interactable(avanca);
        // A bye or a knockout is said on the button that simulates the round without the user.
        if (situacao != Situacao_Usuario::Nenhuma && v.btnAvancar)
            if (auto* t = v.btnAvancar->object().child("Text"))
                if (auto* rotulo = t->get<shell::TextoLocalizado>()) {
                    // The key has to be changed before atualiza, which rewrites the label from it.
                    // Setting the text directly would be undone at the next update of the label.
                    rotulo->chave = Rotulo_Avanco(situacao);
                    rotulo->atualiza();
                }
    });
    if (jogo) Preencher();
}

// Needs a game: `jogo` is read without a test, which start makes before calling. Pictures are
// loaded once and then shared by both copies.
void NextGame_Hub::Preencher() {
    const auto& j = *jogo;
    kits = preparation::Kits_Iniciais(*j.mandante, *j.visitante);
    auto escudoM = LoadResources::Emblema(j.mandante->clube_ID),
         escudoV = LoadResources::Emblema(j.visitante->clube_ID);
    auto estadio = LoadResources::PreJogoEstadio(j.mandante->estadio_ID);
    const bool casa = j.mandante->clube_ID == j.usuario;
    // The name is put together from hour and weather: 0 and 0 give "Sprites/Ceu/Dia", while two
    // values other than 0 give "Sprites/Ceu/Noite_Chuva".
    auto ceu = shell::sprite(std::string("Sprites/Ceu/") + (j.jogo.horario ? "Noite" : "Dia") +
                             (j.jogo.clima ? "_Chuva" : ""));
    vistas.both([&](Vista& v) {
        v.imgMDT->sprite = escudoM;
        v.imgVIS->sprite = escudoV;
        v.txtMDT->text = j.mandante->nome_abrev;
        v.txtVIS->text = j.visitante->nome_abrev;
        v.txtFase->text = j.fase;
        v.imgEstadio->sprite = estadio;
        // The stadium pictures are daylight shots: by night they take the night sky's light.
        v.imgEstadio->color = Luz_Do_Estadio(j.jogo.horario != 0);
        v.txtEstadio->text = j.mandante->estadio;
        if (v.imgCeu) v.imgCeu->sprite = ceu;
        // The kits change only when the user's club plays at home.
        v.btnKitCasa->set_interactable(casa);
        v.btnKitFora->set_interactable(casa);
    });
    Mostrar_Kits();
}

void NextGame_Hub::Mostrar_Kits() {
    if (!jogo) return;
    // Each flag says whether that side wears its own home kit, independently of the other: with
    // both true the visitors also play in their home kit, with `foraPrimeiro` false they wear
    // their away kit.
    auto m = kits.casaPrimeiro ? LoadResources::KitCasa(jogo->mandante->clube_ID)
                               : LoadResources::KitFora(jogo->mandante->clube_ID);
    auto f = kits.foraPrimeiro ? LoadResources::KitCasa(jogo->visitante->clube_ID)
                               : LoadResources::KitFora(jogo->visitante->clube_ID);
    vistas.both([&](Vista& v) {
        v.imgKitMDT->sprite = m;
        v.imgKitVIS->sprite = f;
    });
}

// Takes one of three ways. With a game to play it only opens the panel and stays in the scene; in
// a finished season whose record names an ending scene it goes there; in the remaining cases it
// goes to the simulation, which plays the round without the user.
void NextGame_Hub::Avancar() {
    if (saida && saida->tomada()) return;
    if (jogo) return NextIn();
    if (modo->hub.temporada && Temporada_Encerrada() && !modo->fim.empty()) saida->sair(*this, std::string(modo->fim));
    else saida->sair(*this, std::string(modo->simula));
}

void NextGame_Hub::NextIn() {
    if (!jogo) return;
    const bool chuva = jogo->jogo.clima == 1;
    vistas.both([&](Vista& v) {
        shell::abrir_painel(v.panelNextGame, shell::estados::NextGame_In);
        if (v.clima) v.clima->set_active(chuva);
    });
}

void NextGame_Hub::BackMenu() {
    vistas.both([this](Vista& v) {
        // The rain goes off before the closing starts, so that it does not go on over a panel that
        // is on its way out.
        if (v.clima) v.clima->set_active(false);
        start_coroutine(shell::fechar_painel(v.panelNextGame, shell::estados::NextGame_Out));
    });
}

void NextGame_Hub::PlayGame() {
    if (!jogo || !saida || saida->tomada()) return;  // play needs a game
    // The match is prepared, with the kits chosen in the panel, before the scene is left, since
    // the line-up scene that follows has to find it ready.
    Preparar_Jogo(*modo, *jogo, kits);
    saida->sair(*this, std::string(modo->escalacao));
}

void NextGame_Hub::SimulaPartidaPlayer() {
    if (!saida || saida->tomada()) return;
    // Goes to the same simulation scene that Avancar uses when there is no game for the user.
    saida->sair(*this, std::string(modo->simula));
}

void NextGame_Hub::TrocaKitCasa() {
    if (!jogo || (saida && saida->tomada())) return;
    // The exchange is given both clubs and the current pair and returns a whole new pair, so both
    // pictures are drawn again although only one button was pressed.
    kits = preparation::Troca_Kit_Casa(*jogo->mandante, *jogo->visitante, kits);
    Mostrar_Kits();
}

void NextGame_Hub::TrocaKitFora() {
    if (!jogo || (saida && saida->tomada())) return;
    kits = preparation::Troca_Kit_Fora(*jogo->mandante, *jogo->visitante, kits);
    Mostrar_Kits();
}

// --- office card -----------------------------------------------------------------------------

engine::Color Office_Hub::TranslateCor(int iCor) {
    // Colour 1 is a fixed black and 2 to 12 come from the table. Other numbers, 0 included, give a
    // fully transparent colour, so the swatch is not seen.
    if (iCor == 1) return engine::Color{0, 0, 0, 1};
    if (iCor >= 2 && iCor <= 12) return shell::Tabela_Cores(iCor);
    return engine::Color{0, 0, 0, 0};
}

std::array<engine::Color, 3> Office_Hub::Cores_Do_Cartao(const data::Clube_Copa& c) {
    // A two-colour club shows its colours at both ends, the middle swatch empty.
    if (c.cor3 == 0) return {TranslateCor(c.cor1), engine::Color{0, 0, 0, 0}, TranslateCor(c.cor2)};
    return {TranslateCor(c.cor1), TranslateCor(c.cor2), TranslateCor(c.cor3)};
}

void Office_Hub::start() {
    auto c = Registro_Do_Usuario(*modo);
    vistas.both([&](Vista& v) {
        if (v.panelOffice) v.panelOffice->set_active(false);
    });
    // The panel has already been hidden above, so a missing club leaves the hub usable with a
    // blank card.
    if (!c) {
        engine::log::warning("Hub: the user's club is not in the running competition; the club card is empty");
        return;
    }
    auto escudo = LoadResources::Emblema(c->clube_ID);
    auto kc = LoadResources::KitCasa(c->clube_ID), kf = LoadResources::KitFora(c->clube_ID);
    auto est = LoadResources::PreJogoEstadio(c->estadio_ID);
    vistas.both([&](Vista& v) {
        if (v.imgBtnOffice) v.imgBtnOffice->sprite = escudo;
        v.imgClube->sprite = escudo;
        v.imgKitCasa->sprite = kc;
        v.imgKitFora->sprite = kf;
        v.imgEstadio->sprite = est;
        v.txtNomeClube->text = c->nome;
        v.txtDtFundacao->text = engine::tr("Modo.Fundacao") + " " + c->dtFundacao;
        v.txtCidade->text = engine::tr("Modo.Cidade") + " " + c->cidade;
        v.txtNomeEstadio->text = c->estadio;
        const auto cores = Cores_Do_Cartao(*c);
        for (int i = 0; i < 3; ++i) v.imgCor[i]->color = cores[size_t(i)];
    });
}

void Office_Hub::Office_In() {
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelOffice, shell::estados::Office_In); });
}
void Office_Hub::Office_Out() {
    vistas.both([this](Vista& v) { start_coroutine(shell::fechar_painel(v.panelOffice, shell::estados::Office_Out)); });
}

// --- season calendar -------------------------------------------------------------------------

std::vector<CalendarioMenu_Temporada::Linha> CalendarioMenu_Temporada::Jogos_Da_Data(int data_id) {
    using data::Temporada_Completa;
    // Gives one row for each game, grouped by competition. A date without competitions gives an
    // empty list, which SetCalendarioData takes as the sign to hide the rows.
    std::vector<Linha> out;
    auto dia = data::Competicoes_Da_Data(data_id);
    if (dia.empty()) return out;
    // The type of the first entry decides for the whole date whether it is one of the one-game
    // cups.
    const data::Competicao tipo = dia.front().tipo;
    const bool unico = data::Jogo_Unico(tipo);
    // The user's own competition first, then the others in calendar order; of the one-game
    // cups only the user's own (the user's country's supercup, the recopa).
    std::stable_partition(dia.begin(), dia.end(), [](const data::Competicao_Da_Data& c) { return c.propria; });
    // The partition has put the user's own entry first, so cutting to one keeps it; if none is the
    // user's, the first in calendar order stays. The list is known not to be empty here.
    if (unico) dia.resize(1);
    for (const auto& c : dia) {
        auto v = unico ? data::Abrir_Competicao(tipo) : c.Abrir();
        if (!v) continue;
        std::string rotulo;
        std::vector<data::Jogo_Competicao> jogos;
        if (unico) {
            jogos = v->Jogos();
            auto sup = Temporada_Completa::Supercopa();
            const std::string pais = sup && sup->supercopa ? sup->supercopa->pais_nome : std::string();
            rotulo = tipo == data::Competicao::Temp_Recopa ? inicio(engine::tr("Modo.Recopa"), 4)
                                                           : inicio(engine::tr("Modo.Supercopa"), 3) + "-" + pais;
        } else {
            // In the group phase the games are chosen by group round, and those with `grupo_id` 0
            // are left out because they belong to no group. In other cases the step's period picks
            // the games.
            if (tipo == data::Competicao::Temp_FaseGrupos && c.passo.rodada_grupo > 0) {
                for (const auto& j : v->Jogos())
                    if (j.grupo_id != 0 && j.rodada_id == c.passo.rodada_grupo) jogos.push_back(j);
            } else {
                jogos = v->Jogos_Do_Periodo(c.passo.rodada);
            }
            if (tipo == data::Competicao::Temp_Campeonato) {
                // The label is the country's name followed by the league's level, so level 2 adds
                // a "2" to the name. The level stays 0 if no league of the season has this id.
                int nivel = 0;
                for (const auto& l : Temporada_Completa::ligas)
                    if (l && l->liga == v->Id()) nivel = l->nivel;
                auto liga = Temporada_Completa::Campeonato(v->Id());
                rotulo =
                    (liga && liga->campeonato ? liga->campeonato->pais_nome : std::string()) + std::to_string(nivel);
            } else if (tipo == data::Competicao::Temp_Copa) {
                auto copa = Temporada_Completa::Copa(v->Id());
                rotulo = engine::tr("Modo.Copa") + "-" + (copa && copa->copa ? copa->copa->pais_nome : std::string());
            } else {
                rotulo = inicio(LocalizationManager::LocalizeNomeFG(v->Id()), 4);
            }
        }
        // An id of 0, or one the competition does not know, is shown as "---", so a game whose
        // sides are not settled still gets its row.
        auto nome = [&](int id_clube) {
            auto c = id_clube ? v->Clube(id_clube) : nullptr;
            return c ? c->nome_abrev : std::string("---");
        };
        for (const auto& j : jogos) {
            const auto p = Placar_Mostrado(j.vencedor, j.placar_mandt, j.placar_visit);
            out.push_back({rotulo, nome(j.mandt_id), p[0], p[1], nome(j.vist_id)});
        }
    }
    return out;
}

void CalendarioMenu_Temporada::start() {
    vistas.both([](Vista& v) {
        if (v.panelCalendario) v.panelCalendario->set_active(false);
    });
}

void CalendarioMenu_Temporada::SetCalendarioData() {
    const auto linhas = Jogos_Da_Data(iData);
    vistas.both([&](Vista& v) {
        // The old rows go first, as adicionar only appends and the previous date's games would
        // otherwise stay in the list.
        v.lista->limpar();
        v.txtSemana->text = engine::tr("Modo.Semana") + " " + std::to_string(iData);
        for (const auto& l : linhas)
            v.lista->adicionar({l.rotulo, l.mandante, l.placar_mandt, "X", l.placar_visit, l.visitante});
        if (v.panelJogos) v.panelJogos->set_active(!linhas.empty());
    });
}

void CalendarioMenu_Temporada::Partidas_In() {
    const int n = static_cast<int>(data::Temporada_Completa::datas.size());
    const int hoje = data::Temporada_Completa::temporada ? data::Temporada_Completa::temporada->data_atual : 1;
    // With 40 dates and a current date of 41 this gives 40. With no dates the inner max keeps the
    // upper bound at 1, since clamp must not get an upper bound below the lower one.
    iData = std::clamp(hoje, 1, std::max(n, 1));  // after the last date, the last date
    SetCalendarioData();
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelCalendario, shell::estados::Office_In); });
}

void CalendarioMenu_Temporada::Partidas_Out() {
    vistas.both(
        [this](Vista& v) { start_coroutine(shell::fechar_painel(v.panelCalendario, shell::estados::Office_Out)); });
}

void CalendarioMenu_Temporada::NextData() {
    const int n = std::max<int>(1, static_cast<int>(data::Temporada_Completa::datas.size()));
    // Wraps round: with 40 dates, 39 goes to 40 and 40 goes to 1. BackData does the reverse, from
    // 1 to 40, and a single date stays where it is in both.
    iData = iData < n ? iData + 1 : 1;
    SetCalendarioData();
}

void CalendarioMenu_Temporada::BackData() {
    const int n = std::max<int>(1, static_cast<int>(data::Temporada_Completa::datas.size()));
    iData = iData >= 2 ? iData - 1 : n;
    SetCalendarioData();
}

// --- season trophy room ----------------------------------------------------------------------

void Panel_TrophyRoom_Temporada::SetTrophy(Slot& s, const std::string& nome, engine::SpritePtr trofeu, int titulos) {
    if (s.obj) s.obj->set_active(true);
    s.nome->text = nome;
    s.trofeu->sprite = std::move(trofeu);
    // Both branches set the count's visibility and the trophy's colour, so a slot can be filled
    // again with another number without keeping traces of the last one.
    if (titulos <= 0) {
        s.titulos->object().set_active(false);
        s.trofeu->color = engine::Color{0, 0, 0, 1};  // a silhouette: never won
    } else {
        s.titulos->text = std::to_string(titulos);
        s.titulos->object().set_active(true);
        s.trofeu->color = engine::Color::white();
    }
}

void Panel_TrophyRoom_Temporada::start() {
    vistas.both([](Vista& v) {
        if (v.panel_Trophy) v.panel_Trophy->set_active(false);
    });
    GetTrophies();
}

void Panel_TrophyRoom_Temporada::GetTrophies() {
    using data::Temporada_Completa;
    auto c = Registro_Do_Usuario(data::Modo_Temporada());
    const auto& sala = Temporada_Completa::trophyRoom;
    // The slots stay as they were built, without names or pictures, when there is no club or no
    // record of titles.
    if (!c || !sala) {
        engine::log::warning("Hub: no season club or trophy room; the trophy room stays empty");
        return;
    }
    // Finds the number of titles by competition id, passing over null entries. An id without an
    // entry counts as 0, which SetTrophy shows as a silhouette.
    auto qtd = [](const auto& lista, int id) {
        for (const auto& r : lista)
            if (r && r->ID == id) return r->Quantity;
        return 0;
    };
    auto liga = Temporada_Completa::Campeonato();
    const int pais = c->pais_id;
    vistas.both([&](Vista& v) {
        v.imgClube->sprite = LoadResources::Emblema(c->clube_ID);
        v.txtClube->text = c->nome_abrev;
        v.imgEstadioBack->sprite = LoadResources::BackgroundEstadio(c->estadio_ID);
        // The one id `k` chooses the name, the picture and the titles, so the three cannot drift
        // apart.
        auto uma_liga = [&](Slot& s, int k) {
            SetTrophy(s, LocalizationManager::LocalizeNomeCamp(k), LoadResources::TrofeuCampeonato(k),
                      qtd(sala->championships, k));
        };
        // Country 27 shows three leagues, with ids 1 to 3. Any other country shows one, the league
        // of the running season, and the two spare cards are hidden; with no league loaded the id
        // falls back to 0.
        if (pais == 27) {
            uma_liga(v.ligaA, 1);
            uma_liga(v.ligaB, 2);
            uma_liga(v.ligaC, 3);
        } else {
            v.ligaB.obj->set_active(false);
            v.ligaC.obj->set_active(false);
            const int k = liga && liga->campeonato ? liga->campeonato->campeonato_id : 0;
            uma_liga(v.ligaA, k);
        }
        // The cup and the supercup are looked up by the country's id, the continental trophies and
        // the recopa by fixed ids: 2 for the `sula` slot and 1 for `liberta`.
        SetTrophy(v.copa, LocalizationManager::LocalizeNomeCopa(pais), LoadResources::TrofeuCopa(pais),
                  qtd(sala->cups, pais));
        SetTrophy(v.supercopa, LocalizationManager::LocalizeNomeSup(pais), LoadResources::TrofeuSupercopa(pais),
                  qtd(sala->superCups, pais));
        SetTrophy(v.sula, LocalizationManager::LocalizeNomeFG(2), LoadResources::TrofeuContinental(2),
                  qtd(sala->continentals, 2));
        SetTrophy(v.liberta, LocalizationManager::LocalizeNomeFG(1), LoadResources::TrofeuContinental(1),
                  qtd(sala->continentals, 1));
        SetTrophy(v.recopa, LocalizationManager::LocalizeNomeRecopa(1), LoadResources::TrofeuRecopa(1),
                  qtd(sala->recopas, 1));
    });
}

// Changes the room behind a fade: a second to cover the screen, the change itself, another second,
// then the picture returns. `trocando_` is set before the first wait, so a second press finds it
// already true. If there is no fade canvas the room still changes, after the same waits.
engine::Task Panel_TrophyRoom_Temporada::Trocar(bool mostrar) {
    trocando_ = true;
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeOut();
    co_await engine::wait_seconds(1);
    vistas.both([&](Vista& v) { shell::mostrar_painel(v.panel_Trophy, mostrar); });
    co_await engine::wait_seconds(1);
    if (auto* f = shell::Fade_Canvas::instance()) f->FadeIn();
    trocando_ = false;
}

void Panel_TrophyRoom_Temporada::TrophyRoom_IN() {
    // Entering and leaving share one flag, since two overlapping changes would each set the room's
    // visibility and the later one would win in the middle of the other's fade.
    if (!trocando_) start_coroutine(Trocar(true));
}
void Panel_TrophyRoom_Temporada::TrophyRoom_OUT() {
    if (!trocando_) start_coroutine(Trocar(false));
}

}  // namespace hubs
