// libFuzzer target for the game's two stored object graphs, the database and the save
// card: any input decodes or gives an error value, without a crash, a leak or a hang;
// whatever decodes writes back to a stream that reads again to the same graph.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/competicao/competicao_schema.hpp"
#include "data/database_schema.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "fuzz/round_trip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    fuzz::round_trip<data::Database>(in);
    fuzz::round_trip<data::Memory_Card>(in);
    return 0;
}
