// Round trips of described object graphs through MS-NRBF bytes.
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "engine/nrbf/graph.hpp"
#include "engine/nrbf/nrbf.hpp"
#include "support/nrbf_sample_model.hpp"

namespace nrbf = engine::nrbf;
using nrbf_sample::Database;
using nrbf_sample::Jogador;
using nrbf_sample::Probe;

namespace {

// Goes through memcpy because float comparison would call 0.0 and -0.0 equal and a NaN different
// from itself.
std::uint32_t bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
float from_bits(std::uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// Starts from a default Probe and lets the callback change just the fields a case is about, so a
// whole graph fits in one expression.
std::shared_ptr<Probe> probe_with(const std::function<void(Probe&)>& set) {
    auto p = std::make_shared<Probe>();
    set(*p);
    return p;
}

// make builds a fresh graph on every call. The name ends up in the test name, so it must stay
// unique after spaces become underscores.
struct GraphCase {
    const char* name;
    std::function<std::shared_ptr<Probe>()> make;
};

// The writer is deterministic and numbers objects in the order it meets them,
// so writing the read-back graph gives the same bytes exactly when every value,
// every null and every sharing survived.
const GraphCase kCases[] = {
    {"default", [] { return std::make_shared<Probe>(); }},
    {"sample", [] { return nrbf_sample::make_probe(); }},
    {"float specials",
     [] {
         // FloatsAreBitExact picks this case by position, as kCases[2], so a case inserted above
         // it would silently change what that test checks.
         auto root = std::make_shared<Probe>();
         // Both zeros, the smallest denormal, both infinities, a quiet NaN, two signalling NaNs of
         // opposite sign, the float just above 1 and the largest finite one.
         for (std::uint32_t u : {0x00000000u, 0x80000000u, 0x00000001u, 0x7f800000u, 0xff800000u, 0x7fc00000u,
                                 0x7f800001u, 0xffbfffffu, 0x3f800001u, 0x7f7fffffu}) {
             root->children.push_back(probe_with([u](Probe& p) { p.f = from_bits(u); }));
         }
         return root;
     }},
    {"texts",
     [] {
         return probe_with([](Probe& p) {
             // A length prefix carries 7 bits per byte: two bytes reach 16383 and three reach
             // 2097151, so 200000 needs the third.
             p.s = std::string(200000, 'q');  // three-byte length prefix
             // Mixes characters of two, three and four UTF-8 bytes, so a length counted in
             // characters would not match the bytes.
             p.os = "ação ñ 漢字 🙂";
             p.sa = {"", "", " "};
             p.osa = {std::nullopt};
             // Present but empty, which must not come back as an absent array.
             p.nsa = std::vector<std::string>{};
             // Built from a count and a character, because the literal "\0" would convert to an
             // empty string.
             p.sl = {std::string(1, '\0'), "x"};
         });
     }},
    {"list capacities",
     [] {
         auto root = std::make_shared<Probe>();
         // Sizes on both sides of the points where a list's array grows: 4 to 5, 8 to 9, 16 to 17.
         for (int n : {0, 1, 3, 4, 5, 8, 9, 16, 17, 100}) {
             root->children.push_back(probe_with([n](Probe& p) {
                 p.il.assign(std::size_t(n), n);
                 // For n = 0 this is a present, empty list, while a default Probe leaves the
                 // optional unset.
                 p.oil = std::vector<int>(std::size_t(n), -n);
                 p.sl.assign(std::size_t(n), "s");
                 p.osl.assign(std::size_t(n), std::nullopt);
             }));
         }
         return root;
     }},
    {"null list items",
     [] {
         auto shared = std::make_shared<Probe>();
         return probe_with([&](Probe& p) {
             // Nulls stand before and between the two uses of shared, so a miscounted null run
             // would move one of them.
             p.children = {nullptr, nullptr, shared, nullptr, shared};
             // 700 is more than the 255 that the format's one-byte null-run record can count.
             p.maybe_children = std::vector<std::shared_ptr<Probe>>(700);  // long null run
         });
     }},
    {"long chain",
     [] {
         auto root = std::make_shared<Probe>();
         auto at = root;
         // Nests 1900 objects below the root through next. The differing i values make a lost or
         // swapped link show up in the bytes.
         for (int i = 0; i < 1900; ++i) {
             at->next = std::make_shared<Probe>();
             at = at->next;
             at->i = i;
         }
         return root;
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in GraphCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public testing::TestWithParam<GraphCase> {};

TEST_P(RoundTrip, RewritesToTheSameBytes) {
    auto original = GetParam().make();
    std::string bytes = nrbf::write(*original);
    auto back = nrbf::read<Probe>(bytes);
    // Must be an ASSERT: the next line dereferences back, which holds no Probe when reading
    // failed.
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(nrbf::write(*back), bytes);
}

// GoogleTest accepts just letters, digits and underscores in these names, so "float specials"
// becomes "float_specials".
INSTANTIATE_TEST_SUITE_P(Graphs, RoundTrip, testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

TEST(NrbfRoundTrip, SharedObjectsStayShared) {
    auto p = nrbf_sample::make_probe();
    auto back = nrbf::read<Probe>(nrbf::write(*p));
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ(back->children.size(), 3u);
    EXPECT_EQ(back->children[1], nullptr);
    // Comparing shared_ptrs compares addresses, so two equal copies would fail here.
    EXPECT_EQ(back->children[0], back->children[2]);
    EXPECT_EQ(back->children[0], back->next);
    // Sharing must also hold across depths: the player reached from the root and the one reached
    // through next are one object.
    EXPECT_EQ(back->player, back->next->player);
    EXPECT_EQ(back->player->nome, "Zé Açúcar ✓");
}

TEST(NrbfRoundTrip, AbsentAndEmptyStayDistinct) {
    auto p = nrbf_sample::make_probe();
    auto back = nrbf::read<Probe>(nrbf::write(*p));
    ASSERT_TRUE(back) << back.error();
    EXPECT_FALSE(back->os.has_value());
    ASSERT_TRUE(back->next->os.has_value());
    EXPECT_EQ(*back->next->os, "");
    ASSERT_TRUE(back->oia.has_value());
    EXPECT_TRUE(back->oia->empty());
    EXPECT_FALSE(back->oil.has_value());
    EXPECT_FALSE(back->nsa.has_value());
    ASSERT_TRUE(back->maybe_children.has_value());
    EXPECT_FALSE(back->next->maybe_children.has_value());
    std::vector<std::optional<std::string>> osa = {std::nullopt, "b", std::nullopt, std::nullopt, "c"};
    EXPECT_EQ(back->osa, osa);
    // "meio" sits at index 150 between nulls, so an error of one in counting the nulls before it
    // would shift it.
    ASSERT_EQ(back->osl.size(), 300u);
    EXPECT_EQ(back->osl[150], "meio");
    EXPECT_FALSE(back->osl[149].has_value());
}

TEST(NrbfRoundTrip, FloatsAreBitExact) {
    auto p = kCases[2].make();
    auto back = nrbf::read<Probe>(nrbf::write(*p));
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ(back->children.size(), p->children.size());
    // Compares bit patterns, since the NaN children would fail a float comparison even when
    // preserved.
    for (std::size_t i = 0; i < p->children.size(); ++i)
        EXPECT_EQ(bits(back->children[i]->f), bits(p->children[i]->f)) << i;
}

TEST(NrbfRoundTrip, DatabaseKeepsOneObjectPerClubPlayerAndLineUp) {
    Database db = nrbf_sample::make_database(40, 16);
    auto back = nrbf::read<Database>(nrbf::write(db));
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ(back->clubes.size(), 40u);
    ASSERT_EQ(back->ligas.size(), 2u);
    // The second league begins at club 20 of 40, and both lists must point to the same club
    // object.
    EXPECT_EQ(back->ligas[1]->clubes[0], back->clubes[20]);
    // Players are stored club by club, 16 to a club: club 3's player 5 is entry 53.
    EXPECT_EQ(back->clubes[3]->elenco[5], back->jogadores[3 * 16 + 5]);
    EXPECT_EQ(back->clubes[7]->escalacao, back->escalacoes[7]);
    EXPECT_EQ(back->clubes[7]->escalacao->reservas.size(), 5u);
    EXPECT_EQ(back->jogadores.size(), 640u);
    EXPECT_EQ(nrbf::write(*back), nrbf::write(db));
}

// The stream layout a .NET reader relies on.
TEST(NrbfLayout, ListsUseTheRuntimeGenericListShape) {
    Probe p;
    // Copies one pointer five times, so the five slots must carry the same object id, as checked
    // below.
    p.children.assign(5, std::make_shared<Probe>());
    p.il = {1, 2, 3};
    auto g = nrbf::parse(nrbf::write(p));
    ASSERT_TRUE(g) << g.error();
    const nrbf::Object* root = g->root();
    const auto& layout = g->layout_of(*root);
    EXPECT_EQ(layout.name, "Probe");
    EXPECT_EQ(g->libraries.at(layout.library_id), nrbf::kLibraryName);
    int at = layout.find("children");
    // A negative index means the member was not found; it must be ruled out before the cast to
    // size_t turns it into a huge one.
    ASSERT_GE(at, 0);
    EXPECT_EQ(layout.member_types[std::size_t(at)].type, nrbf::BinaryType::SystemClass);
    EXPECT_EQ(
        layout.member_types[std::size_t(at)].class_name,
        "System.Collections.Generic.List`1[[Probe, Penalti, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]]");
    // A member holding an object stores its id, which find turns into the object itself.
    const nrbf::Object* list = g->find(g->value(*root, std::size_t(at)).ref);
    const auto& ll = g->layout_of(*list);
    // The order matters as well as the names: the checks below read _items as value 0 and _size as
    // value 1.
    ASSERT_EQ(ll.member_names, (std::vector<std::string>{"_items", "_size", "_version"}));
    EXPECT_EQ(ll.member_types[0].type, nrbf::BinaryType::Class);
    EXPECT_EQ(ll.member_types[0].class_name, "Probe[]");
    EXPECT_EQ(g->value(*list, 1).as_int32(), 5);
    const nrbf::Object* items = g->find(g->value(*list, 0).ref);
    // The array grows from 4 to 8 at the fifth add, so _size says 5 while slots 5 to 7 are null
    // padding.
    EXPECT_EQ(items->count, 8u);  // capacity after five adds
    EXPECT_EQ(items->element.type, nrbf::BinaryType::Class);
    EXPECT_EQ(g->value(*items, 0).ref, g->value(*items, 4).ref);
    EXPECT_TRUE(g->value(*items, 7).is_null());

    int il = layout.find("il");
    EXPECT_EQ(layout.member_types[std::size_t(il)].class_name,
              "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
    // Two hops: the root's il member leads to the list object, and its value 0 leads to the int
    // array, with room for 4 after three adds.
    const nrbf::Object* ints = g->find(g->value(*g->find(g->value(*root, std::size_t(il)).ref), 0).ref);
    EXPECT_EQ(ints->count, 4u);
    EXPECT_EQ(ints->element.primitive, nrbf::PrimitiveType::Int32);
}

TEST(NrbfLayout, EqualTextsAreWrittenOnce) {
    Probe p;
    p.sa = {"same", "same", "same"};
    p.s = "same";
    auto g = nrbf::parse(nrbf::write(p));
    ASSERT_TRUE(g) << g.error();
    // Covers the three array slots and the field s together. It also means the Probe's other
    // fields add no text of their own.
    EXPECT_EQ(g->texts.size(), 1u);
}

// A class read from a file written with other field kinds under the same class name.
struct ProbeView {
    std::string os;                // written as an optional: null reads as ""
    std::vector<int> oil;          // written absent: reads empty
    std::vector<std::string> osa;  // null elements read as ""
    int missing = 77;              // not in the file: keeps its default
};

}  // namespace

// The specialisation has to sit outside the unnamed namespace and before the first use of
// read<ProbeView>.
template <>
const nrbf::ClassDesc<ProbeView>& nrbf::describe<ProbeView>() {
    // The name must be "Probe", the class name in the written bytes. The static is built on the
    // first call, so the returned reference stays valid.
    static const auto desc = ClassDesc<ProbeView>("Probe")
                                 .field("os", &ProbeView::os)
                                 .field("oil", &ProbeView::oil, as_list)
                                 .field("osa", &ProbeView::osa)
                                 .field("missing", &ProbeView::missing);
    return desc;
}

namespace {

TEST(NrbfRoundTrip, NullsReadAsEmptyWhereTheFieldCannotBeAbsent) {
    // Written as Probe but read as ProbeView.
    auto back = nrbf::read<ProbeView>(nrbf::write(*nrbf_sample::make_probe()));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->os, "");
    EXPECT_TRUE(back->oil.empty());
    // Nulls become empty strings in place; dropping them would leave two elements instead of five.
    EXPECT_EQ(back->osa, (std::vector<std::string>{"", "b", "", "", "c"}));
    EXPECT_EQ(back->missing, 77);
}

}  // namespace
