/*
 * Holds the translated names of competitions, groups, positions and phases, and turns such rows
 * into tab-separated text. linhas_de_nomes supplies the built-in list and escreve_tsv formats
 * whatever list it is given, so the two meet just through the row type. The column order is shared
 * between them: the strings of a row and the header line must both run key, Portuguese, Spanish,
 * English.
 */
#include "tools/content/localizacao_nomes.hpp"

namespace content {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. It takes no seed: these names are the same for every generated world.
const std::vector<LinhaLocalizacao>& linhas_de_nomes() {
    // The part of a key after the dot is an id or a code. NomeCamp uses the league ids of
    // ligas_fixas, with 0 for clubs outside them, while NomeCopa and NomeSup use country ids.
    // League 4 belongs to country 8, so Argentina has NomeCamp.4 but NomeCopa.8 and NomeSup.8. In
    // the Posicao rows the letters of one language must differ from each other, or reading a
    // letter back would be ambiguous; the same letter may recur across languages.
    static const std::vector<LinhaLocalizacao> v{
        {"NomeCamp.0", "Outros Clubes", "Otros Clubes", "Other Clubs"},
        {"NomeCamp.1", "Brasileiro Série A", "Brasileño Serie A", "Brazilian Série A"},
        {"NomeCamp.2", "Brasileiro Série B", "Brasileño Serie B", "Brazilian Série B"},
        {"NomeCamp.3", "Brasileiro Série C", "Brasileño Serie C", "Brazilian Série C"},
        {"NomeCamp.4", "Liga Argentina", "Liga Argentina", "Argentine League"},
        {"NomeCamp.5", "Liga Boliviana", "Liga Boliviana", "Bolivian League"},
        {"NomeCamp.6", "Liga Chilena", "Liga Chilena", "Chilean League"},
        {"NomeCamp.7", "Liga Colombiana", "Liga Colombiana", "Colombian League"},
        {"NomeCamp.8", "Liga Equatoriana", "Liga Ecuatoriana", "Ecuadorian League"},
        {"NomeCamp.9", "Liga Paraguaia", "Liga Paraguaya", "Paraguayan League"},
        {"NomeCamp.10", "Liga Peruana", "Liga Peruana", "Peruvian League"},
        {"NomeCamp.11", "Liga Uruguaia", "Liga Uruguaya", "Uruguayan League"},
        {"NomeCamp.12", "Liga Venezuelana", "Liga Venezolana", "Venezuelan League"},

        {"NomeCopa.27", "Copa do Brasil", "Copa de Brasil", "Brazil Cup"},
        {"NomeCopa.8", "Copa Argentina", "Copa Argentina", "Argentina Cup"},
        {"NomeCopa.25", "Copa da Bolívia", "Copa de Bolivia", "Bolivia Cup"},
        {"NomeCopa.38", "Copa do Chile", "Copa Chile", "Chile Cup"},
        {"NomeCopa.44", "Copa da Colômbia", "Copa Colombia", "Colombia Cup"},
        {"NomeCopa.56", "Copa do Equador", "Copa Ecuador", "Ecuador Cup"},
        {"NomeCopa.149", "Copa do Paraguai", "Copa Paraguay", "Paraguay Cup"},
        {"NomeCopa.150", "Copa do Peru", "Copa Perú", "Peru Cup"},
        {"NomeCopa.200", "Copa do Uruguai", "Copa Uruguay", "Uruguay Cup"},
        {"NomeCopa.204", "Copa da Venezuela", "Copa Venezuela", "Venezuela Cup"},

        {"NomeSup.27", "Supercopa do Brasil", "Supercopa de Brasil", "Brazil Super Cup"},
        {"NomeSup.8", "Supercopa Argentina", "Supercopa Argentina", "Argentina Super Cup"},
        {"NomeSup.25", "Supercopa da Bolívia", "Supercopa de Bolivia", "Bolivia Super Cup"},
        {"NomeSup.38", "Supercopa do Chile", "Supercopa de Chile", "Chile Super Cup"},
        {"NomeSup.44", "Supercopa da Colômbia", "Supercopa de Colombia", "Colombia Super Cup"},
        {"NomeSup.56", "Supercopa do Equador", "Supercopa de Ecuador", "Ecuador Super Cup"},
        {"NomeSup.149", "Supercopa do Paraguai", "Supercopa de Paraguay", "Paraguay Super Cup"},
        {"NomeSup.150", "Supercopa do Peru", "Supercopa del Perú", "Peru Super Cup"},
        {"NomeSup.200", "Supercopa do Uruguai", "Supercopa de Uruguay", "Uruguay Super Cup"},
        {"NomeSup.204", "Supercopa da Venezuela", "Supercopa de Venezuela", "Venezuela Super Cup"},

        {"NomeFG.01", "Copa Libertadores", "Copa Libertadores", "Libertadores Cup"},
        {"NomeFG.02", "Copa Sul-Americana", "Copa Sudamericana", "South American Cup"},
        {"NomeRecopa.01", "Recopa Sul-Americana", "Recopa Sudamericana", "South American Recopa"},

        {"Grupos.Grupo1", "Grupo A", "Grupo A", "Group A"},
        {"Grupos.Grupo2", "Grupo B", "Grupo B", "Group B"},
        {"Grupos.Grupo3", "Grupo C", "Grupo C", "Group C"},
        {"Grupos.Grupo4", "Grupo D", "Grupo D", "Group D"},
        {"Grupos.Grupo5", "Grupo E", "Grupo E", "Group E"},
        {"Grupos.Grupo6", "Grupo F", "Grupo F", "Group F"},
        {"Grupos.Grupo7", "Grupo G", "Grupo G", "Group G"},
        {"Grupos.Grupo8", "Grupo H", "Grupo H", "Group H"},

        // Single letters that the position lookup reads back in every language:
        // keeper G/P, centre-back Z/B, full-back L/W, holding midfielder V/D,
        // midfielder M, forward A/F.
        {"Posicao.G", "G", "P", "G"},
        {"Posicao.Z", "Z", "Z", "B"},
        {"Posicao.L", "L", "L", "W"},
        {"Posicao.V", "V", "V", "D"},
        {"Posicao.M", "M", "M", "M"},
        {"Posicao.A", "A", "A", "F"},
        {"Posicao.0", "-", "-", "-"},

        {"Fases.Primeira", "Primeira Fase", "Primera Fase", "First Round"},
        {"Fases.Segunda", "Segunda Fase", "Segunda Fase", "Second Round"},
        {"Fases.Oitavas", "Oitavas de Final", "Octavos de Final", "Round of 16"},
        {"Fases.Quartas", "Quartas de Final", "Cuartos de Final", "Quarter-finals"},
        {"Fases.Semi", "Semifinal", "Semifinal", "Semi-finals"},
        {"Fases.Final", "Final", "Final", "Final"},
        {"Fases.Playoffs", "Playoffs", "Repechaje", "Play-offs"},
        {"Fases.Grupos", "Fase de Grupos", "Fase de Grupos", "Group Stage"},
    };
    return v;
}

// Nothing is escaped, so a tab inside a name would shift the later columns and a line break would
// split the row. Rows keep the order of the list, and an empty list gives the header alone.
std::string escreve_tsv(const std::vector<LinhaLocalizacao>& linhas) {
    std::string out = "key\tPortuguese\tSpanish\tEnglish\n";
    // Every row ends with a line break, the last one too. The first row comes out as NomeCamp.0,
    // Outros Clubes, Otros Clubes and Other Clubs with a tab between each.
    for (const auto& l : linhas) out += l.chave + "\t" + l.portugues + "\t" + l.espanhol + "\t" + l.ingles + "\n";
    return out;
}

}  // namespace content
