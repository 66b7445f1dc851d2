#pragma once
// Emits MS-NRBF records into a byte string. Knows the record layouts only;
// what to write and in which order is the caller's business.
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/format.hpp"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

class ByteWriter {
public:
    ByteWriter() = default;
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // The bytes written so far, in one string; the writer is left empty.
    std::string take();

    void u8(std::uint8_t v) { *room(1) = char(v); }
    void record(RecordType t) { u8(std::uint8_t(t)); }
    void i32(std::int32_t v) { std::memcpy(room(4), &v, 4); }
    void f32(float v) { std::memcpy(room(4), &v, 4); }
    void boolean(bool v) { u8(v ? 1 : 0); }
    void raw(const void* p, std::size_t n) {
        if (n) std::memcpy(room(n), p, n);
    }
    void zeros(std::size_t n) {
        if (n) std::memset(room(n), 0, n);
    }
    // Length-prefixed string: 7-bit varint length, then the UTF-8 bytes.
    void lps(std::string_view s) {
        std::uint32_t n = std::uint32_t(s.size());
        while (n >= 0x80) {
            u8(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        u8(std::uint8_t(n));
        raw(s.data(), s.size());
    }

    void header(std::int32_t root_id) {
        record(RecordType::SerializedStreamHeader);
        i32(root_id);
        i32(-1);
        i32(1);
        i32(0);
    }
    void library(std::int32_t id, std::string_view name) {
        record(RecordType::BinaryLibrary);
        i32(id);
        lps(name);
    }
    void string_object(std::int32_t id, std::string_view text) {
        record(RecordType::BinaryObjectString);
        i32(id);
        lps(text);
    }
    void reference(std::int32_t id) {
        record(RecordType::MemberReference);
        i32(id);
    }
    void null() { record(RecordType::ObjectNull); }
    // A run of n nulls inside an array, in the shortest form.
    void nulls(std::int32_t n) {
        if (n <= 0) return;
        if (n == 1) {
            null();
        } else if (n < 256) {
            record(RecordType::ObjectNullMultiple256);
            u8(std::uint8_t(n));
        } else {
            record(RecordType::ObjectNullMultiple);
            i32(n);
        }
    }
    void class_with_id(std::int32_t id, std::int32_t metadata_id) {
        record(RecordType::ClassWithId);
        i32(id);
        i32(metadata_id);
    }
    void end() { record(RecordType::MessageEnd); }

private:
    // The next n bytes of the output. Bytes go into chunks of a fixed size, joined
    // once by take(): a write of a few bytes (most of a stream) is then one bounds
    // check and one fixed-size copy, and a large stream is never copied while it
    // grows nor zero-filled before it is written.
    char* room(std::size_t n) {
        if (std::size_t(end_ - at_) < n) next_chunk(n);
        char* p = at_;
        at_ += n;
        return p;
    }
    void next_chunk(std::size_t n);  // out of line, so that room() stays small enough to inline

    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;  // bytes written into it
    };
    std::vector<Chunk> chunks_;  // the last one is being written
    char* at_ = nullptr;         // next byte of the last chunk
    char* end_ = nullptr;        // end of the last chunk
};

}  // namespace engine::nrbf
