/*
 * Turns a club's squad and stored line-up into editable starter slots and a reserve list, then
 * back into a line-up or match lists. The constructor places each squad player once; Clicar
 * records up to two slots, Cor shows candidates for the first, and Substituicao swaps the pair.
 * Position codes belong to the starter slots, not the players, so swaps move players while
 * ChangeFormacao moves codes. The squad itself is not modified here.
 */
#include "preparation/escalacao_modelo.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace preparation {

namespace {
// Returns the first byte, or a space for an empty string, so callers can rely on a one-character
// code.
std::string primeira_letra(const std::string& s) {
    if (s.empty() || s == " ") return " ";
    return s.substr(0, 1);
}
}  // namespace

bool HasPosition(const data::Jogador& j, const std::string& codigo) {
    return codigo == j.p1 || codigo == j.p2 || codigo == j.p3;
}

// The order matters: formation and codes first, then the players the line-up names, then whoever
// is left over.
Modelo_Escalacao::Modelo_Escalacao(std::shared_ptr<data::Clube_Copa> clube, data::Lista<data::Formacao> formacoes)
    : clube_(std::move(clube)), formacoes_(std::move(formacoes)) {
    // Null formations go first because the searches below dereference each entry.
    std::erase(formacoes_, nullptr);
    // An empty club stands in for a missing one, so other methods can use clube_ without a test.
    if (!clube_) clube_ = std::make_shared<data::Clube_Copa>();
    const auto& elenco = clube_->elenco;
    const data::Escalacao* esc = clube_->escalacao.get();
    const std::string nome = clube_->nome_abrev + " (" + std::to_string(clube_->clube_ID) + ")";

    // Formation: by id, else the one whose codes the line-up carries.
    if (esc) {
        for (auto& f : formacoes_)
            if (f->formacao_id == esc->formacao_id) {
                formacao_ = f;
                break;
            }
        if (!formacao_)
            for (auto& f : formacoes_)
                if (f->posicao == esc->posicao) {
                    formacao_ = f;
                    break;
                }
        if (!formacao_)
            engine::log::line("Escalacao: formation " + std::to_string(esc->formacao_id) + " of " + nome +
                              " is unknown");
        // The line-up's own codes are used even when its formation was found, so stored slot
        // changes win over the formation's defaults.
        posicao_ = esc->posicao;
    } else {
        engine::log::line("Escalacao: " + nome + " has no stored line-up; starting from its squad");
        if (!formacoes_.empty()) formacao_ = formacoes_.front();
        if (formacao_) posicao_ = formacao_->posicao;
    }
    // codigo indexes this list by starter slot, so it needs exactly one code per slot; short lists
    // are padded with spaces.
    posicao_.resize(vagas_titulares, " ");

    // Every squad player stands once: in the slot the line-up names, else among the reserves.
    std::vector<bool> usado(elenco.size(), false);
    // Claims a player by id. Zero, an unknown id and an id already claimed all give null, so a
    // line-up naming 7 twice places that player only once.
    auto pega = [&](int id) -> std::shared_ptr<data::Jogador> {
        if (id == 0) return nullptr;
        for (size_t k = 0; k < elenco.size(); ++k)
            if (elenco[k] && !usado[k] && elenco[k]->jogador_id == id) {
                usado[k] = true;
                return elenco[k];
            }
        return nullptr;
    };
    titulares_.assign(vagas_titulares, nullptr);
    if (esc) {
        for (int i = 0; i < vagas_titulares && i < int(esc->titulares.size()); ++i) {
            titulares_[i] = pega(esc->titulares[i]);
            if (!titulares_[i] && esc->titulares[i] != 0)
                engine::log::line("Escalacao: starter " + std::to_string(esc->titulares[i]) + " of " + nome +
                                  " is not in the squad");
        }
        for (int id : esc->reservas)
            if (auto j = pega(id)) reservas_.push_back(j);
    } else {
        // k walks the squad and i advances only when a player is placed, so null squad entries
        // leave no gap among the starters.
        for (int i = 0, k = 0; i < vagas_titulares && k < int(elenco.size()); ++k)
            if (elenco[k]) {
                usado[k] = true;
                titulares_[i++] = elenco[k];
            }
    }
    for (size_t k = 0; k < elenco.size(); ++k)
        if (elenco[k] && !usado[k]) {
            // A squad player the line-up forgot (or an empty slot's would-be filler).
            usado[k] = true;
            // Leftovers fill empty starter slots before joining the reserves: with starters 7,
            // none, 9 and player 12 unclaimed, 12 takes the middle slot. Reserves the line-up
            // named are already claimed and stay where they are.
            auto vazio = std::find(titulares_.begin(), titulares_.end(), nullptr);
            if (vazio != titulares_.end()) *vazio = elenco[k];
            else reservas_.push_back(elenco[k]);
        }
}

int Modelo_Escalacao::indiceFormacao() const {
    for (int i = 0; i < int(formacoes_.size()); ++i)
        if (formacoes_[i] == formacao_) return i;
    return -1;
}

bool Modelo_Escalacao::valida(Vaga v) const { return v.indice >= 0 && v.indice < quantas(v.reserva); }

// Null means either an invalid slot or a starter slot with nobody in it.
std::shared_ptr<data::Jogador> Modelo_Escalacao::jogador(Vaga v) const {
    if (!valida(v)) return nullptr;
    return v.reserva ? reservas_[v.indice] : titulares_[v.indice];
}

// A starter slot answers with its own code whoever stands there; a reserve answers with the first
// position of the player.
std::string Modelo_Escalacao::codigo(Vaga v) const {
    if (!valida(v)) return " ";
    if (!v.reserva) return primeira_letra(posicao_[v.indice]);
    auto j = jogador(v);
    return j ? primeira_letra(j->p1) : " ";
}

