// libFuzzer target for the object-graph reader: any input decodes or gives an
// error value, without a crash, a leak or a hang; whatever decodes writes back
// to a stream that reads again to the same graph.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "support/nrbf_sample_model.hpp"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    auto graph = engine::nrbf::parse(in);
    if (!graph && graph.error().empty()) std::abort();
    round_trip<nrbf_sample::Probe>(in);
    round_trip<nrbf_sample::Database>(in);
    return 0;
}
