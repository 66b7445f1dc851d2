#pragma once
// Dates of the football tables. Rows carry "dd/mm/yyyy"; the authoring database stores
// ISO "yyyy-mm-dd" text. One fixed form, read and written without the machine's locale,
// so every culture gives the same file (years before 1900 included).
#include <optional>
#include <string>
#include <string_view>

namespace authoring {

struct Data {
    int dia = 1, mes = 1, ano = 1990;
};

bool data_valida(const Data& d);
// "dd/mm/yyyy" exactly, a real calendar day; none otherwise.
std::optional<Data> ler_data_linha(std::string_view texto);
// "yyyy-mm-dd", optionally followed by a time of day, which is dropped.
std::optional<Data> ler_data_iso(std::string_view texto);
std::string data_linha(const Data& d);
std::string data_iso(const Data& d);

}  // namespace authoring
