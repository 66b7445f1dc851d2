// The main menu scene: both orientation copies built by one function.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "shell/load_resources.hpp"
#include "shell/menu/main_menu_manager.hpp"
#include "shell/menu/menu_widgets.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/botao_voltar.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
using namespace engine::ui;
using engine::Vec2;

namespace {
using Acao = std::function<void()>;

// One button of a column. The two colours come last and have defaults, so an ordinary row gives
// just a name, a text key and an action, while a highlighted one such as Btn_Amistoso adds its own
// pair.
struct ItemLista {
    const char* nome;
    const char* chave;
    Acao acao;
    engine::Color cor = paleta::botao;
    engine::Color texto = paleta::branco;
};

// A column of buttons from the top of `pai`.
void lista(engine::GameObject& pai, const std::vector<ItemLista>& itens, float altura = 120, float espaco = 22) {
    // y is the top edge of the next button, measured down from the parent's top. With altura 140
    // and espaco 30 the tops fall at 0, -170 and -340, and the third button ends at -480.
    float y = 0;
    for (auto& i : itens) {
        auto& b = botao(pai, i.nome, {{0, 1}, {1, 1}, {0, y - altura}, {0, y}}, i.chave, i.cor, 46, i.texto);
        b.add_listener(i.acao);
        y -= altura + espaco;
    }
}

// What montar hands back from one orientation's copy, for build_main_menu to store in the
// controller's pairs. The panel pointers have no default, so montar has to set each of them before
// it returns.
struct Copia {
    engine::GameObject* canv = nullptr;
    engine::GameObject *opcoes, *audio, *pratica, *varnesk, *creditos, *servicos, *estadios, *torneios, *tutorial;
    engine::UiImage *imgBack = nullptr, *imgFX = nullptr, *imgTrava = nullptr, *flag = nullptr, *banner = nullptr;
};

// Builds one whole copy of the menu under canv; p selects the portrait measures, otherwise the
// landscape ones. The listeners hold m by reference, so the controller has to live at least as
// long as the buttons made here.
Copia montar(engine::GameObject& canv, MainMenu_Manager& m, bool p, engine::SpritePtr dia, engine::SpritePtr noite) {
    Copia c;
    c.canv = &canv;

    // Sky, the favourite club's stadium and a shade that keeps the buttons readable.
    // Both pictures keep their aspect: the sky keeps its top, the stadium its pitch.
    auto& ceu = imagem_cobre(canv, "Ceu", Place::fill(), nullptr, {0.5f, 1});
    auto& estadio = imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, p ? 0.6f : 0.78f), nullptr, {0.5f, 0});
    // The component picks both pictures in its start(), which is why the two images above are
    // created without a sprite. It needs these four fields filled by then.
    auto& fundo = canv.add<MainMenu_BackAnim>();
    fundo.imgBack = &ceu;
    fundo.imgEstadio = &estadio;
    fundo.sDia = dia;
    fundo.sNoite = noite;
    // Decoration that covers live areas of the screen; with raycast_target off it does not take
    // presses meant for the buttons.
    image(canv, "Sombra", Place::fill(), paleta::veu_estadio(70)).raycast_target = false;
    image(canv, "Rodape", Place::fractions(0, 0, 1, p ? 0.1f : 0.16f), paleta::rodape).raycast_target = false;

    // Top bar: favourite crest, the game banner, language and lock.
    auto& topo = node(canv, "Topo", {{0, 1}, {1, 1}, {0, p ? -380.f : -250.f}, {0, 0}});
    auto& crest = image(topo, "Emblema", Place::at({0, 1}, {p ? 130.f : 150.f, p ? -130.f : -125.f}, {190, 190}));
    crest.preserve_aspect = true;
    crest.raycast_target = false;
    // The crest has no sprite yet: this component looks up the favourite club and disables the
    // image when there is none.
    crest.object().add<ClubeFavoritoIMG>().img = &crest;
    c.banner =
        &image(topo, "Banner", Place::at({0.5f, 1}, {0, p ? -190.f : -125.f}, p ? Vec2{600, 280} : Vec2{620, 230}));
    c.banner->preserve_aspect = true;
    c.banner->raycast_target = false;
    // No listener is attached here, because the language component is not known to montar.
    // build_main_menu finds this button by the path "Topo/Btn_Idioma", so renaming either node
    // would leave it without an action.
    auto& idioma =
        botao_icone(topo, "Btn_Idioma", Place::at({1, 1}, {p ? -130.f : -150.f, p ? -110.f : -110.f}, {150, 110}),
                    nullptr, paleta::vidro(40));
    // The flag is the button's own icon child; Btn_Idioma later replaces its sprite whenever the
    // language changes.
    c.flag = idioma.object().child("Icone")->get<engine::UiImage>();
    auto& trava = botao_icone(
        topo, "Btn_Trava", Place::at({1, 1}, {p ? -130.f : -330.f, p ? -250.f : -110.f}, {110, 110}), icone("Cadeado"));
    // Kept so that cores_trava can tint the padlock in both copies after a toggle in either one.
    c.imgTrava = trava.object().child("Icone")->get<engine::UiImage>();
    trava.add_listener([&m] { m.LockAutoRotate(); });

    // The modes.
    auto& menu =
        node(canv, "Menu",
             p ? Place::at({0.5f, 0.5f}, {0, -60}, {800, 820}) : Place::at({0.5f, 0.5f}, {0, -40}, {1240, 500}));
    // Portrait stacks five buttons, 5 * 140 + 4 * 30 = 820, exactly the height of the node above.
    // Landscape splits the modes into two columns of three, 3 * 140 + 2 * 30 = 480 of its 500.
    if (p) {
        lista(menu,
              {{"Btn_Amistoso", "Menu.Amistoso", [&m] { m.PlayAmistoso(); }, paleta::dourado, paleta::verde_noite},
               {"Btn_Torneios", "Menu.Torneios", [&m] { m.InTorneios(); }},
               {"Btn_Multiplayer", "Menu.Multiplayer", [&m] { m.PlayMultiplayer(); }},
               {"Btn_Pratica", "Menu.Pratica", [&m] { m.InSuporte(); }},
               {"Btn_Estadios", "Menu.Estadios", [&m] { m.PlayStadium(); }}},
              140, 30);
    } else {
        // The columns end at 0.48 and start at 0.52, which leaves 4% of the 1240 width, about 50
        // units, between them.
        auto& esq = node(menu, "Coluna1", Place::fractions(0, 0, 0.48f, 1));
        auto& dir = node(menu, "Coluna2", Place::fractions(0.52f, 0, 1, 1));
        lista(esq,
              {{"Btn_Amistoso", "Menu.Amistoso", [&m] { m.PlayAmistoso(); }, paleta::dourado, paleta::verde_noite},
               {"Btn_Torneios", "Menu.Torneios", [&m] { m.InTorneios(); }},
               {"Btn_Multiplayer", "Menu.Multiplayer", [&m] { m.PlayMultiplayer(); }}},
              140, 30);
        // The sixth place goes to the favourite club, which portrait offers through the options
        // panel instead.
        lista(dir,
              {{"Btn_Pratica", "Menu.Pratica", [&m] { m.InSuporte(); }},
               {"Btn_Estadios", "Menu.Estadios", [&m] { m.PlayStadium(); }},
               {"Btn_ClubePreferido", "Menu.ClubePreferido", [&m] { m.ClubePreferido(); }}},
              140, 30);
    }

    // Bottom row.
    auto& rodape = node(canv, "Rodape_Botoes", Place::at({0.5f, 0}, {0, p ? 96.f : 86.f}, {p ? 1000.f : 1400.f, 120}));
    struct Pe {
        const char* nome;
        const char* chave;
        Acao acao;
    };
    std::vector<Pe> pes = {{"Btn_Opcoes", "Menu.Opcoes", [&m] { m.InOptions(); }},
                           {"Btn_Servicos", "Menu.Conquistas", [&m] { m.InServices(); }},
                           {"Btn_Sair", "Menu.Sair", [&m] { m.ExitGame(); }}};
    // The row is shared equally, so adding an entry to pes narrows the others by itself. With
    // three entries w is 0.333, and the 0.01 inset on both sides puts the first button at 0.01 to
    // 0.323 and the second at 0.343 to 0.657.
    float w = 1.f / float(pes.size());
    for (size_t i = 0; i < pes.size(); ++i) {
        auto& b = botao(rodape, pes[i].nome, Place::fractions(w * float(i) + 0.01f, 0, w * float(i + 1) - 0.01f, 1),
                        pes[i].chave, paleta::botao_escuro, 40);
        b.add_listener(pes[i].acao);
        // The name is wrapped in a string_view to compare its characters; comparing a const char*
        // with the literal directly would compare addresses.
        if (std::string_view(pes[i].nome) == "Btn_Sair") marcar_voltar(b);  // back on the first screen leaves the game
    }

    // Panels.
    // A card as tall as its title, its column of `n` buttons and its close button.
    auto card_de = [p](int n, float altura, float espaco) {
        // The buttons take n heights and n - 1 gaps, and 370 is left for the title and the close
        // button. Five landscape buttons give 5 * 104 + 4 * 16 + 370 = 954. Pass the same altura
        // and espaco here as to lista, or the column will not fit its card.
        return Vec2{p ? 940.f : 1200.f, float(n) * altura + float(n - 1) * espaco + 370};
    };
    // A fixed size for the credits, whose content is a text and not a column that card_de could
    // measure.
    Vec2 card = p ? Vec2{940, 1100} : Vec2{1200, 960};
    // Adds the close button along the bottom 110 units of a panel and marks it as the target of
    // the back action, so back and the button run the same handler.
    auto fechar = [](engine::GameObject& conteudo, Acao a, const char* chave = "Menu.Fechar") {
        auto& b = botao(conteudo, "Btn_Fechar", {{0.2f, 0}, {0.8f, 0}, {0, 0}, {0, 110}}, chave, paleta::vermelho, 44);
        b.add_listener(std::move(a));
        marcar_voltar(b);
    };
    {
        // The pattern of the panels below: widgets go into conteudo, while raiz is what the
        // controller shows and hides, so raiz is what ends up in the Copia.
        auto pn = painel(canv, "pOptions", "Menu.Opcoes", card_de(5, p ? 130.f : 104.f, p ? 24.f : 16.f));
        lista(*pn.conteudo,
              {{"Btn_Audio", "Menu.Audio", [&m] { m.Audio_In(); }},
               {"Btn_ClubePreferido", "Menu.ClubePreferido", [&m] { m.ClubePreferido(); }},
               {"Btn_Editor", "Menu.Editor", [&m] { m.EditMode(); }},
               {"Btn_Creditos", "Menu.Creditos", [&m] { m.InCreditos(); }},
               {"Btn_Varnesk", "Menu.Varnesk", [&m] { m.InVarnesk(); }}},
              p ? 130.f : 104.f, p ? 24.f : 16.f);
        fechar(*pn.conteudo, [&m] { m.OutOptions(); });
        c.opcoes = pn.raiz;
    }
    {
        auto pn = painel(canv, "pAudio", "Menu.Audio", p ? Vec2{900, 900} : Vec2{1100, 760});
        // Adds one sound row: a square icon button on the left and its label from x = 240, centred
        // on y. It returns the icon image because the controller shows the on or off state by
        // swapping that sprite.
        auto linha = [&](const char* nome, const char* chave, float y, Acao a) -> engine::UiImage* {
            auto& b = botao_icone(*pn.conteudo, nome, Place::at({0, 1}, {110, y}, {170, 170}), nullptr);
            b.add_listener(std::move(a));
            rotulo(*pn.conteudo, std::string(nome) + "_Texto", {{0, 1}, {1, 1}, {240, y - 60}, {0, y + 60}}, chave, 50,
                   paleta::branco, engine::HAlign::Left);
            return b.object().child("Icone")->get<engine::UiImage>();
        };
        // The rows lie 220 units apart, enough for the 170-unit buttons. Their sprites stay empty
        // until Audio_In fills them from the audio manager's state.
        c.imgBack = linha("Btn_Musica", "Menu.Musica", -110, [&m] { m.SomBackground(); });
        c.imgFX = linha("Btn_Efeitos", "Menu.Efeitos", -330, [&m] { m.SomGameplay(); });
        // This panel is opened from the options and Audio_Out brings those back, hence the
        // "Menu.Voltar" label in place of the default one.
        fechar(
            *pn.conteudo, [&m] { m.Audio_Out(); }, "Menu.Voltar");
        c.audio = pn.raiz;
    }
    {
        auto pn = painel(canv, "pPratica", "Menu.Pratica", card_de(3, 140, 30));
        lista(*pn.conteudo,
              {{"Btn_Treino", "Menu.Treino", [&m] { m.PlayTreino(); }},
               {"Btn_Tutorial", "Menu.Tutorial", [&m] { m.PlayTutorial(); }},
               {"Btn_Controles", "Menu.Controles", [&m] { m.PlayControles(); }}},
              140, 30);
        fechar(*pn.conteudo, [&m] { m.OutSuporte(); });
        c.pratica = pn.raiz;
    }
    {
        // The card is sized for all five links even when some are hidden below. lista has fixed
        // the positions by then, so a hidden button leaves its place empty and the others do not
        // move up.
        auto pn = painel(canv, "pVarnesk", "Menu.Varnesk", card_de(5, p ? 130.f : 104.f, p ? 24.f : 16.f));
        lista(*pn.conteudo,
              {{"Btn_Instagram", "Menu.Instagram", [&m] { m.Instagram(); }},
               {"Btn_Facebook", "Menu.Facebook", [&m] { m.Facebook(); }},
               {"Btn_Twitter", "Menu.Twitter", [&m] { m.Twitter(); }},
               {"Btn_Suporte", "Menu.Suporte", [&m] { m.Suporte_Link(); }},
               {"Btn_Loja", "Menu.Avaliar", [&m] { m.PlayStore(); }}},
              p ? 130.f : 104.f, p ? 24.f : 16.f);
        // A link with no address set has nothing to open.
        for (const char* b : {"Btn_Instagram", "Btn_Facebook", "Btn_Twitter", "Btn_Suporte", "Btn_Loja"})
            if (auto* botao = pn.conteudo->child(b); botao && endereco_link(b).empty()) botao->set_active(false);
        fechar(*pn.conteudo, [&m] { m.OutVarnesk(); });
        c.varnesk = pn.raiz;
    }
    {
        auto pn = painel(canv, "pCreditos", "Menu.Creditos", card);
        // The text fills the content down to 140 units above the bottom, which clears the 110-unit
        // close button.
        auto& t =
            rotulo(*pn.conteudo, "Texto", {{0, 0}, {1, 1}, {0, 140}, {0, 0}}, "Menu.CreditosTexto", 44, paleta::branco);
        // The long text breaks into lines at its set size of 44 instead of being fitted to the
        // box.
        t.wrap = true;
        t.best_fit = false;
        fechar(*pn.conteudo, [&m] { m.OutCreditos(); });
        c.creditos = pn.raiz;
    }
    {
        auto pn = painel(canv, "pServices", "Menu.Conquistas", card_de(2, 140, 30));
        lista(*pn.conteudo,
              {{"Btn_Conquistas", "Menu.VerConquistas", [&m] { m.ShowAchievements(); }},
               {"Btn_Classificacao", "Menu.Classificacao", [&m] { m.ShowLeaderboard(); }}},
              140, 30);
        fechar(*pn.conteudo, [&m] { m.OutServices(); });
        c.servicos = pn.raiz;
    }
    {
        // Landscape has less height, so its four buttons are lower and closer: 4 * 116 + 3 * 20 +
        // 370 = 894, against 1020 in portrait.
        auto pn = painel(canv, "pTorneios", "Menu.Torneios", card_de(4, p ? 140.f : 116.f, p ? 30.f : 20.f));
        lista(*pn.conteudo,
              {{"Btn_Copa", "Menu.Copa", [&m] { m.PlayCopa(); }},
               {"Btn_Campeonato", "Menu.Campeonato", [&m] { m.PlayCampeonato(); }},
               {"Btn_FaseGrupos", "Menu.FaseGrupos", [&m] { m.PlayGroupStage(); }},
               {"Btn_Temporada", "Menu.Temporada", [&m] { m.PlayTemporada(); }}},
              p ? 140.f : 116.f, p ? 30.f : 20.f);
        fechar(*pn.conteudo, [&m] { m.OutTorneios(); });
        c.torneios = pn.raiz;
    }
    {
        // The offer that CheckTutorial opens from start(). It has two answers and no close button,
        // and both answers store the setting that stops the offer from returning.
        auto pn = painel(canv, "pTutorial", "Menu.TutorialTitulo", p ? Vec2{920, 760} : Vec2{1200, 700});
        auto& t = rotulo(*pn.conteudo, "Texto", {{0, 0.45f}, {1, 1}, {0, 0}, {0, 0}}, "Menu.TutorialOferta", 48,
                         paleta::branco);
        t.wrap = true;
        t.best_fit = false;
        auto& sim = botao(*pn.conteudo, "Btn_JogarTutorial", {{0, 0}, {0.48f, 0}, {0, 0}, {0, 130}},
                          "Menu.JogarTutorial", paleta::dourado, 44, paleta::verde_noite);
        sim.add_listener([&m] { m.PlayTutorial(); });
        auto& nao = botao(*pn.conteudo, "Btn_Declinar", {{0.52f, 0}, {1, 0}, {0, 0}, {0, 130}}, "Menu.AgoraNao",
                          paleta::botao_escuro, 44);
        nao.add_listener([&m] { m.DeclinaTutorial(); });
        // Back counts as declining, so leaving the panel that way also records the answer.
        marcar_voltar(nao);
        c.tutorial = pn.raiz;
    }
    {
        // The stadium gallery: the whole screen, one stadium at a time.
        auto& g = image(canv, "pStadiums", Place::fill(), paleta::verde_noite);
        // Both gallery pictures start empty; ManageStadiums sets them for the stadium on display.
        auto& gceu = imagem_cobre(g.object(), "Ceu", Place::fill(), nullptr, {0.5f, 1});
        auto& gest = imagem_cobre(g.object(), "Estadio",
                                  p ? Place::fractions(0, 0.14f, 1, 0.8f) : Place::fractions(0, 0, 1, 0.86f), nullptr,
                                  {0.5f, 0});
        if (p) gramado(g.object(), "Gramado", Place::fractions(0, 0, 1, 0.26f));  // under the picture's touchline
        placa(g.object(), "Faixa", Place::fractions(0.03f, p ? 0.8f : 0.84f, 0.97f, p ? 0.9f : 0.98f), paleta::faixa,
              30)
            .raycast_target = false;
        // Shares the banner's vertical span and starts empty. Stadium names vary in length, so
        // best_fit is on here.
        auto& nome = text(g.object(), "Txt_Estadio", Place::fractions(0.05f, p ? 0.8f : 0.84f, 0.95f, p ? 0.9f : 0.98f),
                          "", 64, paleta::dourado);
        nome.best_fit = true;
        nome.bold = true;
        // Its on_enable reloads the list and shows the first stadium when the gallery is
        // activated, so the image, text and sky fields have to be set before that happens.
        auto& ms = g.object().add<ManageStadiums>();
        ms.imgEstadio = &gest;
        ms.imgBack = &gceu;
        ms.txtEstadio = &nome;
        ms.sDia = dia;
        ms.sNoite = noite;
        auto& voltar = botao(g.object(), "Btn_Anterior",
                             Place::at({0, 0}, {p ? 170.f : 220.f, p ? 200.f : 120.f}, {260, 140}), "Menu.Anterior");
        // ms sits on the gallery object itself, the parent of these buttons, so the captured
        // reference stays valid as long as the gallery exists.
        voltar.add_listener([&ms] { ms.BackEstadio(); });
        auto& prox = botao(g.object(), "Btn_Proximo",
                           Place::at({1, 0}, {p ? -170.f : -220.f, p ? 200.f : 120.f}, {260, 140}), "Menu.Proximo");
        prox.add_listener([&ms] { ms.NextEstadio(); });
        auto& sair = botao(g.object(), "Btn_Fechar", Place::at({0.5f, 0}, {0, p ? 200.f : 120.f}, {320, 140}),
                           "Menu.Fechar", paleta::vermelho);
        // Closing goes through OutStadium, which hides the gallery behind a fade and does not use
        // the panels' closing animation.
        sair.add_listener([&m] { m.OutStadium(); });
        marcar_voltar(sair);
        // Left inactive until WaitStadium_In turns it on. That activation is what loads the list
        // and fades the screen back in.
        g.object().set_active(false);
        c.estadios = &g.object();
    }
    return c;
}
}  // namespace

