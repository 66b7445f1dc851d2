/*
 * Makes up names for people, towns, clubs and grounds by drawing from fixed lists. A country id
 * selects a Sabor, and that selects the syllables, place parts, templates and language rules.
 * People and towns are put together from parts; clubs and grounds fill a template with a town or
 * person the caller passes in. Nothing here remembers what was handed out, so avoiding repeats is
 * up to the caller. The lists take part in the draws, which means that adding or moving an entry
 * changes the generated names. Texts are UTF-8, and the helpers keep bytes and characters apart.
 */
#include "tools/content/nomes.hpp"

#include <vector>

namespace content {
namespace {

using Lista = std::vector<std::string>;

// Name parts for one flavour. The first two lists feed prenome and the last two sobrenome; starts
// are capitalized and ends are not, as they are joined without a space.
struct Silabas {
    Lista inicio;  // given names: start + end
    Lista fim;
    Lista raiz;  // surnames: root + suffix
    Lista sufixo;
};

// The tables are static, so each is built once and the returned reference stays valid for the
// whole run.
const Silabas& silabas(Sabor s) {
    static const Silabas brasil{
        {"Ad",  "Ald", "Alv", "Ar",  "Cl",  "Cr",  "Dar",  "Del", "Ed",  "Elv", "Ev",  "Gil", "Gel", "Ir",
         "Jan", "Jos", "Jus", "Lin", "Luc", "Mar", "Nel",  "Od",  "Or",  "Ral", "Ros", "Sid", "Tar", "Val",
         "Wal", "Wel", "Wil", "Zel", "Dor", "Fab", "Gled", "Her", "Ism", "Ley", "Ren", "Teod"},
        {"ailton", "écio", "emir", "enildo", "erson", "ildo", "inho",   "ison",   "ival",   "elino", "ário", "ésio",
         "iano",   "ício", "omar", "uan",    "elso",  "ânio", "eilson", "ivaldo", "aílson", "ênio",  "airo", "ovaldo"},
        {"Alvar", "Barc",  "Bastr", "Cabr",   "Cardel", "Castr", "Dorn",   "Ferr",    "Gasp",
         "Godel", "Lacer", "Lour",  "Magalh", "Marqu",  "Menez", "Morg",   "Nogu",    "Pedr",
         "Queir", "Rabel", "Sequ",  "Tavor",  "Teix",   "Valad", "Vasc",   "Brandel", "Correl",
         "Quint", "Sobr",  "Trind", "Maced",  "Guedel", "Amar",  "Bitenc", "Cavalc"},
        {"ães", "ares", "eira", "elo", "ino", "oso", "ado", "ante", "ento", "ilho", "ude", "ona", "ota", "ério", "inha",
         "ozo", "ão", "anha", "edo"},
    };
    static const Silabas rioplatense{
        {"Agus", "Bau", "Dami",  "Ema",  "Facu", "Gast",   "Germ",  "Igna",  "Joaqu", "Laut",  "Lisan", "Mat",  "Max",
         "Nahu", "Fed", "Ramir", "Sant", "Teod", "Valent", "Ezequ", "Leand", "Oct",   "Braul", "Rodr",  "Cirio"},
        {"án", "ino", "iel", "ón", "ardo", "elio", "ero", "ián", "ito", "imo", "uel", "aro", "ilo", "erto"},
        {"Bertol", "Cavall", "Ferrar", "Gald",  "Lombar", "Marchi",  "Rossel",  "Santor", "Zanell", "Ambros",
         "Bocc",   "Cerut",  "Donat",  "Fabbr", "Garib",  "Mancin",  "Pellegr", "Tessar", "Vigl",   "Alzam",
         "Iriar",  "Echev",  "Larrag", "Olaz",  "Bianch", "Cappell", "Dellap",  "Gorost"},
        {"ini", "etti", "ano", "ucci", "ero", "ez", "oni", "elli", "aga", "ondo", "ardi", "one", "uzzi", "ía"},
    };
    static const Silabas andino{
        {"Alb",  "Arn",  "Ben",  "Cris", "Dieg", "Edu", "Fern", "Gust", "Herm", "Hug",  "Jaim", "Jul",  "Leon", "Luc",
         "Marc", "Maur", "Nels", "Osv",  "Pabl", "Ram", "Rog",  "Rub",  "Saúl", "Serg", "Wilf", "Efra", "Gual"},
        {"berto", "dino", "fredo", "lio", "mundo", "nando", "rardo", "ricio", "sandro", "tavo", "ián", "iel", "ino",
         "uardo", "encio", "ardo", "elio"},
        {"Ccol",   "Huar",  "Quil",   "Tupa", "Yupan",  "Chal",  "Colq",   "Apaz",   "Ticon", "Cusi",  "Llanq",
         "Paucar", "Alar",  "Bened",  "Cald", "Carran", "Cerv",  "Elizon", "Galv",   "Guev",  "Ibar",  "Mend",
         "Montal", "Ocamp", "Pached", "Rend", "Salaz",  "Tamay", "Valenz", "Villar", "Zamor", "Condor"},
        {"pe", "ca", "ri", "lla", "nqui", "huay", "mayo", "na", "cho", "ez", "eda", "ales", "ero", "illo", "ón", "ano",
         "oza", "ete", "umi"},
    };
    static const Silabas chileno{
        {"Alv",   "Benj",   "Clem", "Dieg",   "Esteb", "Fel",   "Gonz",  "Ignac", "Joaq",  "Marcel",
         "Nicol", "Patric", "Rodr", "Sebast", "Tom",   "Vicen", "Crist", "Franc", "Herib", "Osv"},
        {"aro", "ián", "ipe", "ente", "ardo", "elo", "ino", "ás", "ito", "ano", "io", "eo"},
        {"Echeg", "Goic",  "Urzu",  "Arri",  "Mardon", "Etche", "Schwal", "Kohl",   "Brint", "Zunig",  "Aldun",
         "Basc",  "Contr", "Fuenz", "Lagar", "Mont",   "Orell", "Pizar",  "Riquel", "Sepúl", "Valder", "Yáñ"},
        {"aga", "oa", "eta", "ondo", "arte", "er", "ing", "ez", "ada", "eras", "ino", "urra", "ales"},
    };
    // "Dei" stands twice among the starts and so has two places in the draw; removing the second
    // one would also move every entry after it.
    static const Silabas caribenho{
        {"Yei",  "Jhon", "Bray", "Dei", "Frei", "Wil", "Ke", "Jar", "Yer", "Dar", "Ed",
         "Stey", "Yor",  "Jho",  "Dei", "Ny",   "Jef", "Lu", "Ma",  "Ro",  "Ju"},
        {"son", "mer", "ver", "ber", "wilson", "der", "lin", "ley", "ner", "nier", "man", "dy", "sel", "ian"},
        {"Arbol", "Cifuent", "Murill", "Bermud", "Arrech", "Urib",  "Sandov", "Orteg", "Quiñ",  "Mosqu",
         "Palac", "Rentor",  "Valenc", "Zap",    "Berrí",  "Cuadr", "Lozan",  "Ospin", "Carab", "Herrer"},
        {"ez", "eda", "ales", "ero", "illo", "ón", "ones", "ano", "ino", "ada", "oza", "era", "ata", "ía"},
    };
    static const Silabas guarani{
        {"Arn", "Blas", "Cel", "Dar", "Ever", "Feder", "Gill", "Hern", "Isid", "Jul",
         "Lor", "Mig",  "Nés", "Osc", "Pedr", "Rol",   "Sat",  "Vid",  "Aníb", "Tranq"},
        {"aldo", "ino", "ián", "ido", "ón", "ardo", "enzo", "uel", "ulo", "ino", "ercio"},
        {"Arand", "Yegr", "Tupin", "Caball", "Mbor",  "Itur",   "Ybar",    "Aquin",  "Benít", "Cáce",
         "Ara",   "Yby",  "Poty",  "Tacu",   "Acost", "Bareir", "Ferreir", "Giménd", "Oviel", "Ruizd"},
        {"ú", "ay", "rá", "pé", "guá", "rú", "ez", "ero", "ino", "os", "ada", "eda"},
    };
    // The switch has no default, which lets a compiler warn about a Sabor left out; the return
    // after it covers any other value.
    switch (s) {
        case Sabor::Brasil: return brasil;
        case Sabor::Rioplatense: return rioplatense;
        case Sabor::Andino: return andino;
        case Sabor::Chileno: return chileno;
        case Sabor::Caribenho: return caribenho;
        case Sabor::Guarani: return guarani;
    }
    return brasil;
}

// Parts of a town name. Each prefix carries its own trailing space, because cidade puts it
// straight in front of the name.
struct Lugares {
    Lista prefixo;  // may precede a city name
    Lista a;        // city name: a + b + c
    Lista b;
    Lista c;
};

const Lugares& lugares(Sabor s) {
    static const Lugares brasil{
        {"São ", "Santa ", "Nova ", "Porto ", "Campo ", "Vila ", "Barra do ", "Alto "},
        {"Ita",   "Ibi",  "Jaca", "Pira",  "Tiju", "Cara",  "Guara", "Ara",  "Uba",  "Taqua",
         "Camba", "Mira", "Tere", "Pinda", "Ipa",  "Quixe", "Cuia",  "Jure", "Maca", "Buri"},
        {"ma", "ra", "be", "pe", "ju", "ti", "nha", "qua", "ro", "ce", "mi", "po", "ta", "va", "lo", "cu"},
        {"lândia", "tuba", "rema", "quara", "lina", "ópolis", "tinga", "ema", "rana", "uva", "mirim", "poã"},
    };
    static const Lugares espanhol{
        {"San ", "Santa ", "Villa ", "Puerto ", "Nueva ", "Río ", "Valle de "},
        {"Alca",   "Berma", "Cala", "Cora", "Esca", "Guada", "Lima", "Mara", "Ocho", "Pala",
         "Quilla", "Sala",  "Tara", "Vera", "Zara", "Mira",  "Cuen", "Ando", "Oli",  "Reta"},
        {"", "ri", "mo", "na", "ta", "lo", "be"},
        {"mar", "bal", "rrada", "lejo", "nca", "ndes", "res", "vera", "tillo", "rena", "monte", "sal", "quén", "lar",
         "gal"},
    };
    static const Lugares andino{
        {"San ", "Santa ", "Villa ", "Puerto ", "Nueva "},
        {"Huaca", "Pucu", "Ayaqu", "Chaqui", "Tiqui", "Cocha", "Llacta", "Quilla", "Pampa", "Sora", "Urcu", "Anta"},
        {"", "ra", "ri", "ma", "ta"},
        {"pampa", "bamba", "marca", "cocha", "huasi", "yoc", "cancha", "pata", "tambo"},
    };
    static const Lugares guarani{
        {"San ", "Santa ", "Villa ", "Puerto ", "Nueva "},
        {"Ita", "Yby", "Capi", "Guaram", "Itaku", "Ypa", "Caaz", "Acah", "Tava", "Yaca", "Mbara"},
        {"", "ré", "pi", "ra", "ty"},
        {"guá", "rendá", "tí", "pé", "cuá", "rú", "berá", "yú"},
    };
    // Rioplatense, Chileno and Caribenho have no place list of their own and share the general
    // Spanish one.
    switch (s) {
        case Sabor::Brasil: return brasil;
        case Sabor::Andino: return andino;
        case Sabor::Guarani: return guarani;
        default: return espanhol;
    }
}

// Club patterns: {shown, formal, nickname}, "{C}" the city.
struct Padrao {
    const char* nome;
    const char* nome_real;
};

// The index in these lists is the `variante` that clube takes and that the caller notes for each
// town. All flavours but Brasil share the Spanish list.
const std::vector<Padrao>& padroes(Sabor s) {
    static const std::vector<Padrao> pt{
        {"{C} FC", "{C} Futebol Clube"},
        {"EC {C}", "Esporte Clube {C}"},
        {"Atlético {C}", "Clube Atlético {C}"},
        {"SE {C}", "Sociedade Esportiva {C}"},
        {"Grêmio {C}", "Grêmio Esportivo {C}"},
        {"União {C}", "União Esportiva {C}"},
        {"AA {C}", "Associação Atlética {C}"},
        {"Operário {C}", "Clube Operário {C}"},
        {"Ferroviário {C}", "Ferroviário Atlético {C}"},
        {"Independente {C}", "Independente Futebol Clube {C}"},
    };
    static const std::vector<Padrao> es{
        {"Atlético {C}", "Club Atlético {C}"},           {"Deportivo {C}", "Club Deportivo {C}"},
        {"Sportivo {C}", "Club Sportivo {C}"},           {"{C} FC", "{C} Fútbol Club"},
        {"Social {C}", "Club Social y Deportivo {C}"},   {"Unión {C}", "Unión Deportiva {C}"},
        {"Independiente {C}", "Club Independiente {C}"}, {"Cultural {C}", "Club Cultural {C}"},
        {"Juventud {C}", "Club Juventud {C}"},           {"Estudiantes {C}", "Club Estudiantes de {C}"},
    };
    return fala_portugues(s) ? pt : es;
}

// Holds only the first half of a club's nickname; clube puts the town after it.
const Lista& apelidos(Sabor s) {
    static const Lista pt{"Tricolor", "Alvinegro", "Rubro-Negro", "Verdão",    "Leão",    "Tigre",
                          "Galo",     "Furacão",   "Coelho",      "Raposa",    "Carcará", "Jacaré",
                          "Tubarão",  "Azulão",    "Canarinho",   "Periquito", "Dragão",  "Lobo",
                          "Gavião",   "Touro",     "Colorado",    "Fantasma"};
    static const Lista es{"Albo",   "Celeste", "Tricolor", "León",   "Tigre",    "Cóndor",    "Puma",
                          "Halcón", "Toro",    "Lobo",     "Zorro",  "Guerrero", "Diablo",    "Pirata",
                          "Santo",  "Fortín",  "Canario",  "Jaguar", "Bohemio",  "Millonario"};
    return fala_portugues(s) ? pt : es;
}

// Replaces every "{C}" with the town: "EC {C}" and "Macarópolis" give "EC Macarópolis". Only the
// template is scanned, so the inserted text is never searched again.
std::string troca(const std::string& modelo, const std::string& cidade) {
    std::string out;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // Near the end compare sees fewer than three characters, which cannot be equal, so no
        // separate length test is needed.
        if (modelo.compare(i, 3, "{C}") == 0) {
            out += cidade;
            // Two here and one from the loop step over the three characters of the mark.
            i += 2;
        } else {
            out += modelo[i];
        }
    }
    return out;
}

// First `n` characters of a UTF-8 text.
std::string prefixo_utf8(const std::string& t, std::size_t n) {
    std::size_t i = 0, chars = 0;
    while (i < t.size() && chars < n) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        // The lead byte tells how long the character is: below 0x80 one byte, 110xxxxx two,
        // 1110xxxx three, otherwise four. Three characters of "Saúl" are 1 + 1 + 2 = 4 bytes,
        // giving "Saú". A text with fewer than `n` characters comes back whole.
        i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : 4;
        ++chars;
    }
    return t.substr(0, i);
}

