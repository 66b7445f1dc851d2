/*
 * Builds two developer scenes: a few plain shapes with a bar that sweeps with time, and a canvas
 * full of widgets. The second draws its ball and disc pictures in code and registers them as sheet
 * providers, then registers an animation controller and a row template; these are later fetched by
 * name, so registration has to come before the widgets that use them. Small components keep the
 * scenes moving: they hold plain pointers to shapes or widgets, which the builder sets and their
 * updates use without a check.
 */
#include "app/demo_scenes.hpp"

#include "engine/engine.hpp"
#include "engine/shapes.hpp"

namespace penalti {
namespace {
// The demos' own paints.
constexpr engine::Color pitch_green = engine::Color::rgb8(22, 110, 52);
constexpr engine::Color pitch_stripe = engine::Color::rgb8(30, 130, 62);
constexpr engine::Color ui_green = engine::Color::rgb8(18, 92, 46);
constexpr engine::Color ui_stripe = engine::Color::rgb8(24, 104, 54);
constexpr engine::Color gold = engine::Color::rgb8(250, 210, 40);
constexpr engine::Color shade = engine::Color::rgb8(0, 0, 0, 90);
constexpr engine::Color row_glass = engine::Color::rgb8(255, 255, 255, 30);
constexpr engine::Color bar_red = engine::Color::rgb8(230, 60, 50);

// Moves a bar across the screen so a screenshot shows time passing.
class DemoSweep : public engine::Component {
public:
    // Has to be set before the first update.
    engine::ShapeRect* bar = nullptr;
    void update() override {
        float t = float(engine::time().time);
        // x swings between 0.1 and 0.7, so the bar, 0.2 wide, stays within 0.1 to 0.9. It follows
        // the clock, not a count of frames, so the speed doesn't depend on the frame rate.
        bar->area.x = 0.1f + 0.6f * (0.5f + 0.5f * std::sin(t * 2.f));
    }
};
}  // namespace

void build_demo_engine(engine::Scene& scene) {
    auto& bg = scene.object("Background").add<engine::ShapeRect>();
    bg.area = {0, 0, 1, 1};
    bg.color = pitch_green;
    auto& stripe = scene.object("Stripe").add<engine::ShapeRect>();
    stripe.area = {0, 0.45f, 1, 0.1f};
    stripe.color = pitch_stripe;
    auto& title = scene.object("Title").add<engine::ShapeText>();
    title.area = {0, 0.1f, 1, 0.1f};
    title.text = "Penalti";
    title.style.size = 0.08f;
    title.style.bold = true;
    auto& sub = scene.object("Subtitle").add<engine::ShapeText>();
    sub.area = {0, 0.2f, 1, 0.06f};
    sub.text = "Pênalti · Penal · Penalty — emoção";
    sub.style.size = 0.03f;
    auto& bar = scene.object("Bar").add<engine::ShapeRect>();
    bar.area = {0.1f, 0.7f, 0.2f, 0.05f};
    bar.color = gold;
    scene.object("Sweep").add<DemoSweep>().bar = &bar;
}

}  // namespace penalti

// ---- Demo_Widgets -------------------------------------------------------------

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/localization.hpp"
#include "engine/resources.hpp"
#include "engine/ui/build.hpp"

