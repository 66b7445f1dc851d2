// The relay protocol's frames: every kind survives a round trip, and the reader
// refuses every frame that is cut short, padded, oversized or out of range.
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/net/wire.hpp"

using namespace engine::net;

namespace {

// Gives the round-trip test one sample of each message kind, and a new kind is covered only once a
// sample is added here. The values are mostly not defaults, such as step 7, a 64-bit id using all
// eight bytes, an accented nickname and a negative argument, so a field that is dropped or cut
// short tends to show up.
std::vector<Message> one_of_each() {
    return {
        Hello{protocol_version, "0123abcd", "Zé Goleiro"},
        SetNickname{"Ana"},
        JoinRandom{},
        CreateRoom{false},
        JoinRoom{"AB12"},
        LeaveRoom{},
        SetRoomOpen{false},
        CallOut{7, "GameController", "SetVelocity_RPC", {12.5f, engine::Vec3{1, 2, 3}}},
        LoadScene{42},
        SceneReady{3},
        Goodbye{},
        Welcome{protocol_version, 0x0123456789ABCDEFull},
        RoomJoined{"ZZ99", Role::Guest, 2, 2, false, true, 4, 41},
        JoinFailed{Refusal::RoomFull},
        CreateFailed{Refusal::NoFreeCode},
        PlayerEntered{"Bia", 2},
        PlayerLeft{"Bia", 1, Role::Host},
        CallIn{Role::Host, 2, "GM_Escalacao_Multiplayer", "SetEscalaMdt", {std::string("G"), int32_t(-1), true}},
        SceneLoad{5, 43},
        RoomLeft{},
        RoomState{false, true, 2},
    };
}

}  // namespace

