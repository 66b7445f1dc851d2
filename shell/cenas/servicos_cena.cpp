/*
 * Creates the long-lived services a scene relies on, skipping each one that already has an
 * instance. The language hook is set before the save service is made, and a hook already in place
 * is kept.
 */
#include "shell/cenas/servicos_cena.hpp"

#include "data/competicao/memorycard_load.hpp"
#include "data/db_load.hpp"
#include "data/servicos_banco.hpp"
#include "engine/localization.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/services/gp_services_scores.hpp"

namespace shell {

void garantir_servicos(engine::Scene& cena, bool banco_no_worker) {
    // The save service switches the language of the platform's table.
    if (!data::MemoryCard_Load::trocar_idioma)
        data::MemoryCard_Load::trocar_idioma = [](const std::string& nome) {
            engine::localization().set_language(nome);
        };
    // The worker choice counts only when the database is created here; an existing one keeps its
    // way of loading.
    if (!data::DB_Load::instance()) data::criar_servicos_banco(cena, nullptr, banco_no_worker);
    if (!data::MemoryCard_Load::instance()) data::MemoryCard_Load::Criar(cena);
    if (!AudioManager::instance()) criar_audio_manager(cena.object("AudioManager"));
    if (!GP_Services_Scores::instance()) cena.object("GP_Services_Scores").add<GP_Services_Scores>();
}

}  // namespace shell
