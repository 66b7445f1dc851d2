#include "shell/boot/main_database_check.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "engine/localization.hpp"
#include "shell/cenas/servicos_cena.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"
#include "shell/ui/fade_canvas.hpp"
#include "shell/ui/imagem_preparada.hpp"
#include "shell/ui/trava_orientacao.hpp"

namespace shell {

const char* nome_idioma(int idioma) {
    switch (idioma) {
        case 3: return "English";
        case 2: return "Spanish";
        default: return "Portuguese";
    }
}

void Main_Database_Check::start() {
    memoryCard = data::MemoryCard_Load::instance();
    database = data::DB_Load::instance();
    LockAutoRotate();
    saida_.sair(*this, WaitIn());
}

void Main_Database_Check::LockAutoRotate() { trava_orientacao().LockAutoRotate(); }

engine::Task Main_Database_Check::WaitIn() {
    co_await engine::wait_seconds(1);
    // Both services must be loaded before the save is read: the menu and the first-run
    // scene need the database's lists as much as the save.
    while (!(memoryCard && memoryCard->loaded && database && database->loaded)) co_await engine::wait_seconds(1);
    engine::localization().set_language(nome_idioma(memoryCard->GetIdioma()));
    co_await engine::wait_seconds(3);
    LockAutoRotate();
    FadeOut_Cena();
    co_await engine::wait_seconds(1);
    bool pronto = memoryCard->GetClube() != 0 && memoryCard->GetIdioma() != 0;
    engine::scenes().load(pronto ? "Main_Menu" : "ClubePreferido");
}

void build_cena_inicial(engine::Scene& cena) {
    using namespace engine::ui;
    // The football tables are read on the worker while the splash shows; WaitIn waits for them.
    garantir_servicos(cena, true);
    // The splash: one copy of each orientation, the one of the moment shown.
    auto q = quadro_cena<Main_Database_Check>(cena, {.objeto = "Main_Database_Check", .servicos = false});
    q.em_cada([](engine::GameObject& canv, bool p) {
        image(canv, "Fundo", Place::fill(), paleta::verde_noite);
        // The stadium under its sky, kept in proportion and dimmed behind the logo.
        ceu_do_horario(canv);
        // Painted on the worker: it reads the look tables, which may still be on their way.
        auto& estadio = imagem_cobre(canv, "Estadio", Place::fractions(0, 0, 1, p ? 0.42f : 0.8f), nullptr, {0.5f, 0});
        preparar_imagem(estadio, LoadResources::PathBackgroundEstadio(1));
        image(canv, "Vinheta", Place::fill(), paleta::vinheta);
        // The maker's logo is drawn in dark ink: it sits on a light plate.
        auto& base =
            placa(canv, "Placa_Logo",
                  Place::at({0.5f, p ? 0.68f : 0.64f}, {0, 0}, p ? engine::Vec2{760, 420} : engine::Vec2{680, 380}),
                  paleta::branco, 48);
        base.brilho = 0.05f;
        base.borda = 6;
        base.cor_borda = paleta::dourado;
        auto& logo =
            image(base.object(), "Logo", Place::fill(30), engine::Color::white(), LoadResources::LogoVarnesk());
        logo.preserve_aspect = true;
        logo.raycast_target = false;
        auto& titulo = rotulo(canv, "Titulo", Place::at({0.5f, p ? 0.5f : 0.3f}, {0, 0}, {1000, 160}), "Boot.Titulo",
                              130, paleta::dourado);
        titulo.bold = true;
        rotulo(canv, "Carregando", Place::at({0.5f, p ? 0.05f : 0.07f}, {0, 0}, {900, 70}), "Boot.Carregando", 44,
               paleta::cinza);
    });
}

}  // namespace shell
