#include "shell/art_and_sound.hpp"

#include "data/db_load.hpp"
#include "engine/resources.hpp"
#include "shell/art/art_providers.hpp"
#include "shell/art/looks.hpp"
#include "shell/sound/sound_providers.hpp"

namespace penalti {

namespace {

// A club's crest shows the name the game database holds now (the editor may have renamed it)
// over the shipped look, which keeps the colours and kits.
art::LookSource com_nomes_do_banco(art::LookSource base) {
    auto enviado = base.club;
    base.club = [enviado](int id) -> std::optional<art::ClubLook> {
        std::optional<art::ClubLook> look = enviado ? enviado(id) : std::nullopt;
        if (!look) return look;
        if (auto* banco = data::DB_Load::instance())
            for (const auto& c : banco->clubes)
                if (c && c->clube_ID == id) {
                    look->name = c->nome;
                    if (auto iniciais = art::club_initials(c->nome_abrev, c->nome); !iniciais.empty())
                        look->initials = iniciais;
                    break;
                }
        return look;
    };
    return base;
}

}  // namespace

void register_art_and_sound_providers() {
    if (!art::look_source().club)
        art::set_look_source_later([]() -> std::optional<art::LookSource> {
            auto s = art::look_source_from_shipped_tables();
            if (!s) return s;
            return com_nomes_do_banco(std::move(*s));
        });
    art::register_art_providers(engine::resources());
    sound::register_sound_providers(engine::resources());
}

}  // namespace penalti
