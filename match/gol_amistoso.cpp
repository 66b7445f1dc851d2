#include "match/gol_amistoso.hpp"

#include "data/dados_jogo.hpp"
#include "data/modo_jogo.hpp"
#include "engine/view3d/mesh.hpp"
#include "shell/load_resources.hpp"

namespace match {

void Som_Contato::start() {
    if (!audioS) audioS = object().get<engine::AudioSource>();
}

void Som_Contato::Tocar(engine::GameObject& other) {
    if (!other.compare_tag("Bola")) return;
    ++toques;
    if (audioS && !audioClips.empty() && audioClips[0]) audioS->play_one_shot(audioClips[0]);
}

void Som_Contato::on_trigger_enter(engine::GameObject& other) { Tocar(other); }

int Material_Rede(bool multiplayer) {
    auto& casa = multiplayer ? data::Dados_Jogo_Multiplayer::mandante : data::Dados_Jogo::mandante;
    int estadio = multiplayer ? data::Dados_Jogo_Multiplayer::estadio : data::Dados_Jogo::estadio;
    return casa && estadio == casa->estadio_ID ? casa->clube_ID : 0;
}

namespace {
void vestir_rede(engine::GameObject& o, bool multiplayer) {
    auto cena = engine::scenes().active_name();
    if (cena == data::Modo_Tutorial().partida || cena == "Controles" || cena == data::Modo_Treino().partida) return;
    auto mat = shell::LoadResources::GetMaterial(Material_Rede(multiplayer));
    if (!mat) return;
    if (auto* m = o.get<engine::Mesh>()) {
        m->color = mat->color;
        if (mat->texture) m->texture = mat->texture;
    }
}
}  // namespace

void Rede::start() {
    vestir_rede(object(), false);
    Som_Contato::start();
}

void Rede_Cloth::start() {
    vestir_rede(object(), engine::scenes().active_name() == data::Modo_Online().partida);
    Som_Contato::start();
}

}  // namespace match
