/*
 * Builds sample data for the NRBF serialiser and describes the sample types to it. The describe
 * specialisations pair field names with member pointers, make_database fills a football database
 * of a chosen size from a fixed seed, and make_probe builds a small object graph of edge values.
 * The database holds much of its content twice, as flat rows in the t_ lists and as linked
 * objects, with shared values copied across instead of drawn again. Clubs, players and line-ups
 * are held by pointer from more than one place, so the graph has repeated references.
 */
#include "support/nrbf_sample_model.hpp"

#include <cmath>
#include <limits>

#include "engine/random.hpp"

using namespace nrbf_sample;
using engine::nrbf::as_list;
using engine::nrbf::ClassDesc;

// The specialisation may stand at global scope because that scope encloses engine::nrbf; the
// sample type is found through the using-directive above. Each entry gives the name as a string
// and the member as a pointer, so renaming a C++ member does not change the string.
template <>
const ClassDesc<Jogador>& engine::nrbf::describe<Jogador>() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The language makes this initialisation thread-safe. The descriptors below follow the
    // same pattern.
    static const auto desc = ClassDesc<Jogador>("Jogador")
                                 .field("jogador_id", &Jogador::jogador_id)
                                 .field("clube_id", &Jogador::clube_id)
                                 .field("num_camisa", &Jogador::num_camisa)
                                 .field("canto_preferido", &Jogador::canto_preferido)
                                 .field("nome", &Jogador::nome)
                                 .field("nome_Real", &Jogador::nome_Real)
                                 .field("p1", &Jogador::p1)
                                 .field("p2", &Jogador::p2)
                                 .field("p3", &Jogador::p3)
                                 .field("perna_dominante", &Jogador::perna_dominante)
                                 .field("precisao_c", &Jogador::precisao_c)
                                 .field("frieza_c", &Jogador::frieza_c)
                                 .field("confianca_c", &Jogador::confianca_c)
                                 .field("visao_c", &Jogador::visao_c)
                                 .field("forca_c", &Jogador::forca_c)
                                 .field("feeling_g", &Jogador::feeling_g)
                                 .field("frieza_g", &Jogador::frieza_g)
                                 .field("confianca_g", &Jogador::confianca_g)
                                 .field("visao_g", &Jogador::visao_g)
                                 .field("olheiro_g", &Jogador::olheiro_g)
                                 .field("body", &Jogador::body)
                                 .field("eyebrown", &Jogador::eyebrown)
                                 .field("beard", &Jogador::beard)
                                 .field("hair", &Jogador::hair)
                                 .field("boot", &Jogador::boot)
                                 .field("accessory", &Jogador::accessory)
                                 .field("gloves", &Jogador::gloves)
                                 .field("data_nasc", &Jogador::data_nasc)
                                 .field("pais_id", &Jogador::pais_id);
    return desc;
}

// posicao and titulares run in parallel: make_database writes a starter's position and id at the
// same index, 0 to 10. reservas holds ids only and is sized to the rest of the squad.
template <>
const ClassDesc<Escalacao>& engine::nrbf::describe<Escalacao>() {
    static const auto desc = ClassDesc<Escalacao>("Escalacao")
                                 .field("posicao", &Escalacao::posicao)
                                 .field("titulares", &Escalacao::titulares)
                                 .field("reservas", &Escalacao::reservas)
                                 .field("clube_id", &Escalacao::clube_id)
                                 .field("escalacao_id", &Escalacao::escalacao_id)
                                 .field("formacao_id", &Escalacao::formacao_id);
    return desc;
}