// A click after a complete pair starts a new one. Clicking the first slot again keeps it as the
// only selection. Two starters share one detail field, so the second replaces the first, while a
// starter and a reserve are both shown.
void Modelo_Escalacao::Clicar(Vaga v) {
    if (!valida(v)) return;
    if (selecao1 && selecao2) {
        selecao1.reset();
        selecao2.reset();
        detalheTitular.reset();
        detalheReserva.reset();
    }
    if (!selecao1) selecao1 = v;
    else if (!(v == *selecao1)) selecao2 = v;
    if (!selecao2) {
        detalheTitular.reset();
        detalheReserva.reset();
    }
    (v.reserva ? detalheReserva : detalheTitular) = jogador(v);
}

// The test depends on which side was selected first. An empty slot never fits a selected starter,
// but it can fit a selected reserve, because only the reserve's positions are checked then.
bool Modelo_Escalacao::cabe(Vaga s, Vaga o) const {
    auto js = jogador(s);
    auto jo = jogador(o);
    std::string cs = codigo(s);
    if (!s.reserva) {
        // A starter selected: players (starters and reserves) who can play its slot's position.
        return jo && HasPosition(*jo, cs);
    }
    // A reserve selected: the starter slots whose position it can play; no reserve.
    return !o.reserva && js && HasPosition(*js, codigo(o));
}

// Yellow is tested first because a selected starter often fits its own slot and would otherwise
// turn green. Green appears only while a second choice is pending.
Cor_Botao Modelo_Escalacao::Cor(Vaga v) const {
    if ((selecao1 && *selecao1 == v) || (selecao2 && *selecao2 == v)) return Cor_Botao::Amarelo;
    if (selecao1 && !selecao2 && cabe(*selecao1, v)) return Cor_Botao::Verde;
    return Cor_Botao::Branco;
}

bool Modelo_Escalacao::Substituicao() {
    // PodeTrocar has to rule out a missing selection, since both are dereferenced next.
    if (!PodeTrocar()) return false;
    auto& a = selecao1->reserva ? reservas_[selecao1->indice] : titulares_[selecao1->indice];
    auto& b = selecao2->reserva ? reservas_[selecao2->indice] : titulares_[selecao2->indice];
    std::swap(a, b);
    // An empty slot swapped out leaves no empty reserve behind.
    std::erase(reservas_, nullptr);
    // Removing an empty reserve shifts the indexes after it, so old selections must not outlive
    // the swap.
    LimparSelecao();
    return true;
}

void Modelo_Escalacao::LimparSelecao() {
    selecao1.reset();
    selecao2.reset();
    detalheTitular.reset();
    detalheReserva.reset();
}

void Modelo_Escalacao::AlteraPanel() {
    pTelaTitular = !pTelaTitular;
    // A pair of starters cannot be finished on the reserve panel; a pair holding a
    // reserve can, so it survives.
    if (selecao1 && selecao2 && !selecao1->reserva && !selecao2->reserva) {
        selecao1.reset();
        selecao2.reset();
    }
}

// Players keep their slots and only the codes around them change. A bad index returns false and
// leaves everything as it was.
bool Modelo_Escalacao::ChangeFormacao(int indice) {
    if (indice < 0 || indice >= int(formacoes_.size())) return false;
    formacao_ = formacoes_[indice];
    posicao_ = formacao_->posicao;  // a copy: the formation's own codes stay as they are
    posicao_.resize(vagas_titulares, " ");
    return true;
}

data::Lista<data::Jogador> Modelo_Escalacao::TitularesPartida() const {
    data::Lista<data::Jogador> out;
    for (auto& j : titulares_)
        if (j) out.push_back(j);
    return out;
}

// Skips the same empty slots as TitularesPartida, so entry n of both lists describes the same
// starter. With slot 1 of three empty, both hold slots 0 and 2.
std::vector<std::string> Modelo_Escalacao::PosicoesPartida() const {
    std::vector<std::string> out;
    for (int i = 0; i < vagas_titulares; ++i)
        if (titulares_[i]) out.push_back(codigo(Vaga{false, i}));
    return out;
}

// Empty slots are written as id 0, which pega reads back as nobody. Without a chosen formation the
// stored id is kept, or 0 if there is none.
data::Escalacao Modelo_Escalacao::NovaEscalacao() const {
    data::Escalacao e;
    e.clube_id = clube_->clube_ID;
    e.escalacao_id = clube_->escalacao ? clube_->escalacao->escalacao_id : 0;
    e.formacao_id = formacao_ ? formacao_->formacao_id : (clube_->escalacao ? clube_->escalacao->formacao_id : 0);
    for (int i = 0; i < vagas_titulares; ++i) {
        e.posicao[i] = codigo(Vaga{false, i});
        e.titulares[i] = titulares_[i] ? titulares_[i]->jogador_id : 0;
    }
    e.reservas.clear();
    // Reserves are rebuilt from the squad, so they come out in squad order rather than the order
    // of reservas_.
    for (auto& j : clube_->elenco)
        if (j && std::find(titulares_.begin(), titulares_.end(), j) == titulares_.end())
            e.reservas.push_back(j->jogador_id);
    return e;
}

// Runs a temporary model, so the lists get the same repairs as the editor: leftovers fill gaps and
// duplicates are dropped. Both outputs are replaced, and a null club leaves them empty.
void Escalacao_Guardada(const std::shared_ptr<data::Clube_Copa>& clube, const data::Lista<data::Formacao>& formacoes,
                        data::Lista<data::Jogador>& jogadores, std::vector<std::string>& codigos) {
    Modelo_Escalacao m(clube, formacoes);
    jogadores = m.TitularesPartida();
    codigos = m.PosicoesPartida();
}

}  // namespace preparation
