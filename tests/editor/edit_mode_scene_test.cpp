// The editor scene played through the headless driver in both orientations: browsing,
// selecting, editing a player, a refused transfer, the club panel and the way back.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>

#include "data/db_load.hpp"
#include "editor/cenas/gm_edit_mode.hpp"
#include "engine/localization.hpp"
#include "engine/paths.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "engine/ui/text.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "shell/art/looks.hpp"
#include "shell/load_resources.hpp"
#include "support/driver.hpp"

namespace {

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

std::string le(const std::filesystem::path& p) {
    std::string s;
    engine::paths::read_file(p, s);
    return s;
}

class EditModeCena : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        DriverOptions o;
        o.scene = "Edit_Mode";
        if (!GetParam()) o.width = 1280, o.height = 720;
        d = std::make_unique<Driver>(o);
        d->seconds(1.5);
        gm = engine::app().find_object_of_type<editor::GM_Edit_Mode>();
        ASSERT_NE(gm, nullptr);
        canv = GetParam() ? "Canvas_P/" : "Canvas_L/";
    }
    void press(const std::string& caminho) {
        ASSERT_TRUE(d->run_until([&] { return d->press(canv + caminho); }, 3)) << caminho;
        d->frames(2);
    }
    // Opens the form of player `id` and types a new name over his.
    void editar_nome(int id, const std::string& nome) {
        ASSERT_TRUE(d->press(linha(id)));
        press("panelClube/Botoes1/btnEdit");
        d->seconds(0.8);
        press("panelJogador/Dados/iptNome");
        for (int i = 0; i < 20; ++i) d->key(engine::Key::Backspace), d->frames(1);
        d->type_text(nome);
        d->frames(2);
    }
    std::string linha(int id) { return canv + "panelClube/Elenco/Scroll_Elenco/Content/Jog_" + std::to_string(id); }
    std::filesystem::path arquivo() const { return d->data_dir() / "data" / "Database" / "data.zvt"; }
    void foto(const std::string& nome) {
        const char* dir = std::getenv("PENALTI_SCREENSHOTS");
        if (!dir) return;
        d->seconds(1.0);
        std::filesystem::create_directories(dir);
        engine::render_screenshot(
            d->engine(), std::string(dir) + "/editor_" + nome + (GetParam() ? "_portrait" : "_landscape") + ".png");
    }

    std::unique_ptr<Driver> d;
    editor::GM_Edit_Mode* gm = nullptr;
    std::string canv;
};

