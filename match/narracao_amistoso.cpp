/*
 * Turns an event code of the match into the narrator's line. `Linha_Narracao` picks the wording
 * and fills in names from the context, with texts from the `tr` it is given, and `ReturnGKDefesa`
 * stretches the keeper's name for a save.
 */
#include "match/narracao_amistoso.hpp"

namespace match {

// Copies the name letter by letter and adds five more of the first sounded vowel. In "Guilherme"
// the "u" stands between "g" and "i" and passes, so the "i" is stretched: "Guiiiiiilherme". A name
// without a plain vowel comes back unchanged.
std::string ReturnGKDefesa(std::string_view nome) {
    // The first vowel heard is stretched: the "u" of "qu" (and of "gu" before e or i) is
    // silent and passes; the five more of it are written small, so a capital that opens the
    // name stretches as evenly as one inside it ("Aaaaaalvarilho", "Queeeeeeirota").
    auto vogal = [](char ch) { return std::string_view("AEIOUaeiou").find(ch) != std::string_view::npos; };
    auto minuscula = [](char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; };
    std::string out;
    bool feito = false;
    for (size_t i = 0; i < nome.size(); ++i) {
        const char ch = nome[i];
        const char antes = i > 0 ? minuscula(nome[i - 1]) : '\0';
        const char depois = i + 1 < nome.size() ? minuscula(nome[i + 1]) : '\0';
        const bool muda = minuscula(ch) == 'u' && (antes == 'q' || (antes == 'g' && (depois == 'e' || depois == 'i')));
        out += ch;
        if (!feito && vogal(ch) && !muda) {
            out.append(5, minuscula(ch));
            feito = true;
        }
    }
    return out;
}

std::string Linha_Narracao(int codigo, const Contexto_Narracao& c, const Traducao& tr, engine::Random& rng) {
    // Both wordings come as functions, so only the chosen one is built and looked up.
    auto dupla = [&](auto primeira, auto segunda) -> std::string {
        return rng.range(0, 2) == 1 ? primeira() : segunda();
    };
    // The closing line depends on the kind of game: 2 says the club goes through, 3 that it is
    // champion, and any other value gives the plain end of the match with its winner.
    auto fim = [&](const std::string& clube) -> std::string {
        switch (c.tipoJogo) {
            case 2: return clube + " " + tr("Narracao.Classificado");
            case 3: return clube + " " + tr("Narracao.Campeao");
            default: return tr("Narracao.FimDeJogo") + " " + clube + " " + tr("Narracao.Vence");
        }
    };
    switch (codigo) {
        case 1:
            return dupla([&] { return c.batedor + " " + tr("Narracao.NaBola"); },
                         [&] { return tr("Narracao.Preparado"); });
        case 2: return dupla([&] { return tr("Narracao.Autoriza"); }, [&] { return tr("Narracao.Autorizado"); });
        case 3: return dupla([&] { return tr("Narracao.LaVemABatida"); }, [&] { return tr("Narracao.OlhaABatida"); });
        case 4: return tr("Narracao.Bateu");
        case 5:
            return dupla([&] { return tr("Narracao.GolDe") + " " + c.batedor; }, [&] { return tr("Narracao.Gool"); });
        case 6: return tr("Narracao.Trave");
        case 7:
            return dupla([&] { return ReturnGKDefesa(c.goleiro) + " " + tr("Narracao.Salva"); },
                         [&] { return tr("Narracao.Defendeu") + " " + c.goleiro + "!"; });
        case 8: return dupla([&] { return tr("Narracao.MeuDeus"); }, [&] { return tr("Narracao.Fora"); });
        case 9: return c.goleiro + " " + tr("Narracao.Atencao");
        case 10: return fim(c.mandante);
        case 11: return fim(c.visitante);
        case 12: return c.batedor + " " + tr("Narracao.Estranho");
        case 13: return dupla([&] { return tr("Narracao.Empataram"); }, [&] { return tr("Narracao.Empate"); });
        // An unknown code gives an empty line.
        default: return "";
    }
}

}  // namespace match
