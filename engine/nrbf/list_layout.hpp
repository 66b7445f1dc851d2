#pragma once
// The runtime's generic List<T> as our streams carry it.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/nrbf/schema.hpp"

namespace engine::nrbf::detail {

// "System.Collections.Generic.List`1[[<element type>, <library>]]" for a list field.
std::string list_type_name(const FieldBase& f, std::string_view library);

// The capacity a List<T> reaches by adding `size` items one by one: 0, 4, 8, 16, ...
std::size_t list_capacity(std::size_t size);

}  // namespace engine::nrbf::detail
