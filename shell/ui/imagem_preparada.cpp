#include "shell/ui/imagem_preparada.hpp"

#include "engine/resources.hpp"

namespace shell {

void Imagem_Preparada::update() {
    if (mostrar()) set_enabled(false);
}

bool Imagem_Preparada::mostrar() {
    auto& r = engine::resources();
    if (!img || !r.sprites_ready(caminho)) return false;
    img->sprite = r.sprite(caminho);
    // A plain image without a sprite would show as a block of its colour.
    img->color = img->sprite ? cor : engine::Color::clear();
    return true;
}

Imagem_Preparada& preparar_imagem(engine::UiImage& img, std::string caminho) {
    auto* p = img.object().get<Imagem_Preparada>();
    if (!p) {
        p = &img.object().add<Imagem_Preparada>();
        p->img = &img;
        p->cor = img.color;
    }
    p->caminho = std::move(caminho);
    if (p->mostrar()) {
        p->set_enabled(false);
        return *p;
    }
    img.sprite = nullptr;
    img.color = engine::Color::clear();
    pintar_adiante(p->caminho);
    p->set_enabled(true);
    return *p;
}

void pintar_adiante(const std::string& caminho) {
    auto& r = engine::resources();
    auto& worker = engine::app().worker();
    // A sheet seen before whose pixels a window's renderer let go has them made again too,
    // in case its texture is dropped by the time it shows.
    if (r.sprites_ready(caminho)) r.prepare_pixels(worker, caminho);
    else r.prepare_sprites(worker, caminho);
}

}  // namespace shell
