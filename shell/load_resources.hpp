#pragma once
// Pictures, sounds and materials by the ids of the football data. Every operation
// builds one path from a fixed folder and a padded id and asks the resource store.
// A miss gives a null sprite or material, or an empty list.
#include <string>
#include <vector>

#include "data/competicao/tipo_competicao.hpp"
#include "engine/resources.hpp"

namespace shell {

class LoadResources {
public:
    static constexpr const char* databasePref = "DB_Real";

    // The paths, on their own (what the loaders below ask for).
    static std::string PathEmblema(int id);  // reads "DB_Real"
    static std::string PathBackgroundEstadio(int id);
    static std::string PathPreJogoEstadio(int id);
    static std::string PathHelp(char orientacao, const std::string& tipo, int id, int idioma);

    static engine::SpritePtr Emblema(int id);
    // Drops a club's crests from the picture cache, so that they are drawn again with its new name.
    static void EsquecerEmblema(int id);
    static engine::SpritePtr Pais(int id);
    static engine::SpritePtr BannerGame(int id);
    static engine::SpritePtr TrofeuGenerico();
    static engine::SpritePtr TrofeuCampeonato(int id);
    static engine::SpritePtr TrofeuCopa(int pais_id);
    static engine::SpritePtr TrofeuSupercopa(int pais_id);
    static engine::SpritePtr TrofeuContinental(int id);
    static engine::SpritePtr TrofeuRecopa(int id);
    // The picture of a competition's trophy (data::Trofeu_Da_Competicao); none for Nenhum.
    static engine::SpritePtr Trofeu(const data::Trofeu& t);
    static engine::SpritePtr BackgroundEstadio(int id);
    static engine::SpritePtr PreJogoEstadio(int id);
    static std::vector<engine::SpritePtr> BackEstadios();
    static engine::SpritePtr KitCasa(int id);
    static engine::SpritePtr KitFora(int id);
    static engine::SpritePtr KitsCelebrateCasa(int id);
    static engine::SpritePtr KitsCelebrateFora(int id);
    static std::vector<engine::ClipPtr> TorcidasSFX(int id);
    static std::vector<engine::ClipPtr> TorcidasSFX_Generico(int id);
    static engine::SpritePtr HelpAtaque_P(int id, int idioma);
    static engine::SpritePtr HelpAtaque_L(int id, int idioma);
    static engine::SpritePtr HelpDefesa_P(int id, int idioma);
    static engine::SpritePtr HelpDefesa_L(int id, int idioma);

    static std::vector<engine::SpritePtr> GK_Body(int id);
    static std::vector<engine::SpritePtr> GK_Hair(int id);
    static std::vector<engine::SpritePtr> GK_Eyebrown(int id);
    static std::vector<engine::SpritePtr> GK_Beard(int id);
    static std::vector<engine::SpritePtr> GK_Boot(int id);
    static std::vector<engine::SpritePtr> GK_Kits(const std::string& spriteName);

    static std::vector<engine::SpritePtr> Player_Acc(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Beard(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Body(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Boot(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Border(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Eyebrown(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Glove(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Hair(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Kit(const std::string& id);
    static std::vector<engine::SpritePtr> Player_Number(const std::string& id);

    // The keeper's standing frame "031" of a sheet.
    static engine::SpritePtr GetBody(int indice);
    static engine::SpritePtr GetHair(int indice);
    static engine::SpritePtr GetEye(int indice);
    static engine::SpritePtr GetBeard(int indice);
    static engine::SpritePtr GetBoot(int indice);
    static engine::SpritePtr GetKit(const std::string& sLocal, int indice);

    // The net material of an index, or "Material/Net/000" when that one is missing.
    static engine::MaterialPtr GetMaterial(int indice);
    static engine::SpritePtr LogoVarnesk();
};

}  // namespace shell