namespace penalti {
namespace {
namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

// A ball turning over eight frames "000".."007", drawn into one sheet.
std::vector<engine::Sprite> demo_ball_sheet(std::string_view) {
    const int n = 8, size = 128;
    auto img = std::make_shared<engine::Image>(n * size, size);
    for (int f = 0; f < n; ++f) {
        // Frame 4 is turned by 36 degrees and frame 7 by 63; the next step would be 72, which
        // looks like frame 0 because the five spots are 72 degrees apart. The loop therefore
        // closes without a jump.
        float turn = float(f) / n * 6.2831853f / 5;  // a fifth of a turn shows the same spots again
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Scaled so that the ball's radius is 62 of the 64 pixels available, which keeps
                // it clear of the neighbouring frames in the sheet.
                float dx = (x + 0.5f - size / 2.f) / (size / 2.f - 2), dy = (y + 0.5f - size / 2.f) / (size / 2.f - 2);
                float r2 = dx * dx + dy * dy;
                uint8_t* p = img->pixel(f * size + x, y);
                if (r2 > 1) continue;
                float shade = 0.75f + 0.25f * (1 - dx - dy) * 0.5f;
                bool spot = false;
                for (int k = 0; k < 5; ++k) {
                    float a = turn + k * 6.2831853f / 5;
                    float sx = 0.62f * std::cos(a), sy = 0.62f * std::sin(a);
                    // The limit is a squared radius: a spot reaches about 0.22 around its centre,
                    // so its far side is at 0.84, inside the rim.
                    spot |= (dx - sx) * (dx - sx) + (dy - sy) * (dy - sy) < 0.05f;
                }
                spot |= r2 < 0.06f;
                // At the upper left rim the shade reaches about 1.05, and 245 * 1.05 is over 255;
                // without the min the value wouldn't fit a uint8_t.
                uint8_t v = uint8_t(std::min(255.f, (spot ? 40 : 245) * shade));  // the shade tops 1 near the rim
                p[0] = p[1] = p[2] = v;
                // Fades the rim out: r2 = 0.92 is still opaque, 0.96 gives 127 and 1 gives 0.
                p[3] = r2 > 0.92f ? uint8_t(255 * (1 - r2) / 0.08f) : 255;
            }
    }
    std::vector<engine::Sprite> frames;
    for (int f = 0; f < n; ++f) {
        engine::Sprite s;
        char name[8];
        std::snprintf(name, sizeof name, "%03d", f);
        s.name = name;
        // The frames share the one image and differ only in name and rect; frame 3 starts at x =
        // 384.
        s.image = img;
        s.rect = {float(f * size), 0, float(size), float(size)};
        frames.push_back(s);
    }
    return frames;
}

// A soft-edged white disc, for round widgets.
std::vector<engine::Sprite> demo_circle(std::string_view) {
    const int size = 128;
    auto img = std::make_shared<engine::Image>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - size / 2.f, dy = y + 0.5f - size / 2.f;
            // Signed distance in pixels from a circle of radius 62.5, negative inside. The alpha
            // below is full up to d = -0.5, half at 0 and nothing from 0.5 on, an edge one pixel
            // wide.
            float d = std::sqrt(dx * dx + dy * dy) - (size / 2.f - 1.5f);
            uint8_t* p = img->pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(255 * engine::clamp01(0.5f - d));
        }
    engine::Sprite s;
    s.name = "Circulo";
    s.image = img;
    return {s};
}

// Shows the clicks, the joystick's direction and the typed name.
class DemoWidgets : public engine::Component {
public:
    // The builder sets these four pointers before it returns; update and clicked rely on them.
    engine::Text* clicks = nullptr;
    engine::Text* stick_text = nullptr;
    engine::Joystick* stick = nullptr;
    engine::UiImage* radial = nullptr;
    int count = 0;
    void update() override {
        Vec2 d = stick->direction();
        char buf[64];
        std::snprintf(buf, sizeof buf, "x %.2f  y %.2f%s", d.x, d.y, stick->is_dragging() ? "  ●" : "");
        stick_text->text = buf;
        // Swings between 0.05 and 0.95, so the dial is never quite empty or full. It replaces the
        // fill the builder set.
        radial->fill_amount = 0.5f + 0.45f * std::sin(float(engine::time().time) * 1.5f + 0.6f);
    }
    void clicked() { clicks->text = engine::tr("Demo.Cliques") + std::to_string(++count); }
};
}  // namespace