// A club reaches two other described types, its line-up through escalacao and its players through
// elenco. The capital ID in clube_ID and estadio_ID is peculiar to this type; the others write
// clube_id and estadio_id, so entries cannot be copied across unchanged.
template <>
const ClassDesc<Clube_Copa>& engine::nrbf::describe<Clube_Copa>() {
    static const auto desc = ClassDesc<Clube_Copa>("Clube_Copa")
                                 .field("clube_ID", &Clube_Copa::clube_ID)
                                 .field("estadio_ID", &Clube_Copa::estadio_ID)
                                 .field("tec_id", &Clube_Copa::tec_id)
                                 .field("tec_estilo", &Clube_Copa::tec_estilo)
                                 .field("olheiro", &Clube_Copa::olheiro)
                                 .field("unif_1", &Clube_Copa::unif_1)
                                 .field("unif_2", &Clube_Copa::unif_2)
                                 .field("unif_num1", &Clube_Copa::unif_num1)
                                 .field("unif_num2", &Clube_Copa::unif_num2)
                                 .field("pais_id", &Clube_Copa::pais_id)
                                 .field("nivel", &Clube_Copa::nivel)
                                 .field("nome", &Clube_Copa::nome)
                                 .field("nome_abrev", &Clube_Copa::nome_abrev)
                                 .field("estadio", &Clube_Copa::estadio)
                                 .field("cidade", &Clube_Copa::cidade)
                                 .field("pais", &Clube_Copa::pais)
                                 .field("tecnico", &Clube_Copa::tecnico)
                                 .field("precisao_c", &Clube_Copa::precisao_c)
                                 .field("frieza_c", &Clube_Copa::frieza_c)
                                 .field("confianca_c", &Clube_Copa::confianca_c)
                                 .field("visao_c", &Clube_Copa::visao_c)
                                 .field("forca_c", &Clube_Copa::forca_c)
                                 .field("feeling_g", &Clube_Copa::feeling_g)
                                 .field("frieza_g", &Clube_Copa::frieza_g)
                                 .field("confianca_g", &Clube_Copa::confianca_g)
                                 .field("visao_g", &Clube_Copa::visao_g)
                                 .field("olheiro_g", &Clube_Copa::olheiro_g)
                                 .field("escalacao", &Clube_Copa::escalacao)
                                 .field("elenco", &Clube_Copa::elenco)
                                 .field("dtFundacao", &Clube_Copa::dtFundacao)
                                 .field("cor1", &Clube_Copa::cor1)
                                 .field("cor2", &Clube_Copa::cor2)
                                 .field("cor3", &Clube_Copa::cor3);
    return desc;
}

// clubes holds the same club objects that Database lists in its own clubes, not copies, so one
// club is reached by two paths.
template <>
const ClassDesc<Liga>& engine::nrbf::describe<Liga>() {
    static const auto desc = ClassDesc<Liga>("Liga")
                                 .field("liga", &Liga::liga)
                                 .field("nome", &Liga::nome)
                                 .field("nivel", &Liga::nivel)
                                 .field("pais_id", &Liga::pais_id)
                                 .field("pais_nome", &Liga::pais_nome)
                                 .field("clubes", &Liga::clubes);
    return desc;
}

// Row form of a player. Positions are numbers in pos1 to pos3 where Jogador has letters in p1 to
// p3, and attributes end in _AT and _GK instead of _c and _g. make_database maps one to the other
// by hand, so a new attribute needs an entry in both descriptors and a line there.
template <>
const ClassDesc<Jogador_SO>& engine::nrbf::describe<Jogador_SO>() {
    static const auto desc = ClassDesc<Jogador_SO>("Jogador_SO")
                                 .field("jogador_id", &Jogador_SO::jogador_id)
                                 .field("nome", &Jogador_SO::nome)
                                 .field("nome_Real", &Jogador_SO::nome_Real)
                                 .field("data_nasc", &Jogador_SO::data_nasc)
                                 .field("pais_id", &Jogador_SO::pais_id)
                                 .field("clube_id", &Jogador_SO::clube_id)
                                 .field("numero_camisa", &Jogador_SO::numero_camisa)
                                 .field("pos1", &Jogador_SO::pos1)
                                 .field("pos2", &Jogador_SO::pos2)
                                 .field("pos3", &Jogador_SO::pos3)
                                 .field("perna_dominante", &Jogador_SO::perna_dominante)
                                 .field("precisao_AT", &Jogador_SO::precisao_AT)
                                 .field("frieza_AT", &Jogador_SO::frieza_AT)
                                 .field("confianca_AT", &Jogador_SO::confianca_AT)
                                 .field("visao_AT", &Jogador_SO::visao_AT)
                                 .field("forca_AT", &Jogador_SO::forca_AT)
                                 .field("feeling_GK", &Jogador_SO::feeling_GK)
                                 .field("frieza_GK", &Jogador_SO::frieza_GK)
                                 .field("confianca_GK", &Jogador_SO::confianca_GK)
                                 .field("visao_GK", &Jogador_SO::visao_GK)
                                 .field("olheiro_GK", &Jogador_SO::olheiro_GK)
                                 .field("canto_preferido", &Jogador_SO::canto_preferido)
                                 .field("body", &Jogador_SO::body)
                                 .field("eyebrown", &Jogador_SO::eyebrown)
                                 .field("beard", &Jogador_SO::beard)
                                 .field("hair", &Jogador_SO::hair)
                                 .field("boot", &Jogador_SO::boot)
                                 .field("accessory", &Jogador_SO::accessory)
                                 .field("gloves", &Jogador_SO::gloves);
    return desc;
}

