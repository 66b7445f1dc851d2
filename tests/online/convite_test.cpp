// The invitation: its text carries the room code, and the share link encodes
// every byte outside the unreserved set.
#include "online/lobby/convite.hpp"

#include <gtest/gtest.h>

#include "engine/localization.hpp"
#include "support/driver.hpp"

TEST(Convite, TheLinkCarriesTheEncodedText) {
    // Escapes are per byte, not per character: "ê" is two bytes in UTF-8 and becomes %C3%AA.
    struct Caso {
        std::string texto, codificado;
    } casos[] = {
        {"AB12", "AB12"},
        {"a b", "a%20b"},
        {"_*K7Q2*_", "_%2AK7Q2%2A_"},
        {"linha\noutra", "linha%0Aoutra"},
        {"pênaltis?&=", "p%C3%AAnaltis%3F%26%3D"},
        {"-._~", "-._~"},
    };
    for (auto& c : casos) EXPECT_EQ(online::codificar_url(c.texto), c.codificado) << c.texto;

    penalti::testing::Driver d;
    std::string texto = online::texto_convite("K7Q2");
    // The code sits between "_*" and "*_", so K7Q2 is sent as _*K7Q2*_ and its asterisks become
    // %2A in the link.
    EXPECT_EQ(texto, engine::tr("Multiplayer.VemProX1") + "\n" + engine::tr("Multiplayer.CodigoDaSala") + " _*K7Q2*_");
    std::string link = online::link_convite(texto);
    EXPECT_EQ(link.rfind("https://", 0), 0u);
    EXPECT_NE(link.find("/send?text="), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    // The stored base replaces the default one, and "send?text=" follows it directly, so it has to
    // end in a slash.
    d.engine().settings().set_string("Link.Convite", "https://example.org/share/");
    EXPECT_EQ(online::link_convite("x y"), "https://example.org/share/send?text=x%20y");
}
