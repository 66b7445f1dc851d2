/*
 * Assembles what the timed online screens share: the network view, the exit component, the
 * submission component and the countdown on both canvases. It ties them together with callbacks,
 * so clock calls redraw the bar and text, and leaving stops the countdown. The helpers after it
 * read the shared match record and the original formations and change button labels.
 */
#include "online/comum/tela_envio.hpp"

#include "data/dados_jogo.hpp"
#include "data/db_load_original.hpp"
#include "online/comum/relogio_online.hpp"
#include "online/protocolo/cliente_online.hpp"
#include "shell/tela/kit.hpp"

namespace online {
using namespace engine::ui;
using data::Dados_Jogo_Multiplayer;

// The caller supplies the call names and the minha, aplicar and padrao callbacks in regras;
// relogio is overwritten here. The view name is set before use by the handlers, which are
// registered in the submission component's awake.
Tela_Envio montar_tela_envio(const shell::Quadro_Base& q, const char* vista, Regras_Envio regras) {
    Tela_Envio t;
    auto& o = *q.objeto;
    t.pv = &o.add<engine::net::NetView>();
    t.pv->view_name = vista;
    t.saida = &o.add<Saida_Online>();
    t.envio = &o.add<Envio_Online>();
    t.envio->pv = t.pv;
    t.envio->saida = t.saida;
    // The callbacks below outlive this function, so they capture the component pointers by value
    // and not the local t.
    auto* envio = t.envio;
    auto* saida = t.saida;
    // Handles both canvases at once: 45 of 90 seconds gives a fill of 0.5 and the text 0:45. The
    // total is above zero because Ler_Relogio has passed it.
    regras.relogio = [envio](int restantes, int total) {
        for (auto* img : envio->imgTimer)
            if (img) img->fill_amount = float(restantes) / float(total);
        for (auto* txt : envio->txtTimer)
            if (txt) txt->text = Texto_Relogio(restantes);
    };
    // Copied out because regras is moved from on the next line, while the clock text still needs
    // the starting value.
    const int total = regras.segundos;
    t.envio->regras = std::move(regras);
    t.saida->parar = [envio] { envio->Parar(); };
    // Opening the exit confirmation hid the waiting panel; it comes back only if this phone has
    // sent its side or that side is already complete.
    t.saida->retomar = [envio, saida] {
        if (envio->enviado || envio->propriaCompleta()) saida->MostrarAguarda(true);
    };
    q.em_cada([&](engine::GameObject& canv, bool retrato) {
        // The countdown: a gold bar along the top edge that empties towards the left.
        auto& fundo = image(canv, "Relogio", {{0, 1}, {1, 1}, {0, -14}, {0, 0}}, shell::paleta::escuro(140));
        fundo.raycast_target = false;
        auto& img = image(fundo.object(), "imgTimer", Place::fill(), shell::paleta::dourado);
        img.fill_method = engine::FillMethod::Horizontal;
        img.raycast_target = false;
        envio->imgTimer.of(retrato) = &img;
        // ... and its minutes and seconds under the bar: at its right end in portrait, in the
        // middle in landscape, where the header leaves room.
        const Place lugar = retrato ? Place{{1, 1}, {1, 1}, {-190, -76}, {-16, -18}}
                                    : Place{{0.5f, 1}, {0.5f, 1}, {-90, -76}, {90, -18}};
        auto& num = text(canv, "Txt_Relogio", lugar, Texto_Relogio(total), 44, shell::paleta::dourado,
                         retrato ? engine::HAlign::Right : engine::HAlign::Center);
        num.raycast_target = false;
        envio->txtTimer.of(retrato) = &num;
        t.saida->paineis.of(retrato) = Saida_Online::montar(canv, retrato, *t.saida);
    });
    return t;
}

// The host owns mandante and the guest visitante. Without a current engine or a client the answer
// is visitante as well, and either pointer may be null.
std::shared_ptr<data::Clube_Copa> Clube_Proprio() {
    auto* net = engine::Engine::has_current() ? engine::net::NetClient::find(engine::app()) : nullptr;
    return net && net->is_host() ? Dados_Jogo_Multiplayer::mandante : Dados_Jogo_Multiplayer::visitante;
}

// Returns a copy of the list, empty when the database has no instance.
data::Lista<data::Formacao> Formacoes_Originais() {
    auto* db = data::DB_Load_Original::instance();
    return db ? db->formacoes : data::Lista<data::Formacao>{};
}

void Trocar_Rotulo(engine::Button* b, const std::string& chave) {
    if (!b) return;
    auto* t = b->object().child("Text");
    // The label changes only when the button has a child named Text with a TextoLocalizado;
    // atualiza must follow the new key to refresh the text.
    if (auto* l = t ? t->get<shell::TextoLocalizado>() : nullptr) {
        l->chave = chave;
        l->atualiza();
    }
}

// Gives the reason a scene cannot start from the record, or an empty string. Pass true when
// line-ups must exist too: eleven players and eleven formation entries are then required on each
// side.
std::string Registro_Incompleto(bool escalacoes) {
    using D = Dados_Jogo_Multiplayer;
    if (!D::mandante || !D::visitante) return "the record holds no clubs";
    if (escalacoes &&
        (D::escalaMdt.size() != 11 || D::escalaVis.size() != 11 || D::formacaoMdt.size() != 11 ||
         D::formacaoVis.size() != 11))
        return "the record holds no line-ups";
    return "";
}

}  // namespace online