// The Portuguese augmentative that fans give a ground: "Tavares" -> "Tavarão".
std::string aumentativo(std::string t) {
    // Besides vowels, a final "s" and any non-ASCII character count as droppable, which is what
    // clears whole endings: "Castrães" loses s, e and ã and becomes "Castrão".
    auto ultimo_e_vogal = [&] {
        if (t.empty()) return false;
        unsigned char c = static_cast<unsigned char>(t.back());
        if (c >= 0x80) return true;  // an accented vowel (or the tail of ão / ães)
        return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 's';
    };
    // The length is counted in bytes and tested before each step. It keeps a short name from being
    // worn away to nothing before the ending is added.
    while (t.size() > 3 && ultimo_e_vogal()) {
        // Drop one whole UTF-8 character.
        if (static_cast<unsigned char>(t.back()) < 0x80) {
            // A plain ASCII character is one byte, so one pop is enough.
            t.pop_back();
            continue;
        }
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xc0) == 0x80) t.pop_back();
        // The loop above removes the continuation bytes and this removes the lead byte. For "ã",
        // stored as C3 A3, the loop drops A3 and this line C3; leaving either would break the
        // text.
        if (!t.empty()) t.pop_back();
    }
    return t + "ão";
}

// The lower-case y counts as a vowel, so "Bray" + "son" passes the seam test in junta.
bool vogal_ascii(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y' || c == 'A' || c == 'E' || c == 'I' ||
        c == 'O' || c == 'U';
}
// Accented letters of these lists are all vowels.
bool comeca_com_vogal(const std::string& t) {
    return !t.empty() && (static_cast<unsigned char>(t[0]) >= 0x80 || vogal_ascii(t[0]));
}
// Only ASCII vowels count here, and cidade depends on it: it removes the final vowel with a
// one-byte pop_back, which would cut an accented letter in half.
bool termina_com_vogal(const std::string& t) { return !t.empty() && vogal_ascii(t.back()); }
// Not the opposite of the test above: a text ending in an accented letter fails both, and junta
// then takes any ending after it.
bool termina_com_consoante(const std::string& t) {
    return !t.empty() && static_cast<unsigned char>(t.back()) < 0x80 && !vogal_ascii(t.back());
}

