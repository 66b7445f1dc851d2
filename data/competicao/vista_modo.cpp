/*
 * Splits each question on modo.hub.temporada: a mode with one container opens its view afresh and
 * asks it, while a season goes through today's date or reads the held season directly.
 */
#include "data/competicao/vista_modo.hpp"

#include "data/competicao/competicoes_da_data.hpp"
#include "data/competicao/consultas_competicao.hpp"
#include "data/competicao/temporada.hpp"

namespace data {

using T = Temporada_Completa;

std::unique_ptr<Vista_Competicao> Competicao_De_Hoje(const Modo_Jogo& modo) {
    if (!modo.hub.temporada) return Abrir_Competicao(modo.competicao);
    const auto p = Propria(Competicoes_Da_Data(Data_De_Hoje()));
    return p ? p->Abrir() : nullptr;
}

// Competicao_De_Hoje gives none without a season too, so T::temporada is tested first to keep that
// case from passing as a day off.
bool Dia_De_Folga(const Modo_Jogo& modo) { return modo.hub.temporada && T::temporada && !Competicao_De_Hoje(modo); }

int Clube_Do_Usuario(const Modo_Jogo& modo) {
    if (!modo.hub.temporada) {
        auto v = Abrir_Competicao(modo.competicao);
        return v ? v->Usuario_ID() : 0;
    }
    return T::temporada ? T::temporada->clube_id : 0;
}

std::shared_ptr<Clube_Copa> Registro_Do_Usuario(const Modo_Jogo& modo) {
    if (!modo.hub.temporada) {
        auto v = Abrir_Competicao(modo.competicao);
        return v ? v->Clube_Usuario() : nullptr;
    }
    const int id = Clube_Do_Usuario(modo);
    return id ? Consultas_Competicao::Clube(T::clubes, id) : nullptr;
}

}  // namespace data
