#pragma once
// The figure preview of the editor's player form: ten stacked images, one per layer, each a
// still frame of a drawn sheet (the frame is the pose). It holds the positions, looks, number
// and kit being edited, and steps positions and kits; it never writes the database.
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/image.hpp"

namespace editor {

// The pure steps of the preview.
namespace passos {
// Primary: G, Z, L, V, M, A and round, skipping the other two; "G" clears the others.
void ChangePosition(std::string& p1, std::string& p2, std::string& p3);
// Second: " ", Z, L, V, M, A and round, never "G" or the primary; " " clears the third.
void ChangePosition2(const std::string& p1, std::string& p2, std::string& p3);
// Third: like the second, also skipping the second.
void ChangePosition3(const std::string& p1, const std::string& p2, std::string& p3);
// "E" back, "D" forward through kits 1..43; any other text leaves the kit.
int ChangeKit(int iKit, const std::string& direcao);
}  // namespace passos

class PlayerEdit : public engine::Component {
public:
    std::string sPerna = "D";
    std::string sLocal = "Casa";
    std::string iPosicao = " ", iPosicao2 = " ", iPosicao3 = " ";
    int iBody = 0, iBeard = 0, iEye = 0, iKit = 0, iNumber = 0, iBoot = 0, iAccessory = 0, iGloves = 0, iHair = 0;
    int iBorder = 0;
    int iColor = 0;
    engine::UiImage *body = nullptr, *beard = nullptr, *eyebrown = nullptr, *kit = nullptr, *number = nullptr,
                    *boot = nullptr, *accessory = nullptr, *gloves = nullptr, *hair = nullptr, *border = nullptr;
    int tipoSprite = 0;  // 0 the player sheets, 1 the keeper's
    int numSprite = 0;   // the frame (pose)

    void update() override;  // the space key redraws (a developer key)

    void ChangeStyle();
    void ChangeBody(int i);
    void ChangeEye(int i);
    void ChangeBeard(int i);
    void ChangeNumber(int i);
    void ChangeBoot(int i);
    void ChangeAcc(int i);
    void ChangeGloves(int i);
    void ChangeHair(int i);
    void ChangeKit(const std::string& direcao);
    void ChangePosition();
    void ChangePosition2();
    void ChangePosition3();
    void ChangePerna(const std::string& perna);

    // The sheet path each layer shows now (empty: hidden), for the tests and the drawing.
    std::string caminho(const char* camada) const;

private:
    void desenha(engine::UiImage* img, const std::string& caminho, int quadro);
    void desenhaCorpo();
    void desenhaOlhos();
    void desenhaBarba();
    void desenhaKit();
    void desenhaNumero();
    void desenhaChuteira();
    void desenhaAcessorio();
    void desenhaLuvas();
    void desenhaCabelo();
};

// Builds the ten layers under `pai` (filling the box) and returns the preview.
PlayerEdit& criar_player_edit(engine::GameObject& pai, const std::string& nome);

}  // namespace editor
