#include "engine/nrbf/byte_writer.hpp"

#include <algorithm>

namespace engine::nrbf {

namespace {
// Small enough to come from the heap's free lists (not a fresh mapping) each time.
constexpr std::size_t kChunkBytes = std::size_t(64) << 10;
}  // namespace

void ByteWriter::next_chunk(std::size_t n) {
    if (!chunks_.empty()) chunks_.back().size = std::size_t(at_ - chunks_.back().bytes.get());
    const std::size_t size = std::max(n, kChunkBytes);
    chunks_.push_back({std::unique_ptr<char[]>(new char[size]), 0});  // uninitialised: written before read
    at_ = chunks_.back().bytes.get();
    end_ = at_ + size;
}

std::string ByteWriter::take() {
    if (!chunks_.empty()) chunks_.back().size = std::size_t(at_ - chunks_.back().bytes.get());
    std::size_t total = 0;
    for (const Chunk& c : chunks_) total += c.size;
    std::string out;
    out.reserve(total);
    for (const Chunk& c : chunks_) out.append(c.bytes.get(), c.size);
    chunks_.clear();
    at_ = end_ = nullptr;
    return out;
}

}  // namespace engine::nrbf
