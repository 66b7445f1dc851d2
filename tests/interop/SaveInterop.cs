// Reads a whole save file written by Penalti (a season late in the year and the other
// snapshots) with the .NET runtime's own BinaryFormatter, checks values and sharing,
// changes a few values and writes the card back for Penalti's reader to check.
//
//   mono SaveInterop.exe SAVE_IN SAVE_OUT
// Exit code 0 when every check passes; the failures are printed.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class Jogador {
    public int jogador_id, clube_id, num_camisa, canto_preferido;
    public string nome, nome_Real, p1, p2, p3, perna_dominante;
    public int precisao_c, frieza_c, confianca_c, visao_c, forca_c;
    public int feeling_g, frieza_g, confianca_g, visao_g, olheiro_g;
    public int body, eyebrown, beard, hair, boot, accessory, gloves;
    public string data_nasc;
    public int pais_id;
}

[Serializable] public class Escalacao {
    public string[] posicao;
    public int[] titulares;
    public int[] reservas;
    public int clube_id, escalacao_id, formacao_id;
}

[Serializable] public class Clube_Copa {
    public int clube_ID, estadio_ID, tec_id, tec_estilo, olheiro;
    public int unif_1, unif_2, unif_num1, unif_num2, pais_id, nivel;
    public string nome, nome_abrev, estadio, cidade, pais, tecnico;
    public float precisao_c, frieza_c, confianca_c, visao_c, forca_c;
    public float feeling_g, frieza_g, confianca_g, visao_g, olheiro_g;
    public Escalacao escalacao;
    public List<Jogador> elenco;
    public string dtFundacao;
    public int cor1, cor2, cor3;
}

[Serializable] public class Liga {
    public int liga;
    public string nome;
    public int nivel, pais_id;
    public string pais_nome;
    public List<Clube_Copa> clubes;
}

[Serializable] public class Memory_Card {
    public Temporada_Full temporada;
    public CampeonatoFull campeonato;
    public CopaFull copa;
    public FaseGrupos_Full faseGrupo;
    public int clube_id;
    public int idioma;
}

[Serializable] public class Temporada_Full {
    public Temporada temporada;
    public List<Liga> ligas;
    public List<LigaClube> ligaClubes;
    public List<Clube_Copa> clubes;
    public List<Jogador> jogadores;
    public List<Escalacao> escalacoes;
    public List<Campeonato_Completo_Temporada> campeonatos;
    public List<Copa_Completa_Temporada> copas;
    public List<FaseGrupos_Completo_Temporada> faseGrupos;
    public List<Supercopa_Completa_Temporada> supercopas;
    public Supercopa_Completa_Temporada recopa;
    public List<Datas_Temporada> datas;
    public List<Calendario_Temporada> calendario;
    public TrophyRoom trophyRoom;
}

