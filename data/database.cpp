/*
 * Empties the model lists and deep-copies the base tables between two databases.
 */
#include "data/database.hpp"

namespace data {
namespace {

// Null rows are dropped, so the copy can be shorter: three rows with one null give two. Clearing
// comes first, so passing one list as both arguments would lose its rows.
template <class T>
void copiar(const Lista<T>& origem, Lista<T>& destino) {
    destino.clear();
    destino.reserve(origem.size());
    for (const auto& linha : origem)
        if (linha) destino.push_back(std::make_shared<T>(*linha));
}

}  // namespace

void limpar_modelos(Database& db) {
    db.ligas.clear();
    db.ligaClube.clear();
    db.clubes.clear();
    db.estadios.clear();
    db.jogadores.clear();
    db.escalacoes.clear();
    db.paises.clear();
    db.formacoes.clear();
}

// Model lists are not touched; those of `d` keep their old content until a conversion refills
// them.
void copiar_tabelas(const Database& o, Database& d) {
    copiar(o.t_pais, d.t_pais);
    copiar(o.t_cidade, d.t_cidade);
    copiar(o.t_liga, d.t_liga);
    copiar(o.t_ligaClube, d.t_ligaClube);
    copiar(o.t_estadio, d.t_estadio);
    copiar(o.t_clube, d.t_clube);
    copiar(o.t_jogador, d.t_jogador);
    copiar(o.t_escalacao, d.t_escalacao);
    copiar(o.t_formacao, d.t_formacao);
    copiar(o.t_posicao, d.t_posicao);
    copiar(o.t_olheiro, d.t_olheiro);
    copiar(o.t_treinador, d.t_treinador);
    copiar(o.t_estilo, d.t_estilo);
    copiar(o.t_cor, d.t_cor);
}

}  // namespace data