void build_demo_widgets(engine::Scene& scene) {
    auto& e = scene.engine();
    engine::resources().add_sheet_provider("Demo/Bola", demo_ball_sheet);
    engine::resources().add_sheet_provider("Demo/Circulo", demo_circle);
    auto circle = engine::resources().sprite("Demo/Circulo");
    engine::AnimatorController spin;
    std::vector<std::string> names;
    // These must equal the frame names demo_ball_sheet makes, "000" to "007"; the fixed "00" works
    // for single digits only.
    for (int i = 0; i < 8; ++i) names.push_back("00" + std::to_string(i));
    spin.add_state("Gira", 0, true).frames("", "Demo/Bola", names, 12);
    auto& in = spin.add_state("In", 0.6f, false, 1);
    in.track("", engine::TrackProperty::Scale, {{0, engine::Vec3{0.3f, 0.3f, 1}}, {0.6f, engine::Vec3{1, 1, 1}}});
    // The controller is moved away here, so states and tracks have to be added before this line.
    engine::register_controller("Demo_Bola", std::move(spin));
    e.register_template("Demo_Row", [](engine::GameObject& row) {
        engine::rect_of(row).set_size_delta({100, 70});
        row.add<engine::UiImage>().color = row_glass;
        auto& b = row.add<engine::Button>();
        (void)b;
        auto& t = ui::text(row, "Text", ui::Place::fill(10), "", 34, Color::white(), engine::HAlign::Left);
        // Lets taps through to the row's Button instead of stopping them at the text.
        t.raycast_target = false;
    });

    auto& root = ui::canvas(scene, "Canvas");
    ui::image(root, "Background", ui::Place::fill(), ui_green);
    // Fractions are left, bottom, right, top, counted from the canvas's lower edge, unlike the
    // shapes' x, y, width, height: this stripe covers 0.43 to 0.66 of the height.
    ui::image(root, "Stripe", ui::Place::fractions(0, 0.43f, 1, 0.66f), ui_stripe);
    auto& title =
        ui::text(root, "Title", ui::Place::fractions(0.05f, 0.935f, 0.95f, 0.985f), engine::tr("Demo.Titulo"), 64);
    title.bold = true;
    const char* langs[] = {"Portuguese", "Spanish", "English"};
    const char* flags[] = {"PT", "ES", "EN"};
    for (int i = 0; i < 3; ++i) {
        float top = 0.925f - i * 0.04f;
        ui::text(root, std::string("Lang_") + flags[i], ui::Place::fractions(0.05f, top - 0.04f, 0.2f, top), flags[i],
                 38, gold, engine::HAlign::Left)
            .bold = true;
        // Asks for each language by name, so the three phrases show together whatever language tr
        // uses.
        auto& t =
            ui::text(root, std::string("Frase_") + flags[i], ui::Place::fractions(0.18f, top - 0.04f, 0.97f, top),
                     engine::localization().get("Demo.Frase", langs[i]), 40, Color::white(), engine::HAlign::Left);
        t.best_fit = true;
    }
    // Sprite sheet animation, a radial fill and a bar fill.
    auto& ball = ui::image(root, "Bola", ui::Place::fractions(0.06f, 0.66f, 0.3f, 0.79f), Color::white(),
                           engine::resources().frame("Demo/Bola", "000"));
    ball.preserve_aspect = true;
    auto& anim = ball.object().add<engine::Animator>();
    anim.controller = engine::find_controller("Demo_Bola");
    anim.play("In");
    // Placed by a centre point and a fixed 200 x 200 size, so the disc stays round; fractions
    // would stretch it with the screen's shape.
    auto& radial_bg =
        ui::image(root, "Relogio_Fundo", ui::Place::at({0.49f, 0.725f}, {0, 0}, {200, 200}), shade, circle);
    auto& radial = ui::image(radial_bg.object(), "Relogio", ui::Place::fill(), gold, circle);
    radial.fill_method = engine::FillMethod::Radial;
    radial.fill_amount = 0.7f;
    auto& bar_bg = ui::image(root, "Barra_Fundo", ui::Place::fractions(0.66f, 0.71f, 0.95f, 0.745f), shade);
    auto& bar = ui::image(bar_bg.object(), "Barra", ui::Place::fill(), bar_red);
    bar.fill_method = engine::FillMethod::Horizontal;
    bar.fill_amount = 0.62f;

    auto& ctrl = scene.object("Demo").add<DemoWidgets>();
    auto& kick =
        ui::button(root, "Btn_Chutar", ui::Place::fractions(0.06f, 0.585f, 0.46f, 0.645f), engine::tr("Demo.Chutar"));
    // The capture refers to the component itself, not to the local name, so it outlives this
    // function but not the component. That is why ctrl is created before the button.
    kick.add_listener([&ctrl] { ctrl.clicked(); });
    ctrl.clicks = &ui::text(root, "Cliques", ui::Place::fractions(0.06f, 0.545f, 0.46f, 0.58f),
                            engine::tr("Demo.Cliques") + "0", 34);
    ui::toggle(root, "Tgl_Som", ui::Place::fractions(0.55f, 0.59f, 0.95f, 0.64f), engine::tr("Demo.Som"), true);
    ui::slider(root, "Sld_Velocidade", ui::Place::fractions(0.06f, 0.49f, 0.94f, 0.53f), 0, 40, 20);
    ui::dropdown(root, "Drop_Formacao", ui::Place::fractions(0.06f, 0.435f, 0.46f, 0.475f), {"4-4-2", "4-3-3", "3-5-2"},
                 36);
    ui::input_field(root, "Ipt_Nome", ui::Place::fractions(0.52f, 0.435f, 0.94f, 0.475f), engine::tr("Demo.Nome"), 20,
                    34);

    auto& list = ui::scroll_view(root, "Lista", ui::Place::fractions(0.06f, 0.16f, 0.94f, 0.42f), 6);
    // add_row can return null, and that row is then left out. The text found in the row is the one
    // the template made empty.
    for (int i = 0; i < 12; ++i)
        if (auto* row = list.add_row("Demo_Row"))
            row->get_in_children<engine::Text>()->text =
                engine::tr("Demo.Linha") + " " + std::to_string(i + 1) + " · Ñandú · São Paulo";

    auto& stick = ui::joystick(root, "Joystick", ui::Place::fractions(0.02f, 0.01f, 0.5f, 0.15f), 200,
                               engine::JoystickMode::Floating);
    ctrl.stick = &stick;
    // Both parts get the white disc; the images' own colours tint it.
    stick.background.get()->object().get<engine::UiImage>()->sprite = circle;
    stick.handle.get()->object().get<engine::UiImage>()->sprite = circle;
    ctrl.stick_text = &ui::text(root, "Direcao", ui::Place::fractions(0.52f, 0.05f, 0.95f, 0.11f), "", 36);
    ctrl.radial = &radial;
}

}  // namespace penalti