// A start and an end that do not pile two consonants on the seam, when the
// lists allow it within a few draws.
std::string junta(Sorteio& r, const Lista& inicio, const Lista& fim) {
    std::string a, b;
    // "Jhon" + "son" puts n against s and is drawn again, while "Jhon" + "ian" is taken at once.
    // Both parts are redrawn each time, and the sixth pair is kept even if it clashes, so the loop
    // always ends.
    for (int tentativa = 0; tentativa < 6; ++tentativa) {
        // Two statements rather than one sum, so that the start is always drawn before the end.
        a = r.um_de(inicio);
        b = r.um_de(fim);
        if (!(termina_com_consoante(a) && !comeca_com_vogal(b))) break;
    }
    return a + b;
}

}  // namespace

// Several countries share a flavour. Ids without a case, such as 60 and 201 from the country
// table, get the Brazilian lists.
Sabor sabor_do_pais(int pais_id) {
    switch (pais_id) {
        case 27: return Sabor::Brasil;
        case 8:
        case 200: return Sabor::Rioplatense;
        case 25:
        case 56:
        case 150: return Sabor::Andino;
        case 38: return Sabor::Chileno;
        case 44:
        case 204: return Sabor::Caribenho;
        case 149: return Sabor::Guarani;
        default: return Sabor::Brasil;
    }
}

