// The season's national cups, supercups and recopa.
#include <string>

#include "builders/nova_copa.hpp"
#include "builders/nova_temporada.hpp"
#include "builders/regra_horario.hpp"
#include "builders/tabelas_fixas.hpp"

namespace builders {

namespace {

// The first row with the country's id decides; `reserva` covers a country missing from the list,
// not an empty abbreviation in its row.
std::string abrev_do_pais(const data::Lista<data::Paises>& paises, int pais_id, const std::string& reserva) {
    for (const auto& p : paises)
        if (p && p->pais_id == pais_id) return p->nome_abrev;
    return reserva;
}

bool liga_da_copa_48(int liga) { return liga >= 1 && liga <= 3; }

// The shared base of supercups and recopa: one match, numbered 1, linked to its competition
// through copa_id. The two clubs are not set here.
std::shared_ptr<data::Supercopa_Completa_Temporada> jogo_unico(int id, std::string nome, int pais_id,
                                                               std::string pais_nome, Regra_Horario regra,
                                                               engine::Random& rng) {
    auto s = std::make_shared<data::Supercopa_Completa_Temporada>();
    s->supercopa = std::make_shared<data::Supercopa>();
    s->supercopa->supercopa_id = id;
    s->supercopa->nome = std::move(nome);
    s->supercopa->pais_ID = pais_id;
    s->supercopa->pais_nome = std::move(pais_nome);
    s->jogo = std::make_shared<data::Jogo_Copa>();
    s->jogo->jogo_id = 1;
    s->jogo->copa_id = id;
    const auto hc = Sortear_Horario_Clima(regra, true, rng);
    s->jogo->horario = hc.horario;
    s->jogo->clima = hc.clima;
    return s;
}

}  // namespace

// The ten listed countries have a fixed name whatever `pais_nome` holds; another country gets
// "Copa " plus the text passed in, which from GetCopas is its abbreviation when the country is
// listed.
std::string Nome_Copa_Temporada(int pais_id, const std::string& pais_nome) {
    switch (pais_id) {
        case 27: return "Copa Brasil";
        case 8: return "Copa Argentina";
        case 25: return "Copa Bolivia";
        case 38: return "Copa Chile";
        case 44: return "Copa Colombia";
        case 56: return "Copa Ecuator";
        case 149: return "Copa Paraguay";
        case 150: return "Copa Peru";
        case 200: return "Copa Uruguay";
        case 204: return "Copa Venezuela";
        default: return "Copa " + pais_nome;
    }
}

data::Lista<data::Copa_Completa_Temporada> GetCopas(const Listas_Carga& listas, const data::Lista<data::Paises>& paises,
                                                    int clube, engine::Random& rng, const std::vector<int>* sementes) {
    data::Lista<data::Copa_Completa_Temporada> v;
    const int pais_usuario = Pais_Do_Clube(listas, clube);
    for (const auto& l : Primeiras_Divisoes(listas.listLigas)) {
        Opcoes_Copa o;
        // Taken from the list size, so a cup that could not be built leaves no gap: if the second
        // league fails, the third gets id 2.
        o.copa_id = int(v.size()) + 1;
        o.nome = Nome_Copa_Temporada(l->pais_id, abrev_do_pais(paises, l->pais_id, l->pais_nome));
        o.regra = Regra_Horario::Noite;
        // A null `sementes` means the fixed seeds; a list that is given is used as it is, even
        // when empty.
        if (liga_da_copa_48(l->liga)) o.sementes = sementes ? *sementes : Sementes_Copa_27();
        // The user's club is passed on for its own country's cup, and 0 for the others. The test
        // against 0 keeps an unknown country from matching a league whose country is also 0.
        const int marca = pais_usuario != 0 && l->pais_id == pais_usuario ? clube : 0;
        if (auto c = NovaCopa(listas, paises, l->liga, marca, rng, o))
            v.push_back(std::make_shared<data::Copa_Completa_Temporada>(std::move(*c)));
    }
    return v;
}

data::Lista<data::Supercopa_Completa_Temporada> GetSupercopas(const data::Lista<data::Liga>& ligas,
                                                              const data::Lista<data::Paises>& paises,
                                                              engine::Random& rng) {
    data::Lista<data::Supercopa_Completa_Temporada> v;
    for (const auto& l : Primeiras_Divisoes(ligas)) {
        const std::string pais = abrev_do_pais(paises, l->pais_id, l->pais_nome);
        v.push_back(
            jogo_unico(int(v.size()) + 1, "Supercopa-" + pais, l->pais_id, l->pais_nome, Regra_Horario::Sorteado, rng));
    }
    return v;
}

// Country 0 with an empty name ties the recopa to no country. Its id 1 is also the first
// supercup's, so the id alone does not tell them apart.
std::shared_ptr<data::Supercopa_Completa_Temporada> Get_Recopa(engine::Random& rng) {
    return jogo_unico(1, "Recopa", 0, "", Regra_Horario::Noite, rng);
}

}  // namespace builders
