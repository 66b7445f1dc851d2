/*
 * Turns ids into resource paths and hands them to the engine's store through two small helpers,
 * one for a single picture and all for every picture under a path. Crests are the exception to
 * fixed folders: their path also depends on a setting. The Get functions load a whole keeper sheet
 * and pick one frame from it. Padding widths are part of the resource names, so changing D2 or D3
 * in a path makes its lookups miss.
 */
#include "shell/load_resources.hpp"

#include "engine/engine.hpp"
#include "shell/formato_id.hpp"

namespace shell {
namespace {
engine::SpritePtr one(const std::string& path) { return engine::resources().sprite(path); }
std::vector<engine::SpritePtr> all(const std::string& path) { return engine::resources().sprites(path); }

// Searches by name, not by position, so the order of the sheet does not matter. Null entries are
// skipped, and an empty sheet or one without that frame gives null.
engine::SpritePtr frame031(const std::vector<engine::SpritePtr>& sheet) {
    for (auto& s : sheet)
        if (s && s->name == "031") return s;
    return nullptr;
}

// Without a running engine the answer is 0, the same as for an absent key, so crest paths can be
// built before any settings exist.
int db_real() {
    if (!engine::Engine::has_current()) return 0;
    return engine::settings().get_int(LoadResources::databasePref, 0);
}
}  // namespace

// The setting is read on each call, so a change applies to the next path built. Id 7 gives
// "Sprites/Emblemas/Real/007" when it is 0 and "Sprites/Emblemas/Generico/007" for any other
// value.
std::string LoadResources::PathEmblema(int id) {
    return std::string(db_real() == 0 ? "Sprites/Emblemas/Real/" : "Sprites/Emblemas/Generico/") + D3(id);
}

// The language number is a folder and is not padded, while the picture id has two digits: ('P',
// "Ataque", 3, 1) gives "Sprites/Help/P/Ataque/1/03".
std::string LoadResources::PathHelp(char orientacao, const std::string& tipo, int id, int idioma) {
    return std::string("Sprites/Help/") + orientacao + "/" + tipo + "/" + std::to_string(idioma) + "/" + D2(id);
}

engine::SpritePtr LoadResources::Emblema(int id) { return one(PathEmblema(id)); }
void LoadResources::EsquecerEmblema(int id) {
    // Both folders are cleared because the crest may have been loaded under either value of the
    // setting, not just the present one.
    for (const char* pasta : {"Sprites/Emblemas/Real/", "Sprites/Emblemas/Generico/"})
        engine::resources().forget(pasta + D3(id));
}
engine::SpritePtr LoadResources::Pais(int id) { return one("Sprites/Pais/" + D3(id)); }
engine::SpritePtr LoadResources::BannerGame(int id) { return one("Sprites/BannerGame/" + D3(id)); }
engine::SpritePtr LoadResources::TrofeuGenerico() { return one("Sprites/Trofeus/Generico/000"); }
engine::SpritePtr LoadResources::TrofeuCampeonato(int id) { return one("Sprites/Trofeus/Liga/" + D3(id)); }
// Cup and supercup pictures are numbered by country, unlike the league ones, so the same number
// names different things in each folder.
engine::SpritePtr LoadResources::TrofeuCopa(int pais_id) { return one("Sprites/Trofeus/Copa/" + D3(pais_id)); }
engine::SpritePtr LoadResources::TrofeuSupercopa(int pais_id) {
    return one("Sprites/Trofeus/Supercopa/" + D3(pais_id));
}
engine::SpritePtr LoadResources::TrofeuContinental(int id) { return one("Sprites/Trofeus/Continental/" + D3(id)); }
engine::SpritePtr LoadResources::TrofeuRecopa(int id) { return one("Sprites/Trofeus/Recopa/" + D3(id)); }
// The meaning of t.id follows t.tipo: a country for Copa and Supercopa, unused for Generico. With
// no default label a compiler can warn when a new kind is left out; such a value falls through to
// null.
engine::SpritePtr LoadResources::Trofeu(const data::Trofeu& t) {
    switch (t.tipo) {
        case data::Tipo_Trofeu::Generico: return TrofeuGenerico();
        case data::Tipo_Trofeu::Campeonato: return TrofeuCampeonato(t.id);
        case data::Tipo_Trofeu::Copa: return TrofeuCopa(t.id);
        case data::Tipo_Trofeu::Supercopa: return TrofeuSupercopa(t.id);
        case data::Tipo_Trofeu::Continental: return TrofeuContinental(t.id);
        case data::Tipo_Trofeu::Recopa: return TrofeuRecopa(t.id);
        case data::Tipo_Trofeu::Nenhum: break;
    }
    return nullptr;
}
std::string LoadResources::PathBackgroundEstadio(int id) { return "Sprites/Estadios/Background/" + D3(id); }
std::string LoadResources::PathPreJogoEstadio(int id) { return "Sprites/Estadios/PreJogo/" + D3(id); }
engine::SpritePtr LoadResources::BackgroundEstadio(int id) { return one(PathBackgroundEstadio(id)); }
engine::SpritePtr LoadResources::PreJogoEstadio(int id) { return one(PathPreJogoEstadio(id)); }
// Asks for the folder itself, without an id, so the list holds every stadium background; a
// position in it need not equal a stadium id.
std::vector<engine::SpritePtr> LoadResources::BackEstadios() { return all("Sprites/Estadios/Background"); }
engine::SpritePtr LoadResources::KitCasa(int id) { return one("Sprites/Kits/Casa/" + D3(id)); }
engine::SpritePtr LoadResources::KitFora(int id) { return one("Sprites/Kits/Fora/" + D3(id)); }
engine::SpritePtr LoadResources::KitsCelebrateCasa(int id) {
    return one("Sprites/Kits/Player/Celebrate/Casa/" + D3(id));
}
engine::SpritePtr LoadResources::KitsCelebrateFora(int id) {
    return one("Sprites/Kits/Player/Celebrate/Fora/" + D3(id));
}
std::vector<engine::ClipPtr> LoadResources::TorcidasSFX(int id) {
    return engine::resources().clips("Sounds/Torcidas/" + D3(id));
}
// The generic sounds sit in a subfolder of the others: id 5 is "Sounds/Torcidas/Generico/005" here
// and "Sounds/Torcidas/005" in TorcidasSFX.
std::vector<engine::ClipPtr> LoadResources::TorcidasSFX_Generico(int id) {
    return engine::resources().clips("Sounds/Torcidas/Generico/" + D3(id));
}
engine::SpritePtr LoadResources::HelpAtaque_P(int id, int idioma) { return one(PathHelp('P', "Ataque", id, idioma)); }
engine::SpritePtr LoadResources::HelpAtaque_L(int id, int idioma) { return one(PathHelp('L', "Ataque", id, idioma)); }
engine::SpritePtr LoadResources::HelpDefesa_P(int id, int idioma) { return one(PathHelp('P', "Defesa", id, idioma)); }
engine::SpritePtr LoadResources::HelpDefesa_L(int id, int idioma) { return one(PathHelp('L', "Defesa", id, idioma)); }

// Sheet names differ in padding: body, eyebrow and boot use two digits, hair and beard three. Id 4
// is "Body_04" but "Hair_004".
std::vector<engine::SpritePtr> LoadResources::GK_Body(int id) { return all("Sprites/GK/Body/Body_" + D2(id)); }
std::vector<engine::SpritePtr> LoadResources::GK_Hair(int id) { return all("Sprites/GK/Hair/Hair_" + D3(id)); }
std::vector<engine::SpritePtr> LoadResources::GK_Eyebrown(int id) { return all("Sprites/GK/Eyebrown/Eye_" + D2(id)); }
std::vector<engine::SpritePtr> LoadResources::GK_Beard(int id) { return all("Sprites/GK/Beard/Beard_" + D3(id)); }
std::vector<engine::SpritePtr> LoadResources::GK_Boot(int id) { return all("Sprites/GK/Boot/Boot_" + D2(id)); }
// The name may include a subfolder; GetKit passes one together with the padded kit number.
std::vector<engine::SpritePtr> LoadResources::GK_Kits(const std::string& spriteName) {
    return all("Sprites/GK/Kits/" + spriteName);
}

// The player sheets take their id as ready text and append it unchanged, so any padding or prefix
// must already be in it.
std::vector<engine::SpritePtr> LoadResources::Player_Acc(const std::string& id) {
    return all("Sprites/Players/Accessory/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Beard(const std::string& id) {
    return all("Sprites/Players/Beard/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Body(const std::string& id) {
    return all("Sprites/Players/Body/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Boot(const std::string& id) {
    return all("Sprites/Players/Boot/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Border(const std::string& id) {
    return all("Sprites/Players/Border/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Eyebrown(const std::string& id) {
    return all("Sprites/Players/Eyebrown/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Glove(const std::string& id) {
    return all("Sprites/Players/Gloves/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Hair(const std::string& id) {
    return all("Sprites/Players/Hair/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Kit(const std::string& id) {
    return all("Sprites/Players/Kits/" + id);
}
std::vector<engine::SpritePtr> LoadResources::Player_Number(const std::string& id) {
    return all("Sprites/Players/Number/" + id);
}

// Each of these requests the full sheet just to return one frame; a caller that needs more frames
// should use the GK_ function directly.
engine::SpritePtr LoadResources::GetBody(int indice) { return frame031(GK_Body(indice)); }
engine::SpritePtr LoadResources::GetHair(int indice) { return frame031(GK_Hair(indice)); }
engine::SpritePtr LoadResources::GetEye(int indice) { return frame031(GK_Eyebrown(indice)); }
engine::SpritePtr LoadResources::GetBeard(int indice) { return frame031(GK_Beard(indice)); }
engine::SpritePtr LoadResources::GetBoot(int indice) { return frame031(GK_Boot(indice)); }
// For "Casa" and 12 the sheet is "Sprites/GK/Kits/Casa/Kit_012".
engine::SpritePtr LoadResources::GetKit(const std::string& sLocal, int indice) {
    return frame031(GK_Kits(sLocal + "/Kit_" + D3(indice)));
}

// The result can still be null when the fallback material is missing too.
engine::MaterialPtr LoadResources::GetMaterial(int indice) {
    if (auto m = engine::resources().material("Material/Net/" + D3(indice))) return m;
    return engine::resources().material("Material/Net/000");
}

engine::SpritePtr LoadResources::LogoVarnesk() { return one("Sprites/Logo/000"); }

}  // namespace shell
