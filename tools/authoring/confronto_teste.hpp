#pragma once
// The fixture harness: the round-robin of twenty fixed clubs by the circle method, with home
// and away alternated round by round, printed for a developer to read.
#include <string>
#include <vector>

#include "data/competicao/registros.hpp"
#include "data/modelos.hpp"

namespace authoring {

class GM_Confronto_Test {
public:
    // The twenty clubs, in the order they are added.
    static const std::vector<int>& ids_clubes();

    // `listClubes`: the clubs of the season's leagues, where the twenty are looked up.
    explicit GM_Confronto_Test(data::Lista<data::Clube_Copa> listClubes) : listClubes_(std::move(listClubes)) {}

    // Builds the fixtures afresh (every list cleared first); throws naming an id not found.
    void GerarFix();
    // "Rodada: N - AAA vs BBB" lines of one round, or of every game of one club.
    std::vector<std::string> ShowRodada(int rodada) const;
    std::vector<std::string> ShowJogosClube(int clube_id) const;

    const std::vector<data::Jogo_Campeonato>& jogosCamp() const { return jogosCamp_; }

private:
    void AddClubes();
    std::vector<data::Confronto> GetConfrontos_RoundRobin();
    void OrdenaMandos();
    std::string linha(const data::Jogo_Campeonato& j) const;
    std::string abrev(int clube_id) const;

    data::Lista<data::Clube_Copa> listClubes_;
    std::vector<data::Confronto> confrontos_;
    data::Lista<data::Clube_Copa> clubes_;
    std::vector<data::Jogo_Campeonato> jogosCamp_;
};

}  // namespace authoring