// Decides the language of club templates, nicknames and ground names as well as the order of
// surnames.
bool fala_portugues(Sabor s) { return s == Sabor::Brasil; }

// The upper bound for drawing a `variante`: valid indexes run from 0 to one less than this.
int padroes_de_clube(Sabor s) { return int(padroes(s).size()); }

// Counts every byte that is not a continuation byte (10xxxxxx), which is one per character: "São"
// has four bytes and length 3.
std::size_t comprimento_utf8(const std::string& t) {
    std::size_t n = 0;
    for (unsigned char c : t)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

std::string letras_ascii_maiusculas(const std::string& t) {
    // Latin-1 supplement letters (second byte after 0xC3) folded to their base letter.
    static const char* const dobra =
        "AAAAAAECEEEEIIII"   // C3 80 .. C3 8F
        "DNOOOOO*OUUUUYTs"   // C3 90 .. C3 9F
        "AAAAAAECEEEEIIII"   // C3 A0 .. C3 AF (lower case, folded to upper)
        "DNOOOOO*OUUUUYTY";  // C3 B0 .. C3 BF
    // Everything but letters disappears, including spaces, digits and dots, so the result may be
    // shorter than the text or empty.
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            if (c >= 'a' && c <= 'z') out += char(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z') out += char(c);
        } else if (c == 0xc3 && i + 1 < t.size()) {
            unsigned char d = static_cast<unsigned char>(t[i + 1]);
            if (d >= 0x80 && d <= 0xbf) {
                // The second byte less 0x80 is the index, so the table must keep its 64 entries in
                // four rows of sixteen. In "Sepúl" the ú is C3 BA, index 58, which holds U, and
                // the result is SEPUL.
                char f = dobra[d - 0x80];
                // The lower-case s is a mark for ß, the one letter that becomes two. The star
                // marks the signs × and ÷, which are no letters and are left out.
                if (f == 's') out += "SS";
                else if (f != '*') out += f;
            }
            // Steps over the second byte in either case, so that it is not read as a character of
            // its own. Characters with another lead byte are skipped whole below.
            ++i;
        } else {
            while (i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xc0) == 0x80) ++i;
        }
    }
    return out;
}