TEST_P(EditModeCena, BrowsesSelectsEditsAndLeaves) {
    ASSERT_FALSE(gm->listElencoID.empty());
    const std::string antes = le(arquivo());
    d->seconds(0.5);
    EXPECT_EQ(le(arquivo()), antes) << "opening the editor writes nothing";
    foto("browser");

    // A row press selects and turns the buttons on; a second press deselects.
    const int id = gm->listElencoID.back()->jogador_id;
    EXPECT_FALSE(d->press(canv + "panelClube/Botoes1/btnEdit"));
    ASSERT_TRUE(d->press(linha(id)));
    d->frames(1);
    ASSERT_TRUE(gm->jogadorSelecionado);
    EXPECT_EQ(gm->jogadorSelecionado->jogador_id, id);
    ASSERT_TRUE(d->press(linha(id)));
    d->frames(1);
    EXPECT_FALSE(gm->jogadorSelecionado);

    // Edit his name and save: the database service holds it, the list shows it.
    editar_nome(id, "Zé d'Ávila");
    foto("form");
    press("panelJogador/Rodape/btnSalvar");
    d->seconds(0.5);
    bool salvo = false;
    for (const auto& j : data::DB_Load::instance()->jogadores) salvo |= j->jogador_id == id && j->nome == "Zé d'Ávila";
    EXPECT_TRUE(salvo);
    EXPECT_NE(le(arquivo()), antes) << "a save rewrites the database file";
    EXPECT_EQ(d->text(linha(id) + "/Nome/Text"), "Zé d'Ávila");
    EXPECT_FALSE(gm->jogadorSelecionado) << "a save clears the selection";

    // A name longer than the field is kept whole in the input and refused on saving, with the
    // field's limit said; the form stays open and nothing is written.
    editar_nome(id, "Maximiliano Bart");
    EXPECT_EQ(gm->v().iptNome->text(), "Maximiliano Bart") << "nothing is cut while typing";
    const std::string antes_longo = le(arquivo());
    press("panelJogador/Rodape/btnSalvar");
    std::string esperado = engine::tr("Edit.NomeLongo");
    esperado.replace(esperado.find("{0}"), 3, "12");
    EXPECT_EQ(d->text(canv + "panelTransferInvalid/Card/Conteudo/txtLimite"), esperado);
    EXPECT_EQ(le(arquivo()), antes_longo);
    EXPECT_TRUE(gm->v().panelJogador->active_self()) << "the form stays open with what was typed";
    press("panelTransferInvalid/Card/Conteudo/btnOk");
    press("panelJogador/Rodape/btnCancelar");
    d->seconds(0.5);

    // A transfer to his own club is refused with its message and changes nothing; the dialog
    // says which player moves.
    ASSERT_TRUE(d->press(linha(id)));
    d->frames(1);
    press("panelClube/Botoes1/btnTransfer");
    EXPECT_NE(d->text(canv + "panelTransfer/Card/Conteudo/txtJogador").find("Zé d'Ávila"), std::string::npos);
    gm->iLigaTransfer = gm->iLiga;
    gm->iClubeTransfer = gm->iClube;
    gm->vistas.both([&](editor::Vista_Editor& x) { x.dropdown_LigasTransfer->set_value_without_notify(gm->iLiga); });
    gm->ChangeLigaTransfer();
    gm->vistas.both([&](editor::Vista_Editor& x) { x.dropdown_ClubesTransfer->set_value_without_notify(gm->iClube); });
    foto("transfer");
    press("panelTransfer/Card/Conteudo/btnSaveTransfer");
    EXPECT_EQ(d->text(canv + "panelTransferInvalid/Card/Conteudo/txtLimite"), engine::tr("Edit.TransferMesmoClube"));
    press("panelTransferInvalid/Card/Conteudo/btnOk");

    // A lower-case short name is stored upper-cased; the club moves in its league's order
    // and the browser follows it.
    press("panelClube/Botoes2/btnInfoClube");

    press("panelInfoClube/Card/Conteudo/nomeClubeAbrev");
    for (int i = 0; i < 5; ++i) d->key(engine::Key::Backspace), d->frames(1);
    d->type_text("xyz");
    d->frames(2);
    const int clube_id = gm->clube_nas_listas()->clube_ID;
    auto escudo_antes = shell::LoadResources::Emblema(clube_id);
    press("panelInfoClube/Card/Conteudo/btnSaveClube");
    EXPECT_EQ(gm->clube_nas_listas()->nome_abrev, "XYZ") << "the browser stays on the renamed club";
    // Every crest of the club is drawn again, with the new letters.
    EXPECT_EQ(penalti::art::club_look(clube_id).initials, "XYZ");
    EXPECT_NE(shell::LoadResources::Emblema(clube_id), escudo_antes)
        << "the cached crest with the old letters is dropped";
    // A new name alone leaves the club where it stands in its league's list (ordered by short name).
    const int lugar = gm->v().dropdown_Clubes->value();
    press("panelClube/Botoes2/btnInfoClube");
    press("panelInfoClube/Card/Conteudo/nomeClube");
    for (int i = 0; i < 40; ++i) d->key(engine::Key::Backspace), d->frames(1);
    d->type_text("Aaaa Renomeado");
    d->frames(2);
    press("panelInfoClube/Card/Conteudo/btnSaveClube");
    EXPECT_EQ(gm->v().dropdown_Clubes->value(), lugar);
    EXPECT_EQ(gm->clube_nas_listas()->nome, "Aaaa Renomeado");

    // Saved in the next club's kit, a reserve moves to that club, as a transfer would move him.
    const int reserva = gm->listElencoID.back()->jogador_id;
    ASSERT_TRUE(d->press(linha(reserva)));
    press("panelClube/Botoes1/btnEdit");
    d->seconds(0.8);
    auto e_clube = [&](int id) {
        return std::any_of(gm->db->listClubes.begin(), gm->db->listClubes.end(),
                           [&](const auto& c) { return c->clube_ID == id && id != clube_id; });
    };
    // A kit of no listed club would leave him where he is; the arrows step on to a club's kit.
    for (int i = 0; i < 43 && !e_clube(gm->v().player->iKit); ++i) press("panelJogador/Kit/KitD");
    const int kit = gm->v().player->iKit;
    ASSERT_TRUE(e_clube(kit));
    press("panelJogador/Rodape/btnSalvar");
    d->seconds(0.5);
    int clube_agora = 0;
    for (const auto& j : data::DB_Load::instance()->jogadores)
        if (j->jogador_id == reserva) clube_agora = j->clube_id;
    EXPECT_EQ(clube_agora, kit);
    EXPECT_FALSE(d->press(linha(reserva))) << "a moved player leaves the squad shown";

    // The hair chooser, for the gallery.
    if (std::getenv("PENALTI_SCREENSHOTS")) {
        press("panelClube/Botoes1/btnNovo");
        d->seconds(0.8);
        press("panelJogador/Visual/btnHair");
        press("panelHair/Card/Conteudo/Forma8");
        foto("hair");
        press("panelHair/Card/Conteudo/Fechar");
    }

    // Back, twice: one trip to the main menu.
    gm->BackMenu();
    gm->BackMenu();
    ASSERT_TRUE(d->run_until_scene("Main_Menu", 5));
    EXPECT_FALSE(editor::EditEscalacao::clubeEdit);
}

