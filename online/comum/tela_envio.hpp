#pragma once
// The online half of the line-up and kicking-order screens, added to the single-player
// screen they reuse: the networked view, the leaving panels, the timed submission and
// the countdown on both canvases; and the record's fields both screens read.
#include <memory>
#include <string>

#include "data/modelos.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "online/comum/envio_online.hpp"
#include "online/comum/saida_online.hpp"
#include "shell/tela/quadro_cena.hpp"

namespace online {

struct Tela_Envio {
    engine::net::NetView* pv = nullptr;
    Saida_Online* saida = nullptr;
    Envio_Online* envio = nullptr;
};

// Everything on the screen's controller object, the panels and countdowns on its canvases.
Tela_Envio montar_tela_envio(const shell::Quadro_Base& q, const char* vista, Regras_Envio regras);

// The club this phone plays: the home club on the host, the away club on the guest.
std::shared_ptr<data::Clube_Copa> Clube_Proprio();
// The formations of the unedited data.
data::Lista<data::Formacao> Formacoes_Originais();
// A button's label now shows this key's text.
void Trocar_Rotulo(engine::Button* b, const std::string& chave);

// Checks the record when an online screen opens: "" when it holds what the screen reads
// (both clubs; with `escalacoes`, both line-ups too).
std::string Registro_Incompleto(bool escalacoes);

}  // namespace online
