#include "preparation/cenas/visual_preparacao.hpp"

#include <cstdio>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/screen.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace preparation::visual {
using namespace engine::ui;
using engine::Color;

const char* const chaves_atributos[10] = {
    "Atributo.Precisao", "Atributo.Frieza",   "Atributo.Confianca",   "Atributo.Visao",   "Atributo.Forca",
    "Atributo.Feeling",  "Atributo.FriezaGK", "Atributo.ConfiancaGK", "Atributo.VisaoGK", "Atributo.Olheiro"};

engine::AudioSource& linha_jogador(engine::GameObject& o, float altura) {
    using namespace engine::ui;
    rect_of(o).set_size_delta({1000, altura});
    o.add<engine::UiImage>().color = Color::clear();
    auto& b = o.add<engine::Button>();
    static const float xs[4] = {0, 0.15f, 0.29f, 1};
    static const char* nomes[3] = {"Posicao", "Numero", "Nome"};
    for (int i = 0; i < 3; ++i) {
        auto& parte = image(o, nomes[i], {{xs[i], 0}, {xs[i + 1], 1}, {i ? 3.f : 0.f, 2}, {0, -2}}, Color::white());
        parte.raycast_target = false;
        auto& t = text(parte.object(), "Text", {{0, 0}, {1, 1}, {i == 2 ? 18.f : 0.f, 0}, {0, 0}}, "", 36,
                       Color::rgb8(22, 30, 26), i == 2 ? engine::HAlign::Left : engine::HAlign::Center);
        t.bold = i < 2;
        t.best_fit = true;
        t.raycast_target = false;
    }
    auto& src = o.add<engine::AudioSource>();
    src.clip = engine::resources().clip("Sounds/SFX/Clique");
    b.sound.reset(&src);
    return src;
}

void fundo_tela(engine::GameObject& canv) {
    using namespace engine::ui;
    image(canv, "Fundo", Place::fill(), shell::paleta::verde_noite).raycast_target = false;
    image(canv, "Gramado", Place::fractions(0, 0, 1, 0.5f), Color::rgb8(16, 70, 38, 120)).raycast_target = false;
}

Cabecalho_Clube cabecalho_clube(engine::GameObject& canv, const engine::ui::Place& lugar) {
    using namespace engine::ui;
    Cabecalho_Clube c;
    auto& cab = node(canv, "Cabecalho", lugar);
    c.imgClube = &image(cab, "imgClube", Place::fractions(0, 0, 0.16f, 1));
    c.imgClube->preserve_aspect = true;
    c.txtNomeClube = &text(cab, "txtNomeClube", Place::fractions(0.18f, 0.48f, 1, 1), "", 54, shell::paleta::branco,
                           engine::HAlign::Left);
    c.txtNomeClube->bold = true;
    c.txtTecnico = &text(cab, "txtTecnico", Place::fractions(0.18f, 0, 1, 0.46f), "", 38, shell::paleta::cinza,
                         engine::HAlign::Left);
    for (auto* t : {c.txtNomeClube, c.txtTecnico}) {
        t->best_fit = true;
        t->raycast_target = false;
    }
    return c;
}

void Barra::set(float v) {
    if (preenchimento) preenchimento->fill_amount = v / 10.f;
    if (preenchimento) {
        preenchimento->color = v >= 7 ? shell::paleta::verde_barra
            : v >= 5                  ? shell::paleta::amarelo
                                      : shell::paleta::vermelho_marca;
    }
    if (valor) {
        char buf[16];
        if (v <= 0) buf[0] = 0;
        else std::snprintf(buf, sizeof buf, "%d", int(v + 0.5f));
        valor->text = buf;
    }
}

Barra barra(engine::GameObject& pai, std::string nome, const Place& lugar, std::string chave, float fonte,
            float corte) {
    Barra b;
    auto& linhaO = node(pai, std::move(nome), lugar);
    auto& rot = shell::rotulo(linhaO, "Nome", Place::fractions(0, 0, corte, 1), std::move(chave), fonte,
                              shell::paleta::cinza, engine::HAlign::Left);
    rot.best_fit = false;
    b.fundo = &image(linhaO, "Fundo", {{corte, 0.28f}, {0.86f, 0.72f}, {0, 0}, {0, 0}}, Color::rgb8(255, 255, 255, 30));
    b.preenchimento = &image(b.fundo->object(), "Fill", Place::fill(), shell::paleta::verde_barra);
    b.preenchimento->fill_method = engine::FillMethod::Horizontal;
    b.preenchimento->fill_amount = 0;
    b.fundo->raycast_target = b.preenchimento->raycast_target = false;
    b.valor = &text(linhaO, "Valor", Place::fractions(0.88f, 0, 1, 1), "", fonte + 2, shell::paleta::branco);
    b.valor->raycast_target = false;
    return b;
}

}  // namespace preparation::visual
