// Reads object-graph files written by Penalti with the .NET runtime's own
// BinaryFormatter, checks their values and sharing, changes a few values and
// writes them back with the same formatter, for Penalti's reader to check.
//
//   mono NrbfInterop.exe PROBE_IN PROBE_OUT DATABASE_IN DATABASE_OUT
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

[Serializable] public class Jogador_SO {
    public int jogador_id;
    public string nome, nome_Real, data_nasc;
    public int pais_id, clube_id, numero_camisa, pos1, pos2, pos3;
    public string perna_dominante;
    public int precisao_AT, frieza_AT, confianca_AT, visao_AT, forca_AT;
    public int feeling_GK, frieza_GK, confianca_GK, visao_GK, olheiro_GK;
    public int canto_preferido, body, eyebrown, beard, hair, boot, accessory, gloves;
}

[Serializable] public class Clube_SO {
    public int clube_id;
    public string nome, nome_real, nome_abrev, apelido, data_fundacao;
    public int cidade_id, cor1, cor2, cor3, uniforme1, uniforme2, uniformeNum1, uniformeNum2;
    public int estadio_id, treinador_id, escalacao_id, olheiro_id, nivel;
}

[Serializable] public class Escalacao_SO {
    public int escalacao_id, jog1, jog2, jog3, jog4, jog5, jog6, jog7, jog8, jog9, jog10, jog11, formacao_id;
}

[Serializable] public class Database {
    public List<Clube_SO> t_clube;
    public List<Jogador_SO> t_jogador;
    public List<Escalacao_SO> t_escalacao;
    public List<Liga> ligas;
    public List<Clube_Copa> clubes;
    public List<Jogador> jogadores;
    public List<Escalacao> escalacoes;
}

[Serializable] public class Probe {
    public int i;
    public float f;
    public bool b;
    public string s, os;
    public int[] ia, oia;
    public string[] sa, osa, nsa;
    public List<int> il, oil;
    public List<string> sl, osl;
    public List<Probe> children, maybe_children;
    public Probe next;
    public Jogador player;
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
    static int Bits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0); }
    static bool Same(int[] a, params int[] b) {
        if (a == null || a.Length != b.Length) return false;
        for (int k = 0; k < a.Length; k++) if (a[k] != b[k]) return false;
        return true;
    }

    static object Read(string path) {
        var formatter = new BinaryFormatter();
        formatter.Binder = new PenaltiBinder();
        using (var stream = File.OpenRead(path)) return formatter.Deserialize(stream);
    }
    static void Write(string path, object graph) {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, graph);
    }

    static void CheckProbe(Probe p) {
        Check(p.i == int.MinValue, "probe.i");
        Check(Bits(p.f) == unchecked((int)0x80000000), "probe.f is -0.0");
        Check(p.b, "probe.b");
        Check(p.s == new string('x', 300), "probe.s");
        Check(p.os == null, "probe.os absent");
        Check(Same(p.ia, 1, -2, int.MaxValue), "probe.ia");
        Check(p.oia != null && p.oia.Length == 0, "probe.oia present and empty");
        Check(p.sa.Length == 3 && p.sa[0] == "a" && p.sa[1] == "" && p.sa[2] == "a", "probe.sa");
        Check(p.osa.Length == 5 && p.osa[0] == null && p.osa[1] == "b" && p.osa[3] == null && p.osa[4] == "c", "probe.osa");
        Check(p.nsa == null, "probe.nsa absent");
        Check(p.il.Count == 5 && p.il[0] == 5 && p.il[4] == 9, "probe.il");
        Check(p.oil == null, "probe.oil absent");
        Check(p.sl.Count == 2 && p.sl[1] == "dois", "probe.sl");
        Check(p.osl.Count == 300 && p.osl[150] == "meio" && p.osl[149] == null, "probe.osl");
        Check(p.children.Count == 3 && p.children[1] == null, "probe.children");
        Check(ReferenceEquals(p.children[0], p.children[2]) && ReferenceEquals(p.children[0], p.next), "children shared");
        Check(ReferenceEquals(p.player, p.next.player), "player shared");
        Check(p.player.nome == "Zé Açúcar ✓", "player name");
        Check(p.maybe_children != null && p.maybe_children.Count == 0, "probe.maybe_children present and empty");
        Check(p.next.maybe_children == null, "leaf.maybe_children absent");
        Check(p.next.os == "", "leaf.os present and empty");
        Check(Bits(p.next.f) == 0x7fc00005, "leaf.f NaN payload");
    }

    static void CheckDatabase(Database db) {
        Check(db.clubes.Count == 25 && db.ligas.Count == 2, "database lists");
        Check(ReferenceEquals(db.ligas[1].clubes[0], db.clubes[20]), "club shared between league and club list");
        Check(ReferenceEquals(db.clubes[3].elenco[5], db.jogadores[3 * 12 + 5]), "player shared between squad and player list");
        Check(ReferenceEquals(db.clubes[7].escalacao, db.escalacoes[7]), "line-up shared");
        Check(db.clubes[7].escalacao.titulares.Length == 11 && db.clubes[7].escalacao.reservas.Length == 1, "line-up arrays");
        Check(db.t_jogador.Count == 300 && db.t_jogador[299].jogador_id == 300, "player rows");
        Check(db.clubes[0].precisao_c >= 1.0f && db.clubes[0].precisao_c <= 10.0f, "club float");
    }

    static int Main(string[] args) {
        if (args.Length != 4) {
            Console.WriteLine("usage: NrbfInterop PROBE_IN PROBE_OUT DATABASE_IN DATABASE_OUT");
            return 2;
        }
        try {
            var probe = (Probe)Read(args[0]);
            CheckProbe(probe);
            probe.s = "written by mono";
            probe.next.i = 4242;
            Write(args[1], probe);

            var db = (Database)Read(args[2]);
            CheckDatabase(db);
            db.clubes[20].nome = "mono";  // seen through the league too
            Write(args[3], db);
        } catch (Exception e) {
            Console.WriteLine("FAILED: " + e);
            return 1;
        }
        return failures == 0 ? 0 : 1;
    }
}
