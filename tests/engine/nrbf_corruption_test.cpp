// The reader on damaged and hostile streams: every case is an error value.
#include <functional>
#include <gtest/gtest.h>

#include "engine/nrbf/byte_writer.hpp"
#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "engine/random.hpp"
#include "support/nrbf_sample_model.hpp"

namespace nrbf = engine::nrbf;
using nrbf::BinaryType;
using nrbf::ByteWriter;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using nrbf_sample::Probe;

namespace {

// Describes one member of a handwritten class record; its value is not kept here and must be
// written after the header.
struct Member {
    const char* name;
    BinaryType type;
};

// A ClassWithMembersAndTypes record header (values follow).
void class_record(ByteWriter& w, std::int32_t id, const char* name, std::initializer_list<Member> members,
                  std::int32_t library = 2) {
    w.record(RecordType::ClassWithMembersAndTypes);
    w.i32(id);
    w.lps(name);
    w.i32(std::int32_t(members.size()));
    // The format stores all names first, then all type bytes, then the extra type information, so
    // these loops cannot be merged into one.
    for (const auto& m : members) w.lps(m.name);
    for (const auto& m : members) w.u8(std::uint8_t(m.type));
    // Only primitive members get an extra byte, and it is always Int32. Types that need other
    // details, such as a class name, cannot be described with this helper.
    for (const auto& m : members)
        if (m.type == BinaryType::Primitive) w.u8(std::uint8_t(PrimitiveType::Int32));
    w.i32(library);
}

// Wraps a body in an otherwise valid stream, so that the fault lies in what the body writes or in
// the chosen root. Library id 2 matches the default in class_record, and bodies give their main
// object id 1 to match the default root.
std::string stream(const std::function<void(ByteWriter&)>& body, std::int32_t root = 1) {
    ByteWriter w;
    w.header(root);
    w.library(2, nrbf::kLibraryName);
    body(w);
    w.end();
    return w.take();
}

// The bytes come from a function that the test calls, so no stream, not even the one with 100000
// records, is built while the table is being initialised.
struct Case {
    const char* name;
    std::function<std::string()> bytes;
    const char* error;  // a fragment of the expected message
};

const Case kCases[] = {
    {"empty stream", [] { return std::string(); }, "empty"},
    {"no header", [] { return std::string("\x0b", 1); }, "no header"},
    {"other version",
     [] {
         ByteWriter w;
         w.record(RecordType::SerializedStreamHeader);
         // The four header numbers are the root id, the header id, and the major and minor
         // version. The format's version is 1.0, so the major version of 2 is the fault here.
         for (int v : {1, -1, 2, 0}) w.i32(v);
         w.end();
         return w.take();
     },
     "version"},
    {"header only",
     [] {
         ByteWriter w;
         w.header(1);
         return w.take();
     },
     "truncated"},
    {"unknown record type", [] { return stream([](ByteWriter& w) { w.u8(99); }); }, "unknown record type 99"},
    {"records without types", [] { return stream([](ByteWriter& w) { w.record(RecordType::ClassWithMembers); }); },
     "not supported"},
    {"missing root", [] { return stream([](ByteWriter& w) { w.string_object(1, "x"); }, 5); }, "root object 5"},
    {"dangling reference",
     [] {
         return stream([](ByteWriter& w) {
             class_record(w, 1, "Probe", {{"next", BinaryType::Object}});
             // The reference is a legal value for the member. It is wrong only because no object
             // 99 ever appears, which cannot be known until the rest of the stream has been read.
             w.reference(99);
         });
     },
     "missing object 99"},
    {"reference at top level", [] { return stream([](ByteWriter& w) { w.reference(1); }); }, "out of place"},
    {"null run in a member",
     [] {
         return stream([](ByteWriter& w) {
             class_record(w, 1, "Probe", {{"next", BinaryType::Object}});
             // A member takes exactly one value, so a run of five nulls does not fit there,
             // although runs are legal among the items of an object array.
             w.nulls(5);
         });
     },
     "out of place"},
    {"duplicate object id",
     [] {
         return stream([](ByteWriter& w) {
             w.string_object(1, "a");
             w.string_object(1, "b");
         });
     },
     "used twice"},
    {"unknown metadata id", [] { return stream([](ByteWriter& w) { w.class_with_id(1, 42); }); }, "metadata id 42"},
    {"unknown library id", [] { return stream([](ByteWriter& w) { class_record(w, 1, "Probe", {}, 77); }); },
     "library id 77"},
    {"huge string length",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::BinaryObjectString);
             w.i32(1);
             // The length is stored seven bits per byte, lowest first, with the top bit meaning
             // that more follows. Four times 0x7f and then 0x07 give 0x7fffffff, the largest
             // signed 32-bit length, with no text behind it.
             for (int b : {0xff, 0xff, 0xff, 0xff, 0x07}) w.u8(std::uint8_t(b));
         });
     },
     "too long"},
    {"overlong length prefix",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::BinaryObjectString);
             w.i32(1);
             // A 32-bit length needs at most five such bytes. Here the fifth still asks for
             // another, so the prefix itself must be refused, whatever number it would give.
             for (int b : {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}) w.u8(std::uint8_t(b));
         });
     },
     "length prefix"},
    {"huge member count",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::ClassWithMembersAndTypes);
             w.i32(1);
             w.lps("Probe");
             w.i32(0x7fffffff);
         });
     },
     "member count"},
    {"huge primitive array",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::ArraySinglePrimitive);
             w.i32(1);
             // At four bytes each, these items would need about 8 GiB, yet none follow. The
             // expected "truncated" asks for an error value here, not a failed allocation.
             w.i32(0x7fffffff);
             w.u8(std::uint8_t(PrimitiveType::Int32));
         });
     },
     "truncated"},
    {"huge array of nulls",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::ArraySingleObject);
             w.i32(1);
             w.i32(0x7fffffff);
             // Here the null run really does cover the whole array in a few bytes, so comparing
             // the length with the bytes left would not be enough. A limit on the number of items
             // has to stop it.
             w.nulls(0x7fffffff);
         });
     },
     "too many"},
    {"huge rectangular array",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::BinaryArray);
             w.i32(1);
             w.u8(2);
             w.i32(3);
             // Each length is harmless alone, but 65536 * 65536 * 65536 is 2^48, which wraps to 0
             // in 32 bits. The product must be checked without overflowing.
             for (int i = 0; i < 3; ++i) w.i32(0x10000);
         });
     },
     "too large"},
    {"negative array length",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::ArraySingleString);
             w.i32(1);
             w.i32(-4);
         });
     },
     "negative"},
    {"null run past the end",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::ArraySingleObject);
             w.i32(1);
             w.i32(3);
             w.nulls(4);
         });
     },
     "past the end"},
    {"deep nesting",
     [] {
         return stream([](ByteWriter& w) {
             // Each record is the value of the `next` member of the one before, so none of the
             // 100000 objects is ever finished. The reader needs a depth limit, because unbounded
             // recursion could exhaust the stack.
             for (int i = 1; i <= 100000; ++i) class_record(w, i, "Probe", {{"next", BinaryType::Object}});
         });
     },
     "nested too deep"},
    {"end inside an object",
     [] { return stream([](ByteWriter& w) {
              class_record(w, 1, "Probe", {{"next", BinaryType::Object}});
          }); },
     "end of stream inside"},
    {"bad primitive type",
     [] {
         return stream([](ByteWriter& w) {
             w.record(RecordType::ArraySinglePrimitive);
             w.i32(1);
             w.i32(1);
             w.u8(18);
         });
     },
     "primitive type"},
    {"wrong root class", [] { return nrbf::write(nrbf_sample::Jogador{}); }, "the root is a Jogador, expected a Probe"},
    {"root is not a class", [] { return stream([](ByteWriter& w) { w.string_object(1, "x"); }); }, "not a class"},
    {"member of the wrong type",
     [] {
         return stream([](ByteWriter& w) {
             // The stream is consistent in itself: it declares a String and supplies one. The
             // error arises only when the value is matched with the Int32 field of Probe, and its
             // text names both class and member.
             class_record(w, 1, "Probe", {{"i", BinaryType::String}});
             w.string_object(3, "seven");
         });
     },
     "Probe.i: expected a value of type Int32"},
    {"object of the wrong class",
     [] {
         return stream([](ByteWriter& w) {
             class_record(w, 1, "Probe", {{"next", BinaryType::Object}, {"player", BinaryType::Object}});
             w.reference(3);
             w.reference(3);
             // Object 3 reuses the class description of object 1, so it is a Probe with two null
             // members. `next` may point to it, but `player` wants a Jogador, and one object
             // cannot be read as both.
             w.class_with_id(3, 1);
             w.null();
             w.null();
         });
     },
     "read both as Probe and as Jogador"},
    {"text where a list belongs",
     [] {
         return stream([](ByteWriter& w) {
             class_record(w, 1, "Probe", {{"children", BinaryType::Object}});
             w.string_object(3, "x");
         });
     },
     "expected a list"},
    {"list size beyond its items",
     [] {
         Probe p;
         p.il = {1, 2, 3};
         std::string s = nrbf::write(p);
         // _size follows the list's reference to its items array.
         std::size_t at = s.find("_version");
         at = s.find('\x09', at);  // MemberReference to _items
         // The reference takes five bytes, the 0x09 marker and a four-byte id, so at + 5 is the
         // lowest byte of _size. The search relies on no other 0x09 lying between "_version" and
         // that marker.
         s[at + 5] = char(9);      // _size 3 -> 9
         return s;
     },
     "list size larger"},
    {"cycle of objects",
     [] {
         auto a = std::make_shared<Probe>();
         auto b = std::make_shared<Probe>();
         a->children = {b};
         b->next = a;
         std::string s = nrbf::write(*a);
         // The two objects own each other through shared pointers. Dropping one link after writing
         // lets both be freed; otherwise the case would leak them.
         b->next.reset();
         return s;
     },
     "cycle"},
    {"chain too long",
     [] {
         Probe root;
         auto at = &root;
         // The chain has to be longer than the reader's depth limit. If that limit is raised
         // beyond this length, the chain must grow too.
         for (int i = 0; i < 2100; ++i) {
             at->next = std::make_shared<Probe>();
             at = at->next.get();
         }
         std::string s = nrbf::write(root);
         auto next = std::move(root.next);  // free the chain without recursing
         while (next) next = std::move(next->next);
         return s;
     },
     "nested too deep"},
};

