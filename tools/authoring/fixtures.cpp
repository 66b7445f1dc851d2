// penalti-tool fixtures: prints the fixture harness's round-robin of the twenty fixed clubs.
#include <cstdio>

#include "data/conversao_tabelas.hpp"
#include "data/tabelas_json.hpp"
#include "tools/authoring/argumentos.hpp"
#include "tools/authoring/asset_arquivo.hpp"
#include "tools/authoring/comandos_autoria.hpp"
#include "tools/authoring/confronto_teste.hpp"
#include "tools/authoring/executar.hpp"

namespace authoring {

int fixtures_main(const Args& args) {
    return executar("fixtures", "[--round N | --club ID] [--asset FILE]", [&] {
        Argumentos a(args, {"--round", "--club", "--asset"}, {});
        // Twenty clubs meeting once each need 19 rounds, hence the upper limit. Both options stay
        // empty when not given, which selects the full list below.
        auto rodada = a.inteiro("--round", 1, 19);
        auto clube = a.inteiro("--club", 1, 1000000);
        if (rodada && clube) throw Erro_Uso("--round and --club go one at a time");
        auto v = a.valor("--asset");
        auto asset = ler_asset(v ? std::filesystem::path(*v) : data::caminho_tabelas_base());
        data::Database db;
        data::copiar_tabelas(*asset, db);
        // Must follow the copy and precede the loop below: the conversion works on the tables in
        // `db`, and the loop reads its leagues. Warnings do not stop this command.
        data::Conversao_Tabelas(db).GetLists();
        // The clubs of the leagues, as the season's loader lists them.
        data::Lista<data::Clube_Copa> clubes;
        // Empty entries and the league numbered 0 are left out; the remaining clubs keep their
        // league order.
        for (const auto& liga : db.ligas)
            if (liga && liga->liga != 0)
                for (const auto& c : liga->clubes) clubes.push_back(c);
        // The fixtures are generated once, before either Show call asks for them.
        GM_Confronto_Test harness(clubes);
        harness.GerarFix();
        std::vector<std::string> linhas;
        if (rodada) linhas = harness.ShowRodada(*rodada);
        else if (clube) linhas = harness.ShowJogosClube(*clube);
        else
            for (int r = 1; r <= 19; ++r)
                for (auto& l : harness.ShowRodada(r)) linhas.push_back(std::move(l));
        // Lines are gathered first, so the three selections share one printing loop.
        for (const auto& l : linhas) std::printf("%s\n", l.c_str());
    });
}

}  // namespace authoring
