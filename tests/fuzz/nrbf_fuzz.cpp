// libFuzzer target for the object-graph reader: any input decodes or gives an
// error value, without a crash, a leak or a hang; whatever decodes writes back
// to a stream that reads again to the same graph.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "fuzz/round_trip.hpp"
#include "support/nrbf_sample_model.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    auto graph = engine::nrbf::parse(in);
    if (!graph && graph.error().empty()) std::abort();
    fuzz::round_trip<nrbf_sample::Probe>(in);
    fuzz::round_trip<nrbf_sample::Database>(in);
    return 0;
}
