#pragma once
// Appearance parts: a body part of a figure is drawn with the reference animation's
// frames; each frame after the animation has set it, the part swaps it for the frame
// of the same name from the sheet chosen for one footballer. A sheet loads only when
// its name changes.
#include <map>
#include <string>

#include "engine/component.hpp"
#include "engine/resources.hpp"
#include "engine/ui/image.hpp"

namespace shell {

// What a part draws on: a sprite renderer or an interface image (anything that holds
// a sprite); a tint reaches it when it is a widget graphic.
using SpriteAlvo = engine::SpriteHolder;
void tingir(SpriteAlvo* alvo, engine::Color cor);

class SpriteSwap : public engine::Component {
public:
    std::string SpriteSheetName;
    std::string LoadedSpriteSheetName;
    std::map<std::string, engine::SpritePtr> spriteSheet;
    SpriteAlvo* spriteRenderer = nullptr;  // the renderer or image of the part's own object
    // A part of a match figure has a new sheet painted on the worker queue and shows nothing
    // until it is there, so no frame waits for the painting: a turn's figures are made
    // behind the fade, a second before they show.
    bool folha_no_worker = false;

    const std::string& pasta() const { return pasta_; }
    bool carregada() const { return carregada_; }
    int cargas() const { return cargas_; }

    // Every sprite under folder + SpriteSheetName, indexed by name; then the name is recorded.
    virtual void LoadSpriteSheet();
    // The per-frame swap (late_update): reload on a new name, then the frame of the same name.
    // With folha_no_worker, a sheet not yet made is asked of the worker and the part hidden meanwhile.
    void Trocar();
    // The resource path of the sheet the part is to show.
    std::string caminho() const { return pasta_ + SpriteSheetName; }
    void late_update() override { Trocar(); }

protected:
    explicit SpriteSwap(std::string pasta) : pasta_(std::move(pasta)) {}
    void indexar(const std::vector<engine::SpritePtr>& sprites);
    void registrar_carga();

private:
    std::string pasta_;
    bool carregada_ = false;
    int cargas_ = 0;
};

// Kicker parts chosen by foot and index: perna + prefix + index padded.
class SpriteSwap_PernaIndice : public SpriteSwap {
public:
    void SetStyle(const std::string& perna, int indice);

protected:
    SpriteSwap_PernaIndice(std::string pasta, std::string prefixo, int digitos)
        : SpriteSwap(std::move(pasta)), prefixo_(std::move(prefixo)), digitos_(digitos) {}

private:
    std::string prefixo_;
    int digitos_;
};

class SpriteSwap_Body : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Body() : SpriteSwap_PernaIndice("Sprites/Players/Body/", "/Body_", 2) {}
    std::string iPerna = "D";
    int iStyle = 0;
};
class SpriteSwap_Eyebrown : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Eyebrown() : SpriteSwap_PernaIndice("Sprites/Players/Eyebrown/", "/Eye_", 2) {}
};
class SpriteSwap_Beard : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Beard() : SpriteSwap_PernaIndice("Sprites/Players/Beard/", "/Beard_", 3) {}
    std::string iPerna = "D";
    int iStyle = 0;
};
class SpriteSwap_Hair : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Hair() : SpriteSwap_PernaIndice("Sprites/Players/Hair/", "/Hair_", 3) {}
};
class SpriteSwap_Boot : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Boot() : SpriteSwap_PernaIndice("Sprites/Players/Boot/", "/Boot_", 2) {}
    std::string iPerna = "D";
    int iStyle = 0;
};
class SpriteSwap_Accessory : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Accessory() : SpriteSwap_PernaIndice("Sprites/Players/Accessory/", "/Acc_", 3) {}
};
class SpriteSwap_Gloves : public SpriteSwap_PernaIndice {
public:
    SpriteSwap_Gloves() : SpriteSwap_PernaIndice("Sprites/Players/Gloves/", "/Gloves_", 3) {}
};

class SpriteSwap_Border : public SpriteSwap {
public:
    SpriteSwap_Border() : SpriteSwap("Sprites/Players/Border/") {}
    void SetStyle(const std::string& posicao, const std::string& perna, int indice);
};

class SpriteSwap_Kit : public SpriteSwap {
public:
    SpriteSwap_Kit() : SpriteSwap("Sprites/Players/Kits/") {}
    void SetStyle(const std::string& sPosicao, const std::string& local, const std::string& perna, int indice);
};

class SpriteSwap_Number : public SpriteSwap {
public:
    SpriteSwap_Number() : SpriteSwap("Sprites/Players/Number/") {}
    void SetStyle(const std::string& perna, int indice, engine::Color cor);
    engine::Color cor() const { return cor_; }

private:
    engine::Color cor_ = engine::Color::white();
};

