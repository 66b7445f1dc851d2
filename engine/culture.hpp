#pragma once
// Culture-aware text through ICU: ordering and upper-casing by the current
// culture (the system's locale unless set), and one fixed ordering (ICU's root
// collation) for lists that two machines must put in the same order.
#include <string>
#include <string_view>
#include <vector>

namespace engine::culture {

// A locale name such as "pt-BR", "es-ES", "en-US" ("" goes back to the system's).
void set_current(std::string_view locale);
std::string current();

int compare(std::string_view a, std::string_view b);  // <0, 0, >0 by the current culture
void sort(std::vector<std::string>& items);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

int compare_fixed(std::string_view a, std::string_view b);
void sort_fixed(std::vector<std::string>& items);

}  // namespace engine::culture
