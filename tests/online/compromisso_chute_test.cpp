// The kick's commitment: SHA-256 against its published test vectors, and a commitment
// that binds every number of the kick and the salt.
#include "online/partida/compromisso_chute.hpp"

#include <gtest/gtest.h>
#include <set>

#include "online/protocolo/sha256.hpp"

using namespace online;

TEST(CompromissoChute, Sha256MatchesItsTestVectors) {
    struct Caso {
        std::string entrada, hex;
    } casos[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Past one block, and a length whose padding needs a second block.
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    };
    for (auto& c : casos) EXPECT_EQ(Sha256_Hex(c.entrada), c.hex) << c.entrada.size() << " bytes";
}

TEST(CompromissoChute, EveryNumberOfTheKickAndTheSaltChangeTheCommitment) {
    const std::string sal = Novo_Sal();
    ASSERT_TRUE(Hex_Valido(sal, digitos_sal)) << sal;
    const Chute_Online base{12.5f, {49.9f, 2.f, -3.f}, 1};
    const std::string h = Compromisso_Chute(base, sal);
    ASSERT_TRUE(Hex_Valido(h, digitos_compromisso));
    EXPECT_EQ(Compromisso_Chute(base, sal), h) << "the same kick, another commitment";
    std::set<std::string> vistos{h};
    Chute_Online outros[] = {{12.5001f, base.alvo, 1},
                             {12.5f, {49.9f, 2.001f, -3.f}, 1},
                             {12.5f, {49.9f, 2.f, -2.999f}, 1},
                             {12.5f, {49.91f, 2.f, -3.f}, 1},
                             {12.5f, base.alvo, 2}};
    for (auto& o : outros) EXPECT_TRUE(vistos.insert(Compromisso_Chute(o, sal)).second);
    EXPECT_TRUE(vistos.insert(Compromisso_Chute(base, Novo_Sal())).second) << "a fresh salt, the same commitment";
    // Salts do not repeat, so a kick seen once tells nothing of the next.
    std::set<std::string> sais;
    for (int i = 0; i < 200; ++i) sais.insert(Novo_Sal());
    EXPECT_EQ(sais.size(), 200u);
    for (const char* ruim : {"", "abc", "0011223344556677889900aabbccddeeff", "0011223344556677889900AABBCCDDEE"})
        EXPECT_FALSE(Hex_Valido(ruim, digitos_sal)) << ruim;
}