[Serializable] public class CampeonatoFull {
    public Campeonato campeonato;
    public List<Rodada> rodadas;
    public List<Jogo_Campeonato> jogos;
    public List<Cobranca> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class CopaFull {
    public Copa copa;
    public List<Fase> fases;
    public List<Jogo_Copa> jogos;
    public List<Cobranca> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class FaseGrupos_Full {
    public FaseGrupo faseGrupos;
    public List<Grupo_Completo> grupos;
    public List<Fase> fases;
    public List<Jogo_Copa> jogos;
    public List<Cobranca_FaseGrupo> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class Grupo_Completo {
    public Grupo grupo;
    public List<RodadaGrupo> rodadas;
    public List<Jogo_Campeonato> jogos;
    public List<Cobranca_FaseGrupo> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class Campeonato_Completo_Temporada {
    public Campeonato campeonato;
    public List<Rodada> rodadas;
    public List<Jogo_Campeonato> jogos;
    public List<Cobranca_Camp> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class Copa_Completa_Temporada {
    public Copa copa;
    public List<Fase> fases;
    public List<Jogo_Copa> jogos;
    public List<Cobranca_Copa> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class FaseGrupos_Completo_Temporada {
    public FaseGrupo faseGrupos;
    public List<Grupo_Completo> grupos;
    public List<Fase> fases;
    public List<Jogo_Copa> jogos;
    public List<Cobranca_FaseGrupo> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class Supercopa_Completa_Temporada {
    public Supercopa supercopa;
    public Jogo_Copa jogo;
    public List<Cobranca_Supercopa> cobrancas;
    public List<Clube_Copa> clubes;
}

[Serializable] public class TrophyRoom {
    public List<Championship> championships;
    public List<Cup> cups;
    public List<SuperCup> superCups;
    public List<Continental> continentals;
    public List<Recup> recopas;
}

[Serializable] public class Campeonato {
    public int campeonato_id;
    public string nome;
    public int pais_ID;
    public string pais_nome;
    public int clube_id;
}

[Serializable] public class Rodada {
    public int rodada_id;
    public int campeonato_id;
}

[Serializable] public class Jogo_Campeonato {
    public int jogo_id;
    public int rodada_id;
    public int campeonato_id;
    public int mandt_id;
    public int vist_id;
    public int placar_mandt;
    public int placar_visit;
    public int vencedor;
    public int horario;
    public int clima;
}

[Serializable] public class Cobranca {
    public int cobranca_id;
    public int jogo_id;
    public int atacante_id;
    public int goleiro_id;
    public int resultado;
}

[Serializable] public class Copa {
    public int copa_id;
    public string nome;
    public int pais_ID;
    public string pais_nome;
    public int clube_id;
}

[Serializable] public class Fase {
    public int fase_id;
    public string nome;
    public int copa_id;
}

[Serializable] public class Jogo_Copa {
    public int jogo_id;
    public int fase_id;
    public int copa_id;
    public int mandt_id;
    public int vist_id;
    public int placar_mandt;
    public int placar_visit;
    public int vencedor;
    public int horario;
    public int clima;
}

[Serializable] public class FaseGrupo {
    public int faseGrupos_id;
    public string nome;
    public int clube_id;
}

[Serializable] public class Grupo {
    public int grupo_id;
    public string nome;
    public int clube_id;
    public int fasegrupo_id;
}

[Serializable] public class RodadaGrupo {
    public int rodada_id;
    public int grupo_id;
    public int faseGrupo_id;
}

[Serializable] public class Cobranca_FaseGrupo {
    public int cobranca_id;
    public int faseGrupo_id;
    public int fase_id;
    public int grupo_id;
    public int rodada_id;
    public int jogo_id;
    public int atacante_id;
    public int goleiro_id;
    public int resultado;
}

[Serializable] public class Supercopa {
    public int supercopa_id;
    public string nome;
    public int pais_ID;
    public string pais_nome;
    public int clube_id;
}

[Serializable] public class Cobranca_Camp {
    public int cobranca_id;
    public int campeonato_id;
    public int jogo_id;
    public int atacante_id;
    public int goleiro_id;
    public int resultado;
}

[Serializable] public class Cobranca_Copa {
    public int cobranca_id;
    public int copa_id;
    public int jogo_id;
    public int atacante_id;
    public int goleiro_id;
    public int resultado;
}

[Serializable] public class Cobranca_Supercopa {
    public int cobranca_id;
    public int supercopa_id;
    public int jogo_id;
    public int atacante_id;
    public int goleiro_id;
    public int resultado;
}

[Serializable] public class Temporada {
    public int temporada_id;
    public int ano_inicio;
    public int clube_id;
    public int data_atual;
    public int ano_atual;
}

[Serializable] public class Datas_Temporada {
    public int data_id;
    public int ano;
}

[Serializable] public class Calendario_Temporada {
    public int ano;
    public int data_id;
    public int campeonato_id;
    public int copa_id;
    public int supercopa_id;
    public int fg_id;
    public int recopa_id;
}

[Serializable] public class Championship {
    public int ID;
    public int Quantity;
}

[Serializable] public class Cup {
    public int ID;
    public int Quantity;
}

[Serializable] public class SuperCup {
    public int ID;
    public int Quantity;
}

[Serializable] public class Continental {
    public int ID;
    public int Quantity;
}

[Serializable] public class Recup {
    public int ID;
    public int Quantity;
}

[Serializable] public class LigaClube {
    public int liga;
    public int clube;
}

// Maps Penalti's library name to this program's assembly.
class PenaltiBinder : SerializationBinder {
    const string Ours = "Penalti, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    public override Type BindToType(string assemblyName, string typeName) {
        Assembly own = typeof(PenaltiBinder).Assembly;
        typeName = typeName.Replace(Ours, own.FullName);
        if (assemblyName == Ours) return own.GetType(typeName, true);
        return Type.GetType(typeName + ", " + assemblyName, true);
    }
}

static class Program {
    static int failures = 0;

    static void Check(bool ok, string what) {
        if (!ok) {
            Console.WriteLine("FAILED: " + what);
            failures++;
        }
    }

    static void CheckCard(Memory_Card card) {
        var t = card.temporada;
        Check(card.clube_id == 17 && card.idioma == 3, "club and language");
        Check(t.temporada.temporada_id == 1 && t.temporada.data_atual == 60, "season header");
        Check(t.campeonatos.Count == 12 && t.copas.Count == 10 && t.faseGrupos.Count == 2 && t.supercopas.Count == 10,
              "season competitions");
        Check(t.datas.Count == 64 && t.datas[63].data_id == 64, "dates");
        Check(ReferenceEquals(t.ligas[0].clubes[0], t.clubes[0]), "club shared between league and club list");
        Check(ReferenceEquals(t.campeonatos[1].clubes[3], t.clubes[23]), "club shared with its season league");
        Check(ReferenceEquals(t.clubes[2].elenco[4], t.jogadores[2 * 25 + 4]), "player shared between squad and list");
        Check(ReferenceEquals(t.clubes[2].escalacao, t.escalacoes[2]), "line-up shared");
        var fg = t.faseGrupos[0];
        Check(fg.grupos.Count == 8 && fg.jogos.Count == 111, "continental shape");
        Check(ReferenceEquals(fg.grupos[0].cobrancas[0], fg.cobrancas[0]), "group kick in both lists");
        Check(fg.grupos[0].jogos[0].jogo_id == fg.jogos[0].jogo_id && fg.grupos[0].jogos[0].vencedor == fg.jogos[0].vencedor,
              "group game and its tournament copy");
        Check(t.recopa.supercopa.nome == "Recopa" && t.recopa.jogo.horario == 1, "recopa");
        Check(t.trophyRoom.championships.Count == 12 && t.trophyRoom.superCups.Count == 0, "trophy room");
        int kicks = 0;
        foreach (var c in t.campeonatos) kicks += c.cobrancas.Count;
        Check(kicks > 30000, "league kicks");
        Check(card.campeonato.campeonato.campeonato_id == 0 && card.campeonato.rodadas.Count == 0, "empty league snapshot");
        Check(card.faseGrupo.faseGrupos.faseGrupos_id == 0, "empty group-stage snapshot");
    }

    static int Main(string[] args) {
        if (args.Length != 2) {
            Console.WriteLine("usage: SaveInterop SAVE_IN SAVE_OUT");
            return 2;
        }
        try {
            var formatter = new BinaryFormatter();
            formatter.Binder = new PenaltiBinder();
            Memory_Card card;
            using (var stream = File.OpenRead(args[0])) card = (Memory_Card)formatter.Deserialize(stream);
            CheckCard(card);
            card.clube_id = 4242;
            card.temporada.clubes[0].nome = "mono";  // seen through the league too
            card.temporada.faseGrupos[0].cobrancas[0].resultado = 7;  // and through the group
            using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, card);
        } catch (Exception e) {
            Console.WriteLine("FAILED: " + e);
            return 1;
        }
        return failures == 0 ? 0 : 1;
    }
}
