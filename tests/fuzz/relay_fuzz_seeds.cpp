// Writes the relay fuzz target's seed corpus: whole sessions of two players
// (hello, a random room, calls, a scene change, a forged call, leaving) in its
// record format.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/net/wire.hpp"

using namespace engine::net;

namespace {

struct Session {
    std::string bytes;
    void op(int what, int peer, const std::vector<uint8_t>& payload = {}, int flags = 0) {
        // Bits 0-1 hold peer - 1, bits 2-3 the event and bit 4 the forgery flag, so op(1, 2) gives
        // 1 << 2 | 1 = 5. A peer outside 1 to 4 would spill into the event bits.
        bytes += char(flags | (what << 2) | (peer - 1));
        // The length is a single byte, so a payload must stay within 255 bytes; the reader would
        // take anything beyond the stated length as new records.
        bytes += char(payload.size());
        bytes.append(payload.begin(), payload.end());
    }
    // Stored without a token, which exists only once the relay has sent its Welcome; the fuzz
    // target seals the frame as it replays it.
    void frame(int peer, const Message& m) { op(0, peer, encode(m)); }
    // The same frame as a forger sends it: without the peer's token.
    void forged(int peer, const Message& m) { op(0, peer, encode(m), 16); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: relay_fuzz_seeds DIR\n";
        return 2;
    }
    namespace fs = std::filesystem;
    fs::path dir = argv[1];
    fs::create_directories(dir);
    auto put = [&](const char* name, const Session& s) { std::ofstream(dir / name, std::ios::binary) << s.bytes; };

    Session pair;
    pair.op(1, 1), pair.op(1, 2);
    pair.frame(1, Hello{protocol_version, "data", "Ana"});
    pair.frame(2, Hello{protocol_version, "data", "Bia"});
    pair.frame(1, JoinRandom{});
    pair.frame(2, JoinRandom{});
    pair.frame(1, SetRoomOpen{false});
    pair.frame(1, CallOut{0, "VerificaJogadores", "InLevel", {}});
    pair.frame(1, LoadScene{40});
    pair.frame(1, SceneReady{1});
    pair.frame(1, CallOut{1, "GM_Selecao_Multiplayer", "SetMdtAdv", {int32_t(3), int32_t(1)}});
    // Still numbered 0 after peer 1 has called with 1, and sent before peer 2's own SceneReady, so
    // it arrives late for the scene change.
    pair.frame(2, CallOut{0, "VerificaJogadores", "Late", {}});
    pair.frame(2, SceneReady{1});
    pair.frame(2, CallOut{1, "GameController", "SetVelocity_RPC", {12.f, engine::Vec3{1, 2, 3}}});
    pair.forged(1, CallOut{1, "GM_Gameplay_Multiplayer", "SetFimJogo_RPC", {int32_t(5), int32_t(0)}});
    pair.frame(2, LeaveRoom{});
    pair.frame(1, Goodbye{});
    pair.op(2, 1);
    put("pair", pair);

    Session friends;
    // The target gives odd peers one address and allows one connection per address, so peer 3
    // meets that limit while peer 1 is connected.
    friends.op(1, 1), friends.op(1, 2), friends.op(1, 3);
    friends.frame(1, Hello{protocol_version, "data", "Ana"});
    friends.frame(2, Hello{protocol_version, "data", "Bia"});
    friends.frame(3, Hello{protocol_version, "other", "Caio"});
    friends.frame(1, CreateRoom{false});
    friends.frame(2, JoinRoom{"AAAA"});
    friends.frame(3, JoinRoom{"ab"});
    friends.frame(2, SetNickname{"Bia B"});
    friends.op(3, 1, {60});
    friends.frame(2, JoinRandom{});
    put("friends", friends);
    return 0;
}
