// The match world: pitch, goal (posts, bar, nets, the goal-check volume and the
// aiming surface), stadium, crowd, boards, lights, rain, cameras and the zone
// markers; and the templates made afresh at every turn (ball, keeper, kicker,
// markers, line-up row).
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/ui/build.hpp"
#include "engine/view3d/camera.hpp"
#include "engine/view3d/mesh.hpp"
#include "engine/view3d/view3d_system.hpp"
#include "match/bola_amistoso.hpp"
#include "match/cena_gameplay_partes.hpp"
#include "match/cena_gameplay_sprites.hpp"
#include "match/constantes_partida.hpp"
#include "match/figuras_amistoso.hpp"
#include "match/gol_amistoso.hpp"
#include "match/interface_partida.hpp"
#include "match/regras/zona_gol.hpp"
#include "match/sprite_figura.hpp"
#include "match/torcida.hpp"
#include "shell/aparencia/sprite_swap.hpp"
#include "shell/audio/audio_manager.hpp"
#include "shell/cloth/interactive_cloth.hpp"
#include "shell/sound/sound_paths.hpp"
#include "shell/tela/paleta.hpp"
#include "shell/ui/imagem_preparada.hpp"
#include "shell/ui/safe_area.hpp"

namespace match::cena {

using namespace engine;
namespace fz = fisica;

// The paints of the drawn world, each used only here: the pitch's mowing stripes and its
// chalk, the posts and the net, the ball's shadow, the boards' two colours per language, the sky by day and night.
namespace pintura {
constexpr Color grama = Color::rgb8(58, 146, 62);
constexpr Color grama_faixa = Color::rgb8(48, 130, 54);
constexpr Color cal = Color::rgb8(240, 240, 240);
constexpr Color trave = Color::rgb8(248, 248, 248);
// Alpha 220 of 255 lets a little of what lies behind show through the threads.
constexpr Color rede = Color::rgb8(235, 235, 235, 220);
constexpr Color sombra_bola = Color(0, 0, 0, 0.35f);
// The row is the animator layer that estadio() builds from it, and the two columns are the colours
// that neighbouring boards exchange.
constexpr Color placas[3][2] = {{Color::rgb8(20, 120, 60), Color::rgb8(250, 210, 40)},
                                {Color::rgb8(190, 30, 40), Color::rgb8(250, 200, 40)},
                                {Color::rgb8(30, 60, 160), cal}};
constexpr Color ceu_dia = Color::rgb8(58, 120, 205);
constexpr Color ceu_noite = Color::rgb8(8, 12, 32);
constexpr Color horizonte_dia = Color::rgb8(185, 215, 245);
constexpr Color horizonte_noite = Color::rgb8(40, 52, 90);
}  // namespace pintura

// Paths from the object that carries the animator to each part. The keeper's parts hang under
// "Corpo", the kicker's directly under the root. The names must match those used in tpl_goleiro
// and tpl_batedor, or a part would get no frames. The static list is built once, so the reference
// stays valid.
const std::vector<std::string>& partes_goleiro() {
    static const std::vector<std::string> p{"Corpo/Body",     "Corpo/Kit",   "Corpo/Boot", "Corpo/Gloves",
                                            "Corpo/Eyebrown", "Corpo/Beard", "Corpo/Hair", "Corpo/Border"};
    return p;
}
const std::vector<std::string>& partes_batedor() {
    static const std::vector<std::string> p{"Body",   "Kit",      "Number", "Boot", "Accessory",
                                            "Gloves", "Eyebrown", "Beard",  "Hair", "Border"};
    return p;
}
std::string folha_goleiro() { return "Sprites/GK/Body/Body_01"; }
std::string folha_batedor() { return "Sprites/Players/Body/D/Body_01"; }
std::string folha_bola() { return "Sprites/Bola/Bola_00"; }
// The ball's centre is placed at marca_penalti, so taking off its radius gives the height of its
// underside, where the boots belong. The run starts corrida_distancia behind the ball and 2.4 to
// its side.
Vec3 inicio_corrida() { return fz::marca_penalti + Vec3{-fz::corrida_distancia, -fz::bola_raio, 2.4f}; }
// Ends 0.7 behind the ball and 0.45 beside it. Since the start is 2.4 to the side, the run comes
// in at an angle.
Vec3 pe_na_bola() { return fz::marca_penalti + Vec3{-0.7f, -fz::bola_raio, 0.45f}; }

namespace {

// The order decides what is drawn over what: the boards are at -15, the keeper from 20, the ball
// at 30, the kicker from 40, and the markers and the burst from 80 up.
SpriteFigura& figura(GameObject& o, SpritePtr sp, Vec2 tam, int ordem, bool billboard = true) {
    auto& f = o.add<SpriteFigura>();
    f.sprite = std::move(sp);
    f.size = tam;
    f.order = ordem;
    f.billboard = billboard;
    return f;
}

// One part of a figure; its sheets put the pivot under the boots, so the part stands at its parent's feet.
template <class Swap>
Swap& parte(GameObject& pai, const std::string& nome, Vec2 tam, int ordem, bool espelho) {
    auto& o = pai.create_child(nome);
    // The part starts with no picture; its swap component is handed the figure and supplies the
    // sheet.
    auto& f = figura(o, nullptr, tam, ordem);
    f.flip_x = espelho;
    auto& sw = o.add<Swap>();
    sw.spriteRenderer = &f;
    sw.folha_no_worker = true;  // a new kicker's or keeper's looks are painted off the frame
    return sw;
}

ClipPtr som(const char* path) { return resources().clip(path); }

// --- Templates ---------------------------------------------------------------

template <class Bola>
void tpl_bola(GameObject& b) {
    b.set_name("Bola");
    b.set_tag("Bola");
    b.transform().set_position(fz::marca_penalti);
    auto& col = b.add<SphereCollider>();
    col.radius = fz::bola_raio;
    col.material = {fz::bola_atrito, fz::bola_restituicao};
    auto& rb = b.add<RigidBody>();
    rb.mass = fz::bola_massa;
    rb.drag = fz::bola_arrasto;
    rb.angular_drag = fz::bola_arrasto_angular;
    // A hard kick covers more than the thickness of a post in one step: at 25 a second with steps
    // of 0.02 s the ball moves 0.5. Continuous detection keeps it from jumping over the frame.
    rb.continuous = true;
    b.add<AudioSource>();
    auto& an = b.add<Animator>();
    an.controller = find_controller("Amistoso/Bola");
    // The type parameter is the one difference between the match's ball and the training ball,
    // whose constructor sets its own rules.
    auto& bola = b.add<Bola>();
    // Index 0 of audioC is the kick, so further sounds must be added after it.
    bola.audioC = {som(penalti::sound_paths::kChute)};
    auto& img = b.create_child("Imagem");
    // A sprite's size is its full width, so it takes twice the radius to match the collider.
    auto& f = figura(img, resources().frame(folha_bola(), "000"), {2 * fz::bola_raio, 2 * fz::bola_raio}, 30);
    img.add<shell::SpriteSwap_Bola>().spriteRenderer = &f;
    auto& sensor = b.create_child("Sensor");
    // Carries the ball's tag too, so code that tests the tag of what touched it recognises the
    // sensor as well as the solid sphere.
    sensor.set_tag("Bola");
    auto& sc = sensor.add<SphereCollider>();
    sc.radius = fz::bola_sensor_raio;
    // The sphere above bounces; this one passes through things and just reports them to
    // Sensor_Bola.
    sc.is_trigger = true;
    sensor.add<Sensor_Bola>();
    // A shadow on the grass under the ball.
    auto& sombra = b.create_child("Sombra");
    auto& sm = sombra.add<Mesh>();
    sm.assign(mesh_cylinder(fz::bola_raio * 0.9f, 0.01f, 12, Collider::Y));
    sm.color = pintura::sombra_bola;
    sm.lit = false;
    // Above the grass (-10) and the chalk (-9), below the figures.
    sm.order = -8;
    sombra.add<Sombra_No_Chao>();
    // Has to sit on the ball itself, since it looks for the RigidBody on its own object.
    b.add<Rede_Segura>();
}

void tpl_goleiro(GameObject& g) {
    g.set_name("GK");
    g.transform().set_position({fz::goleiro_x, 0, 0});
    auto& an = g.add<Animator>();
    an.controller = find_controller("Amistoso/GK");
    auto& gk = g.add<GK_Amistoso>();
    // The animator on the root moves this child, and the colliders hang on it, so what stops the
    // ball dives along with the picture while the root stays on the ground in the goal.
    auto& corpo = g.create_child("Corpo");
    corpo.set_tag("GK");
    corpo.transform().set_local_position({0, fz::goleiro_altura * 0.5f, 0});
    auto& rb = corpo.add<RigidBody>();
    // The animation decides where he is: the ball bounces off him but cannot push him, and he does
    // not fall.
    rb.is_kinematic = true;
    rb.use_gravity = false;
    auto& cap = corpo.add<CapsuleCollider>();
    cap.radius = fz::goleiro_raio;
    cap.height = fz::goleiro_altura;
    cap.material = {fz::goleiro_atrito, fz::goleiro_restituicao};
    // A box for the arms, 0.32 of his height above the body's centre, which is 0.82 of his height
    // above the ground when he stands. It has the body's tag, so a touch here counts as the
    // keeper's.
    auto& bracos = corpo.create_child("Bracos");
    bracos.set_tag("GK");
    bracos.transform().set_local_position({0, fz::goleiro_altura * 0.32f, 0});
    auto& bc = bracos.add<BoxCollider>();
    bc.size = fz::goleiro_bracos;
    bc.material = {fz::goleiro_atrito, fz::goleiro_restituicao};
    const Vec2 tam{4.6f, 4.6f};
    // Each part takes the next number: Body 20 up to Border 27. The later ones lie over the
    // earlier, and the whole keeper stays behind the ball at 30.
    int o = 20;
    // The sheets draw dives to zones 1, 2, 5 and 6 to the picture's right; seen from
    // behind the kicker those zones lie to the screen's left, so the keeper is mirrored.
    // The body's centre is half his height up: the picture's feet go that far below it.
    auto peca = [&](auto& sw) {
        auto& ob = sw.object();
        // The same offset is given twice on purpose. The local position is right while the body is
        // upright; once it leans, that offset would swing round with it, so Figura_Em_Pe keeps
        // applying this one in world directions. The word template is needed because the type of
        // sw is a parameter of the lambda.
        ob.template add<Figura_Em_Pe>().deslocamento = {0, -fz::goleiro_altura * 0.5f, 0};
        ob.transform().set_local_position({0, -fz::goleiro_altura * 0.5f, 0});
        return &ob;
    };
    gk.body = peca(parte<shell::SpriteSwap_GK_Body>(corpo, "Body", tam, o++, true));
    gk.kit = peca(parte<shell::SpriteSwap_GK_Kit>(corpo, "Kit", tam, o++, true));
    gk.boot = peca(parte<shell::SpriteSwap_GK_Boot>(corpo, "Boot", tam, o++, true));
    gk.gloves = peca(parte<shell::SpriteSwap_GK_Gloves>(corpo, "Gloves", tam, o++, true));
    gk.eyebrown = peca(parte<shell::SpriteSwap_GK_Eyebrown>(corpo, "Eyebrown", tam, o++, true));
    gk.beard = peca(parte<shell::SpriteSwap_GK_Beard>(corpo, "Beard", tam, o++, true));
    gk.hair = peca(parte<shell::SpriteSwap_GK_Hair>(corpo, "Hair", tam, o++, true));
    gk.border = peca(parte<shell::SpriteSwap_GK_Border>(corpo, "Border", tam, o++, true));
}

void tpl_batedor(GameObject& p, bool esquerdo) {
    p.set_name("Player");
    p.transform().set_position(inicio_corrida());
    auto& an = p.add<Animator>();
    an.controller = find_controller("Amistoso/Player");
    auto& pl = p.add<Player_Amistoso>();
    const Vec2 tam{4.4f, 4.4f};
    int o = 40;
    // The type_identity argument only carries the component's type, so no swap component has to be
    // made just to choose one. Each call takes the next drawing order, from Body at 40 to Border
    // at 49, in front of the ball.
    auto filho = [&](auto tipo, const char* nome) -> GameObject* {
        using T = typename decltype(tipo)::type;
        return &parte<T>(p, nome, tam, o++, false).object();
    };
    pl.body = filho(std::type_identity<shell::SpriteSwap_Body>{}, "Body");
    pl.kit = filho(std::type_identity<shell::SpriteSwap_Kit>{}, "Kit");
    pl.number = filho(std::type_identity<shell::SpriteSwap_Number>{}, "Number");
    pl.boot = filho(std::type_identity<shell::SpriteSwap_Boot>{}, "Boot");
    pl.accessory = filho(std::type_identity<shell::SpriteSwap_Accessory>{}, "Accessory");
    pl.gloves = filho(std::type_identity<shell::SpriteSwap_Gloves>{}, "Gloves");
    pl.eyebrown = filho(std::type_identity<shell::SpriteSwap_Eyebrown>{}, "Eyebrown");
    pl.beard = filho(std::type_identity<shell::SpriteSwap_Beard>{}, "Beard");
    pl.hair = filho(std::type_identity<shell::SpriteSwap_Hair>{}, "Hair");
    pl.border = filho(std::type_identity<shell::SpriteSwap_Border>{}, "Border");
    (void)esquerdo;  // the "E" sheets are drawn mirrored already
}

void tpl_marcador(GameObject& m, const char* nome, SpritePtr sp) {
    m.set_name(nome);
    auto& an = m.add<Animator>();
    an.controller = find_controller("Amistoso/Marcador");
    // The ring is always drawn, so the aim point shows from the whistle; the picture lights up when moved.
    figura(m.create_child("Contorno"), sprite_contorno_mira(), {1.3f, 1.3f}, 89);
    auto& img = m.create_child("Imagem");
    figura(img, std::move(sp), {1.3f, 1.3f}, 90);
    // The whole marker begins hidden, ring included, and appears when its object is activated.
    m.set_active(false);
}

void tpl_impacto(GameObject& m) {
    m.set_name("Impacto");
    auto& an = m.add<Animator>();
    an.controller = find_controller("Amistoso/Impacto");
    auto& img = m.create_child("Imagem");
    figura(img, sprite_impacto(), {1.6f, 1.6f}, 95);
    // Here the picture alone is hidden. The root stays active so that its animator can run, and
    // the "Impacto" state switches the picture on and off.
    img.set_active(false);
}

void tpl_linha_escalacao(GameObject& row) {
    row.set_name("Linha");
    auto& rt = rect_of(row);
    rt.set_size_delta({700, 62});
    ui::text(row, "Numero", ui::Place::fractions(0, 0, 0.16f, 1), "", 40, shell::paleta::numero_partida, HAlign::Right)
        .bold = true;
    ui::text(row, "Nome", ui::Place::fractions(0.2f, 0, 1, 1), "", 40, Color::white(), HAlign::Left);
}

}  // namespace

void registrar_templates() {
    auto& e = app();
    // The templates are registered together, so the first one answers for all of them; a second
    // match scene returns here.
    if (e.has_template("Amistoso/Bola")) return;
    e.register_template("Amistoso/Bola", tpl_bola<Bola_Amistoso>);
    e.register_template("Treino/Bola", tpl_bola<Bola_Treino>);
    e.register_template("Amistoso/GK", tpl_goleiro);
    e.register_template("Amistoso/Player_Dir", [](GameObject& o) { tpl_batedor(o, false); });
    e.register_template("Amistoso/Player_Esq", [](GameObject& o) { tpl_batedor(o, true); });
    e.register_template("Amistoso/Alvo", [](GameObject& o) { tpl_marcador(o, "Alvo", sprite_alvo()); });
    e.register_template("Amistoso/Luva", [](GameObject& o) { tpl_marcador(o, "Luva", sprite_luva()); });
    e.register_template("Amistoso/Impacto", tpl_impacto);
    e.register_template("Amistoso/PanelJogador", tpl_linha_escalacao);
}

// --- The world ---------------------------------------------------------------

namespace {

void campo(Scene& s) {
    auto& g = s.object("Campo");
    g.set_tag("Campo");
    g.add<PlaneCollider>().material = {fz::campo_atrito, 0.35f};
    auto& m = g.add<Mesh>();
    MeshData d;
    // Stripes 8 wide from x = -30 to 130, twenty in all. Each has four corners of its own, not
    // shared with its neighbour, so that the colours meet in a sharp edge. b is the index of the
    // stripe's first corner.
    for (float x = -30; x < 130; x += 8) {
        int b = int(d.vertices.size());
        d.vertices.insert(d.vertices.end(), {{x, 0, -90}, {x, 0, 90}, {x + 8, 0, 90}, {x + 8, 0, -90}});
        d.triangles.insert(d.triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    m.assign(d);
    // i / 4 is the stripe's number: corners 0 to 3 belong to stripe 0 and take grama_faixa,
    // corners 4 to 7 to stripe 1 and take grama. This depends on the four corners per stripe
    // pushed above.
    for (size_t i = 0; i < m.vertices.size(); ++i)
        m.colors.push_back((i / 4) % 2 ? pintura::grama : pintura::grama_faixa);
    m.order = -10;
    m.double_sided = true;

    auto& linhas = s.object("Linhas").add<WorldLines>();
    linhas.local = false;
    linhas.order = -9;
    linhas.color = pintura::cal;
    // The pitch is drawn at twice real size: a goal area 5.5 m deep and 18.32 m wide becomes 11 by
    // 36.64, and a penalty area of 16.5 by 40.32 becomes 33 by 80.64. That is why the full real
    // widths stand here as half widths. The lines float 0.01 above the grass so the two do not
    // flicker.
    const float y = 0.01f, X = linha_gol_x, ga = 18.32f, pa = 40.32f;
    // WorldLines takes its points in pairs, each pair one separate stroke, so points must be added
    // two at a time.
    auto seg = [&](Vec3 a, Vec3 b) { linhas.points.insert(linhas.points.end(), {a, b}); };
    seg({X, y, -80}, {X, y, 80});
    seg({X - 11, y, -ga}, {X - 11, y, ga});
    seg({X - 11, y, -ga}, {X, y, -ga});
    seg({X - 11, y, ga}, {X, y, ga});
    seg({X - 33, y, -pa}, {X - 33, y, pa});
    seg({X - 33, y, -pa}, {X, y, -pa});
    seg({X - 33, y, pa}, {X, y, pa});
    auto& marca = s.object("Marca_Penalti");
    // Takes only the x of the penalty mark, because its y is the height of the ball's centre.
    marca.transform().set_position({fz::marca_penalti.x, 0.005f, 0});
    auto& disco = marca.add<Mesh>();
    disco.assign(mesh_cylinder(0.25f, 0.01f, 16, Collider::Y));
    disco.lit = false;
    disco.color = linhas.color;
    disco.order = -9;
}

void trave(Scene& s, const char* nome, Vec3 pos, float comprimento, int eixo, ClipPtr clip) {
    auto& o = s.object(nome);
    o.set_tag("Trave");
    o.transform().set_position(pos);
    auto& c = o.add<CylinderCollider>();
    c.radius = fz::trave_raio;
    c.height = comprimento;
    // The collider and the mesh below get the same radius, length and axis, so the ball bounces
    // where the post is seen.
    c.direction = eixo;
    c.material = {0.4f, fz::trave_restituicao};
    auto& m = o.add<Mesh>();
    m.assign(mesh_cylinder(fz::trave_raio, comprimento, 14, eixo));
    m.recalculate_normals();
    m.color = pintura::trave;
    o.add<AudioSource>();
    o.add<Trave>().audioClips = {std::move(clip)};
}

// A cloth net: a 10 x 10 grid in its local XZ plane (edges at +-5 hang on the frame),
// placed, turned and scaled onto one face of the goal, with its trigger volume.
shell::InteractiveCloth* rede(Scene& s, const char* nome, Vec3 pos, Vec3 euler, Vec2 escala, Vec3 gatilho_centro,
                              Vec3 gatilho_tam, ClipPtr clip) {
    auto& o = s.object(nome);
    o.transform().set_position(pos);
    o.transform().set_euler_angles(euler);
    // The grid is 10 wide, so dividing by 10 makes escala the real size: a net 3 deep gets a scale
    // of 0.3 and its edges fall at 1.5 on either side of the centre.
    o.transform().set_local_scale({escala.x / 10.f, 1, escala.y / 10.f});
    auto malha = std::make_shared<shell::MalhaCloth>();
    // Twelve cells a side give 13 x 13 = 169 vertices and 288 triangles.
    const int n = 12;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) malha->vertices.push_back({-5 + 10.f * float(i) / n, 0, -5 + 10.f * float(j) / n});
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // The corners of one cell, in rows of n + 1 vertices. For i = 2, j = 1: a = 15, b =
            // 16, c = 28, d = 29. The two triangles share the edge from b to c.
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            malha->triangles.insert(malha->triangles.end(), {a, c, b, b, c, d});
        }
    auto& m = o.add<Mesh>();
    m.vertices = malha->vertices;
    m.triangles = malha->triangles;
    m.wireframe = true;
    m.double_sided = true;
    m.color = pintura::rede;
    auto& cloth = o.add<shell::InteractiveCloth>();
    // The cloth gets a bare pointer, so someone else must keep the mesh data alive: Guarda_Malha
    // below holds a share of it for as long as the net exists.
    cloth.originalMesh = malha.get();
    cloth.mass = 0.4f;
    cloth.drag = 2;
    cloth.downForce = 0.3f;
    cloth.clothVertexForce = 30;
    // The drawn mesh has its own copy of the vertices, so it has to be refreshed whenever the
    // cloth has moved its own; without this the net would look stiff.
    cloth.malha_alterada = [malha, mp = &m] { mp->vertices = malha->vertices; };
    o.add<Guarda_Malha>().malha = malha;
    o.add<AudioSource>();
    o.add<Rede_Cloth>().audioClips = {clip};

    // The trigger is a separate object and not a child of the net, whose turn and scale would
    // otherwise distort the box. Its centre and size are therefore plain world measures.
    auto& g = s.object(std::string(nome) + "_Gatilho");
    g.set_tag("Rede");
    g.transform().set_position(gatilho_centro);
    auto& bc = g.add<BoxCollider>();
    bc.size = gatilho_tam;
    bc.is_trigger = true;
    return &cloth;
}

// Builds the frame, the four nets and the two invisible volumes. topo is the upper edge of the
// bar: the posts reach up to it, and the bar is longer than the gap by a radius at each end, so
// the corners close without a notch.
void gol(Scene& s, Interface_Partida& gm) {
    const float X = linha_gol_x, pz = fz::trave_z, topo = fz::travessao_y + fz::trave_raio;
    auto clip_trave = som(penalti::sound_paths::kTrave);
    auto clip_rede = som(penalti::sound_paths::kRede);
    trave(s, "Trave_Esq", {X, topo * 0.5f, -pz}, topo, Collider::Y, clip_trave);
    trave(s, "Trave_Dir", {X, topo * 0.5f, pz}, topo, Collider::Y, clip_trave);
    trave(s, "Travessao", {X, fz::travessao_y, 0}, 2 * pz + 2 * fz::trave_raio, Collider::Z, clip_trave);

    const float fundo = fz::rede_fundo_x, prof = fundo - X, h = fz::travessao_y;
    // top, back, left, right
    gm.redes[0] = rede(s, "Rede_Sup", {X + prof * 0.5f, h, 0}, {0, 0, 0}, {prof, 2 * pz},
                       {X + prof * 0.5f, h + 0.2f, 0}, {prof, 0.3f, 2 * pz}, clip_rede);
    // A quarter turn about z stands the grid upright across the goal: its x becomes the height and
    // its z stays the width, hence a size of {h, 2 * pz}. The trigger is 0.3 thick and reaches
    // from 0.05 in front of the net to 0.25 behind it.
    gm.redes[1] = rede(s, "Rede_Tras", {fundo, h * 0.5f, 0}, {0, 0, 90}, {h, 2 * pz}, {fundo + 0.1f, h * 0.5f, 0},
                       {0.3f, h, 2 * pz}, clip_rede);
    // The side nets turn about x instead, so the grid's z becomes the height. Their triggers begin
    // at the plane of the net and extend 0.3 outwards.
    gm.redes[2] = rede(s, "Rede_Esq", {X + prof * 0.5f, h * 0.5f, -pz}, {90, 0, 0}, {prof, h},
                       {X + prof * 0.5f, h * 0.5f, -pz - 0.15f}, {prof, h, 0.3f}, clip_rede);
    gm.redes[3] = rede(s, "Rede_Dir", {X + prof * 0.5f, h * 0.5f, pz}, {90, 0, 0}, {prof, h},
                       {X + prof * 0.5f, h * 0.5f, pz + 0.15f}, {prof, h, 0.3f}, clip_rede);

    auto& check = s.object("GolCheck");
    check.set_tag("GolCheck");
    check.transform().set_position(
        {(fz::golcheck_x0 + fz::golcheck_x1) * 0.5f, (fz::travessao_y - fz::trave_raio) * 0.5f, 0});
    auto& ct = check.add<BoxCollider>();
    // Leaves 0.01 free on each side, up to the bar and across to the inner faces of the posts, so
    // the volume does not touch the frame.
    ct.size = {fz::golcheck_x1 - fz::golcheck_x0, fz::travessao_y - fz::trave_raio - 0.02f,
               2 * (pz - fz::trave_raio) - 0.02f};
    ct.is_trigger = true;

    // The aiming surface: the tap ray sees it, the ball never does.
    auto& mira = s.object("Gol_Destino");
    mira.set_tag("Gol_Destino");
    mira.set_layer(Layers::RaysOnly);
    mira.transform().set_position({X, 3.2f, 0});
    // A thin sheet on the goal line from the ground up to 6.4 and 8.5 to each side of the middle.
    // A tap whose ray misses it gives no point on this surface.
    mira.add<BoxCollider>().size = {0.02f, 6.4f, 17.f};
}

void estadio(Scene& s) {
    // The stadium picture stands at the far end of the pitch; it sizes itself to the camera.
    s.object("Estadio").add<Estadio_Gameplay>();

    // Boards along the goal line, in the colours of the user's language.
    auto& placas = s.object("Adboards");
    auto& an = placas.add<Animator>();
    AnimatorController c;
    const int n = 8;
    // One layer for each row of colours, looping together. The weights decide which is seen, and
    // the first begins with the full weight. Adboard is given the animator below.
    for (int layer = 0; layer < 3; ++layer) {
        auto& st = c.add_state("Placas_" + std::to_string(layer), 2.f, true, layer);
        for (int i = 0; i < n; ++i) {
            std::string nome = "Placa_" + std::to_string(i);
            // The colours trade places halfway: board 0 goes from the row's first colour to the
            // second and back in 2 s, while board 1 does the opposite. The track names must match
            // the boards created below.
            st.track(nome, TrackProperty::Color,
                     {{0, pintura::placas[layer][i % 2]},
                      {1, pintura::placas[layer][(i + 1) % 2]},
                      {2, pintura::placas[layer][i % 2]}},
                     true);
        }
        c.layer(layer).weight = layer == 0 ? 1.f : 0.f;
        c.layer(layer).default_state = "Placas_" + std::to_string(layer);
    }
    // Registered before the lookup on the next line, which would otherwise find nothing or the
    // controller of an earlier scene.
    register_controller("Amistoso/Adboard", std::move(c));
    an.controller = find_controller("Amistoso/Adboard");
    placas.add<Adboard>().anim = &an;
    static auto branco = sprite_disco(Color::white());
    auto quad = std::make_shared<Sprite>();
    quad->name = "Placa";
    auto img = std::make_shared<Image>(4, 4);
    // Pure white, so the animated colour appears on the board unchanged.
    for (auto& v : img->rgba) v = 255;
    quad->image = img;
    for (int i = 0; i < n; ++i) {
        auto& p = placas.create_child("Placa_" + std::to_string(i));
        // Eight boards 12 apart, centred from z = -42 to 42. Each is 11.6 wide, which leaves a gap
        // of 0.4, and 1.8 tall with its centre at 0.9, so the lower edge rests on the ground.
        p.transform().set_position({60, 0.9f, -42 + 12.f * float(i) + 0.f});
        // Turned to face down the pitch; they are created without the billboard option, so they
        // keep this angle.
        p.transform().set_euler_angles({0, 90, 0});
        figura(p, quad, {11.6f, 1.8f}, -15, false);
    }

    auto& torcida = s.object("Torcida");
    torcida.set_tag("Torcida");
    auto& t = torcida.add<Torcida>();
    t.audioS = &torcida.add<AudioSource>();
    // The order of the clips matters to whoever plays them by index: cheer, complaint, boo.
    t.audioClips = {som(penalti::sound_paths::kComemora), som(penalti::sound_paths::kReclama),
                    som(penalti::sound_paths::kVaia)};
    auto& org = s.object("Organizadas");
    org.add<Organizadas>().audioS = &org.add<AudioSource>();
}

void cameras(Scene& s, Interface_Partida& gm) {
    auto camera = [&](const char* nome, Vec3 pos, Vec3 alvo, float fov) {
        auto& o = s.object(nome);
        o.set_tag("MainCamera");
        o.transform().set_position(pos);
        o.transform().look_at(alvo);
        auto& c = o.add<Camera>();
        c.field_of_view = fov;
        c.near_clip = 0.3f;
        c.far_clip = 400;
        // The hour is read here, once, so the match's registro must be filled before the world is
        // built.
        bool noite = gm.registro.horario == 1;
        c.sky_top = noite ? pintura::ceu_noite : pintura::ceu_dia;
        c.sky_horizon = noite ? pintura::horizonte_noite : pintura::horizonte_dia;
        o.add<shell::SafeAreaCam>();  // the view keeps clear of a notch
        return &c;
    };
    // Behind the kicker, a little above head height, the whole goal in view. The wide
    // screen is short: its camera stands farther back with a narrower lens, so the
    // kicker fits under the goal from head to boots.
    gm.camera.portrait = camera("Camera_P", {9, 6.5f, 0}, {50, 2.0f, 0}, 46);
    gm.camera.landscape = camera("Camera_L", {4, 6.0f, 0}, {50, 2.2f, 0}, 28);
}

void zonas(Scene& s, Interface_Partida& gm) {
    // Indexed by zone: 0 is the middle, 1 to 4 the upper row and 5 to 8 the lower, each running
    // from positive to negative z, which is left to right as the kicker sees it. The order has to
    // agree with that of the dives.
    static const Vec3 centros[9] = {{0, 2.4f, 0},     {0, 3.7f, 5.7f},   {0, 3.7f, 2.6f},
                                    {0, 3.7f, -2.6f}, {0, 3.7f, -5.7f},  {0, 1.25f, 5.7f},
                                    {0, 1.25f, 2.6f}, {0, 1.25f, -2.6f}, {0, 1.25f, -5.7f}};
    auto& raiz = s.object("Cantos");
    for (int z = 0; z < 9; ++z) {
        auto& c = raiz.create_child("Canto_" + std::to_string(z));
        // Set 0.05 towards the kicker from the markers' plane, so the two pictures do not share
        // one depth.
        c.transform().set_position(centros[z] + Vec3{plano_marcadores_x - 0.05f, 0, 0});
        auto& an = c.add<Animator>();
        an.controller = find_controller("Amistoso/Canto");
        auto& img = c.create_child("Imagem");
        figura(img, sprite_canto(), {2.6f, 2.3f}, 80);
        // Hidden until the "Spy" state shows it; the node itself stays active for its animator.
        img.set_active(false);
        gm.canto[size_t(z)] = &c;
    }
}

void clima(Scene& s, Interface_Partida& gm) {
    gm.iluminaDia = &s.object("Ilumina_Dia");
    gm.iluminaNoite = &s.object("Ilumina_Noite");
    // The night object carries the lighting with it: switching it on or off changes the ambient
    // light through Luz_Noite.
    gm.iluminaNoite->add<Luz_Noite>();
    auto& chuva = s.object("Chuva");
    auto& linhas = chuva.add<WorldLines>();
    linhas.local = false;
    linhas.color = Color(0.8f, 0.85f, 0.95f, 0.45f);
    linhas.order = 60;
    chuva.add<Chuva_Gotas>();
    auto& a = chuva.add<AudioSource>();
    a.clip = som(penalti::sound_paths::kChuva);
    a.set_loop(true);
    // The sound belongs to the rain object, so it starts with the rain and needs no call of its
    // own.
    a.play_on_awake = true;
    chuva.add<shell::Clima>().audioS = &a;
    gm.chuva = &chuva;
}

}  // namespace

// Runs after the ball has moved for the frame and sets a world place and angle. As a plain child
// the shadow would rise and roll with the ball; this way it stays flat beneath it, at 0.012, just
// over the chalk lines at 0.01.
void Sombra_No_Chao::late_update() {
    auto* pai = object().parent();
    if (!pai) return;
    Vec3 p = pai->transform().position();
    transform().set_position({p.x, 0.012f, p.z});
    transform().set_rotation(Quat::identity());
}

// Keeps the ball inside the nets, which have triggers but no solid collider. It looks one step
// ahead on each axis and changes the velocity, not the position, so the physics still makes the
// movement.
void Rede_Segura::fixed_update() {
    auto* rb = object().get<RigidBody>();
    if (!rb) return;
    const float r = fz::bola_raio, dt = time().fixed_delta, teto = fz::travessao_y + fz::trave_raio;
    const float lado = fz::trave_z, fundo = fz::rede_fundo_x;
    Vec3 p = transform().position(), v = rb->velocity();
    // Inside the goal: behind the line, under the roof, between the side nets.
    if (p.x < linha_gol_x + r || p.x > fundo || p.y > teto || std::abs(p.z) > lado) return;
    const float perda = 0.25f;  // the speed a net gives back
    // Along one axis, towards a net `folga` metres away at speed `vel`: a ball that would
    // pass the net in this step stops against it, so the cloth feels it on the next step
    // (the nets step before the ball) and takes its momentum; a ball already against it
    // is turned back.
    auto segura = [&](float folga, float vel, bool& mudou) {
        // A ball moving away from the net, or one that will not reach it in this step, keeps its
        // speed.
        if (vel <= 0 || vel * dt <= folga) return vel;
        mudou = true;
        // With a step of 0.02 s, a gap of 0.2 and a speed of 20, the ball would move 0.4; it is
        // slowed to 10 and stops exactly at the net. At a gap of 0.01 or less, or already past the
        // net, it is sent back at a quarter of its speed: 20 becomes -5. The threshold also keeps
        // a negative gap out of the division.
        return folga > 0.01f ? folga / dt : -vel * perda;
    };
    bool mudou = false;
    v.y = segura(teto - r - p.y, v.y, mudou);
    v.x = segura(fundo - r - p.x, v.x, mudou);
    // Mirrors the side so one calculation serves both nets. At p.z = -3 with v.z = -10, lz is -1,
    // so the speed towards the net is 10; multiplying the result by lz restores the direction.
    const float lz = p.z < 0 ? -1.f : 1.f;
    v.z = lz * segura(lado - r - std::abs(p.z), lz * v.z, mudou);
    if (mudou) rb->set_velocity(v);
}

// Puts the picture at the parent's place plus a world offset without copying its rotation, so a
// leaning body does not swing the feet away. With no_chao the height is dropped and the feet stay
// on the grass.
void Figura_Em_Pe::late_update() {
    auto* pai = object().parent();
    if (!pai) return;
    Vec3 p = pai->transform().position() + deslocamento;
    if (no_chao) p.y = 0;
    transform().set_position(p);
}

void Luz_Noite::on_enable() {
    if (auto* v = app().system<View3DSystem>()) v->ambient = 0.42f;
}
// Puts back a fixed daytime value, not the one found on enabling, so another ambient level set
// elsewhere would be lost here.
void Luz_Noite::on_disable() {
    if (auto* v = app().system<View3DSystem>()) v->ambient = 0.55f;
}

void Chuva_Gotas::update() {
    auto* l = object().get<WorldLines>();
    if (!l) return;
    auto& r = engine::random();
    // Filled at the first update with drops at heights from 0 to 22, so the rain is already
    // falling all over and does not begin as a single sheet from above.
    if (gotas_.empty())
        for (int i = 0; i < 260; ++i)
            gotas_.push_back(Vec3{r.range(14.f, 70.f), r.range(0.f, 22.f), r.range(-30.f, 30.f)});
    float dt = time().delta;
    l->points.clear();
    for (auto& g : gotas_) {
        g.y -= 26 * dt;
        g.z -= 3 * dt;
        // A drop that passes the ground returns to the top at a new random spot. At 26 a second
        // the fall from 22 takes about 0.85 s, and the number of drops never changes.
        if (g.y < 0) g = Vec3{r.range(14.f, 70.f), 22.f, r.range(-30.f, 30.f)};
        l->points.push_back(g);
        // The tail points back along the path: 0.1 sideways for 0.9 up is close to the 3 to 26 of
        // the movement above, so the streak lies along its own fall.
        l->points.push_back(g + Vec3{0, 0.9f, 0.1f});
    }
}

// Builds the fixed world and fills gm's nets, cameras, zone nodes, lights and rain. Code that uses
// those pointers must run after this.
void construir_mundo(Scene& s, Interface_Partida& gm) {
    campo(s);
    gol(s, gm);
    estadio(s);
    cameras(s, gm);
    zonas(s, gm);
    clima(s, gm);
    // The figures' animations name frames of these sheets (their parts then swap in each
    // player's looks): painted now on the worker, the first kick or dive waits for nothing.
    shell::pintar_adiante(folha_goleiro());
    shell::pintar_adiante(folha_batedor());
    // Gravity is set on the engine's physics system, which preparar_cena adds; if that has not
    // run, this is skipped and the match's own value is not applied.
    if (auto* ph = app().system<PhysicsSystem>()) ph->set_gravity({0, fz::gravidade, 0});
}

}  // namespace match::cena
