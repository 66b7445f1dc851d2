/*
 * Keeps the user's kicking order as rows, lets two presses choose a pair to swap, and reads the
 * rows back as shirt numbers. Preencher_Ordens pairs that order with the computer's, which it
 * builds from the line-ups and clubs held in Dados_Jogo, so those must be filled before it runs.
 */
#include "preparation/ordem_modelo.hpp"

#include "data/dados_jogo.hpp"
#include "match/regras/ordem_cobranca.hpp"

namespace preparation {

Modelo_Ordem::Modelo_Ordem(const data::Lista<data::Jogador>& titulares, const std::vector<std::string>& codigos) {
    std::vector<Linha_Ordem> ordem;
    // Codes are looked up by slot index before empty slots drop out, so a gap does not shift the
    // later labels.
    for (size_t i = 0; i < titulares.size(); ++i)
        if (titulares[i]) ordem.push_back({titulares[i], i < codigos.size() ? codigos[i] : std::string(" ")});
    linhas_.assign(ordem.rbegin(), ordem.rend());
}

void Modelo_Ordem::Clicar(int linha) {
    if (linha < 0 || linha >= int(linhas_.size())) return;
    // A press on top of a full pair starts a new pair with this row; pressing the lone selected
    // row again changes nothing but the detail.
    if (selecao1 && selecao2) {
        selecao1.reset();
        selecao2.reset();
    }
    if (!selecao1) selecao1 = linha;
    else if (*selecao1 != linha) selecao2 = linha;
    detalhe = linhas_[linha].jogador;
}

bool Modelo_Ordem::Substituicao() {
    if (!PodeTrocar()) return false;
    std::swap(linhas_[*selecao1], linhas_[*selecao2]);
    LimparSelecao();
    return true;
}

void Modelo_Ordem::LimparSelecao() {
    selecao1.reset();
    selecao2.reset();
    detalhe.reset();
}

std::vector<int> Modelo_Ordem::OrdemUsuario() const {
    std::vector<int> out;
    for (auto& l : linhas_) out.push_back(l.jogador->num_camisa);
    return out;
}

std::vector<int> Ordem_Computador(const data::Lista<data::Jogador>& titulares, int tec_estilo) {
    data::Lista<data::Jogador> filtrados;
    for (auto& j : titulares)
        if (j) filtrados.push_back(j);
    return match::Camisas(match::Ordem_Por_Estilo(filtrados, tec_estilo));
}

void Preencher_Ordens(const Modelo_Ordem& modelo) {
    using data::Dados_Jogo;
    // A casaFora other than 2 counts as the user at home.
    bool usuarioEmCasa = Dados_Jogo::casaFora != 2;
    const auto& cpuTitulares = usuarioEmCasa ? Dados_Jogo::escalaVis : Dados_Jogo::escalaMdt;
    const auto& cpuClube = usuarioEmCasa ? Dados_Jogo::visitante : Dados_Jogo::mandante;
    std::vector<int> cpu = Ordem_Computador(cpuTitulares, cpuClube ? cpuClube->tec_estilo : 0);
    std::vector<int> usuario = modelo.OrdemUsuario();
    Dados_Jogo::ordemMdt = usuarioEmCasa ? usuario : cpu;
    Dados_Jogo::ordemVis = usuarioEmCasa ? cpu : usuario;
}

}  // namespace preparation