// Row form of a club. It refers to its line-up by number in escalacao_id, where Clube_Copa points
// to the Escalacao object itself.
template <>
const ClassDesc<Clube_SO>& engine::nrbf::describe<Clube_SO>() {
    static const auto desc = ClassDesc<Clube_SO>("Clube_SO")
                                 .field("clube_id", &Clube_SO::clube_id)
                                 .field("nome", &Clube_SO::nome)
                                 .field("nome_real", &Clube_SO::nome_real)
                                 .field("nome_abrev", &Clube_SO::nome_abrev)
                                 .field("apelido", &Clube_SO::apelido)
                                 .field("data_fundacao", &Clube_SO::data_fundacao)
                                 .field("cidade_id", &Clube_SO::cidade_id)
                                 .field("cor1", &Clube_SO::cor1)
                                 .field("cor2", &Clube_SO::cor2)
                                 .field("cor3", &Clube_SO::cor3)
                                 .field("uniforme1", &Clube_SO::uniforme1)
                                 .field("uniforme2", &Clube_SO::uniforme2)
                                 .field("uniformeNum1", &Clube_SO::uniformeNum1)
                                 .field("uniformeNum2", &Clube_SO::uniformeNum2)
                                 .field("estadio_id", &Clube_SO::estadio_id)
                                 .field("treinador_id", &Clube_SO::treinador_id)
                                 .field("escalacao_id", &Clube_SO::escalacao_id)
                                 .field("olheiro_id", &Clube_SO::olheiro_id)
                                 .field("nivel", &Clube_SO::nivel);
    return desc;
}

// The starters are eleven separate fields instead of an array, and there is no field for positions
// or reserves, so a row carries less than the matching Escalacao.
template <>
const ClassDesc<Escalacao_SO>& engine::nrbf::describe<Escalacao_SO>() {
    static const auto desc = ClassDesc<Escalacao_SO>("Escalacao_SO")
                                 .field("escalacao_id", &Escalacao_SO::escalacao_id)
                                 .field("jog1", &Escalacao_SO::jog1)
                                 .field("jog2", &Escalacao_SO::jog2)
                                 .field("jog3", &Escalacao_SO::jog3)
                                 .field("jog4", &Escalacao_SO::jog4)
                                 .field("jog5", &Escalacao_SO::jog5)
                                 .field("jog6", &Escalacao_SO::jog6)
                                 .field("jog7", &Escalacao_SO::jog7)
                                 .field("jog8", &Escalacao_SO::jog8)
                                 .field("jog9", &Escalacao_SO::jog9)
                                 .field("jog10", &Escalacao_SO::jog10)
                                 .field("jog11", &Escalacao_SO::jog11)
                                 .field("formacao_id", &Escalacao_SO::formacao_id);
    return desc;
}

// Root of the sample graph. The three t_ lists hold rows that refer to each other by id; the other
// four hold objects linked by pointer, so a club listed in clubes is also reached through its
// league.
template <>
const ClassDesc<Database>& engine::nrbf::describe<Database>() {
    static const auto desc = ClassDesc<Database>("Database")
                                 .field("t_clube", &Database::t_clube)
                                 .field("t_jogador", &Database::t_jogador)
                                 .field("t_escalacao", &Database::t_escalacao)
                                 .field("ligas", &Database::ligas)
                                 .field("clubes", &Database::clubes)
                                 .field("jogadores", &Database::jogadores)
                                 .field("escalacoes", &Database::escalacoes);
    return desc;
}

// Probe refers to its own type through children, maybe_children and next, so one descriptor covers
// a nested graph. Several of its members are optional, which keeps an absent value distinct from
// an empty one.
template <>
const ClassDesc<Probe>& engine::nrbf::describe<Probe>() {
    // as_list marks il, oil, sl and osl as lists, which NRBF stores as an object wrapped round an
    // array. ia, oia, sa and osa go without the tag, since the C++ container alone does not say
    // which form is meant.
    static const auto desc = ClassDesc<Probe>("Probe")
                                 .field("i", &Probe::i)
                                 .field("f", &Probe::f)
                                 .field("b", &Probe::b)
                                 .field("s", &Probe::s)
                                 .field("os", &Probe::os)
                                 .field("ia", &Probe::ia)
                                 .field("oia", &Probe::oia)
                                 .field("sa", &Probe::sa)
                                 .field("osa", &Probe::osa)
                                 .field("nsa", &Probe::nsa)
                                 .field("il", &Probe::il, as_list)
                                 .field("oil", &Probe::oil, as_list)
                                 .field("sl", &Probe::sl, as_list)
                                 .field("osl", &Probe::osl, as_list)
                                 .field("children", &Probe::children)
                                 .field("maybe_children", &Probe::maybe_children)
                                 .field("next", &Probe::next)
                                 .field("player", &Probe::player);
    return desc;
}