// GoogleTest finds this overload by argument type and uses it to print the parameter. Without it,
// a case would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Corruption : public testing::TestWithParam<Case> {};

// Checks the reason as well as the failure: the message must contain the fragment from the table,
// so a stream refused for some other fault does not pass.
TEST_P(Corruption, GivesAnErrorValue) {
    auto r = nrbf::read<Probe>(GetParam().bytes());
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(GetParam().error), std::string::npos) << r.error();
}

INSTANTIATE_TEST_SUITE_P(Streams, Corruption, testing::ValuesIn(kCases), [](const auto& info) {
    // GoogleTest allows only letters, digits and underscores in these names and requires them to
    // be unique, so "no header" becomes no_header. A case name with other punctuation, or one used
    // twice, would be rejected.
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

// Cut at every byte: each record boundary and the middle of every record.
TEST(NrbfCorruption, EveryTruncationIsAnError) {
    const std::string good = nrbf::write(*nrbf_sample::make_probe());
    // Proves the whole stream readable first, since otherwise the failures below would say nothing
    // about the cuts. The last cut removes a single byte, so even a stream lacking only its end
    // must be an error.
    ASSERT_TRUE(nrbf::read<Probe>(good));
    for (std::size_t n = 0; n < good.size(); ++n) {
        auto r = nrbf::read<Probe>(std::string_view(good).substr(0, n));
        ASSERT_FALSE(r.ok()) << "cut at " << n;
        ASSERT_FALSE(r.error().empty());
    }
}

// Random damage never crashes, hangs or throws; whatever reads back is whole.
TEST(NrbfCorruption, RandomDamageIsHandled) {
    const std::string good = nrbf::write(nrbf_sample::make_database(3, 12));
    // The fixed seed makes each run repeat the same sequence of damage, so a failing round can be
    // reproduced.
    engine::Random random(99);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bad = good;
        int edits = random.range(1, 6);
        for (int e = 0; e < edits; ++e) {
            // Edits within a round build on each other, so the position is drawn from the current
            // size, which an earlier erase or insert may have changed.
            std::size_t at = std::size_t(random.range(0, int(bad.size())));
            switch (random.range(0, 3)) {
                case 0: bad[at] = char(random.range(0, 256)); break;
                // The erase may ask for more bytes than remain; std::string then removes just
                // those up to the end.
                case 1: bad.erase(at, std::size_t(random.range(1, 40))); break;
                default: bad.insert(at, std::size_t(random.range(1, 5)), char(random.range(0, 256))); break;
            }
        }
        auto r = nrbf::read<nrbf_sample::Database>(bad);
        // Both outcomes are accepted, because a changed byte inside a text, for instance, can
        // leave a readable stream. A success must still have lists of plausible size, and null
        // clubs are allowed.
        if (r) {
            ++decoded;
            for (const auto& c : r->clubes) ASSERT_TRUE(c == nullptr || c->elenco.size() < 100000);
        } else {
            ASSERT_FALSE(r.error().empty());
        }
    }
    // Puts the number of streams that still decoded into the test report for information; no
    // particular count is required.
    RecordProperty("decoded", decoded);
}

}  // namespace
