/*
 * Fills the menu's pictures from the database and the memory card: sky by local hour, favourite
 * club's crest and stadium, flag and banner by language, and the stadium gallery. The components
 * read their data in start() or on_enable() and pass sprites through mostra, which hides an image
 * that has nothing to show. Missing singletons are tolerated and lead to a fallback or an empty
 * image.
 */
#include "shell/menu/menu_widgets.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "engine/clock.hpp"
#include "shell/load_resources.hpp"
#include "shell/texto.hpp"
#include "shell/ui/fade_canvas.hpp"

namespace shell {
namespace {
data::MemoryCard_Load* cartao() { return data::MemoryCard_Load::instance(); }
data::DB_Load* banco() { return data::DB_Load::instance(); }
engine::SpritePtr ceu(const engine::SpritePtr& dia, const engine::SpritePtr& noite) {
    return e_noite(engine::clock::local_hour()) ? noite : dia;
}
// Sets enabled in both directions, so an image hidden earlier returns once it gets a sprite.
void mostra(engine::UiImage* img, engine::SpritePtr s) {
    if (!img) return;
    img->sprite = std::move(s);
    // Nothing to show: the image steps aside instead of drawing a blank block.
    img->set_enabled(bool(img->sprite));
}
}  // namespace

// Day runs from 6 to 17 inclusive: 5 and 18 are night, 17 is still day.
bool e_noite(int hora) { return hora < 6 || hora > 17; }

std::shared_ptr<data::Clube_Copa> clube_por_id(int clube_id) {
    auto* db = banco();
    // Id 0 means no club is chosen and is never searched for.
    if (!db || clube_id == 0) return nullptr;
    for (auto& c : db->clubes)
        if (c && c->clube_ID == clube_id) return c;
    return nullptr;
}

void Back_Horario::start() {
    if (!img) img = object().get<engine::UiImage>();
    mostra(img, ceu(sDia, sNoite));
}

void MainMenu_BackAnim::start() {
    db = banco();
    memoryCard = cartao();
    // Stays 0 when neither a club nor a first stadium is found, and the stadium image is then
    // hidden.
    int estadio = 0;
    if (auto c = clube_por_id(memoryCard ? memoryCard->GetClube() : 0)) estadio = c->estadio_ID;
    // No favourite club in the database (first run, edited database): the first stadium.
    else if (db && !db->estadios.empty() && db->estadios.front()) estadio = db->estadios.front()->estadio_id;
    mostra(imgEstadio, estadio ? LoadResources::BackgroundEstadio(estadio) : nullptr);
    mostra(imgBack, ceu(sDia, sNoite));
}

void ClubeFavoritoIMG::start() {
    if (!img) img = object().get<engine::UiImage>();
    memoryCard = cartao();
    int id = memoryCard ? memoryCard->GetClube() : 0;
    mostra(img, id ? LoadResources::Emblema(id) : nullptr);
}

int Btn_Idioma::pais_do_idioma(int idioma, int fallback) {
    switch (idioma) {
        case 1: return 27;
        case 2: return 60;
        case 3: return 201;
        // GetPais passes its current pais as the fallback, so an unlisted language keeps the
        // country already shown.
        default: return fallback;
    }
}

// Cycles 1, 2, 3 and back to 1; any other stored value also restarts at 1.
int Btn_Idioma::proximo_idioma(int idioma) {
    switch (idioma) {
        case 1: return 2;
        case 2: return 3;
        default: return 1;
    }
}

void Btn_Idioma::start() {
    memoryCard = cartao();
    GetPais();
}

void Btn_Idioma::SetIdioma() {
    if (!memoryCard) return;
    memoryCard->SetIdioma(proximo_idioma(memoryCard->GetIdioma()));
    GetPais();
}

void Btn_Idioma::GetPais() {
    pais = pais_do_idioma(memoryCard ? memoryCard->GetIdioma() : 0, pais);
    auto bandeira = LoadResources::Pais(pais);
    auto banner = LoadResources::BannerGame(pais);
    for (auto* f : flag) mostra(f, bandeira);
    for (auto* l : logo) mostra(l, banner);
}

void ManageStadiums::on_enable() {
    db = banco();
    // Rebuilt at each opening without null entries, so Exibe can use an entry unchecked.
    list_Estadios.clear();
    if (db)
        for (auto& e : db->estadios)
            if (e) list_Estadios.push_back(e);
    select_dados = true;
    index = 0;
    Exibe();
    if (auto* f = Fade_Canvas::instance()) f->FadeIn();
}

void ManageStadiums::Exibe() {
    mostra(imgBack, ceu(sDia, sNoite));
    if (list_Estadios.empty()) {
        // A database without stadiums: say so rather than show a stale picture.
        mostra(imgEstadio, nullptr);
        if (txtEstadio) txtEstadio->text = Texto("Menu.SemEstadios");
        return;
    }
    auto& e = list_Estadios[size_t(index)];
    mostra(imgEstadio, LoadResources::BackgroundEstadio(e->estadio_id));
    if (txtEstadio) txtEstadio->text = e->nome;
}

void ManageStadiums::BackEstadio() {
    if (list_Estadios.empty()) return Exibe();
    // Wraps at the start: with four stadiums, going back from index 0 gives 3. NextEstadio wraps
    // from 3 to 0, so index stays within the list.
    index = index - 1 < 0 ? int(list_Estadios.size()) - 1 : index - 1;
    Exibe();
}

void ManageStadiums::NextEstadio() {
    if (list_Estadios.empty()) return Exibe();
    index = index + 1 >= int(list_Estadios.size()) ? 0 : index + 1;
    Exibe();
}

}  // namespace shell
