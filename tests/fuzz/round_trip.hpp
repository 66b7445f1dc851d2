#pragma once
// The property every object-graph fuzz target checks: any input decodes or gives an
// error value with a reason; whatever decodes writes back to a stream that reads
// again to the same graph.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nrbf/nrbf.hpp"

namespace fuzz {

template <class T>
void round_trip(std::string_view in) {
    auto first = engine::nrbf::read<T>(in);
    if (!first) {
        if (first.error().empty()) std::abort();
        return;
    }
    std::string bytes = engine::nrbf::write(*first);
    auto second = engine::nrbf::read<T>(bytes);
    if (!second || engine::nrbf::write(*second) != bytes) std::abort();
}

}  // namespace fuzz