std::string GeradorNomes::prenome(Sabor s) {
    const auto& sil = silabas(s);
    return junta(r_, sil.inicio, sil.fim);
}

// Surnames pass through the same seam test as given names, so "Barc" asks for an ending that
// begins with a vowel.
std::string GeradorNomes::sobrenome(Sabor s) {
    const auto& sil = silabas(s);
    return junta(r_, sil.raiz, sil.sufixo);
}

// Draws a given name and two surnames, then works out the full name and the short one for the
// shirt label. prenome and sobrenome are kept apart because callers use them to build other names.
NomePessoa GeradorNomes::pessoa(Sabor s) {
    NomePessoa p;
    p.prenome = prenome(s);
    p.sobrenome = sobrenome(s);
    std::string segundo = sobrenome(s);
    // If both surnames come out alike, the second is dropped, and the full name simply has one
    // surname.
    if (segundo == p.sobrenome) segundo.clear();
    // Portuguese names put the mother's surname first, Spanish ones last.
    if (fala_portugues(s)) p.completo = p.prenome + (segundo.empty() ? "" : " " + segundo) + " " + p.sobrenome;
    else p.completo = p.prenome + " " + p.sobrenome + (segundo.empty() ? "" : " " + segundo);

    std::vector<std::string> candidatos;
    // Drawn for both languages. Portuguese names use the given name for 0 to 3 and a diminutive
    // for 4; Spanish ones use initial and surname for 0 and 1. All the rest go by the surname.
    const int estilo = r_.entre(0, 9);
    if (fala_portugues(s) && estilo < 4) candidatos.push_back(p.prenome);  // known by the given name
    // Cut by characters, not bytes, so an accent among the first three letters stays whole.
    if (fala_portugues(s) && estilo == 4) candidatos.push_back(prefixo_utf8(p.prenome, 3) + "inho");
    // Takes one byte as the initial. That works because every start in the non-Portuguese lists
    // begins with an ASCII letter, and new entries have to keep to this.
    if (!fala_portugues(s) && estilo < 2) candidatos.push_back(p.prenome.substr(0, 1) + ". " + p.sobrenome);
    // Always added last, so there is something to fall back on when the preferred form is too
    // long.
    candidatos.push_back(p.sobrenome);
    // The first form that fits a 12-character label, else the surname cut to fit.
    p.curto.clear();
    // The empty test makes the first fitting candidate win. With the surname "Cappellucci" the
    // form "G. Cappellucci" has 14 characters and fails, and the surname alone has 11 and is
    // taken.
    for (const auto& c : candidatos)
        if (p.curto.empty() && comprimento_utf8(c) <= 12) p.curto = c;
    if (p.curto.empty()) p.curto = prefixo_utf8(p.sobrenome, 12);
    return p;
}

