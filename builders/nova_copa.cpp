/*
 * Assembles a national cup for a league: the table entry picks the country and with it the
 * bracket, the pots are drawn into slots, and the slots become games and clubs. The steps that can
 * refuse come before the cup is created, so the caller gets a filled cup or nullopt.
 */
#include "builders/nova_copa.hpp"

#include <string>

#include "builders/mata_mata.hpp"
#include "builders/sorteio_copa.hpp"
#include "builders/tabelas_fixas.hpp"
#include "engine/log.hpp"
#include "match/regras/avanco_mata_mata.hpp"

namespace builders {

std::optional<data::Copa_Completa_Temporada> NovaCopa(const Listas_Carga& listas,
                                                      const data::Lista<data::Paises>& paises, int liga, int clube,
                                                      engine::Random& rng, const Opcoes_Copa& opcoes) {
    const Copa_Liga* tabela = Copa_Da_Liga(liga);
    if (!tabela) {
        engine::log::warning("Builders: league " + std::to_string(liga) + " has no cup");
        return std::nullopt;
    }
    const auto chave = match::Chave_Da_Copa(tabela->pais_ID);
    const auto sorteio = Sorteio_Copa(Potes_Copa(liga, listas.listLigaClube, opcoes.sementes), clube, rng);
    auto jogos = Jogos_MataMata(chave, sorteio, opcoes.copa_id, opcoes.regra, rng);
    // Empty when the draw did not fill the bracket's slots; Jogos_MataMata has already logged why.
    if (jogos.empty()) return std::nullopt;
    auto clubes = Clubes_Dos_Jogos(jogos, listas.listClubes);
    if (clubes.empty()) return std::nullopt;

    data::Copa_Completa_Temporada c;
    c.copa = std::make_shared<data::Copa>();
    c.copa->copa_id = opcoes.copa_id;
    c.copa->nome = opcoes.nome.empty() ? tabela->nome : opcoes.nome;
    c.copa->pais_ID = tabela->pais_ID;
    // A country absent from paises leaves pais_nome at its initial value; the cup is still made.
    for (const auto& p : paises)
        if (p && p->pais_id == tabela->pais_ID) {
            c.copa->pais_nome = p->nome_abrev;
            break;
        }
    c.copa->clube_id = clube;
    c.fases = Fases_MataMata(chave, opcoes.copa_id);
    c.jogos = std::move(jogos);
    c.clubes = std::move(clubes);
    return c;
}

}  // namespace builders