// Creates one controller and one language component, then builds both copies and files their
// widgets under the matching side of each pair. A press in either copy therefore acts on the same
// state.
void build_main_menu(engine::Scene& cena) {
    auto q = quadro_cena<MainMenu_Manager>(cena);
    auto& m = *q.controle;
    auto& idioma = q.objeto->add<Btn_Idioma>();
    auto dia = sprite("Sprites/Ceu/Dia"), noite = sprite("Sprites/Ceu/Noite");
    // SomBackground and SomGameplay compare the icons with these sprites to tell on from off, so
    // the on and off pictures of a pair must be different sprites.
    m.spriteBackSom = icone("Musica_On"), m.spriteBackMute = icone("Musica_Off");
    m.spriteFXSom = icone("Efeitos_On"), m.spriteFXMute = icone("Efeitos_Off");
    q.em_cada([&](engine::GameObject& canv, bool p) {
        Copia c = montar(canv, m, p, dia, noite);
        // Pairs each controller field with the panel just built and stores it on side p. A new
        // panel needs an entry here and in ChangeOrientation, or a rotation would not close it.
        for (auto [par, painel] : {std::pair{&m.pOptions, c.opcoes},
                                   {&m.pAudio, c.audio},
                                   {&m.pPratica, c.pratica},
                                   {&m.pVarnesk, c.varnesk},
                                   {&m.pCreditos, c.creditos},
                                   {&m.pServices, c.servicos},
                                   {&m.pStadiums, c.estadios},
                                   {&m.pTorneios, c.torneios},
                                   {&m.pTutorial, c.tutorial}})
            par->of(p) = painel;
        m.imgBack.of(p) = c.imgBack, m.imgFX.of(p) = c.imgFX, m.imgAutoRotate.of(p) = c.imgTrava;
        idioma.flag.of(p) = c.flag, idioma.logo.of(p) = c.banner;
        // Attached here since idioma exists outside montar. The one component updates the flag and
        // banner of both copies, whichever button was pressed.
        if (auto* b = canv.find("Topo/Btn_Idioma"))
            if (auto* btn = b->get<engine::Button>()) btn->add_listener([&idioma] { idioma.SetIdioma(); });
    });
}

}  // namespace shell