INSTANTIATE_TEST_SUITE_P(Orientacoes, EditModeCena, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? "Retrato" : "Paisagem"; });

}  // namespace

namespace {

// The editor's line-up screen: back keeps the stored row, confirm writes starters and
// formation, a failed confirm is said, and each returns to the same club in the editor.
TEST(EditFormacaoCena, BackKeepsTheRowConfirmWritesItAFailureIsSaidAndAllReturnToTheClub) {
    DriverOptions o;
    o.scene = "Edit_Mode";
    Driver d(o);
    d.seconds(1.5);
    auto* gm = engine::app().find_object_of_type<editor::GM_Edit_Mode>();
    ASSERT_NE(gm, nullptr);
    const int clube = gm->clube_nas_listas()->clube_ID;
    auto linha = [&] { return *editor::linhas::escalacao(data::DB_Load::instance()->db, clube); };
    const data::Escalacao_SO antes = linha();

    auto abrir = [&] {
        ASSERT_TRUE(d.run_until([&] { return d.press("Canvas_P/panelClube/Botoes2/btnEscalacao"); }, 3));
        ASSERT_TRUE(d.run_until_scene("Edit_Formacao_Menu", 5));
        d.seconds(1);
    };
    auto voltou = [&] {
        ASSERT_TRUE(d.run_until_scene("Edit_Mode", 5));
        d.seconds(1.5);
        auto* g = engine::app().find_object_of_type<editor::GM_Edit_Mode>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->clube_nas_listas()->clube_ID, clube) << "the editor opens on the same club";
    };

    abrir();
    auto* esc = engine::app().find_object_of_type<preparation::GM_Escalacao>();
    ASSERT_NE(esc, nullptr);
    esc->ChangeFormacao((esc->mostrada().dropFormacao->value() + 1) %
                        int(esc->mostrada().dropFormacao->options().size()));
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnVoltar"));
    voltou();
    EXPECT_EQ(linha().formacao_id, antes.formacao_id) << "back discards the formation change";
    EXPECT_EQ(linha().jog11, antes.jog11);

