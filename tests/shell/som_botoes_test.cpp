// The click of the shell's buttons: every button that does something clicks, and the
// click follows the effects switch in every scene, including a switch flipped in the menu.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/localization.hpp"
#include "engine/ui/button.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/cenas/cenas_shell.hpp"
#include "shell/sound/sound_paths.hpp"
#include "support/driver.hpp"

using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
DriverOptions cena(const char* nome, int efeitos) {
    DriverOptions o;
    o.scene = nome;
    o.setup = [efeitos](engine::Engine& e) {
        // A "coming soon" screen of its own: every mode of the menu is built now.
        if (e.scenes().index_of("Em_Breve") < 0) e.scenes().add("Em_Breve", shell::cena_em_breve("Menu.Online"));
        e.settings().set_int("TutorialCheck", 1);
        if (efeitos >= 0) e.settings().set_int("AudioFX", efeitos);
    };
    return o;
}

// The buttons that act on a click, panels not yet open included.
std::vector<engine::Button*> botoes(Driver& d) {
    std::vector<engine::Button*> r;
    for (auto* b : d.engine().find_objects_of_type<engine::Button>(true))
        if (b->on_click.count() > 0) r.push_back(b);
    return r;
}

engine::AudioSource* som(Driver& d, const std::string& path) {
    auto* o = d.find(path);
    auto* b = o ? o->get<engine::Button>() : nullptr;
    return b ? b->sound.get() : nullptr;
}
}  // namespace

TEST(SomBotoes, EveryActingButtonOfEveryShellSceneClicksAndFollowsTheEffectsSetting) {
    const char* cenas[] = {"Main_Menu", "ClubePreferido", "Controles", "Em_Breve"};
    for (const char* nome : cenas)
        for (int efeitos : {-1, 0, 1}) {  // absent (on), off, on
            engine::localization().set_language("Portuguese");
            Driver d(cena(nome, efeitos));
            d.frames(2);
            auto clique = engine::resources().clip(penalti::sound_paths::kClique);
            ASSERT_TRUE(clique);
            auto lista = botoes(d);
            EXPECT_GE(lista.size(), 2u) << nome;  // at least a button in each copy
            for (auto* b : lista) {
                SCOPED_TRACE(std::string(nome) + " " + b->object().name());
                auto* s = b->sound.get();
                ASSERT_TRUE(s);
                EXPECT_EQ(s->clip, clique);
                EXPECT_FALSE(s->object().compare_tag(shell::AudioManager::tag));
                EXPECT_EQ(s->mute(), efeitos == 0);
            }
        }
}

TEST(SomBotoes, TheMenuEffectsSwitchMutesAndUnmutesTheClicksAtOnce) {
    Driver d(cena("Main_Menu", 1));
    d.frames(2);
    auto* pratica = som(d, "Canvas_P/Menu/Btn_Pratica");
    ASSERT_TRUE(pratica);
    EXPECT_TRUE(d.press("Canvas_P/Menu/Btn_Pratica"));
    EXPECT_TRUE(pratica->is_playing());
    EXPECT_FALSE(pratica->mute());
    d.press("Canvas_P/pPratica/Card/Conteudo/Btn_Fechar");
    d.seconds(0.6);

    d.press("Canvas_P/Rodape_Botoes/Btn_Opcoes");
    d.seconds(0.4);
    d.press("Canvas_P/pOptions/Card/Conteudo/Btn_Audio");
    d.seconds(0.6);
    EXPECT_TRUE(d.press("Canvas_P/pAudio/Card/Conteudo/Btn_Efeitos"));  // off
    EXPECT_EQ(d.engine().settings().get_int("AudioFX", -1), 0);
    // Every button, those of the landscape copy and of closed panels too.
    auto lista = botoes(d);
    EXPECT_GT(lista.size(), 40u);
    for (auto* b : lista) EXPECT_TRUE(b->sound.get()->mute()) << b->object().name();
    // The music is the service's own and does not follow the effects switch.
    auto* am = shell::AudioManager::instance();
    ASSERT_TRUE(am && am->audioS);
    d.seconds(2);
    EXPECT_FALSE(am->audioS->mute());

    EXPECT_TRUE(d.press("Canvas_P/pAudio/Card/Conteudo/Btn_Efeitos"));  // on again
    EXPECT_EQ(d.engine().settings().get_int("AudioFX", -1), 1);
    for (auto* b : botoes(d)) EXPECT_FALSE(b->sound.get()->mute()) << b->object().name();
}

TEST(SomBotoes, ThePlaceholderSceneAppliesTheEffectsSettingItselfAfterTheMenu) {
    // Effects switched off in the menu, then a route to a placeholder: its button is silent.
    Driver d(cena("Main_Menu", 1));
    d.frames(2);
    d.press("Canvas_P/Rodape_Botoes/Btn_Opcoes");
    d.seconds(0.4);
    d.press("Canvas_P/pOptions/Card/Conteudo/Btn_Audio");
    d.seconds(0.6);
    d.press("Canvas_P/pAudio/Card/Conteudo/Btn_Efeitos");
    d.engine().scenes().load("Em_Breve");
    ASSERT_TRUE(d.run_until_scene("Em_Breve", 1));
    d.frames(2);
    auto* voltar = som(d, "Canvas_P/Card/Btn_Voltar");
    ASSERT_TRUE(voltar);
    EXPECT_TRUE(voltar->mute());
}
