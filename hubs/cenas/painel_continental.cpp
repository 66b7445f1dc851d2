/*
 * Runs the season's continental card and the fixtures, bracket, tables and rankings reached from
 * it. Montar wires one hub copy to the component, and both copies share its state: fg_id,
 * iGrupoRodada and iRodada. IniciaFG sets fg_id, hands the same competition to the tables and
 * rankings, closes the open screens and refills them. A change of group goes through
 * SetGrupoRodada, which resets the round, and then SetRodada, which redraws the list. The
 * competition is reopened from its id whenever it is needed instead of being held.
 */
#include "hubs/cenas/painel_continental.hpp"

#include "data/competicao/temporada.hpp"
#include "hubs/hub/rodada_grupo.hpp"
#include "shell/load_resources.hpp"
#include "shell/tela/kit.hpp"

namespace hubs {

namespace {

using engine::ui::Place;
namespace paleta = shell::paleta;

// A group game: the home club, both scores around "X", the away club.
shell::Formato_Linha linha_rodada() {
    // Widths are fractions of the row, laid out evenly about the middle: the "X" takes 0.47 to
    // 0.53, each score 0.07 beside it and each club 0.4, aligned towards the scores.
    return {.colunas = {{0, 0.4f, engine::HAlign::Right},
                        {0.4f, 0.47f},
                        {0.47f, 0.53f},
                        {0.53f, 0.6f},
                        {0.6f, 1, engine::HAlign::Left}},
            .altura = 56};
}

// Opens the competition afresh on each call and gives it to the caller, who has to test for null
// before using it.
std::unique_ptr<data::Vista_Competicao> competicao(int id) {
    return data::Abrir_Competicao(data::Competicao::Temp_FaseGrupos, id);
}

}  // namespace

// Runs once per hub copy, `r` choosing which side of `vistas` is filled. The button lambdas hold
// `k` by reference, so the component has to outlive any click on them.
void FaseGrupos_Temporada::Montar(engine::GameObject& canv, FaseGrupos_Temporada& k, bool r) {
    auto& v = k.vistas.of(r);
    auto card = shell::painel(canv, "panelContinental", "Modo.Continental",
                              r ? engine::Vec2{960, 1100} : engine::Vec2{1300, 860});
    v.panelContinental = card.raiz;
    auto& c = *card.conteudo;
    v.txtNomeCopa =
        &engine::ui::text(c, "txtNomeCopa", Place::fractions(0.02f, 0.86f, 0.84f, 0.99f), "", 46, paleta::dourado);
    v.txtNomeCopa->best_fit = true;
    shell::seta(c, "btnNextFG", Place::fractions(0.86f, 0.86f, 1, 0.99f), "▶").add_listener([&k] { k.NextFG(); });
    auto& tipo = engine::ui::image(c, "imgTipo", Place::fractions(0.3f, 0.5f, 0.7f, 0.85f));
    tipo.preserve_aspect = true;
    tipo.raycast_target = false;
    v.imgTipo = &tipo;
    struct B {
        const char* nome;
        const char* chave;
        void (FaseGrupos_Temporada::*f)();
        Place lugar;
    } botoes[] = {
        {"btnChaveamento", "Modo.Chaveamento", &FaseGrupos_Temporada::Chaveamento_In,
         Place::fractions(0.03f, 0.32f, 0.49f, 0.46f)},
        {"btnGrupos", "Modo.Grupos", &FaseGrupos_Temporada::Ranking_In, Place::fractions(0.51f, 0.32f, 0.97f, 0.46f)},
        {"btnPartidas", "Modo.Partidas", &FaseGrupos_Temporada::Partidas_In,
         Place::fractions(0.03f, 0.16f, 0.49f, 0.3f)},
        {"btnRankingFG", "Modo.Ranking", &FaseGrupos_Temporada::Ranking_InStats,
         Place::fractions(0.51f, 0.16f, 0.97f, 0.3f)},
    };
    // `f = b.f` copies the member pointer into the lambda, because the table and `b` are gone by
    // the time a click arrives.
    for (const auto& b : botoes)
        shell::botao(c, b.nome, b.lugar, b.chave, paleta::botao_escuro, 36).add_listener([&k, f = b.f] { (k.*f)(); });
    shell::botao(c, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.12f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([&k] { k.Continental_Out(); });

    v.tela = Montar_Tela_Chave(canv, "panelCopaFG", Layout_Continental(), [&k] { k.Chaveamento_Out(); });

    auto p =
        shell::painel(canv, "panelRodada", "Modo.Partidas", r ? engine::Vec2{1040, 1200} : engine::Vec2{1500, 960});
    v.panelRodada = p.raiz;
    auto& f = *p.conteudo;
    v.txtGrupoRodada =
        &engine::ui::text(f, "txtGrupoRodada", Place::fractions(0.16f, 0.9f, 0.84f, 1), "", 42, paleta::dourado);
    shell::seta(f, "btnBackGrupo", Place::fractions(0, 0.9f, 0.14f, 1), "◀").add_listener([&k] {
        k.BackGrupoRodada();
    });
    shell::seta(f, "btnNextGrupo", Place::fractions(0.86f, 0.9f, 1, 1), "▶").add_listener([&k] {
        k.NextGrupoRodada();
    });
    v.txtRodada =
        &engine::ui::text(f, "txtRodada", Place::fractions(0.16f, 0.8f, 0.84f, 0.89f), "", 36, paleta::branco);
    shell::seta(f, "btnBackRodada", Place::fractions(0, 0.8f, 0.14f, 0.89f), "◀", 48).add_listener([&k] {
        k.BackRodada();
    });
    shell::seta(f, "btnNextRodada", Place::fractions(0.86f, 0.8f, 1, 0.89f), "▶", 48).add_listener([&k] {
        k.NextRodada();
    });
    // The list has a panel of its own so that SetRodada can hide an empty one while the labels and
    // arrows above it stay usable.
    auto& jogos = engine::ui::node(f, "panelJogos", Place::fractions(0, 0.1f, 1, 0.79f));
    v.panelJogos = &jogos;
    v.lista = &shell::lista_linhas(jogos, "Scroll", Place::fill(), linha_rodada());
    shell::botao(f, "btnFechar", Place::fractions(0.3f, 0, 0.7f, 0.08f), "Edit.Fechar", paleta::botao, 38)
        .add_listener([&k] { k.Partidas_Out(); });
}

void FaseGrupos_Temporada::start() {
    vistas.both([](Vista& v) {
        if (v.panelContinental) v.panelContinental->set_active(false);
    });
    // With no group stage in the season, id 0 is passed on and IniciaFG copes with whatever that
    // opens, null included.
    auto fg = data::Temporada_Completa::FaseGrupo();
    IniciaFG(fg && fg->faseGrupos ? fg->faseGrupos->faseGrupos_id : 0);
}

void FaseGrupos_Temporada::IniciaFG(int id) {
    auto v = competicao(id);
    // The opened competition's own id wins over the requested one; the request is kept when
    // nothing opens.
    fg_id = v ? v->Id() : id;
    const Fonte_Painel fonte{data::Competicao::Temp_FaseGrupos, fg_id};
    if (tabela) tabela->fonte = fonte;
    if (ranking) ranking->fonte = fonte;
    // Every load closes the four screens at once.
    if (tabela) tabela->Fechar();
    if (ranking) ranking->Fechar();
    for (bool retrato : {true, false}) {
        Vista& w = vistas.of(retrato);
        if (!w.panelContinental) continue;
        // The bracket is worked out per orientation, so the two copies get separate data. A
        // competition that did not open gives a default bracket, which overwrites what the last
        // one left.
        const auto c = v ? Chaveamento_Da_Competicao(*v, retrato) : Chaveamento{};
        // Of the two, the component keeps the bracket for the orientation on screen at load time.
        if (retrato == engine::ui::portrait_shown()) chaveamento = c;
        w.tela.panelCopa->set_active(false);
        w.panelRodada->set_active(false);
        Preencher_Tela_Chave(w.tela, c);
        w.txtNomeCopa->text = c.nome;
        w.imgTipo->sprite = shell::LoadResources::Trofeu(c.trofeu);
    }
    // iGrupoRodada carries over from the previous competition. If it lies past the new list,
    // grupo_rodada gives null and the fixtures stay empty until Partidas_In picks a group.
    SetGrupoRodada();
    if (ranking) ranking->SetDados();
}

void FaseGrupos_Temporada::NextFG() {
    // Ignored during the bracket's fade, since IniciaFG switches panelCopa off and would cut into
    // the sequence that is showing or hiding it.
    if (trocando_) return;
    IniciaFG(Proximo_Da_Lista(Continentais_Da_Temporada(), fg_id));
}

void FaseGrupos_Temporada::Continental_In() {
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelContinental, shell::estados::Menu_IN); });
}

