#pragma once
// Object-graph files in the MS-NRBF binary format (the .NET binary formatter's
// stream layout): write a described C++ object graph to bytes, read it back.
//
//     std::string bytes = engine::nrbf::write(database);
//     engine::nrbf::Result<Database> db = engine::nrbf::read<Database>(bytes);
//     if (!db) engine::log::warning(db.error());
//
// The classes are described once in engine/nrbf/schema.hpp terms. The reader
// takes any input: a malformed, truncated or hostile stream gives an error
// value, never a crash, an exception or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/nrbf/result.hpp"
#include "engine/nrbf/schema.hpp"

namespace engine::nrbf {

// The library name our class records carry.
inline constexpr std::string_view kLibraryName = "Penalti, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds the reader enforces on untrusted input.
struct ReadLimits {
    std::size_t max_input_bytes = std::size_t(128) << 20;
    std::size_t max_string_bytes = std::size_t(16) << 20;
    std::size_t max_records = std::size_t(16) << 20;
    // Array slots over the whole stream (null runs make slots cheap in bytes).
    std::size_t max_array_slots = std::size_t(64) << 20;
    int max_depth = 64;  // nesting of inline records
    // Longest chain of objects holding objects (the C++ objects are freed recursively).
    std::uint32_t max_object_depth = 2000;
};

namespace detail {
std::string write_graph(const void* root, const ClassBase& root_class, std::string_view library);
Result<std::shared_ptr<void>> read_graph(std::string_view bytes, const ClassBase& root_class, const ReadLimits& limits);
}  // namespace detail

template <class T>
std::string write(const T& root, std::string_view library = kLibraryName) {
    return detail::write_graph(&root, describe<T>(), library);
}

// The root object of `bytes`, which must be of T's class.
template <class T>
Result<std::shared_ptr<T>> read_shared(std::string_view bytes, const ReadLimits& limits = {}) {
    auto r = detail::read_graph(bytes, describe<T>(), limits);
    if (!r) return Error{r.error()};
    return std::static_pointer_cast<T>(std::move(r).value());
}

template <class T>
Result<T> read(std::string_view bytes, const ReadLimits& limits = {}) {
    auto r = read_shared<T>(bytes, limits);
    if (!r) return Error{r.error()};
    return T(std::move(*r.value()));
}

}  // namespace engine::nrbf
