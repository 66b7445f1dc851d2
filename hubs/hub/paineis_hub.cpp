#include "hubs/hub/paineis_hub.hpp"

#include "data/competicao/temporada.hpp"
#include "shell/localization_manager.hpp"
#include "shell/tela/formato.hpp"

namespace hubs {

namespace {

bool temporada(const data::Modo_Jogo& m) { return &m == &data::Modo_Temporada(); }

// The view of list i of a screen: a season league, else the mode's own competition.
std::unique_ptr<data::Vista_Competicao> vista(const data::Modo_Jogo& m, int indice) {
    if (!temporada(m)) return data::Abrir_Competicao(m.competicao);
    const auto& ligas = data::Temporada_Completa::campeonatos;
    if (indice < 0 || indice >= int(ligas.size()) || !ligas[indice] || !ligas[indice]->campeonato) return nullptr;
    return data::Vista(ligas[indice]);
}

int indice_liga_usuario() {
    const auto& ligas = data::Temporada_Completa::campeonatos;
    auto sua = data::Temporada_Completa::Campeonato();
    if (!sua || !sua->campeonato) return 0;
    for (int i = 0; i < int(ligas.size()); ++i)
        if (ligas[i] && ligas[i]->campeonato && ligas[i]->campeonato->campeonato_id == sua->campeonato->campeonato_id) return i;
    return 0;
}

std::string abrev(const data::Vista_Competicao& v, int clube_id) {
    auto c = v.Clube(clube_id);
    return c ? c->nome_abrev : "---";
}

}  // namespace

int Anterior(int i, int n) { return n <= 0 ? 0 : (i <= 0 ? n - 1 : i - 1); }
int Seguinte(int i, int n) { return n <= 0 ? 0 : (i < n - 1 ? i + 1 : 0); }

std::vector<Cor_Linha> Cores_Tabela(data::Competicao tipo, int linhas) {
    const int verdes = tipo == data::Competicao::FaseGrupos || tipo == data::Competicao::Temp_FaseGrupos ? 2 : 1;
    std::vector<Cor_Linha> cores;
    for (int i = 0; i < linhas; ++i) cores.push_back(i < verdes ? Cor_Linha::Classificado : Cor_Linha::Comum);
    return cores;
}

int Listas_Tabela(const data::Modo_Jogo& modo) {
    if (temporada(modo)) return int(data::Temporada_Completa::campeonatos.size());
    auto v = data::Abrir_Competicao(modo.competicao);
    if (!v) return 0;
    if (data::Tem_Grupos(v->Tipo())) return v->Grupos() ? int(v->Grupos()->size()) : 0;
    return data::E_Liga(v->Tipo()) ? 1 : 0;
}

int Lista_Inicial_Tabela(const data::Modo_Jogo& modo) {
    if (temporada(modo)) return indice_liga_usuario();
    auto v = data::Abrir_Competicao(modo.competicao);
    if (!v || !v->Grupos()) return 0;
    auto seu = v->Grupo_Usuario();
    const auto& grupos = *v->Grupos();
    for (int i = 0; seu && seu->grupo && i < int(grupos.size()); ++i)
        if (grupos[i] && grupos[i]->grupo && grupos[i]->grupo->grupo_id == seu->grupo->grupo_id) return i;
    return 0;
}

Tabela_Painel Tabela_Do_Painel(const data::Modo_Jogo& modo, int indice) {
    Tabela_Painel t;
    auto v = vista(modo, indice);
    if (!v) return t;
    std::vector<data::Tabela_Campeonato> tabela;
    if (data::Tem_Grupos(v->Tipo())) {
        const auto* grupos = v->Grupos();
        if (!grupos || indice < 0 || indice >= int(grupos->size()) || !(*grupos)[indice]) return t;
        const auto& g = *(*grupos)[indice];
        tabela = g.Tabela();
        if (g.grupo) t.titulo = shell::LocalizationManager::LocalizeGrupo(g.grupo->grupo_id);
    } else if (data::E_Liga(v->Tipo())) {
        tabela = v->Tabela();
        t.titulo = temporada(modo) ? shell::LocalizationManager::LocalizeNomeCamp(v->Id()) : v->Nome();
    }
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const auto& r = tabela[i];
        t.linhas.push_back(shell::Linha_Tabela(int(i) + 1, abrev(*v, r.clube_id), r.pontos, r.jogos, r.vitorias, r.gols_feitos,
                                               r.gols_sofridos, r.saldo));
    }
    t.cores = Cores_Tabela(v->Tipo(), int(t.linhas.size()));
    return t;
}

// --- rankings ---------------------------------------------------------------------------

std::array<std::string, 6> Linha_Ranking(int posicao, const data::Jogador_Ranking& r, const data::Lista<data::Clube_Copa>& clubes,
                                         bool goleiro, Formato_Ranking formato) {
    const bool simples = formato == Formato_Ranking::Copa;
    auto numero = [&](int n, int casas) { return simples ? std::to_string(n) : shell::FormataValor(n, casas); };
    const int conta = goleiro ? r.defesas : r.gols;
    if (!r.jogador) return {numero(posicao, 3), "---", "---", "---", "---", numero(conta, 3)};
    const auto& j = *r.jogador;
    std::string clube = "---";
    for (const auto& c : clubes)
        if (c && c->clube_ID == j.clube_id) {
            clube = c->nome_abrev;
            break;
        }
    const std::string letra = j.p1.substr(0, 1);
    const std::string pos = formato == Formato_Ranking::Grupos ? j.p1 : shell::LocalizationManager::LocalizePos(letra, true);
    return {numero(posicao, 3), clube, pos, numero(j.num_camisa, 2), j.nome, numero(conta, 3)};
}

Abas_Ranking Regras_Abas(std::size_t artilheiros, std::size_t goleiros) {
    return {artilheiros > 0, artilheiros > 0, goleiros > 0, artilheiros == 0};
}

int Listas_Ranking(const data::Modo_Jogo& modo) {
    if (temporada(modo)) return int(data::Temporada_Completa::campeonatos.size());
    return data::Abrir_Competicao(modo.competicao) ? 1 : 0;
}

int Lista_Inicial_Ranking(const data::Modo_Jogo& modo) { return temporada(modo) ? indice_liga_usuario() : 0; }

Ranking_Painel Ranking_Do_Painel(const data::Modo_Jogo& modo, int indice) {
    Ranking_Painel p;
    auto v = vista(modo, indice);
    if (!v) {
        p.abas = Regras_Abas(0, 0);
        return p;
    }
    if (temporada(modo)) p.titulo = shell::LocalizationManager::LocalizeNomeCamp(v->Id());
    const auto formato = v->Tipo() == data::Competicao::Copa ? Formato_Ranking::Copa
                         : data::Tem_Grupos(v->Tipo())       ? Formato_Ranking::Grupos
                                                             : Formato_Ranking::Padrao;
    const auto at = v->Artilheiro(), gk = v->MelhorGoleiro();
    for (std::size_t i = 0; i < at.size(); ++i) p.artilheiros.push_back(Linha_Ranking(int(i) + 1, at[i], v->Clubes(), false, formato));
    for (std::size_t i = 0; i < gk.size(); ++i) p.goleiros.push_back(Linha_Ranking(int(i) + 1, gk[i], v->Clubes(), true, formato));
    p.abas = Regras_Abas(at.size(), gk.size());
    return p;
}

}  // namespace hubs