void FaseGrupos_Temporada::Continental_Out() {
    vistas.both([this](Vista& v) {
        if (v.panelContinental) start_coroutine(shell::fechar_painel(v.panelContinental, shell::estados::Menu_OUT));
    });
}

void FaseGrupos_Temporada::Chaveamento_In() {
    // Both copies switch together, so the bracket is open in either orientation. Trocar_Chave gets
    // trocando_ by reference, and NextFG tests that same flag.
    Trocar_Chave(*this, vistas.portrait.tela, vistas.landscape.tela, true, trocando_);
}
void FaseGrupos_Temporada::Chaveamento_Out() {
    Trocar_Chave(*this, vistas.portrait.tela, vistas.landscape.tela, false, trocando_);
}

void FaseGrupos_Temporada::Ranking_In() {
    if (tabela) tabela->Ranking_In();
}

void FaseGrupos_Temporada::Ranking_InStats() {
    if (ranking) ranking->Ranking_In();
}

void FaseGrupos_Temporada::Partidas_In() {
    // The starting group follows the tables component's mode and source, or is 0 without one. It
    // has to be set before SetGrupoRodada, which reads the round from that group.
    iGrupoRodada = tabela ? Lista_Inicial_Tabela(*tabela->modo, tabela->fonte) : 0;
    SetGrupoRodada();
    vistas.both([](Vista& v) { shell::abrir_painel(v.panelRodada, shell::estados::Office_In); });
}