    abrir();
    ASSERT_TRUE(d.press("Canvas_P/panel_Titu/Content_Titu/BtnTit10"));
    d.frames(1);
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnPanel"));
    d.seconds(0.6);
    ASSERT_TRUE(d.run_until([&] { return d.press("Canvas_P/panel_Res/Scroll_Res/Content_Res/BtnRes0"); }, 2));
    d.frames(1);
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnSubs"));
    d.frames(1);
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnJogar"));
    voltou();
    EXPECT_NE(linha().jog11, antes.jog11) << "the reserve now starts in slot 11";
    std::set<int> vistos;
    const auto l = linha();
    for (int id : {l.jog1, l.jog2, l.jog3, l.jog4, l.jog5, l.jog6, l.jog7, l.jog8, l.jog9, l.jog10, l.jog11})
        EXPECT_TRUE(vistos.insert(id).second);

    // A save the database file refuses is said when the editor opens again, and changes nothing.
    const auto gravada = linha();
    abrir();
    esc = engine::app().find_object_of_type<preparation::GM_Escalacao>();
    ASSERT_NE(esc, nullptr);
    esc->ChangeFormacao((esc->mostrada().dropFormacao->value() + 1) %
                        int(esc->mostrada().dropFormacao->options().size()));
    engine::paths::keep_in_place(d.data_dir() / "data" / "Database" / "data.zvt", "the disk is full");
    ASSERT_TRUE(d.press("Canvas_P/Rodape/btnJogar"));
    voltou();
    engine::paths::clear_faults();
    EXPECT_EQ(d.text("Canvas_P/panelTransferInvalid/Card/Conteudo/txtLimite"), engine::tr("Edit.FalhaAoGravar"));
    EXPECT_EQ(linha().formacao_id, gravada.formacao_id);
    EXPECT_TRUE(d.press("Canvas_P/panelTransferInvalid/Card/Conteudo/btnOk"));
}

}  // namespace

namespace {

// Every text of the editor and of its line-up screen reads in the player's language:
// none shows a raw key, and every refusal has its message in all three languages.
TEST(EditModeTextos, NoRawKeyInAnyLanguage) {
    const std::regex chave(R"(^[A-Z][A-Za-z]*\.[A-Za-z0-9_]+$)");
    for (const char* lingua : engine::Localization::kLanguages) {
        engine::localization().set_language(lingua);
        DriverOptions o;
        o.scene = "Edit_Mode";
        Driver d(o);
        d.seconds(1.5);
        auto* gm = engine::app().find_object_of_type<editor::GM_Edit_Mode>();
        ASSERT_NE(gm, nullptr);
        gm->ClickButtonJogador(gm->listElencoID.front()->jogador_id);
        gm->TransferirJogador();
        auto conferir = [&] {
            for (auto* t : engine::app().find_objects_of_type<engine::Text>(true))
                EXPECT_FALSE(std::regex_match(t->text, chave))
                    << lingua << ", " << d.scene() << ": " << t->object().name() << " shows " << t->text;
        };
        conferir();
        gm->CancelTransfer();
        gm->EditarEscalacao();
        ASSERT_TRUE(d.run_until_scene("Edit_Formacao_Menu", 5));
        d.seconds(1);
        conferir();
    }
    engine::localization().set_language("Portuguese");
    for (int r = int(editor::Recusa::Nenhuma) + 1; r <= int(editor::Recusa::FalhaAoGravar); ++r) {
        const std::string k = editor::chave_recusa(editor::Recusa(r));
        for (const char* lingua : engine::Localization::kLanguages) {
            const std::string texto = engine::localization().get(k, lingua);
            EXPECT_FALSE(texto.empty() || texto == k) << k << " in " << lingua;
        }
    }
}

}  // namespace