std::string GeradorNomes::cidade(Sabor s) {
    const auto& l = lugares(s);
    // Drawn one by one (the end first, as the shipped world was made): the operands of
    // + have no set order, and every compiler must make the same world.
    const std::string meio = r_.um_de(l.b);
    // Only one draw in this sum, as the middle part was drawn before it; the ending follows in its
    // own statement.
    std::string nome = r_.um_de(l.a) + meio;
    std::string fim = r_.um_de(l.c);
    // "Maca" + "ro" + "ópolis" reads "Macarópolis": one vowel at the seam.
    if (comeca_com_vogal(fim) && termina_com_vogal(nome)) nome.pop_back();
    nome += fim;
    // The prefix is drawn only when the chance comes up, so a town costs four or five draws in
    // all.
    if (r_.chance(25)) nome = r_.um_de(l.prefixo) + nome;
    return nome;
}

// Shown and formal name come from the same template row and so always belong together; the
// nickname is the only draw.
NomeClube GeradorNomes::clube(Sabor s, const std::string& cidade, int variante) {
    const auto& ps = padroes(s);
    // The remainder keeps a `variante` beyond the list within it: with ten patterns, 12 uses the
    // third one.
    const Padrao& p = ps[std::size_t(variante) % ps.size()];
    NomeClube c;
    c.nome = troca(p.nome, cidade);
    c.nome_real = troca(p.nome_real, cidade);
    c.apelido = r_.um_de(apelidos(s)) + " " + cidade;
    // The short name comes from the city, or from the pattern's first word
    // when the city already has a club.
    c.palavra = cidade;
    return c;
}