// Messages are compared through their bytes: each one is encoded, decoded and encoded again, and
// the two encodings must match. The first byte of a frame is its kind, which is why the failure
// texts print bytes[0].
TEST(NetWire, EveryKindSurvivesARoundTripAndNoPrefixOrPaddingDecodes) {
    for (const Message& m : one_of_each()) {
        auto bytes = encode(m);
        auto back = decode(bytes);
        ASSERT_TRUE(back) << "kind " << int(bytes[0]);
        EXPECT_EQ(encode(*back), bytes) << "kind " << int(bytes[0]);
        // Starts at 0 and stops one short of the full size, so the empty frame and the frame
        // lacking just its last byte are both tried.
        for (size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(decode(std::span(bytes).first(n))) << "kind " << int(bytes[0]) << " cut to " << n;
        // The extra zero byte makes sure the decoder accepts a frame only when its fields use it
        // up exactly.
        auto padded = bytes;
        padded.push_back(0);
        EXPECT_FALSE(decode(padded)) << "kind " << int(bytes[0]) << " with a trailing byte";
    }
}

TEST(NetWire, OutOfRangeFieldsAreRefused) {
    // Builds a call frame with a valid front: kind 0x08, four zero bytes of step, then the names
    // "V" and "N", each behind a length byte. args_part supplies the rest: an argument count, then
    // each argument as a type byte and its value. So call({1, 9}) holds one argument of type 9.
    auto call = [](std::vector<uint8_t> args_part) {
        std::vector<uint8_t> f = {0x08, 0, 0, 0, 0, 1, 'V', 1, 'N'};
        f.insert(f.end(), args_part.begin(), args_part.end());
        return f;
    };
    // Each frame is meant to break a single rule, and `what` names that rule when a frame is
    // wrongly accepted. Numbers are little-endian: 0x00, 0x00, 0xC0, 0x7F is the float 0x7FC00000,
    // a NaN, and in the vector case only the middle component is infinite.
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
    } cases[] = {
        {"empty", {}},
        {"unknown kind", {0x40}},
        {"relay kind past the last", {0xFF}},
        {"a bool of 2", {0x04, 2}},
        {"a role of 3", {0x86, 0, 1, 3}},
        {"no role in a call", {0x87, 0, 0, 0, 0, 0, 0, 1, 'N', 0}},
        {"a refusal of 0", {0x83, 0}},
        {"a refusal past the last", {0x83, 200}},
        {"a string longer than the frame", {0x02, 10, 'a'}},
        {"a string over the limit",
         [] {
             // All max_string + 1 characters that the length byte announces are really present, so
             // the frame is not cut short and the limit itself has to refuse it. This needs
             // max_string + 1 to fit in one byte.
             std::vector<uint8_t> f = {0x02, uint8_t(max_string + 1)};
             f.resize(f.size() + max_string + 1, 'a');
             return f;
         }()},
        {"invalid UTF-8", {0x02, 2, 0xC3, 0x28}},
        {"an overlong UTF-8 form", {0x02, 2, 0xC0, 0xAF}},
        {"a call without a name", {0x08, 0, 0, 0, 0, 1, 'V', 0, 0}},
        {"an unknown argument type", call({1, 9})},
        {"too many arguments", call({uint8_t(max_args + 1)})},
        {"a NaN float", call({1, 4, 0x00, 0x00, 0xC0, 0x7F})},
        {"an infinite vector", call({1, 5, 0, 0, 0, 0, 0, 0, 0x80, 0x7F, 0, 0, 0, 0})},
        {"more players than places", {0x82, 4, 'A', 'B', 'C', 'D', 1, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (auto& c : cases) EXPECT_FALSE(decode(c.frame)) << c.what;
    std::vector<uint8_t> huge(max_frame_size + 1, 0x03);
    EXPECT_FALSE(decode(huge)) << "oversized";
    // Shows that the front shared by the call cases decodes when a valid argument follows, here
    // type 1 with the four bytes of the integer 1. Without it, a mistake in that front would let
    // those cases pass for the wrong reason.
    EXPECT_TRUE(decode(call({1, 1, 1, 0, 0, 0}))) << "the well-formed twin of the call cases";
}

// Sealing must add exactly token_size bytes and leave the frame itself unchanged. Unsealing must
// fail for each of the 64 tokens that differ from the right one by a single bit, so no bit of the
// token may be left out of the comparison.
TEST(NetWire, AFrameReadsBackOnlyBehindItsOwnToken) {
    auto frame = encode(JoinRandom{});
    Token t = 0xA1B2C3D4E5F60718ull;
    auto sealed = seal(t, frame);
    ASSERT_EQ(sealed.size(), frame.size() + token_size);
    auto back = unseal(t, sealed);
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::equal(back->begin(), back->end(), frame.begin(), frame.end()));
    for (int bit = 0; bit < 64; ++bit) EXPECT_FALSE(unseal(t ^ (1ull << bit), sealed)) << "bit " << bit;
    for (size_t n = 0; n < token_size; ++n) EXPECT_FALSE(unseal(t, std::span(sealed).first(n))) << n << " bytes";
    EXPECT_FALSE(unseal(t, frame)) << "a frame sent in the clear";
}

// Each row pairs typed text with its cleaned form and says whether the typed text was already
// valid. In these rows it is valid exactly when cleaning changes nothing and the result is not
// empty.
TEST(NetWire, NicknamesAndCodes) {
    struct Nick {
        std::string typed, cleaned;
        bool valid;
    } nicks[] = {
        {"Ana", "Ana", true},
        {"  Ana  ", "Ana", false},
        {"", "", false},
        {"João Álvares", "João Álvares", true},
        {"a\tb\nc", "abc", false},
        {"12345678901234567", "1234567890123456", false},                    // 17 characters
        {"ççççççççççççççççç", "çççççççççççççççç", false},                    // counted in characters, not bytes
        {"\xC2\x85x", "x", false},                                           // a C1 control character
        {"\xFF\xFE", "", false},                                             // not UTF-8 at all
        {"\u200D", "", false},                                               // only a joiner
        {"\u200B\u200D\u3164\u2060", "", false},                             // only invisible characters
        {"\u00A0Ana\u3000", "Ana", false},                                   // spaces of other widths at the ends
        {"\u202Eanu", "anu", false},                                         // text turned around
        {"Ana\u2066x\u2069", "Anax", false},                                 // a bidirectional isolate
        {"A\u2028B", "AB", false},                                           // a line separator
        {"\U0001F468\u200D\U0001F469", "\U0001F468\u200D\U0001F469", true},  // a joiner between emoji
        {"\u2764\uFE0F", "\u2764\uFE0F", true},                              // an emoji's selector
    };
    for (auto& n : nicks) {
        EXPECT_EQ(valid_nickname(n.typed), n.valid) << n.typed;
        EXPECT_EQ(clean_nickname(n.typed), n.cleaned) << n.typed;
        // Cleaning must end in a nickname that the validity check accepts. An empty result is the
        // exception: nothing usable was left, and the empty string is itself invalid.
        if (!n.cleaned.empty()) {
            EXPECT_TRUE(valid_nickname(n.cleaned)) << n.cleaned;
        }
    }
    for (const char* ok : {"AB12", "ZZZZ", "0000", "A9Z0"}) EXPECT_TRUE(valid_code(ok)) << ok;
    for (const char* bad : {"ab12", "ABC", "ABCDE", "AB-1", "", "ÁB12"}) EXPECT_FALSE(valid_code(bad)) << bad;
}

// Builds the expected frame the long way, by encoding a CallIn from the call's separate fields,
// and requires call_in_of to produce the same bytes from the encoded CallOut alone. The calls
// cover no arguments, mixed argument types, the largest 32-bit step, and a long string beside an
// empty one.
TEST(NetWire, ACallSentOnFromItsOwnBytesIsTheCallTheRelayWouldWrite) {
    const CallOut calls[] = {
        {0, "V", "N", {}},
        {7, "GM_Gameplay_Multiplayer", "SetChute_RPC", {int32_t(-3), true, 2.5f, engine::Vec3{1, 2, 3}}},
        {4294967295u, "GameController", "SetNome", {std::string(200, 'x'), std::string()}},
    };
    for (auto& c : calls)
        for (Role sender : {Role::Host, Role::Guest})
            for (Token t : {Token(0), Token(0x0102030405060708ull)}) {
                auto want = encode(CallIn{sender, c.step, c.view, c.name, c.args});
                // Token 0 stands for no sealing, so call_in_of must then return the bare frame,
                // while any other token must give the same bytes as seal.
                if (t) want = seal(t, want);
                EXPECT_EQ(call_in_of(sender, encode(c), t), want) << c.name << " token " << t;
            }
}
