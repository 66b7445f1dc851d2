// "Edit_Formacao_Menu": the line-up screen every mode shares, on the club the editor hands
// over; confirm writes the club's line-up row and formation as one editor action, and a
// refused or failed save is said by the editor's screen it returns to.
#include "data/db_load.hpp"
#include "data/modo_jogo.hpp"
#include "editor/cenas/cenas_editor.hpp"
#include "editor/cenas/gm_edit_mode.hpp"
#include "engine/log.hpp"
#include "preparation/cenas/gm_escalacao.hpp"
#include "preparation/politica_escalacao.hpp"

namespace editor {

const preparation::Politica_Escalacao& Politica_Editor() {
    static const preparation::Politica_Escalacao p = [] {
        preparation::Politica_Escalacao e;
        const data::Modo_Jogo& amistoso = data::Modo_Do_Tipo(data::Tipo_Jogo::amistoso);
        e.modo = &amistoso;  // no competition, no autosave
        e.cena = "Edit_Formacao_Menu";
        e.volta = "Edit_Mode";
        e.nome_completo = true;
        e.clube_usuario = [] { return EditEscalacao::clubeEdit; };
        e.clube_competicao = [](int) { return std::shared_ptr<data::Clube_Copa>(); };
        e.guardar = [](const std::shared_ptr<data::Clube_Copa>& clube, const data::Escalacao& nova) {
            auto* servico = data::DB_Load::instance();
            if (!clube || !servico) return;
            Banco_DB_Load banco(*servico);
            ConnectionDB_Edit_Mode c(banco);
            std::array<int, 11> t{};
            for (std::size_t k = 0; k < 11 && k < nova.titulares.size(); ++k) t[k] = nova.titulares[k];
            auto r = c.SaveEscalacao(clube->clube_ID, t, nova.formacao_id);
            if (!r.ok()) {
                engine::log::warning(std::string("Edit_Formacao_Menu: the line-up was not saved (") +
                                     chave_recusa(r.recusa) + ")");
                EditEscalacao::aviso = r.recusa;  // said on screen when the editor opens again
            }
            // The editor opens on this club again, with its rebuilt record.
            for (const auto& x : servico->clubes)
                if (x->clube_ID == clube->clube_ID) EditEscalacao::clubeEdit = x;
        };
        e.salvar = [](data::MemoryCard_Load&) { return data::Salvamento::pronto(true); };
        return e;
    }();
    return p;
}

void build_edit_formacao_menu(engine::Scene& cena) { preparation::cena_escalacao(Politica_Editor())(cena); }

}  // namespace editor