// Builds the shown name, the formal name and the nickname of a ground. The person is needed
// whatever form is drawn, because the nickname uses the surname even when the ground is named
// after the town.
NomeEstadio GeradorNomes::estadio(Sabor s, const std::string& cidade, const NomePessoa& homenageado) {
    NomeEstadio e;
    // Shared by both languages: 0 to 5 names the ground after the person, 6 and 7 give an arena or
    // coliseum, 8 and 9 a municipal ground.
    const int forma = r_.entre(0, 9);
    if (fala_portugues(s)) {
        static const Lista titulos{"Governador", "Prefeito", "Doutor", "Professor", "Comendador", "Coronel"};
        if (forma < 6) {
            e.nome = "Estádio " + homenageado.prenome + " " + homenageado.sobrenome;
            // The title is drawn only for this form and appears only in the formal name, so the
            // forms do not use the same number of draws.
            e.nome_real = "Estádio " + r_.um_de(titulos) + " " + homenageado.completo;
        } else if (forma < 8) {
            e.nome = "Arena " + cidade;
            e.nome_real = "Arena Multiuso de " + cidade;
        } else {
            e.nome = "Estádio Municipal de " + cidade;
            e.nome_real = "Estádio Municipal de " + cidade;
        }
        // Worked out from the surname without a draw, while the Spanish side below draws a set
        // phrase and adds the surname to it.
        e.apelido = aumentativo(homenageado.sobrenome);
    } else {
        static const Lista titulos{"Doctor", "Profesor", "Coronel", "Presidente", "Ingeniero", "General"};
        if (forma < 6) {
            e.nome = "Estadio " + homenageado.prenome + " " + homenageado.sobrenome;
            e.nome_real = "Estadio " + r_.um_de(titulos) + " " + homenageado.completo;
        } else if (forma < 8) {
            e.nome = "Coliseo de " + cidade;
            e.nome_real = "Coliseo Deportivo de " + cidade;
        } else {
            e.nome = "Estadio Municipal de " + cidade;
            e.nome_real = "Estadio Municipal de " + cidade;
        }
        static const Lista formas{"El Fortín", "La Caldera", "El Nido", "La Olla", "El Templo", "La Fortaleza"};
        e.apelido = r_.um_de(formas) + " de " + homenageado.sobrenome;
    }
    return e;
}

}  // namespace content
