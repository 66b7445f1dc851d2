/*
 * Draws an editable player as a stack of sheet layers and steps through the choices that alter
 * him. The helpers in `passos` only compute the next position or kit; the component stores the
 * result and redraws the layers that depend on it. A redraw runs in two steps: `caminho` turns the
 * current fields into a sheet path, and `desenha` loads that sheet, picks a frame or hides the
 * layer. A field set directly from outside shows only after the matching redraw, or after
 * `ChangeStyle`, which redraws the whole stack.
 */
#include "editor/cenas/player_edit.hpp"

#include <algorithm>
#include <vector>

#include "engine/ui/build.hpp"
#include "shell/aparencia/tabelas_aparencia.hpp"
#include "shell/formato_id.hpp"

namespace editor {

namespace passos {
namespace {
// The cycle order shared by the three position steps; the leading blank stands for no position.
const std::vector<std::string>& lista() {
    static const std::vector<std::string> l{" ", "G", "Z", "L", "V", "M", "A"};
    return l;
}
// Both an unknown text and the last entry, "A", lead back to the blank.
std::string proxima(const std::string& p) {
    const auto& l = lista();
    auto it = std::find(l.begin(), l.end(), p);
    if (it == l.end() || it + 1 == l.end()) return l.front();
    return *(it + 1);
}
}  // namespace

// Starting from Z with L and V already taken, the loop rejects L and V and stops at M. At most two
// letters can be taken, so a free one turns up well before the 16 tries run out.
void ChangePosition(std::string& p1, std::string& p2, std::string& p3) {
    for (int guarda = 0; guarda < 16; ++guarda) {
        p1 = p1 == "A" ? "G" : proxima(p1);
        if (p1 != " " && p1 != p2 && p1 != p3) break;
    }
    if (p1 == "G") p2 = p3 = " ";
}

// With Z as primary and V as third, a step from L rejects V and lands on M. The blank is accepted
// even when the third is blank too, otherwise an empty third would make it impossible to clear the
// second.
void ChangePosition2(const std::string& p1, std::string& p2, std::string& p3) {
    for (int guarda = 0; guarda < 16; ++guarda) {
        p2 = p2 == "A" ? " " : proxima(p2);
        if (p2 != p1 && p2 != "G" && (p3 == " " || p2 != p3)) break;
    }
    if (p2 == " ") p3 = " ";
}

// With Z and M taken, a step from V skips M and gives A, and the next one gives the blank.
void ChangePosition3(const std::string& p1, const std::string& p2, std::string& p3) {
    for (int guarda = 0; guarda < 16; ++guarda) {
        p3 = p3 == "A" ? " " : proxima(p3);
        if (p3 != p1 && p3 != p2 && p3 != "G") break;
    }
}

// The initial kit 0 is outside the cycle and enters it on the first step: "E" takes 0 or 1 to 43,
// "D" takes 0 to 1 and 43 to 1.
int ChangeKit(int iKit, const std::string& d) {
    if (d == "E") return iKit < 2 ? 43 : iKit - 1;
    if (d == "D") return iKit > 42 ? 1 : iKit + 1;
    return iKit;
}
}  // namespace passos

void PlayerEdit::update() {
    if (engine::app().input().key_pressed(engine::Key::Space)) ChangeStyle();
}

// `tipoSprite` chooses the sheet family, while the primary position separately decides gloves, kit
// folder and border folder, so a "G" can be drawn on the player sheets. Only the player sheets are
// split by leg. An empty result tells `desenha` to hide the layer.
std::string PlayerEdit::caminho(const char* camada) const {
    const std::string c = camada;
    const bool gk = iPosicao == "G";
    const bool jogador = tipoSprite == 0;
    const std::string pj = "Sprites/Players/", pg = "Sprites/GK/";
    if (c == "body")
        return jogador ? pj + "Body/" + sPerna + "/Body_" + shell::D2(iBody) : pg + "Body/Body_" + shell::D2(iBody);
    if (c == "eyebrown")
        return jogador ? pj + "Eyebrown/" + sPerna + "/Eye_" + shell::D2(iEye) : pg + "Eyebrown/Eye_" + shell::D2(iEye);
    if (c == "beard")
        return jogador ? pj + "Beard/" + sPerna + "/Beard_" + shell::D3(iBeard)
                       : pg + "Beard/Beard_" + shell::D3(iBeard);
    if (c == "kit") {
        // Three kit cases: player sheets with a keeper or outfield folder, keeper sheets for a
        // "G", and otherwise a single-figure kit whose pose is chosen by folder instead of by
        // frame.
        if (jogador) return pj + "Kits/" + (gk ? "GK/" : "Player/") + sLocal + "/" + sPerna + "/Kit_" + shell::D3(iKit);
        if (gk) return pg + "Kits/" + sLocal + "/Kit_" + shell::D3(iKit);
        return std::string("Sprites/Kits/Player/") + (numSprite == 0 ? "Normal" : "Celebrate") + "/" + sLocal + "/" +
            shell::D3(iKit);
    }
    if (c == "number") return jogador ? pj + "Number/" + sPerna + "/Number_" + shell::D3(iNumber) : "";
    if (c == "boot")
        return jogador ? pj + "Boot/" + sPerna + "/Boot_" + shell::D2(iBoot) : pg + "Boot/Boot_" + shell::D2(iBoot);
    if (c == "accessory") return jogador ? pj + "Accessory/" + sPerna + "/Acc_" + shell::D3(iAccessory) : "";
    if (c == "gloves") {
        if (!gk) return "";
        return jogador ? pj + "Gloves/" + sPerna + "/Gloves_" + shell::D3(iGloves)
                       : pg + "Gloves/Gloves_" + shell::D3(iGloves);
    }
    if (c == "hair")
        return jogador ? pj + "Hair/" + sPerna + "/Hair_" + shell::D3(iHair) : pg + "Hair/Hair_" + shell::D3(iHair);
    if (c == "border")
        return jogador ? pj + "Border/" + (gk ? "GK" : "Player") + "/" + sPerna + "/Border_" + shell::D3(iBorder)
                       : pg + "Border/Border_" + shell::D3(iBorder);
    return "";
}

// A layer that was never built is ignored, and an empty path switches its object off.
void PlayerEdit::desenha(engine::UiImage* img, const std::string& c, int quadro) {
    if (!img) return;
    if (c.empty()) {
        img->object().set_active(false);
        return;
    }
    auto folha = engine::resources().sprites(c);
    engine::SpritePtr s;
    // The frame is clamped to the sheet: on a sheet of 4 frames, pose 6 shows frame 3 and a
    // negative pose shows frame 0. An empty sheet leaves the sprite null, which hides the layer
    // below.
    if (!folha.empty())
        s = folha[std::min<std::size_t>(static_cast<std::size_t>(std::max(quadro, 0)), folha.size() - 1)];
    img->sprite = s;
    img->object().set_active(s != nullptr);
}

void PlayerEdit::desenhaCorpo() { desenha(body, caminho("body"), numSprite); }
void PlayerEdit::desenhaOlhos() { desenha(eyebrown, caminho("eyebrown"), numSprite); }
void PlayerEdit::desenhaBarba() { desenha(beard, caminho("beard"), numSprite); }
void PlayerEdit::desenhaKit() {
    // In this case `caminho` has already used the pose to pick the folder, so the frame must stay
    // 0.
    const bool figura_unica = tipoSprite == 1 && iPosicao != "G";
    desenha(kit, caminho("kit"), figura_unica ? 0 : numSprite);
}
// The number keeps frame 0 in every pose and takes its colour from `iColor` on each redraw.
void PlayerEdit::desenhaNumero() {
    desenha(number, caminho("number"), 0);
    if (number) number->color = shell::Tabela_Cores(iColor);
}
void PlayerEdit::desenhaChuteira() { desenha(boot, caminho("boot"), numSprite); }
void PlayerEdit::desenhaAcessorio() { desenha(accessory, caminho("accessory"), numSprite); }
void PlayerEdit::desenhaLuvas() { desenha(gloves, caminho("gloves"), numSprite); }
void PlayerEdit::desenhaCabelo() {
    // The border follows from the hair, so it has to be settled before its path is built;
    // otherwise the outline of the previous hair would be drawn.
    iBorder = shell::Tabela_Border(iHair, iBorder);
    desenha(hair, caminho("hair"), numSprite);
    desenha(border, caminho("border"), numSprite);
}

void PlayerEdit::ChangeStyle() {
    desenhaCorpo();
    desenhaOlhos();
    desenhaBarba();
    desenhaKit();
    desenhaNumero();
    desenhaChuteira();
    desenhaAcessorio();
    desenhaLuvas();
    desenhaCabelo();
}

// These setters store the index first and then redraw just the layer that reads it. No range is
// checked here.
void PlayerEdit::ChangeBody(int i) { iBody = i, desenhaCorpo(); }
void PlayerEdit::ChangeEye(int i) { iEye = i, desenhaOlhos(); }
void PlayerEdit::ChangeBeard(int i) { iBeard = i, desenhaBarba(); }
void PlayerEdit::ChangeNumber(int i) { iNumber = i, desenhaNumero(); }
void PlayerEdit::ChangeBoot(int i) { iBoot = i, desenhaChuteira(); }
void PlayerEdit::ChangeAcc(int i) { iAccessory = i, desenhaAcessorio(); }
void PlayerEdit::ChangeGloves(int i) { iGloves = i, desenhaLuvas(); }
void PlayerEdit::ChangeHair(int i) { iHair = i, desenhaCabelo(); }
void PlayerEdit::ChangeKit(const std::string& d) {
    iKit = passos::ChangeKit(iKit, d);
    desenhaKit();
}
// A change to or from "G" alters the kit, gloves and border paths, hence the full redraw.
void PlayerEdit::ChangePosition() {
    passos::ChangePosition(iPosicao, iPosicao2, iPosicao3);
    ChangeStyle();
}
void PlayerEdit::ChangePosition2() {
    passos::ChangePosition2(iPosicao, iPosicao2, iPosicao3);
    ChangeStyle();
}
void PlayerEdit::ChangePosition3() {
    passos::ChangePosition3(iPosicao, iPosicao2, iPosicao3);
    ChangeStyle();
}
void PlayerEdit::ChangePerna(const std::string& perna) {
    // The leg becomes a folder name in the paths, so any text other than "E" falls back to "D".
    sPerna = perna == "E" ? "E" : "D";
    ChangeStyle();
}

PlayerEdit& criar_player_edit(engine::GameObject& pai, const std::string& nome) {
    using engine::ui::Place;
    auto& raiz = engine::ui::node(pai, nome, Place::fill());
    auto& p = raiz.add<PlayerEdit>();
    // Each layer fills the same box and keeps its proportions, and ignores presses so that the
    // preview does not take them from other widgets. No sprite is set here; the layers get theirs
    // at the first redraw.
    auto camada = [&](const char* n) {
        auto& img = engine::ui::image(raiz, n, Place::fill());
        img.preserve_aspect = true;
        img.raycast_target = false;
        return &img;
    };
    p.body = camada("body");
    p.beard = camada("beard");
    p.eyebrown = camada("eyebrown");
    p.kit = camada("kit");
    p.number = camada("number");
    p.boot = camada("boot");
    p.accessory = camada("accessory");
    p.gloves = camada("gloves");
    p.hair = camada("hair");
    p.border = camada("border");
    return p;
}

}  // namespace editor