// Parts chosen by one index: the folder holds the sheet-name prefix, the index is padded.
class SpriteSwap_Indice : public SpriteSwap {
public:
    void SetStyle(int indice);

protected:
    SpriteSwap_Indice(std::string pasta, int digitos, std::string prefixo = "")
        : SpriteSwap(std::move(pasta)), prefixo_(std::move(prefixo)), digitos_(digitos) {}

private:
    std::string prefixo_;
    int digitos_;
};

#define PENALTI_SPRITE_SWAP_INDICE(Nome, Pasta, Digitos, Prefixo) \
    class Nome : public SpriteSwap_Indice {                       \
    public:                                                       \
        Nome() : SpriteSwap_Indice(Pasta, Digitos, Prefixo) {}    \
    };
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Body, "Sprites/GK/Body/Body_", 2, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Eyebrown, "Sprites/GK/Eyebrown/Eye_", 2, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Beard, "Sprites/GK/Beard/Beard_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Hair, "Sprites/GK/Hair/Hair_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Border, "Sprites/GK/Border/Border_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Boot, "Sprites/GK/Boot/Boot_", 2, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_GK_Gloves, "Sprites/GK/Gloves/Gloves_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Titulo_Body, "Sprites/GK/Body/Body_", 2, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Titulo_Eye, "Sprites/GK/Eyebrown/Eye_", 2, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Titulo_Beard, "Sprites/GK/Beard/Beard_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Titulo_Hair, "Sprites/GK/Hair/Hair_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Titulo_Boot, "Sprites/GK/Boot/Boot_", 2, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Titulo_Gloves, "Sprites/GK/Gloves/Gloves_", 3, "")
PENALTI_SPRITE_SWAP_INDICE(SpriteSwap_Bola, "Sprites/Bola/", 2, "Bola_")
#undef PENALTI_SPRITE_SWAP_INDICE

class SpriteSwap_GK_Kit : public SpriteSwap {
public:
    SpriteSwap_GK_Kit() : SpriteSwap("Sprites/GK/Kits/") {}
    void SetStyle(const std::string& sLocal, int indice);
};

// The title figure's kit: a keeper wears a kit sheet, an outfield player two single
// pictures (normal kit on frame "000", celebration kit on frame "031").
class SpriteSwap_Titulo_Kit : public SpriteSwap {
public:
    SpriteSwap_Titulo_Kit() : SpriteSwap("Sprites/GK/Kits/") {}
    bool gk = false;
    void SetStyle(const std::string& sLocal, int indice, bool goleiro);
    void LoadSpriteSheet() override;
};

class SpriteSwap_Kit_Titulo : public SpriteSwap {
public:
    SpriteSwap_Kit_Titulo() : SpriteSwap("Sprites/Kits/Player/") {}
    void SetStyle(const std::string& sLocal, int indice);
    void LoadSpriteSheet() override;
};

// Scenery parts: the sheet follows the match at start (the single-player record in
// "Amistoso_Gameplay", the online record in every other scene).
class SpriteSwap_Cenario : public SpriteSwap {
public:
    void start() override;

protected:
    using SpriteSwap::SpriteSwap;
    // The sheet name for the match's home club id and stadium id.
    virtual std::string nome_da_folha(int clube_id, int estadio) const = 0;
};

class SpriteSwap_Torcida : public SpriteSwap_Cenario {
public:
    SpriteSwap_Torcida() : SpriteSwap_Cenario("Sprites/Torcidas/Torcida_") {}

protected:
    std::string nome_da_folha(int clube_id, int estadio) const override;
};

class SpriteSwap_Estadio : public SpriteSwap_Cenario {
public:
    SpriteSwap_Estadio() : SpriteSwap_Cenario("Sprites/Estadios/Intro/") {}

protected:
    std::string nome_da_folha(int clube_id, int estadio) const override;
};

class SpriteSwap_TorcidaEstadio : public SpriteSwap_Cenario {
public:
    SpriteSwap_TorcidaEstadio() : SpriteSwap_Cenario("Sprites/Estadios/Intro/") {}
    int cor1 = 0, cor2 = 0;
    static engine::Color GetColor(int numCor);
    void start() override;
    void LoadSpriteSheet() override;

protected:
    std::string nome_da_folha(int clube_id, int estadio) const override;
};

class SpriteSwap_Demo : public SpriteSwap {
public:
    SpriteSwap_Demo() : SpriteSwap("Sprites/Players/Body/") {}
    void start() override { LoadSpriteSheet(); }
};

}  // namespace shell
