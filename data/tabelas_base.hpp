/*
 * Plain row types for the base tables, two helpers that read numbered columns by slot, and the
 * shared-pointer list alias used for models. Rows own their text and hold no pointers, so they can
 * be copied freely, but nothing here checks that an id leads to an existing row. Each number
 * starts at 0, so a reference that is never filled in reads as "none".
 */
#pragma once
// The fourteen base tables: plain rows keyed by integer ids (0 means none).
// Rows refer to each other by id only; the table-to-model conversion resolves them.
#include <memory>
#include <string>
#include <vector>

namespace data {

struct Pais_SO {
    int pais_id = 0;
    std::string nome;
    std::string nome_abrev;
};

struct Cidade_SO {
    int cidade_id = 0;
    std::string nome;
    int pais_id = 0;
};

struct Liga_SO {
    int liga_id = 0;
    std::string nome;
    // The country is held as text beside `pais_id`, and nothing in the row keeps the two in step.
    std::string pais_nome;
    int nivel = 0;
    int pais_id = 0;
    int order_id = 0;
};

// A link row with no id of its own: each one pairs a league with a club, so a league's clubs are
// spread over several rows.
struct Liga_Clube_SO {
    int liga_id = 0;
    int clube_id = 0;
};

struct Estadios_SO {
    int estadio_id = 0;
    std::string nome;
    std::string nome_real;
    std::string apelido;
    std::string data_inauguracao;
    int cidade_id = 0;
    int capacidade = 0;
};

struct Clube_SO {
    int clube_id = 0;
    std::string nome;
    std::string nome_real;
    std::string nome_abrev;
    std::string apelido;
    std::string data_fundacao;
    int cidade_id = 0;
    int cor1 = 0;
    int cor2 = 0;
    int cor3 = 0;
    int uniforme1 = 0;
    int uniforme2 = 0;
    int uniformeNum1 = 0;
    int uniformeNum2 = 0;
    int estadio_id = 0;
    int treinador_id = 0;
    int escalacao_id = 0;
    int olheiro_id = 0;
    int nivel = 0;
};

struct Jogador_SO {
    int jogador_id = 0;
    std::string nome;
    std::string nome_Real;
    std::string data_nasc;
    int pais_id = 0;
    int clube_id = 0;
    int numero_camisa = 0;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    std::string perna_dominante;
    int precisao_AT = 0;
    int frieza_AT = 0;
    int confianca_AT = 0;
    int visao_AT = 0;
    int forca_AT = 0;
    int feeling_GK = 0;
    int frieza_GK = 0;
    int confianca_GK = 0;
    int visao_GK = 0;
    int olheiro_GK = 0;
    int canto_preferido = 0;
    int body = 0;
    int eyebrown = 0;
    int beard = 0;
    int hair = 0;
    int boot = 0;
    int accessory = 0;
    int gloves = 0;
};

struct Escalacao_SO {
    int escalacao_id = 0;  // equals the club's clube_id
    int jog1 = 0;          // the goalkeeper
    int jog2 = 0;
    int jog3 = 0;
    int jog4 = 0;
    int jog5 = 0;
    int jog6 = 0;
    int jog7 = 0;
    int jog8 = 0;
    int jog9 = 0;
    int jog10 = 0;
    int jog11 = 0;
    int formacao_id = 0;
};

struct Formacao_SO {
    int formacao_id = 0;
    std::string nome;
    int pos1 = 0;  // the goalkeeper's slot
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int pos9 = 0;
    int pos10 = 0;
    int pos11 = 0;
};

struct Posicao_SO {
    int posicao_id = 0;
    std::string descricao;  // a position code: "G", "Z", "L", "V", "M", "A" (" " for none)
};

struct Olheiro_SO {
    int olheiro_id = 0;
    std::string nome;
    std::string data_nasc;
    int pais_id = 0;
    int qualidade = 0;
};

struct Treinador_SO {
    int treinador_id = 0;
    std::string nome;
    std::string nome_real;
    std::string data_nasc;
    int pais_id = 0;
    int qualidade = 0;
    int formacao_id = 0;
    int estilo_id = 0;
};

struct Estilo_SO {
    int estilo_id = 0;
    std::string descricao;
};

struct Cores_SO {
    int cor_id = 0;
    std::string nome;
};

// The eleven starters of a line-up row, jog1 first.
inline int titular(const Escalacao_SO& e, int slot) {
    // The columns are separate members, so a table of their addresses makes them indexable. Its
    // order defines the slots: slot 0 is jog1 and slot 10 is jog11.
    const int* ids[] = {&e.jog1, &e.jog2, &e.jog3, &e.jog4,  &e.jog5, &e.jog6,
                        &e.jog7, &e.jog8, &e.jog9, &e.jog10, &e.jog11};
    // The range is tested before the table is read, so -1 and 11 give 0. That is also the value of
    // an empty column, and a caller cannot tell the two apart.
    return (slot >= 0 && slot < 11) ? *ids[slot] : 0;
}

// The eleven position ids of a formation row, pos1 first.
inline int posicao(const Formacao_SO& f, int slot) {
    const int* ids[] = {&f.pos1, &f.pos2, &f.pos3, &f.pos4,  &f.pos5, &f.pos6,
                        &f.pos7, &f.pos8, &f.pos9, &f.pos10, &f.pos11};
    // Slots count from 0 while the columns count from 1, so slot 3 reads pos4.
    return (slot >= 0 && slot < 11) ? *ids[slot] : 0;
}

// Copying such a list copies the pointers, not the objects, so a change made through one copy
// shows in the others. Entries may be null and need a test before use.
template <class T>
using Lista = std::vector<std::shared_ptr<T>>;

}  // namespace data