namespace nrbf_sample {
namespace {

// Indexed by position number minus one: 1 gives "G" and 6 gives "A". pos2 and pos3 can also be 7,
// which is outside the table and has to be caught before indexing.
const char* const kPositions[] = {"G", "Z", "L", "V", "M", "A"};

// range leaves out its upper bound for integers: range(2, 5) gives 2 to 4 syllables, and range(0,
// 14) covers the 14 entries as 0 to 13. With prefix "Clube ", syllables "ba" and "lha" and id 3
// the result is "Clube balha 3". The id keeps names apart even when the syllables repeat.
std::string name_of(engine::Random& r, const char* prefix, int id) {
    static const char* const syllables[] = {"ba",  "ce", "di", "fo",  "gu", "lha", "mar",
                                            "nes", "pi", "ro", "sal", "te", "vi",  "zo"};
    std::string s = prefix;
    int n = r.range(2, 5);
    for (int i = 0; i < n; ++i) s += syllables[r.range(0, 14)];
    return s + " " + std::to_string(id);
}

std::string date(engine::Random& r) {
    // Drawn one by one: the operands of + have no set order, and every compiler must
    // build the same sample.
    const int ano = r.range(1950, 2006), mes = r.range(1, 13), dia = r.range(1, 29);
    // The day stops at 28, so it exists in every month. Nothing is padded with zeros, so the text
    // runs from 8 characters (1/1/1950) to 10 (28/12/2005).
    return std::to_string(dia) + "/" + std::to_string(mes) + "/" + std::to_string(ano);
}

}  // namespace

// Creates the given number of clubs with the given number of players each; the same arguments give
// the same data. All draws come from one generator, so adding, removing or moving a draw changes
// the values drawn after it. Zero clubs gives an empty database.
Database make_database(int clubs, int squad) {
    engine::Random r(42);
    Database db;
    // Player ids run on across clubs: with a squad of 23, club 1 has ids 1 to 23 and club 2 starts
    // at 24.
    int next_player = 1;
    for (int c = 1; c <= clubs; ++c) {
        auto row = std::make_shared<Clube_SO>();
        row->clube_id = c;
        row->nome = name_of(r, "Clube ", c);
        row->nome_real = row->nome + " FC";
        // Each nome begins with the prefix "Clube ", so the abbreviation comes out as "Clu" for
        // every club.
        row->nome_abrev = row->nome.substr(0, 3);
        row->apelido = name_of(r, "", c);
        row->data_fundacao = date(r);
        row->cidade_id = r.range(1, 400);
        row->cor1 = r.range(1, 30);
        row->cor2 = r.range(1, 30);
        row->uniforme1 = r.range(1, 60);
        row->uniforme2 = r.range(1, 60);
        // Stadium, coach and line-up take the club's number as their id, which keeps them unique
        // without a draw.
        row->estadio_id = c;
        row->treinador_id = c;
        row->escalacao_id = c;
        row->nivel = r.range(1, 6);
        db.t_clube.push_back(row);

        auto club = std::make_shared<Clube_Copa>();
        club->clube_ID = c;
        club->estadio_ID = c;
        club->tec_id = c;
        club->tec_estilo = r.range(1, 4);
        club->olheiro = r.range(1, 6);
        club->unif_1 = row->uniforme1;
        club->unif_2 = row->uniforme2;
        // Drawn here because the row has no country field. The players copy it, and so does a
        // league from the club that opens it.
        club->pais_id = r.range(1, 13);
        club->nivel = row->nivel;
        club->nome = row->nome;
        club->nome_abrev = row->nome_abrev;
        club->estadio = name_of(r, "Estadio ", c);
        // The number in the name is the row's cidade_id. Two clubs that draw the same id still
        // draw their own syllables, so their city names may differ.
        club->cidade = name_of(r, "Cidade ", row->cidade_id);
        club->pais = "P" + std::to_string(club->pais_id);
        club->tecnico = name_of(r, "Tec ", c);
        // The order of this list is the order of the draws, so reordering it changes which
        // attribute gets which value. The float arguments pick the float form of range, unlike the
        // whole-number player attributes below.
        for (float* f : {&club->precisao_c, &club->frieza_c, &club->confianca_c, &club->visao_c, &club->forca_c,
                         &club->feeling_g, &club->frieza_g, &club->confianca_g, &club->visao_g, &club->olheiro_g})
            *f = r.range(1.0f, 10.0f);
        club->dtFundacao = row->data_fundacao;
        club->cor1 = row->cor1;
        club->cor2 = row->cor2;

        auto line = std::make_shared<Escalacao>();
        auto line_row = std::make_shared<Escalacao_SO>();
        line->clube_id = c;
        line->escalacao_id = c;
        line->formacao_id = r.range(1, 10);
        line_row->escalacao_id = c;
        line_row->formacao_id = line->formacao_id;
        // Sized up front because the loop below writes by index: a squad of 23 gives 12 places.
        // Without the max, a squad under 11 would give a negative number that the cast turns into
        // a huge size.
        line->reservas.assign(std::size_t(std::max(0, squad - 11)), 0);
        for (int p = 0; p < squad; ++p) {
            int id = next_player++;
            auto prow = std::make_shared<Jogador_SO>();
            prow->jogador_id = id;
            prow->nome = name_of(r, "", id);
            prow->nome_Real = name_of(r, "", id);
            prow->data_nasc = date(r);
            prow->pais_id = club->pais_id;
            prow->clube_id = c;
            prow->numero_camisa = p + 1;
            // pos1 draws 1 to 6, so the main position always has a letter; pos2 and pos3 go up to
            // 7, the value that becomes a blank further down.
            prow->pos1 = r.range(1, 7);
            prow->pos2 = r.range(1, 8);
            prow->pos3 = r.range(1, 8);
            // range(0, 4) gives 0 to 3 and only 0 counts as false, so about one player in four
            // gets "E".
            prow->perna_dominante = r.range(0, 4) ? "D" : "E";
            for (int* a :
                 {&prow->precisao_AT, &prow->frieza_AT, &prow->confianca_AT, &prow->visao_AT, &prow->forca_AT,
                  &prow->feeling_GK, &prow->frieza_GK, &prow->confianca_GK, &prow->visao_GK, &prow->olheiro_GK})
                *a = r.range(1, 11);
            prow->canto_preferido = r.range(0, 9);
            prow->body = r.range(0, 8);
            prow->hair = r.range(0, 30);
            db.t_jogador.push_back(prow);

            // The object form takes its values from prow and the loop's own numbers and draws
            // nothing, so editing this block does not shift the random sequence.
            auto j = std::make_shared<Jogador>();
            j->jogador_id = id;
            j->clube_id = c;
            j->num_camisa = prow->numero_camisa;
            j->canto_preferido = prow->canto_preferido;
            j->nome = prow->nome;
            j->nome_Real = prow->nome_Real;
            j->p1 = kPositions[prow->pos1 - 1];
            // 7 becomes a single space, not an empty string. Without the check, index 6 would read
            // past the six entries of kPositions.
            j->p2 = prow->pos2 == 7 ? " " : kPositions[prow->pos2 - 1];
            j->p3 = prow->pos3 == 7 ? " " : kPositions[prow->pos3 - 1];
            j->perna_dominante = prow->perna_dominante;
            j->precisao_c = prow->precisao_AT;
            j->frieza_c = prow->frieza_AT;
            j->confianca_c = prow->confianca_AT;
            j->visao_c = prow->visao_AT;
            j->forca_c = prow->forca_AT;
            j->feeling_g = prow->feeling_GK;
            j->frieza_g = prow->frieza_GK;
            j->confianca_g = prow->confianca_GK;
            j->visao_g = prow->visao_GK;
            j->olheiro_g = prow->olheiro_GK;
            j->body = prow->body;
            j->hair = prow->hair;
            j->data_nasc = prow->data_nasc;
            j->pais_id = prow->pais_id;
            db.jogadores.push_back(j);
            // The roster and the database's player list hold the same object, so a change through
            // one shows in the other.
            club->elenco.push_back(j);
            // The first eleven players start and the rest go to the reserves: p = 10 fills the
            // last titulares place, and p = 11, shirt 12, goes to reservas[0]. A squad under
            // eleven leaves the remaining starter places as they were created.
            if (p < 11) {
                line->titulares[std::size_t(p)] = id;
                line->posicao[std::size_t(p)] = j->p1;
            } else {
                line->reservas[std::size_t(p - 11)] = id;
            }
        }
        // Pointers to the eleven separate fields let a loop copy the array. Their order must
        // follow the shirt order, since slots[s] receives titulares[s], so jog1 gets the first
        // starter.
        int* slots[] = {&line_row->jog1, &line_row->jog2,  &line_row->jog3, &line_row->jog4,
                        &line_row->jog5, &line_row->jog6,  &line_row->jog7, &line_row->jog8,
                        &line_row->jog9, &line_row->jog10, &line_row->jog11};
        for (int s = 0; s < 11; ++s) *slots[s] = line->titulares[std::size_t(s)];
        // The club and db.escalacoes share this line-up, while the row form goes only into
        // t_escalacao and is tied to the club by its id.
        club->escalacao = line;
        db.t_escalacao.push_back(line_row);
        db.escalacoes.push_back(line);
        db.clubes.push_back(club);
        // A league opens at clubs 1, 21, 41 and so on, and takes the clubs up to the next opening.
        // With 45 clubs there are three leagues, of 20, 20 and 5.
        if ((c - 1) % 20 == 0) {
            auto liga = std::make_shared<Liga>();
            liga->liga = int(db.ligas.size()) + 1;
            liga->nome = name_of(r, "Liga ", liga->liga);
            // The new league is not in the list yet, so the size counts the earlier ones: the
            // first league gets level 1, the second level 2 and the third level 1 again.
            liga->nivel = 1 + int(db.ligas.size()) % 2;
            liga->pais_id = club->pais_id;
            liga->pais_nome = club->pais;
            db.ligas.push_back(liga);
        }
        // back() needs a league to exist, and club 1 has already opened one by the time this line
        // first runs.
        db.ligas.back()->clubes.push_back(club);
    }
    return db;
}

// Builds a graph in which identity matters as well as values: p holds leaf three times, twice in
// children and once as next, and both p and leaf hold the same player. Reading it back faithfully
// must give one leaf and one player, not several equal copies.
std::shared_ptr<Probe> make_probe() {
    auto shared_player = std::make_shared<Jogador>();
    shared_player->jogador_id = 7;
    // Eleven characters but sixteen bytes in UTF-8, so a length prefix that counted characters
    // would cut the name short.
    shared_player->nome = "Zé Açúcar ✓";
    shared_player->p1 = "G";

    // leaf is given no next and no children of its own, so the sharing in this graph does not form
    // a cycle.
    auto leaf = std::make_shared<Probe>();
    leaf->i = -1;
    leaf->s = "";
    leaf->os = "";  // present but empty
    leaf->player = shared_player;

    auto p = std::make_shared<Probe>();
    // The smallest int has the sign bit set and all others clear, and its negation does not fit in
    // an int.
    p->i = std::numeric_limits<int>::min();
    // Negative zero compares equal to 0.0f, so only a look at the sign or the bits shows whether
    // it survived.
    p->f = -0.0f;
    // A NaN is not equal even to itself, so a plain comparison cannot check this field. The
    // argument asks for a particular payload, and a bit comparison is needed to see whether that
    // was kept.
    leaf->f = std::nanf("0x5");
    p->b = true;
    p->s = std::string(300, 'x');  // two-byte length prefix
    p->os.reset();                 // absent
    p->ia = {1, -2, std::numeric_limits<int>::max()};
    p->oia = std::vector<int>{};  // present and empty
    // The repeated "a" puts equal strings in one array, with an empty string between them.
    p->sa = {"a", "", "a"};
    // One null before "b" and two in a row before "c", since NRBF has a record for a single null
    // and others that count a run.
    p->osa = {std::nullopt, "b", std::nullopt, std::nullopt, "c"};
    p->nsa.reset();
    p->il = {5, 6, 7, 8, 9};
    p->oil.reset();
    p->sl = {"um", "dois"};
    // All 300 elements start out null. Setting index 150 leaves 150 nulls before the text and 149
    // after it, so the list also ends in a null run.
    std::vector<std::optional<std::string>> many(300);
    many[150] = "meio";
    p->osl = many;  // a long null run in a list
    // The null sits between two references to one object, so a reader has to keep its place in the
    // array and still resolve the second leaf to the first.
    p->children = {leaf, nullptr, leaf};
    // Present but with no elements, which must not come back as absent.
    p->maybe_children = std::vector<std::shared_ptr<Probe>>{};
    p->next = leaf;
    p->player = shared_player;
    return p;
}

}  // namespace nrbf_sample
