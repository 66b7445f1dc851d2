/*
 * Turns player abilities and random draws into the computer's decisions for a kick: where the
 * keeper dives, where the kicker aims, with what spin and power, and how far the ball strays. The
 * functions keep no state of their own, but all draw from the caller's generator, so changing the
 * number or order of draws changes every later result of a seeded run.
 */
#include "match/regras/escolhas_cpu.hpp"

#include "match/regras/zona_gol.hpp"

namespace match {

int Palpite_Goleiro(const data::Jogador& goleiro, const data::Jogador& batedor, int canto_batedor, int olheiro,
                    engine::Random& rng) {
    enum { feeling = 1, scout = 2 };
    int modo;
    // A tie draws 1 or 2, which must stay equal to the values of feeling and scout above.
    if (goleiro.confianca_g < goleiro.olheiro_g) modo = scout;
    else if (goleiro.confianca_g > goleiro.olheiro_g) modo = feeling;
    else modo = rng.range(1, 3);

    if (modo == scout) {
        const int r = rng.range(0, 101);
        // With olheiro 7, draws 0..70 reveal the preferred zone and 71..100 give a random one;
        // level 10 always reveals it.
        return r > 10 * olheiro ? rng.range(0, zonas_gol) : batedor.canto_preferido;
    }
    // A keeper with feeling_g 6 and visao_g 5 reads the aimed zone on draws 0..60 out of 0..100.
    if (goleiro.feeling_g >= goleiro.visao_g) {
        const int r = rng.range(0, 101);
        return r <= 10 * goleiro.feeling_g ? canto_batedor : rng.range(0, zonas_gol);
    }
    // When sight exceeds feeling no percentage is drawn: visao_g 8 reads a kicker of frieza_c 7
    // every time, but only guesses against 8.
    return batedor.frieza_c < goleiro.visao_g ? canto_batedor : rng.range(0, zonas_gol);
}

float Espera_Mergulho(bool usuario_chuta, engine::Random& rng) { return usuario_chuta ? rng.range(0.0f, 0.1f) : 0.0f; }

engine::Vec3 Alvo_CPU(const data::Jogador& batedor, engine::Random& rng) {
    const int r = rng.range(0, 100);
    // Confidence 6 leaves draws 61..99 for the preferred zone; confidence 10 leaves none, so the
    // aim is always free.
    if (r > 10 * batedor.confianca_c) return Ponto_Na_Zona(batedor.canto_preferido, rng);
    const float y = rng.range(0.0f, 5.0f);
    const float z = rng.range(-7.3f, 7.3f);
    return {linha_gol_x, y, z};
}

Efeito_Forca Efeito_E_Forca_CPU(int max_power, engine::Random& rng, int teto_efeito3) {
    Efeito_Forca e;
    e.efeito = rng.range(0, 4);
    e.velocity = float(e.efeito == 3 ? rng.range(10, teto_efeito3) : rng.range(10, max_power));
    return e;
}

float Dispersao_Chute(int precisao_c) {
    // Without this check an accuracy of 12 would give a negative spread of -0.4.
    if (precisao_c < 1 || precisao_c > 10) return 2.0f;
    return 0.2f * float(10 - precisao_c);
}

engine::Vec3 Dispersar_Chute(engine::Vec3 alvo, int precisao_c, float velocity, int max_power, int efeito,
                             engine::Random& rng) {
    return Dispersar_Chute(alvo, Base_Dispersao{Dispersao_Chute(precisao_c)}, velocity, max_power, efeito, rng);
}

// Base_Dispersao keeps this overload apart from the one taking an accuracy, where a bare number
// could mean either.
engine::Vec3 Dispersar_Chute(engine::Vec3 alvo, Base_Dispersao base, float velocity, int max_power, int efeito,
                             engine::Random& rng) {
    float s = base.valor;
    if (alvo.y >= 3.0f && alvo.y <= 4.0f) s *= 1.5f;
    else if (alvo.y > 4.0f) s *= 2.5f;
    // Added after the height factor, so it is not multiplied. Accuracy 7 aimed at y 3.5 gives 0.6
    // x 1.5 = 0.9, and velocity 20 under a ceiling of 22 makes it 1.9.
    if (velocity > float(max_power - 3)) s += 1.0f;
    engine::Vec3 p = alvo;
    p.y = rng.range(alvo.y - s, alvo.y + s);
    p.z = rng.range(alvo.z - s, alvo.z + s);
    // The spin shifts the point already drawn, so it moves the whole scatter range without
    // widening it.
    switch (efeito) {
        case 1: p.z += 2.0f; break;
        case 2: p.z -= 2.0f; break;
        case 3: p.y += 6.0f; break;
        default: break;
    }
    return p;
}

std::optional<engine::Vec3> Realinhar_Alvo_CPU(const data::Jogador& goleiro, const data::Jogador& batedor, int canto_gk,
                                               int canto_batedor, engine::Random& rng) {
    if (!(goleiro.frieza_g < batedor.visao_c && canto_gk == canto_batedor)) return std::nullopt;
    // The new zone is drawn from all of them, so it can be the keeper's zone again.
    const int zona = rng.range(0, zonas_gol);
    return Ponto_Na_Zona(zona, rng);
}

}  // namespace match
