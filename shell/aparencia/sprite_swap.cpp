/*
 * Dresses figures and scenery by replacing the sprite an animation shows with the one of the same
 * name from a chosen sheet. SetStyle merely composes the sheet name; the sheet is fetched by the
 * next Trocar, which compares that name with the one last loaded. Scenery parts instead take their
 * name from the match record in start and load at once. Whatever builds a sheet must end with
 * registrar_carga, or Trocar would load it again each frame.
 */
#include "shell/aparencia/sprite_swap.hpp"

#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/formato_id.hpp"

namespace shell {

// A null target, or one that is not a widget graphic, is left untouched.
void tingir(SpriteAlvo* alvo, engine::Color cor) {
    if (auto* g = dynamic_cast<engine::Graphic*>(alvo)) g->color = cor;
}

void SpriteSwap::indexar(const std::vector<engine::SpritePtr>& sprites) {
    spriteSheet.clear();
    // A sheet with two frames of one name keeps the first: the frame the sheet lists first.
    for (auto& s : sprites)
        if (s) spriteSheet.emplace(s->name, s);
}

// The name is recorded even when the sheet came back empty, so a missing sheet is not looked up
// again each frame.
void SpriteSwap::registrar_carga() {
    LoadedSpriteSheetName = SpriteSheetName;
    carregada_ = true;
    ++cargas_;
}

void SpriteSwap::LoadSpriteSheet() {
    indexar(engine::resources().sprites(caminho()));
    registrar_carga();
}

void SpriteSwap::Trocar() {
    // Both names start out empty and therefore equal; carregada_ is what forces the first load.
    if (!carregada_ || LoadedSpriteSheetName != SpriteSheetName) {
        auto& r = engine::resources();
        auto& worker = object().engine().worker();
        // Painted anew, or cached with pictures the window let go (a keeper back after the
        // other side's turn, whose textures were dropped meanwhile): made on the worker.
        if (folha_no_worker &&
            (!r.sprites_ready(caminho()) ? (r.prepare_sprites(worker, caminho()), true)
                                         : !r.prepare_pixels(worker, caminho()))) {
            if (spriteRenderer) spriteRenderer->show_sprite(nullptr);  // the animation shows it again each frame
            // Leaves the name unrecorded, so the next frame comes back here until the worker has
            // finished.
            return;
        }
        LoadSpriteSheet();
    }
    // Tested after the load, so a part without a target still gets its sheet.
    if (!spriteRenderer) return;
    auto atual = spriteRenderer->shown_sprite();
    if (!atual) return;
    // A frame the held sheet lacks keeps the animation's own sprite.
    if (auto it = spriteSheet.find(atual->name); it != spriteSheet.end() && it->second != atual)
        spriteRenderer->show_sprite(it->second);
}

// For the body part, perna "D" and indice 3 give "D/Body_03", looked up under
// "Sprites/Players/Body/".
void SpriteSwap_PernaIndice::SetStyle(const std::string& perna, int indice) {
    SpriteSheetName = perna + prefixo_ + Pad(indice, digitos_);
}

// Position "G" takes the "GK" folder and anything else falls to "Player".
void SpriteSwap_Border::SetStyle(const std::string& posicao, const std::string& perna, int indice) {
    SpriteSheetName = std::string(posicao == "G" ? "GK" : "Player") + "/" + perna + "/Border_" + D3(indice);
}

void SpriteSwap_Kit::SetStyle(const std::string& sPosicao, const std::string& local, const std::string& perna,
                              int indice) {
    SpriteSheetName = std::string(sPosicao == "G" ? "GK/" : "Player/") + local + "/" + perna + "/Kit_" + D3(indice);
}

// The tint is applied here and not by Trocar, so spriteRenderer must be set beforehand; otherwise
// the colour is merely remembered in cor_.
void SpriteSwap_Number::SetStyle(const std::string& perna, int indice, engine::Color cor) {
    SpriteSheetName = perna + "/Number_" + D3(indice);
    cor_ = cor;
    tingir(spriteRenderer, cor);
}

// The ball has its prefix here ("Bola_"), while the other index parts carry theirs at the end of
// the folder string and leave prefixo_ empty.
void SpriteSwap_Indice::SetStyle(int indice) { SpriteSheetName = prefixo_ + Pad(indice, digitos_); }

void SpriteSwap_GK_Kit::SetStyle(const std::string& sLocal, int indice) {
    SpriteSheetName = sLocal + "/Kit_" + D3(indice);
}

namespace {
// A loaded picture under a new frame name. The store's own picture keeps its name:
// other users of it must not see it renamed.
engine::SpritePtr renomeada(const engine::SpritePtr& s, const char* nome) {
    if (!s) return nullptr;
    auto copia = std::make_shared<engine::Sprite>(*s);
    copia->name = nome;
    return copia;
}
}  // namespace

// The keeper's name contains "Kit_" and the outfield one does not, so a change of role alone also
// changes the name and makes Trocar reload.
void SpriteSwap_Titulo_Kit::SetStyle(const std::string& sLocal, int indice, bool goleiro) {
    gk = goleiro;
    SpriteSheetName = goleiro ? sLocal + "/Kit_" + D3(indice) : sLocal + "/" + D3(indice);
}

void SpriteSwap_Titulo_Kit::LoadSpriteSheet() {
    if (gk) {
        indexar(engine::resources().sprites("Sprites/GK/Kits/" + SpriteSheetName));
    } else {
        // Trocar matches by name, so each single picture must bear the name of the animation frame
        // it replaces. A picture that is not found is left out, and that frame keeps the
        // animation's sprite.
        std::vector<engine::SpritePtr> folha;
        if (auto s = renomeada(engine::resources().sprite("Sprites/Kits/Player/Normal/" + SpriteSheetName), "000"))
            folha.push_back(s);
        if (auto s = renomeada(engine::resources().sprite("Sprites/Kits/Player/Celebrate/" + SpriteSheetName), "031"))
            folha.push_back(s);
        indexar(folha);
    }
    registrar_carga();
}

void SpriteSwap_Kit_Titulo::SetStyle(const std::string& sLocal, int indice) {
    SpriteSheetName = sLocal + "/" + D3(indice);
}

// The pictures keep their own names here; should both share one, the Normal picture wins because
// it is indexed first.
void SpriteSwap_Kit_Titulo::LoadSpriteSheet() {
    std::vector<engine::SpritePtr> folha;
    for (const char* sub : {"Sprites/Kits/Player/Normal/", "Sprites/Kits/Player/Celebrate/"})
        if (auto s = engine::resources().sprite(sub + SpriteSheetName)) folha.push_back(s);
    indexar(folha);
    registrar_carga();
}

namespace {
struct Partida {
    std::shared_ptr<data::Clube_Copa> mandante;
    int estadio = 0;
};
// Depends on the scene active at the moment of the call, so the record must be filled before the
// scenery starts.
Partida partida_da_cena() {
    if (engine::scenes().active_name() == data::Modo_Amistoso().partida)
        return {data::Dados_Jogo::mandante, data::Dados_Jogo::estadio};
    return {data::Dados_Jogo_Multiplayer::mandante, data::Dados_Jogo_Multiplayer::estadio};
}
}  // namespace

void SpriteSwap_Cenario::start() {
    Partida p = partida_da_cena();
    // A match record without a home club leaves the scenery on its own frames.
    if (!p.mandante) return;
    SpriteSheetName = nome_da_folha(p.mandante->clube_ID, p.estadio);
    // Loads directly instead of waiting for Trocar, so folha_no_worker has no effect on this first
    // load.
    LoadSpriteSheet();
}

// All three receive both ids: the first two name their sheet by the home club, the last by the
// stadium.
std::string SpriteSwap_Torcida::nome_da_folha(int clube_id, int) const { return D3(clube_id); }
std::string SpriteSwap_Estadio::nome_da_folha(int clube_id, int) const { return D3(clube_id); }
std::string SpriteSwap_TorcidaEstadio::nome_da_folha(int, int estadio) const { return D3(estadio); }

engine::Color SpriteSwap_TorcidaEstadio::GetColor(int numCor) { return Tabela_Cores(numCor); }

// The colours must be set before the base start, which calls the LoadSpriteSheet below and tints
// with them.
void SpriteSwap_TorcidaEstadio::start() {
    if (auto m = partida_da_cena().mandante) {
        cor1 = m->cor1;
        cor2 = m->cor2;
    }
    SpriteSwap_Cenario::start();
}

void SpriteSwap_TorcidaEstadio::LoadSpriteSheet() {
    SpriteSwap::LoadSpriteSheet();
    // The object named "Torcida_A" takes the club's first colour and any other the second; the
    // tint is renewed with each load.
    tingir(spriteRenderer, GetColor(object().name() == "Torcida_A" ? cor1 : cor2));
}

}  // namespace shell
