#pragma once
// Emits MS-NRBF records into a byte string. Knows the record layouts only;
// what to write and in which order is the caller's business.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/nrbf/format.hpp"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian");

class ByteWriter {
public:
    std::string& bytes() { return out_; }
    std::string take() { return std::move(out_); }

    void u8(std::uint8_t v) { out_.push_back(char(v)); }
    void record(RecordType t) { u8(std::uint8_t(t)); }
    void i32(std::int32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    void boolean(bool v) { u8(v ? 1 : 0); }
    void raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
    // Length-prefixed string: 7-bit varint length, then the UTF-8 bytes.
    void lps(std::string_view s) {
        std::uint32_t n = std::uint32_t(s.size());
        while (n >= 0x80) {
            u8(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        u8(std::uint8_t(n));
        out_.append(s);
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
    std::string out_;
};

}  // namespace engine::nrbf
