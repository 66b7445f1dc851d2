/*
 * Builds a whole football database in memory from loop counters alone, with no file and no
 * randomness, so equal arguments give equal tables. Lookup tables come first (positions,
 * formations, countries, styles, colours, leagues), then one pass per club adds its city, stadium,
 * coach, scout, league entry, squad and line-up. Rows refer to each other by number rather than by
 * pointer, and ids start at 1. The remainders used for references must therefore stay in step with
 * the sizes of the lookup tables.
 */
#pragma once
// A synthetic football database the size of the shipped one: 161 clubs of 25 players,
// twelve leagues, one line-up row per club, ten formations.
#include <memory>
#include <string>

#include "data/database.hpp"

namespace bench {

// The caller shares ownership of the result. por_clube must be at least 11 for a full line-up;
// with fewer, the remaining jog fields keep the value the row was created with.
inline std::shared_ptr<data::Database_SO> tabelas_sinteticas(int clubes = 161, int por_clube = 25) {
    using namespace data;
    auto db = std::make_shared<Database_SO>();
    auto nome = [](const char* base, int i) { return std::string(base) + " " + std::to_string(i); };
    const char* codigos[] = {"G", "Z", "L", "V", "M", "A", " "};
    for (int i = 1; i <= 7; ++i) {
        auto p = std::make_shared<Posicao_SO>();
        p->posicao_id = i;
        p->descricao = codigos[i - 1];
        db->t_posicao.push_back(p);
    }
    // Position ids for the eleven places: one G, two Z, two L, one V, three M and two A.
    // Formations and squads both read this array, so each starter's main position matches his
    // place in whichever formation the club has.
    const int slots[11] = {1, 2, 2, 3, 3, 4, 5, 5, 5, 6, 6};
    for (int f = 1; f <= 10; ++f) {
        auto r = std::make_shared<Formacao_SO>();
        r->formacao_id = f;
        r->nome = nome("Formação", f);
        // Pointers to the numbered fields let the loop fill them by index; the order here decides
        // which place each field gets.
        int* pos[] = {&r->pos1, &r->pos2, &r->pos3, &r->pos4, &r->pos5, &r->pos6,
                      &r->pos7, &r->pos8, &r->pos9, &r->pos10, &r->pos11};
        for (int k = 0; k < 11; ++k) *pos[k] = slots[k];
        db->t_formacao.push_back(r);
    }
    for (int p = 1; p <= 60; ++p) {
        auto r = std::make_shared<Pais_SO>();
        r->pais_id = p;
        r->nome = nome("País", p);
        r->nome_abrev = nome("P", p);
        db->t_pais.push_back(r);
    }
    for (int i = 1; i <= 8; ++i) {
        auto e = std::make_shared<Estilo_SO>();
        e->estilo_id = i;
        e->descricao = nome("Estilo", i);
        db->t_estilo.push_back(e);
        auto c = std::make_shared<Cores_SO>();
        c->cor_id = i;
        c->nome = nome("Cor", i);
        db->t_cor.push_back(c);
    }
    for (int l = 1; l <= 12; ++l) {
        auto r = std::make_shared<Liga_SO>();
        r->liga_id = l;
        r->nome = nome("Liga", l);
        // Matches the nome_abrev of the country with the same id, so the name and pais_id agree.
        r->pais_nome = nome("P", l);
        r->nivel = 1;
        r->pais_id = l;
        r->order_id = l;
        db->t_liga.push_back(r);
    }
    int jogador = 1;
    for (int c = 1; c <= clubes; ++c) {
        auto cid = std::make_shared<Cidade_SO>();
        cid->cidade_id = c;
        cid->nome = nome("Cidade", c);
        // The remainder keeps the id within the 60 countries: club 59 gets 60 and club 60 gets 1.
        cid->pais_id = 1 + c % 60;
        db->t_cidade.push_back(cid);
        auto est = std::make_shared<Estadios_SO>();
        est->estadio_id = c;
        est->nome = nome("Estádio", c);
        est->nome_real = est->nome;
        est->data_inauguracao = "01/01/1950";
        est->cidade_id = c;
        est->capacidade = 20000 + c * 100;
        db->t_estadio.push_back(est);
        auto tec = std::make_shared<Treinador_SO>();
        tec->treinador_id = c;
        tec->nome = nome("Técnico", c);
        tec->nome_real = tec->nome;
        tec->data_nasc = "01/01/1960";
        tec->estilo_id = 1 + c % 8;
        // The line-up row below uses the same formula, so a club's coach and its line-up name the
        // same formation.
        tec->formacao_id = 1 + c % 10;
        db->t_treinador.push_back(tec);
        auto olh = std::make_shared<Olheiro_SO>();
        olh->olheiro_id = c;
        olh->nome = nome("Olheiro", c);
        olh->qualidade = 1 + c % 5;
        db->t_olheiro.push_back(olh);

        auto r = std::make_shared<Clube_SO>();
        r->clube_id = c;
        r->nome = nome("Clube", c);
        r->nome_real = r->nome + " FC";
        // Odd clubs get a short name with an accented first letter, so both accented and plain
        // names occur.
        r->nome_abrev = nome(c % 2 ? "Ávila" : "Azul", c);
        r->data_fundacao = "15/03/1910";
        r->cidade_id = c;
        r->cor1 = 1 + c % 8;
        // An offset of 3 within 8 colours means the second never equals the first: club 5 gets 6
        // and 1.
        r->cor2 = 1 + (c + 3) % 8;
        r->uniforme1 = c;
        r->uniforme2 = c + 200;
        r->uniformeNum1 = 1;
        r->uniformeNum2 = 2;
        r->estadio_id = c;
        r->treinador_id = c;
        r->escalacao_id = c;
        r->olheiro_id = c;
        r->nivel = 1 + c % 5;
        db->t_clube.push_back(r);
        // Clubs above 150 get no league row. With the default size, leagues 1 to 6 have 13 clubs,
        // 7 to 12 have 12, and clubs 151 to 161 are in none.
        if (c <= 150) {
            auto m = std::make_shared<Liga_Clube_SO>();
            m->liga_id = 1 + (c - 1) % 12;
            m->clube_id = c;
            db->t_ligaClube.push_back(m);
        }

        auto e = std::make_shared<Escalacao_SO>();
        e->escalacao_id = c;
        e->formacao_id = 1 + c % 10;
        int* jogs[] = {&e->jog1, &e->jog2, &e->jog3, &e->jog4, &e->jog5, &e->jog6,
                       &e->jog7, &e->jog8, &e->jog9, &e->jog10, &e->jog11};
        for (int k = 0; k < por_clube; ++k) {
            auto j = std::make_shared<Jogador_SO>();
            j->jogador_id = jogador;
            j->nome = nome("Jogador", jogador);
            j->nome_Real = nome("Real", jogador);
            j->data_nasc = "01/01/2000";
            j->pais_id = 1 + jogador % 60;
            j->clube_id = c;
            j->numero_camisa = k + 1;
            // Reserves cycle through positions 1 to 6, never the blank 7: k = 11 gives 6 and k =
            // 12 gives 1. A squad of 25 thus has four players in position 1, at k = 0, 12, 18 and
            // 24.
            j->pos1 = k < 11 ? slots[k] : 1 + k % 6;
            j->pos2 = 7;
            j->pos3 = 7;
            j->perna_dominante = k % 3 ? "D" : "E";
            j->precisao_AT = j->frieza_AT = j->confianca_AT = j->visao_AT = j->forca_AT = 1 + jogador % 10;
            // Multiplying by 7 still reaches all values from 1 to 10 but in another order than the
            // line above: player 1 gets 2 there and 8 here.
            j->feeling_GK = j->frieza_GK = j->confianca_GK = j->visao_GK = j->olheiro_GK = 1 + (jogador * 7) % 10;
            j->canto_preferido = jogador % 9;
            j->body = j->eyebrown = j->beard = j->hair = j->boot = j->accessory = j->gloves = jogador % 4;
            db->t_jogador.push_back(j);
            if (k < 11) *jogs[k] = jogador;
            // The count runs on across clubs, which keeps ids unique: with 25 a club, club 2
            // starts at 26.
            ++jogador;
        }
        db->t_escalacao.push_back(e);
    }
    return db;
}

}  // namespace bench
