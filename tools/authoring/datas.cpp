/*
 * Checks calendar dates and converts them between a small struct and two fixed text forms. Both
 * readers test length and separators first, then take the digits, then apply the same calendar
 * check, so a returned date is a real day in years 1 to 9999. The writers only format and do not
 * check, so callers pass a valid date.
 */
#include "tools/authoring/datas.hpp"

#include <cstdio>

namespace authoring {
namespace {

bool digitos(std::string_view t, std::size_t de, std::size_t n, int& valor) {
    if (de + n > t.size()) return false;
    valor = 0;
    for (std::size_t i = de; i < de + n; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        valor = valor * 10 + (t[i] - '0');
    }
    return true;
}

int dias_no_mes(int mes, int ano) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year and 1900 is not: centuries count only when divisible by 400.
    bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return mes == 2 && bissexto ? 29 : dias[mes - 1];
}

}  // namespace

bool data_valida(const Data& d) {
    // The month range is tested before dias_no_mes, which indexes its table with mes - 1.
    return d.ano >= 1 && d.ano <= 9999 && d.mes >= 1 && d.mes <= 12 && d.dia >= 1 && d.dia <= dias_no_mes(d.mes, d.ano);
}

std::optional<Data> ler_data_linha(std::string_view t) {
    Data d;
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return std::nullopt;
    if (!digitos(t, 0, 2, d.dia) || !digitos(t, 3, 2, d.mes) || !digitos(t, 6, 4, d.ano)) return std::nullopt;
    if (!data_valida(d)) return std::nullopt;
    return d;
}

std::optional<Data> ler_data_iso(std::string_view t) {
    Data d;
    if (t.size() < 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    // Only the separator is checked; whatever follows it is ignored.
    if (t.size() > 10 && t[10] != ' ' && t[10] != 'T') return std::nullopt;
    if (!digitos(t, 0, 4, d.ano) || !digitos(t, 5, 2, d.mes) || !digitos(t, 8, 2, d.dia)) return std::nullopt;
    if (!data_valida(d)) return std::nullopt;
    return d;
}

std::string data_linha(const Data& d) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.dia, d.mes, d.ano);
    return b;
}

std::string data_iso(const Data& d) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.ano, d.mes, d.dia);
    return b;
}

}  // namespace authoring
