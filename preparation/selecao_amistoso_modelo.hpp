#pragma once
// What the friendly set-up screen decides, without its widgets: the picker lists,
// the home and away pickers (wrapping, and never offering the home club as the
// opponent), the stadium, the kits, day or night and rain, and the match record it
// hands on. The screen only draws this model's state.
#include <memory>

#include "data/modelos.hpp"
#include "preparation/regra_kits.hpp"

namespace preparation {

// The two lists of the set-up screen: every league that holds a club, by name in the
// fixed culture's order (equal names in database order), each with its clubs as the
// database gives them; every stadium in database order.
struct Listas_Amistoso {
    data::Lista<data::Liga> listLigas;
    data::Lista<data::Estadios> listEstadios;
};
Listas_Amistoso Montar_Listas_Amistoso(const data::Lista<data::Liga>& ligas,
                                       const data::Lista<data::Estadios>& estadios);

enum class Etapa_Amistoso { Escolha, Mandante, Visitante, Confronto };

class Modelo_Selecao_Amistoso {
public:
    Modelo_Selecao_Amistoso(Listas_Amistoso listas, int clube_favorito);

    const Listas_Amistoso& listas() const { return listas_; }
    Etapa_Amistoso etapa = Etapa_Amistoso::Escolha;
    int casaFora = 0;  // 0 not chosen, 1 the user plays at home, 2 away
    int indexLiga = 0;
    int indexClube = 0;
    int indexEstadio = 0;
    std::shared_ptr<data::Clube_Copa> mandante;
    std::shared_ptr<data::Clube_Copa> visitante;
    Kits kits;
    bool chuva = false;
    bool noite = false;

    // Choice panel.
    void BtnCasa();
    void BtnFora();
    // Home picker.
    void NextMdt();
    void BackMdt();
    void NextLigaMdt();
    void BackLigaMdt();
    bool SelectMandt();  // false when no club is on show
    void ResetConfig();
    // Away picker.
    void NextVisit();
    void BackVisit();
    void NextLigaVisit();
    void BackLigaVisit();
    bool SelectVisit();  // false when no club is on show
    void ResetMdt();
    // Match sheet.
    bool KitsEditaveis() const { return casaFora == 1; }
    void TrocaKitCasa();
    void TrocaKitFora();
    void NextEstadio();
    void BackEstadio();
    void ResetClubes();
    void ChangeHorario(bool eh_noite) { noite = eh_noite; }
    void ChangeClima() { chuva = !chuva; }

    // What the screen draws.
    std::shared_ptr<data::Liga> LigaEmExibicao() const;
    std::shared_ptr<data::Clube_Copa> ClubeEmExibicao() const;
    std::shared_ptr<data::Estadios> Estadio() const;

    // Writes the match into Dados_Jogo (clubs, side, kits, stadium, time, weather,
    // kind friendly, no game id); the line-up and kicking-order fields are left alone.
    bool PreencherDadosJogo() const;

private:
    int ligaDoFavorito() const;
    int lugarNaLiga(int liga, int clube_id) const;
    bool ehMandante(int liga, int clube) const;
    bool ligaTemAdversario(int liga) const;
    void passoVisitante(int direcao);
    void ligaVisitante(int direcao);
    void inicioMandante();
    void inicioVisitante();
    void estadioDoMandante();
    int tamanhoLiga(int liga) const;

    Listas_Amistoso listas_;
    int favorito_;
};

}  // namespace preparation
