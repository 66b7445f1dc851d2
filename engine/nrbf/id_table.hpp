#pragma once
// Lookups of what a stream has already numbered: for the writer, object addresses
// and texts to their object ids; for the reader, metadata ids to class layouts. A
// season save makes hundreds of thousands of these lookups; an open-addressing
// table in one flat array does each in a probe or two, with no allocation per
// entry (a node-based map spent more time in malloc and free than in writing).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf::detail {

// Hash of an address, spread over the whole word by a multiplication (std::hash of
// a pointer is the address itself, whose top bits hardly vary).
struct AddressHash {
    std::uint64_t operator()(const void* p) const {
        return std::uint64_t(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    }
};

// Hash of an object id (ids are small and dense: spread them the same way).
struct IntHash {
    std::uint64_t operator()(std::int32_t v) const { return std::uint64_t(std::uint32_t(v)) * 0x9E3779B97F4A7C15ull; }
};

// Key -> object id. Ids are never 0 (streams number objects from 1), so 0 marks
// a free slot. Keys are only added, never removed.
//
// A key's home slot is given by the top bits of its hash. Doubling the table then
// sends each slot's keys to the neighbouring pair of slots of the new table, so a
// rehash walks both tables in order instead of jumping around a table of megabytes.
template <class Key, class Hash>
class IdTable {
public:
    explicit IdTable(std::size_t expected = 16) { rehash(std::bit_ceil(std::max<std::size_t>(expected * 2, 16))); }

    // The id of `key`, and whether it was just added with `id`.
    std::pair<std::int32_t, bool> try_emplace(const Key& key, std::int32_t id) {
        std::size_t i = slot_of(key);
        if (slots_[i].id) return {slots_[i].id, false};
        slots_[i] = {key, id};
        if (++used_ * 2 > slots_.size()) rehash(slots_.size() * 2);  // at most half full
        return {id, true};
    }
    // The id of `key`, or 0.
    std::int32_t find(const Key& key) const { return slots_[slot_of(key)].id; }

private:
    struct Slot {
        Key key{};
        std::int32_t id = 0;
    };

    // The slot holding `key`, or the free slot where it belongs (linear probing).
    std::size_t slot_of(const Key& key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = std::size_t(std::uint64_t(Hash{}(key)) >> shift_);; i = (i + 1) & mask)
            if (!slots_[i].id || slots_[i].key == key) return i;
    }
    void rehash(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(size);
        for (const Slot& s : old)
            if (s.id) slots_[slot_of(s.key)] = s;
    }

    std::vector<Slot> slots_;  // a power of two of them
    int shift_ = 64;           // 64 - log2(slots)
    std::size_t used_ = 0;
};

using AddressIds = IdTable<const void*, AddressHash>;
using TextIds = IdTable<std::string_view, std::hash<std::string_view>>;

}  // namespace engine::nrbf::detail
