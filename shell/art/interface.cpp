/*
 * Draws flat interface pictures with cairo and returns them as sprites: the pages of two help
 * sets, a sheet of menu icons and a black panel. A help page starts in help_page, which turns the
 * language and page numbers into table indexes, paints the card, has diagram draw the picture and
 * wrap break the text, then hands the canvas to single. The diagram is composed from small helpers
 * such as goal, arrow and keeper_icon, which draw straight onto the canvas they are given. Page
 * numbers tie the hint tables to the switch cases in diagram, so a reordered page must move in
 * both places.
 */
#include "shell/art/interface.hpp"

#include <cmath>

#include "shell/art/canvas.hpp"

namespace penalti::art {
namespace {

// One help page in three languages: index 0 is Portuguese, 1 Spanish and 2 English. help_page
// picks the index, so all the tables must keep this order.
struct Hint {
    const char* title[3];
    const char* text[3];
};

// Pages for HelpSet::Ataque, in the order of the first switch in diagram. Each index below
// kHelpPages needs an entry here: an array longer than its initialisers would hold null strings,
// which wrap cannot take.
const Hint kAttack[kHelpPages] = {
    {{"Mire no gol", "Apunta al arco", "Aim at the goal"},
     {"Arraste o joystick: um toque curto move pouco, segurar leva a mira longe.",
      "Arrastra el joystick: un toque corto mueve poco, mantenerlo lleva la mira lejos.",
      "Drag the joystick: a short push moves it a little, holding takes it far."}},
    {{"Toque para mirar", "Toca para apuntar", "Tap to aim"},
     {"Pausa > Controles > Ajustes: escolha Toque no gol e toque onde quer chutar.",
      "Pausa > Controles > Ajustes: elige Toca el arco y toca donde quieres patear.",
      "Pause > Controls > Settings: pick Tap the goal, then tap where you want to shoot."}},
    {{"Força", "Potencia", "Power"},
     {"Deslize a barra de força: forte demais vai por cima.",
      "Desliza la barra de potencia: muy fuerte sale por arriba.", "Slide the power bar: too strong flies over."}},
    {{"Efeito", "Efecto", "Spin"},
     {"Reta, curva à direita, à esquerda ou caindo.", "Recto, curva a la derecha, a la izquierda o con caída.",
      "Straight, curl right, curl left or dipping."}},
    {{"Chute!", "¡Patea!", "Shoot!"},
     {"Toque em chutar depois do apito do juiz.", "Toca patear después del silbato del árbitro.",
      "Press shoot after the referee's whistle."}},
    {{"Batedor", "Pateador", "Kicker"},
     {"Precisão e frieza do batedor mudam a dispersão.", "Precisión y frialdad del pateador cambian la dispersión.",
      "The kicker's accuracy and nerve set the scatter."}},
    {{"Os cantos", "Los ángulos", "The corners"},
     {"Cantos altos são difíceis para o goleiro.", "Los ángulos altos son difíciles para el arquero.",
      "High corners are hard for the keeper."}},
};

// Same layout for the other help set, matched page by page with the second switch in diagram.
const Hint kDefence[kHelpPages] = {
    {{"Defenda!", "¡Ataja!", "Save it!"},
     {"Leve a luva ao canto e salte na corrida do batedor.", "Lleva el guante al ángulo y salta en la carrera.",
      "Move the glove to a corner, dive in the run-up."}},
    {{"Nove zonas", "Nueve zonas", "Nine zones"},
     {"O gol tem nove zonas: alto, baixo e centro.", "El arco tiene nueve zonas: alto, bajo y centro.",
      "The goal has nine zones: high, low and centre."}},
    {{"Toque para saltar", "Toca para saltar", "Tap to dive"},
     {"Sem o automático, um toque no gol já salta.", "Sin el automático, un toque en el arco ya salta.",
      "Auto keeper off: a tap on the goal dives at once."}},
    {{"Goleiro automático", "Arquero automático", "Automatic keeper"},
     {"Sem escolha, o goleiro salta sozinho.", "Sin elección, el arquero salta solo.",
      "With no choice, the keeper dives by himself."}},
    {{"O olheiro", "El ojeador", "The scout"},
     {"A dica do olheiro mostra o canto preferido.", "La pista del ojeador muestra el ángulo preferido.",
      "The scout's hint shows the favourite corner."}},
    {{"Goleiro", "Arquero", "Keeper"},
     {"Intuição e visão do goleiro ajudam a adivinhar.", "Intuición y visión del arquero ayudan a adivinar.",
      "The keeper's feeling and vision help him guess."}},
    {{"Provoque", "Provoca", "Taunt"},
     {"O goleiro provoca o batedor antes do chute.", "El arquero provoca al pateador antes del tiro.",
      "Your keeper taunts the kicker before the kick."}},
};

const Rgb kNavy = rgb8(18, 32, 72), kYellow = rgb8(255, 206, 40), kWhite = rgb8(255, 255, 255),
          kGrass = rgb8(56, 150, 64);

// Draws the net as one path with a single stroke, so the translucent lines don't get brighter
// where they cross. Cells are a twelfth of the width by a fifth of the height. The frame comes
// last, over the outer net lines.
void goal(Canvas& k, double x, double y, double w, double h) {
    cairo_t* cr = k.cr();
    k.color(rgb8(255, 255, 255), 0.25);
    cairo_set_line_width(cr, 1);
    for (double gx = x; gx <= x + w; gx += w / 12) {
        cairo_move_to(cr, gx, y);
        cairo_line_to(cr, gx, y + h);
    }
    for (double gy = y; gy <= y + h; gy += h / 5) {
        cairo_move_to(cr, x, gy);
        cairo_line_to(cr, x + w, gy);
    }
    cairo_stroke(cr);
    k.color(kWhite);
    cairo_set_line_width(cr, 6);
    // Runs up the left post, along the bar and down the right post; the path stays open, so no
    // line is drawn along the ground.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_stroke(cr);
}

// The shaft ends at (x1, y1), but the head reaches 0.6 * s beyond it, so leave room past the end
// point. With width 6, s is 15.6 and the tip lies about 9.4 pixels further on.
void arrow(Canvas& k, double x0, double y0, double x1, double y1, Rgb c, double width = 6) {
    cairo_t* cr = k.cr();
    k.color(c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    // The two rear corners sit 2.4 radians, about 137 degrees, either side of the direction of
    // travel, which puts them behind the end point and makes a triangle that scales with the line
    // width.
    double a = std::atan2(y1 - y0, x1 - x0), s = width * 2.6;
    cairo_move_to(cr, x1 + std::cos(a) * s * 0.6, y1 + std::sin(a) * s * 0.6);
    cairo_line_to(cr, x1 + std::cos(a + 2.4) * s, y1 + std::sin(a + 2.4) * s);
    cairo_line_to(cr, x1 + std::cos(a - 2.4) * s, y1 + std::sin(a - 2.4) * s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// dx and dy give the push as fractions of full travel, with negative dy upwards. The knob moves by
// half the radius and is 0.45 of it in size, so a push of length 1 brings its edge to 0.95 * r,
// still inside the base.
void joystick(Canvas& k, double x, double y, double r, double dx, double dy) {
    k.circle(x, y, r);
    k.fill_stroke(rgb8(255, 255, 255), rgb8(255, 255, 255), 3, 0.25);
    k.circle(x + dx * r * 0.5, y + dy * r * 0.5, r * 0.45);
    k.fill_stroke(kYellow, darker(kYellow, 0.4), 3);
}

void finger(Canvas& k, double x, double y, double s) {
    k.circle(x, y, s * 0.35);
    k.fill_stroke(rgb8(250, 214, 184), rgb8(120, 80, 60), 2);
    k.circle(x, y, s * 0.6);
    k.color(kYellow, 0.8);
    cairo_set_line_width(k.cr(), 3);
    cairo_stroke(k.cr());
}

// Paints from the largest disc to the smallest, since each covers the middle of the one before:
// red at r, white at 0.67 * r, red at 0.34 * r.
void target(Canvas& k, double x, double y, double r) {
    for (int i = 0; i < 3; ++i) {
        k.circle(x, y, r * (1 - i * 0.33));
        k.color(i % 2 ? kWhite : rgb8(230, 50, 40));
        cairo_fill(k.cr());
    }
}

// Draws the keeper around (x, y), a point inside the shirt, with raised hands at 0.9 * s above it
// and feet at 0.9 * s below, so the figure is roughly 1.8 * s tall. lean is in degrees and turns
// him about that point; with y pointing down, positive leans to the right.
void keeper_icon(Canvas& k, double x, double y, double s, double lean) {
    cairo_t* cr = k.cr();
    // The save and restore pair keeps the shift and rotation from affecting whatever is drawn next
    // on the same canvas.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean * M_PI / 180);
    // Arms go first so that the shirt covers their shoulder ends.
    k.limb(-s * 0.2, 0, -s * 0.5, -s * 0.9, s * 0.14, rgb8(60, 190, 90), rgb8(20, 80, 40));
    k.limb(s * 0.2, 0, s * 0.5, -s * 0.9, s * 0.14, rgb8(60, 190, 90), rgb8(20, 80, 40));
    k.rounded_rect(-s * 0.25, -s * 0.3, s * 0.5, s * 0.7, s * 0.1);
    k.fill_stroke(rgb8(60, 190, 90), rgb8(20, 80, 40), 2);
    k.circle(0, -s * 0.5, s * 0.2);
    k.fill_stroke(rgb8(240, 200, 160), rgb8(120, 80, 60), 2);
    k.limb(-s * 0.12, s * 0.4, -s * 0.2, s * 0.9, s * 0.14, rgb8(30, 30, 30), rgb8(0, 0, 0));
    k.limb(s * 0.12, s * 0.4, s * 0.2, s * 0.9, s * 0.14, rgb8(30, 30, 30), rgb8(0, 0, 0));
    cairo_restore(cr);
}

// Draws the picture for one page inside the given rectangle. All positions are fractions of w and
// h, so the same code serves the portrait and landscape cards. page must already be in range,
// because the default branches take whatever the numbered cases don't.
void diagram(Canvas& k, HelpSet set, int page, double x, double y, double w, double h) {
    cairo_t* cr = k.cr();
    k.rounded_rect(x, y, w, h, 18);
    k.color(kGrass);
    cairo_fill(cr);
    // The goal fills the band from 12% to 58% of the height; by, at 82%, is the line on the grass
    // below it where controls and the ball are placed.
    double gx = x + w * 0.12, gy = y + h * 0.12, gw = w * 0.76, gh = h * 0.46;
    goal(k, gx, gy, gw, gh);
    double cx = x + w / 2, by = y + h * 0.82;
    if (set == HelpSet::Ataque) {
        switch (page) {
            case 0:
                target(k, gx + gw * 0.8, gy + gh * 0.3, h * 0.05);
                joystick(k, cx, by, h * 0.1, 0.7, -0.5);
                arrow(k, cx + h * 0.08, by - h * 0.08, gx + gw * 0.74, gy + gh * 0.42, kYellow, 4);
                break;
            case 1:
                target(k, gx + gw * 0.25, gy + gh * 0.6, h * 0.05);
                finger(k, gx + gw * 0.25, gy + gh * 0.6, h * 0.12);
                break;
            case 2: {
                double bw = w * 0.6, bx = cx - bw / 2, bh = h * 0.07;
                k.rounded_rect(bx, by - bh, bw, bh, bh / 2);
                // The gradient runs from bx to bx + bw in canvas coordinates, so green, yellow and
                // red span exactly the bar. cairo_set_source takes its own reference, which is why
                // the pattern can be destroyed after the fill.
                cairo_pattern_t* p = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.8, 0.3);
                cairo_pattern_add_color_stop_rgb(p, 0.6, 1, 0.85, 0.1);
                cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.15, 0.1);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
                // The slider knob is twice the bar's height and starts half a bar above it, which
                // centres it vertically.
                k.rounded_rect(bx + bw * 0.55, by - bh * 1.5, 8, bh * 2, 3);
                k.fill_stroke(kWhite, kNavy, 2);
                break;
            }
            case 3: {
                // Directions are down, right, left and up, as y grows downwards. The arrows start
                // 0.03 * h from the centre and the ball, drawn afterwards with radius 0.035 * h,
                // hides their tails.
                const double dirs[4][2] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
                for (auto& d : dirs)
                    arrow(k, cx + d[0] * h * 0.03, by + d[1] * h * 0.03, cx + d[0] * h * 0.12, by + d[1] * h * 0.1,
                          kYellow, 5);
                k.circle(cx, by, h * 0.035);
                k.fill_stroke(kWhite, rgb8(30, 30, 30), 2);
                break;
            }
            case 4:
                k.rounded_rect(cx - w * 0.2, by - h * 0.07, w * 0.4, h * 0.12, h * 0.05);
                k.fill_stroke(rgb8(230, 60, 40), darker(rgb8(230, 60, 40), 0.4), 3);
                k.circle(cx, by - h * 0.01, h * 0.035);
                k.fill_stroke(kWhite, rgb8(30, 30, 30), 2);
                finger(k, cx + w * 0.12, by + h * 0.03, h * 0.1);
                break;
            case 5:
                for (int i = 0; i < 5; ++i) {
                    // Bars grow from 0.4 to 0.88 of the available width as i goes from 0 to 4.
                    // Dividing by 4.0 keeps the colour fraction a double; integer division would
                    // give 0 for the first four bars.
                    k.rounded_rect(x + w * 0.15, y + h * 0.64 + i * h * 0.065, w * 0.7 * (0.4 + 0.12 * i), h * 0.045,
                                   6);
                    k.color(mix(rgb8(240, 90, 60), rgb8(60, 200, 90), i / 4.0));
                    cairo_fill(cr);
                }
                break;
            default:
                for (double fx : {0.08, 0.92}) target(k, gx + gw * fx, gy + gh * 0.18, h * 0.045);
                keeper_icon(k, cx, gy + gh * 0.65, gh * 0.5, 0);
                break;
        }
    } else {
        double kx = cx, ky = gy + gh * 0.62;
        switch (page) {
            case 0:
                keeper_icon(k, kx + gw * 0.22, ky - gh * 0.1, gh * 0.5, 60);
                joystick(k, cx, by, h * 0.1, 0.8, -0.3);
                break;
            case 1:
                // Numbers eight zones row by row at the centres of a 4 by 2 grid, with 0 in the
                // middle as the ninth. For r = 1 and c = 2 the label is 7, at 0.625 of the goal's
                // width and 0.75 of its height.
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 4; ++c) {
                        k.color(kWhite, 0.9);
                        k.text(std::to_string(r * 4 + c + 1), gx + gw * (0.125 + 0.25 * c), gy + gh * (0.25 + 0.5 * r),
                               h * 0.06);
                    }
                k.color(kYellow);
                k.text("0", cx, gy + gh * 0.5, h * 0.07);
                break;
            case 2:
                keeper_icon(k, kx - gw * 0.2, ky, gh * 0.5, -50);
                finger(k, gx + gw * 0.15, gy + gh * 0.35, h * 0.12);
                break;
            case 3:
                keeper_icon(k, kx, ky, gh * 0.5, 0);
                k.text("AUTO", cx, by, h * 0.08);
                break;
            case 4:
                // The translucent patch marks the upper right of the goal and is painted before
                // the keeper so it doesn't tint him.
                k.rounded_rect(gx + gw * 0.55, gy + gh * 0.05, gw * 0.42, gh * 0.42, 10);
                k.color(kYellow, 0.55);
                cairo_fill(cr);
                keeper_icon(k, kx, ky, gh * 0.5, 0);
                break;
            case 5:
                keeper_icon(k, kx, ky, gh * 0.5, 0);
                for (int i = 0; i < 5; ++i) {
                    k.rounded_rect(x + w * 0.15, y + h * 0.66 + i * h * 0.06, w * 0.7 * (0.4 + 0.12 * i), h * 0.04, 6);
                    k.color(mix(rgb8(240, 90, 60), rgb8(60, 200, 90), i / 4.0));
                    cairo_fill(cr);
                }
                break;
            default:
                keeper_icon(k, kx, ky, gh * 0.5, -10);
                arrow(k, kx - gw * 0.15, ky - gh * 0.6, kx - gw * 0.3, ky - gh * 0.85, kYellow, 4);
                arrow(k, kx + gw * 0.15, ky - gh * 0.6, kx + gw * 0.3, ky - gh * 0.85, kYellow, 4);
                break;
        }
    }
}

// Wraps text to lines no wider than `width` at `size`.
std::vector<std::string> wrap(Canvas& k, const std::string& text, double width, double size) {
    // Fills lines greedily: a word joins the current line if the result still fits, otherwise it
    // starts a new one. A single word wider than the limit gets a line to itself and overflows,
    // and empty text gives no lines. Splitting on the space byte is fine for accented UTF-8 text,
    // as that byte never occurs inside a longer character.
    std::vector<std::string> lines;
    std::string line, word;
    auto flush_word = [&] {
        std::string trial = line.empty() ? word : line + " " + word;
        // Measures with the same size and false flag that help_page passes when drawing; if the
        // two differ, lines may come out wider than planned.
        if (!line.empty() && k.text_width(trial, size, false) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = trial;
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ') flush_word();
        else word += ch;
    }
    // The loop flushes a word only when it meets a space, so the last word, and then the last
    // line, must be added here.
    if (!word.empty()) flush_word();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// Builds one card, 360 by 640 in portrait or 640 by 360 in landscape. The sprite is named after
// the wrapped page number, not the one passed in.
std::vector<engine::Sprite> help_page(HelpSet set, bool portrait, int language, int page) {
    int w = portrait ? 360 : 640, h = portrait ? 640 : 360;
    // Language 2 selects Spanish and 3 English; every other value falls back to Portuguese.
    int lang = language == 2 ? 1 : (language == 3 ? 2 : 0);
    // Wraps in both directions so callers can step past either end. The extra addition is needed
    // because % keeps the sign in C++: with seven pages, -1 becomes 6 and 7 becomes 0.
    page = ((page % kHelpPages) + kHelpPages) % kHelpPages;
    const Hint& hint = set == HelpSet::Ataque ? kAttack[page] : kDefence[page];
    Canvas k(w, h);
    cairo_t* cr = k.cr();
    k.rounded_rect(4, 4, w - 8, h - 8, 24);
    k.linear_v(0, rgb8(28, 48, 104), h, kNavy);
    // Keeps the outline path after filling, so the yellow border can be stroked along the same
    // shape.
    cairo_fill_preserve(cr);
    k.color(kYellow);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Page dots.
    for (int i = 0; i < kHelpPages; ++i) {
        // The offset 3 is the middle index of seven dots, spreading them from 48 pixels left to 48
        // right of centre. It has to change along with the page count.
        k.circle(w / 2.0 + (i - 3) * 16, h - 22, i == page ? 5 : 3.5);
        k.color(i == page ? kYellow : rgb8(255, 255, 255), i == page ? 1 : 0.5);
        cairo_fill(cr);
    }
    std::vector<std::string> lines;
    if (portrait) {
        k.color(kYellow);
        k.text(hint.title[lang], w / 2.0, 44, 28);
        diagram(k, set, page, 24, 80, w - 48, 330);
        k.color(kWhite);
        lines = wrap(k, hint.text[lang], w - 60, 21);
        // Lines are 30 pixels apart from y = 450 and the dots sit at 618, so a sixth line, at 600,
        // would nearly touch them. Check the line count when lengthening a text.
        for (size_t i = 0; i < lines.size(); ++i) k.text(lines[i], w / 2.0, 450 + i * 30, 21, false);
    } else {
        diagram(k, set, page, 24, 24, 320, h - 70);
        k.color(kYellow);
        // The diagram ends at x = 344 and the card at 636, so 492 is close to the middle of the
        // column left for text.
        k.text(hint.title[lang], 492, 70, 26);
        k.color(kWhite);
        lines = wrap(k, hint.text[lang], 260, 19);
        for (size_t i = 0; i < lines.size(); ++i) k.text(lines[i], 492, 130 + i * 28, 19, false);
    }
    return single(k, padded(page, 2));
}

// The order is a contract with menu_icons, which chooses each drawing by its index in this list.
// The static vector lives until the program ends, so the returned reference stays valid.
const std::vector<std::string>& menu_icon_names() {
    static const std::vector<std::string> names{"Musica_On",   "Musica_Off", "Efeitos_On",
                                                "Efeitos_Off", "Cadeado",    "Idioma"};
    return names;
}

// Draws six 96 by 96 frames, each between begin_frame and end_frame, on a shared white disc. A new
// icon needs a name, a branch here and a larger frame count together.
std::vector<engine::Sprite> menu_icons() {
    SheetBuilder sb(96, 96, 6, 6);
    for (int i = 0; i < 6; ++i) {
        sb.begin_frame(i);
        Canvas& k = sb.canvas();
        cairo_t* cr = sb.cr();
        k.circle(48, 48, 44);
        k.fill_stroke(rgb8(255, 255, 255), rgb8(18, 32, 72), 4);
        k.color(kNavy);
        cairo_set_line_width(cr, 6);
        // Frames 1 and 3 are the off versions of 0 and 2: they reuse the same drawing and get a
        // red bar on top.
        bool off = i == 1 || i == 3;
        if (i < 2) {  // a double note
            k.circle(32, 64, 9);
            k.circle(62, 58, 9);
            cairo_fill(cr);
            cairo_move_to(cr, 40, 64);
            cairo_line_to(cr, 40, 26);
            cairo_line_to(cr, 70, 20);
            cairo_line_to(cr, 70, 58);
            cairo_stroke(cr);
        } else if (i < 4) {  // a speaker with waves
            cairo_move_to(cr, 22, 40);
            cairo_line_to(cr, 34, 40);
            cairo_line_to(cr, 50, 26);
            cairo_line_to(cr, 50, 70);
            cairo_line_to(cr, 34, 56);
            cairo_line_to(cr, 22, 56);
            cairo_close_path(cr);
            cairo_fill(cr);
            if (!off)
                for (int r = 0; r < 2; ++r) {
                    // cairo_arc joins itself to an existing current point with a straight line;
                    // clearing the path keeps each wave a separate arc. The radii are 12 and 22.
                    cairo_new_path(cr);
                    cairo_arc(cr, 52, 48, 12 + r * 10, -0.3 * M_PI, 0.3 * M_PI);
                    cairo_stroke(cr);
                }
        } else if (i == 4) {  // padlock
            cairo_new_path(cr);
            // With y pointing down, going from M_PI to 2 * M_PI passes over the top and ends at
            // (61, 40). The legs run down to 46, where the body, starting at 44 and filled later,
            // covers their ends.
            cairo_arc(cr, 48, 40, 13, M_PI, 2 * M_PI);
            cairo_line_to(cr, 61, 46);
            cairo_move_to(cr, 35, 46);
            cairo_line_to(cr, 35, 40);
            cairo_stroke(cr);
            k.rounded_rect(26, 44, 44, 32, 6);
            cairo_fill(cr);
            k.circle(48, 58, 4);
            k.color(kWhite);
            cairo_fill(cr);
        } else {  // globe for the language
            k.circle(48, 48, 26);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            // The scale squeezes the circle into a meridian 11.7 pixels either side of the centre.
            // Restoring before the stroke matters: the path keeps its shape, but the pen returns
            // to an even 4 pixels instead of being squeezed too.
            cairo_save(cr);
            cairo_translate(cr, 48, 48);
            cairo_scale(cr, 0.45, 1);
            cairo_arc(cr, 0, 0, 26, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_stroke(cr);
            cairo_move_to(cr, 22, 48);
            cairo_line_to(cr, 74, 48);
            cairo_stroke(cr);
        }
        // Comes after the symbol so the bar crosses over it.
        if (off) {
            k.color(rgb8(220, 40, 40));
            cairo_set_line_width(cr, 7);
            cairo_move_to(cr, 20, 20);
            cairo_line_to(cr, 76, 76);
            cairo_stroke(cr);
        }
        sb.end_frame();
    }
    return sb.finish(menu_icon_names());
}

// A small plain black tile; cairo_paint covers the whole canvas without needing a path.
std::vector<engine::Sprite> fade_panel() {
    Canvas k(16, 16);
    k.color(rgb8(0, 0, 0));
    cairo_paint(k.cr());
    return single(k, "Fade");
}

}  // namespace penalti::art
