#pragma once
// The shipped football world as the game database holds it, read once per test program:
// what the builders are made for (twelve leagues of 20, 20, 8, 20 and 10 clubs).
#include <memory>

#include "data/banco_modelos.hpp"
#include "data/tabelas_json.hpp"

namespace builders_teste {

class Banco_Enviado : public data::Banco_Modelos {
public:
    Banco_Enviado() {
        db_SO = data::carregar_tabelas_base();
        construir_das_tabelas_base("Test database");
        converter();
        loaded = true;
    }
};

inline const Banco_Enviado& banco() {
    static const Banco_Enviado b;
    return b;
}

}  // namespace builders_teste