void FaseGrupos_Temporada::Partidas_Out() {
    vistas.both([this](Vista& v) {
        if (v.panelRodada) start_coroutine(shell::fechar_painel(v.panelRodada, shell::estados::Office_Out));
    });
}

void FaseGrupos_Temporada::BackGrupoRodada() {
    auto v = competicao(fg_id);
    // A competition that did not open, or has no groups, counts as a list of size 0.
    iGrupoRodada = Anterior(iGrupoRodada, v && v->Grupos() ? int(v->Grupos()->size()) : 0);
    SetGrupoRodada();
}

void FaseGrupos_Temporada::NextGrupoRodada() {
    auto v = competicao(fg_id);
    iGrupoRodada = Seguinte(iGrupoRodada, v && v->Grupos() ? int(v->Grupos()->size()) : 0);
    SetGrupoRodada();
}

// The group whose fixtures are on show; none outside the list.
std::shared_ptr<data::Grupo_Completo> FaseGrupos_Temporada::grupo_rodada() const {
    auto v = competicao(fg_id);
    const auto* grupos = v ? v->Grupos() : nullptr;
    // The range is tested while the index is still signed; cast first, a negative one would become
    // a huge number. The shared pointer returned keeps the group alive after `v` is destroyed
    // here.
    if (!grupos || iGrupoRodada < 0 || iGrupoRodada >= int(grupos->size())) return nullptr;
    return (*grupos)[std::size_t(iGrupoRodada)];
}

void FaseGrupos_Temporada::SetGrupoRodada() {
    // A new group starts at its own current round, not the one left on show. Without a group
    // iRodada keeps its value.
    if (auto g = grupo_rodada()) iRodada = g->RodadaAtual();
    SetRodada();
}

void FaseGrupos_Temporada::BackRodada() {
    // The step is left to the group, since the rounds on offer are its own; without one the number
    // does not move.
    if (auto g = grupo_rodada()) iRodada = Rodada_Anterior(*g, iRodada);
    SetRodada();
}

void FaseGrupos_Temporada::NextRodada() {
    if (auto g = grupo_rodada()) iRodada = Rodada_Seguinte(*g, iRodada);
    SetRodada();
}

// One fill for the first showing and every switch: the labels name the group whose
// fixtures these are.
void FaseGrupos_Temporada::SetRodada() {
    // Stays at its defaults when there is no group, so the old rows are cleared and both labels
    // overwritten instead of showing another group's games.
    Rodada_Grupo r;
    if (auto g = grupo_rodada()) r = Rodada_Do_Grupo(*g, iRodada);
    vistas.both([&](Vista& w) {
        if (!w.lista) return;
        w.lista->limpar();
        for (const auto& l : r.linhas) {
            auto* o = w.lista->adicionar(l.textos);
            // A null row ends the filling for this copy and keeps the rows already added.
            if (!o) break;
            shell::cores_linha(*o, l.cores);
        }
        w.panelJogos->set_active(!r.linhas.empty());
        w.txtGrupoRodada->text = r.grupo;
        w.txtRodada->text = r.rodada;
    });
}

}  // namespace hubs
