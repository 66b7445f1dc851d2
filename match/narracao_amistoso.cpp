#include "match/narracao_amistoso.hpp"

namespace match {

std::string ReturnGKDefesa(std::string_view nome) {
    std::string out;
    bool feito = false;
    for (char ch : nome) {
        bool vogal = std::string_view("AEIOUaeiou").find(ch) != std::string_view::npos;
        out.append(!feito && vogal ? 6 : 1, ch);
        feito = feito || vogal;
    }
    return out;
}

std::string Linha_Narracao(int codigo, const Contexto_Narracao& c, const Traducao& tr, engine::Random& rng) {
    auto dupla = [&](auto primeira, auto segunda) -> std::string {
        return rng.range(0, 2) == 1 ? primeira() : segunda();
    };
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
        case 3:
            return dupla([&] { return tr("Narracao.LaVemABatida"); }, [&] { return tr("Narracao.OlhaABatida"); });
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
        default: return "";
    }
}

}  // namespace match
