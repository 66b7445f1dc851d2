/*
 * Draws sprite sheets of a jointed cartoon footballer, one body part, garment or number per sheet,
 * and also a flat picture of a kit. A frame number selects a pose made of angles, rig_of turns it
 * into joint positions, and the function for the requested part paints around those joints. Sheets
 * of one family go through the same poses, so parts drawn apart line up when laid over each other.
 * Coordinates are frame pixels with y growing downwards, and a left-footed figure is the same
 * drawing mirrored.
 */
#include "shell/art/figures.hpp"

#include <cmath>

#include "engine/sprite_parts.hpp"
#include "shell/art/canvas.hpp"
#include "shell/art/looks.hpp"

namespace penalti::art {
namespace {

constexpr double kDeg = M_PI / 180;
// Segment lengths and widths of the skeleton, in frame pixels.
constexpr double kTorso = 31, kNeck = 3, kHeadR = 11, kUpperArm = 16, kForearm = 15, kThigh = 20, kShin = 20;
// Half-widths: the shoulder and hip joints sit this far to either side of the spine.
constexpr double kShoulder = 12.5, kHip = 6.5;
constexpr double kUpperArmW = 8, kForearmW = 7, kThighW = 10.5, kShinW = 8.5;

enum class Facing { Back, Front };
enum class Face { Neutral, Smile, Frown, Shout };

// Angles are in degrees. Bend adds to angle, so the forearm or shin points along their sum: 150
// and 125 make 275, which is inward and 5 degrees below level. On a hanging limb a negative bend
// turns the lower half inward.
struct Limb {
    double angle = 8;  // from straight down, outward positive
    double bend = 10;  // at the elbow or knee, outward positive
    double lift = 0;   // 0..1: foreshortening of a limb pointing to or from the viewer
};

// The defaults are a relaxed stance seen from behind, and the pose functions change just the
// fields a frame needs. A larger hip_y is lower on the frame, so a jump reduces it and a crouch
// increases it.
struct Pose {
    double hip_x = 64, hip_y = 72;
    double lean = 0;                           // torso tilt, clockwise positive
    double head_tilt = 0;                      // on top of the torso's
    double head_drop = 0;                      // head lowered into the shoulders (dejection)
    Limb arm[2] = {{12, 12, 0}, {12, 12, 0}};  // [0] screen left, [1] screen right
    Limb leg[2] = {{5, -2, 0}, {5, -2, 0}};
    Facing facing = Facing::Back;
    Face face = Face::Neutral;
    bool fists = false;
};

struct P2 {
    double x = 0, y = 0;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
// With y downwards a positive angle turns clockwise on screen: rot({0, -31}, 90) gives (31, 0).
P2 rot(P2 v, double deg) {
    double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
P2 lerp(P2 a, P2 b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Joint positions of a pose.
struct Rig {
    double R = 0, head_angle = 0;
    P2 hip, neck, head, shoulder[2], elbow[2], hand[2], hip_j[2], knee[2], ankle[2];
    double foot_angle[2] = {0, 0};
    bool sole[2] = {false, false};
};

// Works outwards from the hip, placing a joint from the one before it. The lean is added to the
// limb angles too, so tilting the torso also swings the arms and legs; a pose that leans but keeps
// a foot planted has to allow for that in its leg angles.
Rig rig_of(const Pose& p) {
    Rig r;
    r.R = p.lean;
    r.hip = {p.hip_x, p.hip_y};
    r.neck = r.hip + rot({0, -kTorso}, r.R);
    r.head_angle = r.R + p.head_tilt;
    r.head = r.neck + rot({0, -(kNeck + kHeadR - p.head_drop)}, r.head_angle);
    for (int i = 0; i < 2; ++i) {
        // s turns the outward direction around for the left side, so equal angles for both limbs
        // give a symmetric pose.
        double s = i == 0 ? -1 : 1;
        r.shoulder[i] = r.neck + rot({s * kShoulder, 2.5}, r.R);
        const Limb& a = p.arm[i];
        // Full lift shortens an arm segment to 55 percent and a leg segment to half: a thigh at
        // lift 0.9 is 20 * 0.55 = 11 long.
        double ga = r.R - s * a.angle, f = 1 - 0.45 * a.lift;
        r.elbow[i] = r.shoulder[i] + rot({0, kUpperArm * f}, ga);
        r.hand[i] = r.elbow[i] + rot({0, kForearm * f}, ga - s * a.bend);
        r.hip_j[i] = r.hip + rot({s * kHip, 0}, r.R);
        const Limb& l = p.leg[i];
        double gl = r.R - s * l.angle, fl = 1 - 0.5 * l.lift;
        r.knee[i] = r.hip_j[i] + rot({0, kThigh * fl}, gl);
        r.ankle[i] = r.knee[i] + rot({0, kShin * fl}, gl - s * l.bend);
        // The foot has no joint of its own and points along the shin.
        r.foot_angle[i] = gl - s * l.bend;
        // Lift 0.9 in the run-up shows the sole, while 0.45 at the strike and exactly 0.55 in the
        // follow-through do not.
        r.sole[i] = p.facing == Facing::Back && l.lift > 0.55;
    }
    return r;
}

// ---- Poses of every frame ------------------------------------------------

Pose player_pose(int f) {
    // Frame 0 matches none of the branches and keeps the default stance. The kicking leg is
    // leg[1], on the screen's right; the left-footed version comes from the mirroring in
    // draw_frame.
    Pose p;
    using namespace frames;
    if (f >= kPlayerRunUp && f < kPlayerRunUp + kPlayerRunUpCount) {
        // Eight frames cover one full cycle without repeating its start. At frame 3 ph is a
        // quarter turn and s is 1: leg[1] lifts to 0.9 while leg[0] stays down, arm[0] opens to 28
        // degrees and arm[1] closes to 8. Half a cycle later the sides have changed places.
        double ph = (f - kPlayerRunUp) / double(kPlayerRunUpCount) * 2 * M_PI;
        double s = std::sin(ph);
        // The hip is highest, at 70, when s is 0 and neither leg is lifted, and sinks to 72 at
        // full lift.
        p.hip_y = 72 - 2 * std::fabs(std::cos(ph));
        p.lean = 2 * s;
        p.leg[0] = {6 - 4 * s, -4, std::max(0.0, -s) * 0.9};
        p.leg[1] = {6 + 4 * s, -4, std::max(0.0, s) * 0.9};
        p.arm[0] = {18 + 10 * s, 55 + 25 * s, 0.3};
        p.arm[1] = {18 - 10 * s, 55 - 25 * s, 0.3};
    } else if (f >= kPlayerWindUp && f < kPlayerStrike) {
        double t = (f - kPlayerWindUp) / 2.0;  // 0 plant, 0.5 wind-up, 1 swing
        // Lift runs 0.8, 0.9, 0.35 over the three frames, so the kicking leg folds up behind the
        // body and comes down again for the swing. The lean goes -9, -12, -9, away from the
        // kicking leg.
        double back = f == kPlayerWindUp + 2 ? 0.35 : 0.8 + 0.2 * t;
        p.lean = -6 - 6 * (1 - std::fabs(t - 0.5));
        p.leg[0] = {4, -2, 0};
        p.leg[1] = {14 + 10 * t, -20, back};
        p.arm[0] = {60 + 20 * t, 15, 0};
        p.arm[1] = {28, 25, 0};
    } else if (f == kPlayerStrike) {
        p.lean = 6;
        p.leg[0] = {4, -2, 0};
        // A negative outward angle swings the kicking leg across the body; the follow-through
        // carries it on to -42 and then -52 degrees.
        p.leg[1] = {-28, 10, 0.45};
        p.arm[0] = {70, 20, 0};
        p.arm[1] = {55, 15, 0};
    } else if (f >= kPlayerFollow && f < kPlayerCelebrate) {
        double t = f - kPlayerFollow;
        p.lean = 10 + 4 * t;
        p.hip_y = 71;
        p.leg[0] = {3, -2, 0};
        p.leg[1] = {-42 - 10 * t, 15, 0.55};
        p.arm[0] = {80, 10, 0};
        p.arm[1] = {40 - 10 * t, 40, 0};
    } else if (f >= kPlayerCelebrate && f < kPlayerSad) {
        p.facing = Facing::Front;
        p.face = Face::Smile;
        p.fists = true;
        // Cases count from kPlayerCelebrate and the last one takes whatever remains, so a longer
        // celebration needs cases of its own or it repeats the jump.
        switch (f - kPlayerCelebrate) {
            case 0:  // arms up in a V
                p.arm[0] = {155, 5, 0};
                p.arm[1] = {155, 5, 0};
                p.leg[0] = {9, -2, 0};
                p.leg[1] = {9, -2, 0};
                break;
            case 1:  // fist pump
                p.face = Face::Shout;
                p.arm[0] = {20, 20, 0};
                p.arm[1] = {115, -110, 0};
                p.lean = -4;
                break;
            case 2:  // arms wide, running at the camera
                p.arm[0] = {95, 0, 0};
                p.arm[1] = {95, 0, 0};
                p.leg[0] = {6, -4, 0.6};
                p.leg[1] = {7, -2, 0};
                p.hip_y = 71;
                break;
            default:  // jump
                p.face = Face::Shout;
                p.hip_y = 66;
                p.arm[0] = {160, 15, 0};
                p.arm[1] = {160, 15, 0};
                p.leg[0] = {10, -25, 0.45};
                p.leg[1] = {10, -25, 0.45};
                break;
        }
    } else if (f >= kPlayerSad) {
        p.face = Face::Frown;
        int k = f - kPlayerSad;
        if (k < 2) {  // hands on the head
            // An upper arm at 150 and a forearm at 275 or 280 degrees bring the hands in beside
            // the head. The change of bend and the head tilt going from -4 to 4 tell the two
            // frames apart.
            p.arm[0] = {150, 125.0 + 5 * k, 0};
            p.arm[1] = {150, 125.0 + 5 * k, 0};
            p.head_tilt = k ? 4 : -4;
        } else {  // hands on the hips, head down
            // 40 - 95 leaves the forearm at -55 degrees, inward and down, which brings the hand
            // back to the waist while the elbow stays out.
            p.arm[0] = {40, -95, 0};
            p.arm[1] = {40, -95, 0};
            p.head_drop = 2.5;
            p.lean = k == 3 ? 3 : 0;
        }
    }
    return p;
}

Pose keeper_pose(int f) {
    Pose p;
    using namespace frames;
    // The branches below run in ascending frame order, so most of them test just an upper bound;
    // moving one would hand its frames to a different pose.
    p.facing = Facing::Front;
    // Sets the crouched base of hip, legs, arms and lean and overwrites what was there, so a
    // branch has to call it before making its own changes. A positive bob sinks the hip.
    auto ready = [&](double bob) {
        p.hip_y = 78 + bob;
        p.leg[0] = {16, -22, 0.2};
        p.leg[1] = {16, -22, 0.2};
        p.arm[0] = {42, -20, 0};
        p.arm[1] = {42, -20, 0};
        p.lean = 0;
    };
    if (f == kKeeperReady) {
        ready(0);
    } else if (f < kKeeperTauntArms) {
        ready(f == 2 ? 1.5 : -0.5);
        // The arms open by 41, 44 and 47 degrees over frames 1 to 3, and the hip sinks in the
        // middle one.
        p.arm[0].angle = p.arm[1].angle = 38 + 3 * f;
    } else if (f < kKeeperTauntRight) {  // arms waving
        p.face = Face::Shout;
        int k = f - kKeeperTauntArms;
        p.leg[0] = {12, -10, 0};
        p.leg[1] = {12, -10, 0};
        p.hip_y = 75;
        // The two arms exchange their bent and raised positions between k 0 and k 1; k 2 then
        // throws both straight up.
        p.arm[0] = {k == 1 ? 120.0 : 160.0, k == 1 ? -30.0 : 10.0, 0};
        p.arm[1] = {k == 1 ? 160.0 : 120.0, k == 1 ? 10.0 : -30.0, 0};
        if (k == 2) p.arm[0] = p.arm[1] = {170, 0, 0};
    } else if (f < kKeeperCentre) {  // sway to one side with arms out
        bool right = f < kKeeperTauntLeft;
        int k = f - (right ? kKeeperTauntRight : kKeeperTauntLeft);
        double s = right ? 1 : -1;
        ready(0);
        p.face = Face::Shout;
        // The sway grows in three steps: to the right the hip moves to 67, 70 and 73 with leans of
        // 6, 10 and 14 degrees, and to the left by the same amounts with the sign turned.
        p.hip_x = 64 + s * (3 + 3 * k);
        p.lean = s * (6 + 4 * k);
        p.arm[right ? 1 : 0] = {95.0 + 10 * k, -10, 0};
        p.arm[right ? 0 : 1] = {70, -30, 0};
    } else if (f < kKeeperDives) {  // staying in the centre
        if (f == kKeeperCentre) {
            ready(3);
            // Bending inward by 70 at half lift brings the hands in front of the body.
            p.arm[0] = p.arm[1] = {25, -70, 0.5};
        } else {
            p.hip_y = 70;
            p.arm[0] = p.arm[1] = {165, -8, 0};
            p.leg[0] = p.leg[1] = {8, -2, 0};
        }
    } else if (f < kKeeperStanding) {  // dives
        // Reverses keeper_dive: frame 22 is 7 past the first dive frame, which gives zone 4, step
        // 1.
        int zone = (f - kKeeperDives) / 2 + 1, step = (f - kKeeperDives) % 2;
        double s = (zone == 1 || zone == 2 || zone == 5 || zone == 6) ? 1 : -1;
        // Zones 1 to 4 are high and 5 to 8 low, and the far ones need the longer reach. Frame 22,
        // high and far to the left, ends with a lean of -68 and the hip at (72, 78).
        bool far = zone == 1 || zone == 4 || zone == 5 || zone == 8, high = zone <= 4;
        if (step == 0) {
            ready(2);
            p.lean = s * (far ? 30 : 18);
            p.hip_x = 64 + s * 6;
            // The indices follow the side of the dive: the arm on that side reaches higher, and
            // the opposite leg spreads out to push off.
            p.arm[s > 0 ? 1 : 0] = {high ? 150.0 : 100.0, -10, 0};
            p.arm[s > 0 ? 0 : 1] = {high ? 120.0 : 80.0, -20, 0};
            p.leg[s > 0 ? 0 : 1] = {30, -10, 0};
        } else {
            double tilt = high ? (far ? 68 : 42) : (far ? 92 : 72);
            p.lean = s * tilt;
            // At full stretch the hip moves back against the dive, which leaves room for a body
            // lying across the frame. In zone 5 the hip is at x 56 and the leading hand still
            // reaches about x 115.
            p.hip_x = 64 - s * (far ? 8 : 4);
            p.hip_y = high ? 78 : 92;
            if (!high) p.hip_y += far ? 4 : 0;
            if (high && !far) p.hip_y = 74;
            p.arm[0] = p.arm[1] = {172, 0, 0};
            p.arm[s > 0 ? 0 : 1] = {158, 0, 0};
            p.arm[s > 0 ? 1 : 0] = {176, 0, 0};
            p.leg[0] = {6, -6, 0};
            p.leg[1] = {6, -6, 0};
            p.leg[s > 0 ? 0 : 1] = {24, -30, 0};
        }
    } else if (f == kKeeperStanding) {
        p.face = Face::Smile;
        p.fists = true;
        p.arm[0] = p.arm[1] = {150, 10, 0};
        p.leg[0] = p.leg[1] = {6, -2, 0};
    } else if (f < kKeeperSad) {
        p.face = f == kKeeperCelebrate ? Face::Shout : Face::Smile;
        p.fists = true;
        if (f == kKeeperCelebrate) {
            p.hip_y = 66;
            p.arm[0] = p.arm[1] = {120, -105, 0};
            p.leg[0] = p.leg[1] = {12, -28, 0.45};
        } else {
            p.arm[0] = {25, 15, 0};
            p.arm[1] = {172, 0, 0};
            p.lean = 4;
        }
    } else {
        p.face = Face::Frown;
        if (f == kKeeperSad) {  // on the knees, hands to the face
            p.hip_y = 90;
            // Lift 0.85 shortens thigh and shin to 11.5 pixels each, so together with the low hip
            // the figure seems to kneel.
            p.leg[0] = p.leg[1] = {22, -8, 0.85};
            p.arm[0] = p.arm[1] = {150, 150, 0};
            p.head_drop = 2;
        } else {
            p.arm[0] = p.arm[1] = {40, -95, 0};
            p.head_drop = 2.5;
            p.head_tilt = 6;
        }
    }
    return p;
}

Pose pose_of(FigureFamily fam, int f) { return fam == FigureFamily::Player ? player_pose(f) : keeper_pose(f); }
int frame_count(FigureFamily fam) { return fam == FigureFamily::Player ? frames::kPlayerCount : frames::kKeeperCount; }

// ---- Palettes ------------------------------------------------------------

Rgb skin_tone(int body) {
    static const Rgb tones[] = {rgb8(250, 214, 184), rgb8(238, 190, 150), rgb8(222, 168, 124), rgb8(196, 140, 98),
                                rgb8(168, 112, 72),  rgb8(134, 86, 54),   rgb8(104, 66, 42),   rgb8(76, 48, 32)};
    // The second modulo brings negative numbers into range: -1 picks the last tone.
    return tones[((body % 8) + 8) % 8];
}

Rgb hair_colour(int k) {
    static const Rgb c[] = {rgb8(30, 24, 22),    rgb8(66, 42, 26),  rgb8(112, 72, 38),  rgb8(164, 116, 62),
                            rgb8(232, 198, 112), rgb8(196, 94, 40), rgb8(176, 176, 180)};
    return c[((k % 7) + 7) % 7];
}

const Rgb kOutlineSkin = rgb8(0, 0, 0);

struct KitColours {
    // Trim colours the collar and the cuffs of short sleeves; second fills the pattern.
    Rgb shirt, second, shorts, socks, trim;
    // Both draw_kit and kit_picture switch on this number, so a new pattern needs a case in each.
    // 0 is plain, 7 recolours the sleeves and 8 is set for keeper kits.
    int pattern = 0;
    bool long_sleeves = false;
};

KitColours kit_colours(const KitChoice& k) {
    ClubLook c = club_look(k.club);
    KitColours out;
    // Pattern, shorts and socks are derived from this one value, and the different second argument
    // separates the home choices from the away ones.
    uint32_t h = hash32(uint32_t(k.club), k.home ? 31 : 32);
    if (k.keeper_kit) {
        static const int keeper_codes[] = {5, 9, 1, 7, 11, 6, 10, 4};
        // pick starts as a place in the list and ends as a colour code. The eight codes are
        // distinct and at most three can be refused, so the loop finds one by the fourth try at
        // the latest.
        int pick = int(h % 8);
        for (int i = 0; i < 8; ++i) {
            int code = keeper_codes[(pick + i) % 8];
            if (code != c.cor1 && code != c.cor2 && code != (k.home ? c.kit1 : c.kit2)) {
                pick = code;
                break;
            }
        }
        // The away colour follows a fixed chain: 1 to 6, 6 to 11, 11 to 9, 9 to 1, and the other
        // codes to 1.
        if (!k.home) pick = pick == 1 ? 6 : (pick == 6 ? 11 : pick == 11 ? 9 : pick == 9 ? 1 : 1);
        if (!k.home && (pick == c.cor1 || pick == c.cor2)) pick = 7;
        Rgb base = pick == 5 ? rgb8(60, 190, 90) : paint(pick);
        out.shirt = base;
        // A light base gets a darker second colour and a dark base a lighter one, so the shoulder
        // panels and elbow pads stand out.
        out.second = luminance(base) > 0.5 ? darker(base, 0.35) : lighter(base, 0.3);
        out.shorts = darker(base, 0.55);
        out.socks = base;
        out.trim = out.second;
        out.pattern = 8;  // shoulder panels
        out.long_sleeves = true;
        return out;
    }
    int main_code = k.home ? c.kit1 : c.kit2;
    int other = k.home ? (c.kit1 == c.cor1 ? c.cor2 : c.cor1) : (c.kit2 == c.cor1 ? c.cor2 : c.cor1);
    // When both choices give the same code, the second colour becomes 2; if the shirt itself is 2,
    // it becomes the third colour, or 1 when cor3 is 0, which counts as having none.
    if (other == main_code) other = main_code == 2 ? (c.cor3 ? c.cor3 : 1) : 2;
    out.shirt = paint(main_code);
    out.second = paint(other);
    out.trim = c.cor3 && c.cor3 != main_code ? paint(c.cor3) : out.second;
    // Repeated entries act as weights: 2 of the 10 home places are plain, against 4 of the 8 away
    // places.
    static const int home_patterns[] = {0, 1, 1, 2, 3, 4, 5, 6, 7, 0};
    static const int away_patterns[] = {0, 0, 0, 7, 4, 6, 2, 0};
    out.pattern = k.home ? home_patterns[h % 10] : away_patterns[h % 8];
    out.shorts = (h >> 5) % 3 == 0 ? out.shirt : out.second;
    out.socks = (h >> 7) % 2 ? out.shirt : out.shorts;
    return out;
}

// ---- Drawing of the parts ------------------------------------------------

struct Ctx {
    Canvas& k;
    cairo_t* cr;
    // Pose and rig are held by reference, so a context is good only during the draw_frame call
    // that builds it.
    const Pose& p;
    const Rig& r;
    bool mirrored;
};

Rgb outline_of(Rgb c) { return darker(c, 0.55); }

// Puts the origin at the centre of the head and turns with it, so hair, brows, beard and headband
// can share coordinates with the face. It changes the matrix for good, so callers wrap it in save
// and restore.
void head_space(Ctx& c) {
    cairo_translate(c.cr, c.r.head.x, c.r.head.y);
    cairo_rotate(c.cr, c.r.head_angle * kDeg);
}

// Later strokes cover earlier ones, which puts the arms over the legs and the head over the neck.
// Skin is painted under the clothes as well, because the kit is on a sheet of its own and may
// leave it showing.
void draw_body(Ctx& c, int index) {
    Rgb skin = skin_tone(index), line = darker(skin, 0.45);
    // Legs: thighs and shins (shorts and socks cover most of them).
    for (int i = 0; i < 2; ++i) {
        c.k.limb(c.r.hip_j[i].x, c.r.hip_j[i].y, c.r.knee[i].x, c.r.knee[i].y, kThighW, skin, line);
        c.k.limb(c.r.knee[i].x, c.r.knee[i].y, c.r.ankle[i].x, c.r.ankle[i].y, kShinW, skin, line);
    }
    // Neck and arms.
    c.k.limb(c.r.neck.x, c.r.neck.y + 3, c.r.neck.x, c.r.neck.y - 3, 8, skin, line);
    for (int i = 0; i < 2; ++i) {
        c.k.limb(c.r.shoulder[i].x, c.r.shoulder[i].y, c.r.elbow[i].x, c.r.elbow[i].y, kUpperArmW, skin, line);
        c.k.limb(c.r.elbow[i].x, c.r.elbow[i].y, c.r.hand[i].x, c.r.hand[i].y, kForearmW, skin, line);
        c.k.circle(c.r.hand[i].x, c.r.hand[i].y, c.p.fists ? 4.6 : 4.2);
        c.k.fill_stroke(skin, line, 1.2);
    }
    // Head with ears and, facing us, a face.
    cairo_save(c.cr);
    head_space(c);
    // The ears come before the head, which then hides their inner halves.
    for (int s : {-1, 1}) {
        c.k.circle(s * kHeadR * 0.95, 1, 3);
        c.k.fill_stroke(skin, line, 1.1);
    }
    cairo_new_path(c.cr);
    cairo_save(c.cr);
    // The stretch applies only while the path is built; if it were still active at the stroke, the
    // outline would be thicker at the top and bottom than at the sides.
    cairo_scale(c.cr, 1, 1.08);
    cairo_arc(c.cr, 0, 0, kHeadR, 0, 2 * M_PI);
    cairo_restore(c.cr);
    c.k.fill_stroke(skin, line, 1.3);
    if (c.p.facing == Facing::Front) {
        Rgb eye = rgb8(30, 26, 30);
        for (int s : {-1, 1}) {
            c.k.circle(s * 4, 0.5, 1.5);
            c.k.color(eye);
            cairo_fill(c.cr);
        }
        c.k.color(darker(skin, 0.25));
        cairo_move_to(c.cr, 0, 1.5);
        cairo_line_to(c.cr, 0.8, 4.2);
        cairo_set_line_width(c.cr, 1.1);
        cairo_stroke(c.cr);
        c.k.color(rgb8(120, 40, 40));
        cairo_set_line_width(c.cr, 1.3);
        cairo_new_path(c.cr);
        switch (c.p.face) {
            case Face::Smile:
                // With y downwards, the span from 0.15 to 0.85 pi is the lower part of a circle
                // and reads as a smile. The frown takes the upper part of a circle whose centre
                // sits lower.
                cairo_arc(c.cr, 0, 4.5, 3.2, 0.15 * M_PI, 0.85 * M_PI);
                cairo_stroke(c.cr);
                break;
            case Face::Frown:
                cairo_arc(c.cr, 0, 9.5, 3, 1.2 * M_PI, 1.8 * M_PI);
                cairo_stroke(c.cr);
                break;
            case Face::Shout:
                cairo_save(c.cr);
                cairo_translate(c.cr, 0, 7);
                cairo_scale(c.cr, 1, 1.3);
                cairo_arc(c.cr, 0, 0, 2.4, 0, 2 * M_PI);
                cairo_restore(c.cr);
                cairo_fill(c.cr);
                break;
            default:
                cairo_move_to(c.cr, -2.2, 7);
                cairo_line_to(c.cr, 2.2, 7);
                cairo_stroke(c.cr);
                break;
        }
    }
    cairo_restore(c.cr);
}

// The hair shapes: the outline of each index band, then colours within the band.
struct HairShape {
    int top = 0;  // 0 crop, 1 spiky, 2 curly, 3 mohawk, 4 side part, 5 swept
    double volume = 1;
    int length = 0;  // 0 short, 1 collar, 2 shoulder
    int extra = 0;   // 0 none, 1 ponytail, 2 bun, 3 receding
};

// First index of each hair shape. Bands are not all the same width, for instance 43 to 48 holds
// six colours and 49 to 55 seven, so a division can't replace the table. It must stay in ascending
// order for the search in hair_index.
const int kHairFirsts[] = {1,   8,   15,  22,  29,  36,  43,  49,  56,  63,  70,  77,  84,  91,  98,  105, 112, 119,
                           126, 133, 139, 146, 153, 160, 167, 173, 180, 187, 193, 200, 207, 214, 221, 228, 235, 242};
// Has to match the number of entries in kHairFirsts, since the search starts from the last of
// them.
constexpr int kHairShapes = 36;

// Shape number (0-based) and colour of a hair index; shape -1 for no hair.
void hair_index(int index, int& shape, int& colour) {
    shape = -1;
    colour = 0;
    if (index <= 0) return;
    // Going down from the end finds the last band that starts at or below the index: 17 is below
    // 22 but not below 15, so it gives shape 2, colour 2. Anything from 242 up stays in the last
    // shape, and hair_colour wraps a colour that runs past the palette.
    for (int i = kHairShapes - 1; i >= 0; --i)
        if (index >= kHairFirsts[i]) {
            shape = i;
            colour = index - kHairFirsts[i];
            return;
        }
}

HairShape hair_shape(int s) {
    HairShape h;
    h.top = s % 6;
    // Volume steps through 0.6, 1.15 and 1.7 every six shapes, and curls get extra on top: shape 8
    // is curly with 1.15 + 0.8 = 1.95.
    h.volume = 0.6 + 0.55 * ((s / 6) % 3);
    h.length = s >= 30 ? 2 : (s >= 24 ? 1 : 0);
    if (s % 7 == 3 && h.length == 0) h.extra = 1;
    if (s % 11 == 5) h.extra = 2;
    if (s == 0 || s == 13) h.extra = 3;
    if (h.top == 2) h.volume += 0.8;
    return h;
}

// Path of the hair mass in head space (head radius kHeadR at the origin).
void hair_path(cairo_t* cr, const HairShape& h, bool front) {
    // Hair reaches 1.6 pixels past the head for each unit of volume, so volume 1.15 gives R 12.84.
    double R = kHeadR + h.volume * 1.6;
    // This is a y value, so the receding hairline at -6.82 sits higher on the forehead than the
    // usual one at -4.18.
    double fringe = h.extra == 3 ? -kHeadR * 0.62 : -kHeadR * 0.38;
    cairo_new_path(cr);
    // The strip is complete in itself, so length and extra add nothing to a mohawk.
    if (h.top == 3) {  // mohawk strip
        cairo_move_to(cr, -3.2, -kHeadR * 0.4);
        cairo_curve_to(cr, -4, -R - 6, 4, -R - 6, 3.2, -kHeadR * 0.4);
        cairo_close_path(cr);
        return;
    }
    double bottom = front ? fringe : kHeadR * 0.45 + (h.length == 1 ? 4 : 0);
    if (front) {
        // Over the top of the head from temple to temple, fringe edge across the forehead.
        cairo_move_to(cr, -kHeadR - 0.8, 1.5);
        cairo_curve_to(cr, -R - 1, -R * 0.9, R + 1, -R * 0.9, kHeadR + 0.8, 1.5);
        if (h.top == 4) {  // side part sweep
            cairo_curve_to(cr, kHeadR * 0.6, fringe - 1, -kHeadR * 0.2, fringe - 4, -kHeadR * 0.5, fringe + 2);
        } else if (h.top == 5) {
            cairo_curve_to(cr, kHeadR * 0.3, fringe + 3, -kHeadR * 0.6, fringe - 2, -kHeadR, fringe + 3);
        } else {
            cairo_curve_to(cr, kHeadR * 0.7, fringe, -kHeadR * 0.7, fringe, -kHeadR - 0.8, 1.5);
        }
        cairo_close_path(cr);
    } else {
        // From behind the hair covers the skull down to y 4.95, or 8.95 at collar length, with a
        // slightly rounded lower edge.
        cairo_move_to(cr, -kHeadR - 0.8, bottom);
        cairo_curve_to(cr, -R - 1.5, -R, R + 1.5, -R, kHeadR + 0.8, bottom);
        cairo_curve_to(cr, kHeadR * 0.4, bottom + 2.5, -kHeadR * 0.4, bottom + 2.5, -kHeadR - 0.8, bottom);
        cairo_close_path(cr);
    }
    if (h.top == 1) {  // spikes over the crown
        // Five spikes 28 degrees apart, centred on straight up, with tips 4.5 pixels beyond R.
        for (int i = -2; i <= 2; ++i) {
            double a = (-90 + i * 28) * kDeg;
            double x0 = R * 0.85 * std::cos(a - 0.2), y0 = R * 0.85 * std::sin(a - 0.2);
            double x1 = (R + 4.5) * std::cos(a), y1 = (R + 4.5) * std::sin(a);
            double x2 = R * 0.85 * std::cos(a + 0.2), y2 = R * 0.85 * std::sin(a + 0.2);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_line_to(cr, x2, y2);
            cairo_close_path(cr);
        }
    } else if (h.top == 2) {  // curls
        for (int i = -3; i <= 3; ++i) {
            double a = (-90 + i * (front ? 17 : 26)) * kDeg;
            // Without a new sub-path, the arc would be joined to the previous curl by a straight
            // line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, R * 0.82 * std::cos(a), R * 0.82 * std::sin(a) + 1, 3.6, 0, 2 * M_PI);
        }
    }
    if (h.length == 2) {  // long hair down to the shoulders
        for (int s : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, s * (kHeadR + 0.5), -2);
            cairo_curve_to(cr, s * (kHeadR + 4), 6, s * (kHeadR + 4), 14, s * (kHeadR + 1), 18);
            cairo_line_to(cr, s * (kHeadR - 5), 16);
            cairo_curve_to(cr, s * (kHeadR - 3), 8, s * (kHeadR - 2), 3, s * (kHeadR - 2), -2);
            cairo_close_path(cr);
        }
        // Seen from behind, long hair also hangs over the neck, so the gap between the two side
        // locks is filled.
        if (!front) {
            cairo_new_sub_path(cr);
            cairo_rectangle(cr, -kHeadR + 1, 0, 2 * kHeadR - 2, 17);
        }
    }
    if (h.extra == 1 && !front) {  // ponytail
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -2.5, kHeadR * 0.2);
        cairo_curve_to(cr, -4, 10, 3, 16, 0, 20);
        cairo_curve_to(cr, 5, 15, 3, 8, 2.5, kHeadR * 0.2);
        cairo_close_path(cr);
    }
    if (h.extra == 2) {  // bun on top
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -R - 2.5, 4.2, 0, 2 * M_PI);
    }
}

void draw_hair(Ctx& c, int index) {
    int shape, colour;
    hair_index(index, shape, colour);
    if (shape < 0) return;
    HairShape h = hair_shape(shape);
    Rgb col = hair_colour(colour);
    cairo_save(c.cr);
    head_space(c);
    // The hair is a single path of overlapping pieces, and even-odd filling would cut holes where
    // two of them overlap.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
    hair_path(c.cr, h, c.p.facing == Facing::Front);
    c.k.fill_stroke(col, darker(col, 0.5), 1.1);
    // A light streak for shine.
    c.k.color(lighter(col, 0.35), 0.6);
    cairo_set_line_width(c.cr, 1.4);
    cairo_new_path(c.cr);
    cairo_arc(c.cr, 0, 0, kHeadR - 1, -0.8 * M_PI, -0.62 * M_PI);
    cairo_stroke(c.cr);
    cairo_restore(c.cr);
}

void draw_border(Ctx& c, int index) {
    // The outline follows the head and the typical hair mass of the band.
    int first = index <= 0 ? 1 : (index >= 18 ? 126 : kHairFirsts[std::min(kHairShapes - 1, index * 2)]);
    // Borders 1 to 17 take the hair shape at twice their number: 3 reads entry 6 of the table,
    // which is index 43 and shape 6. From 18 on they share index 126, the first of shape 18.
    int shape, colour;
    hair_index(first, shape, colour);
    HairShape h = hair_shape(std::max(0, shape));
    cairo_save(c.cr);
    head_space(c);
    cairo_new_path(c.cr);
    cairo_save(c.cr);
    cairo_scale(c.cr, 1, 1.08);
    cairo_arc(c.cr, 0, 0, kHeadR + 0.9, 0, 2 * M_PI);
    cairo_restore(c.cr);
    if (index > 0) hair_path(c.cr, h, c.p.facing == Facing::Front);
    c.k.color(rgb8(20, 16, 20), 0.85);
    cairo_set_line_width(c.cr, 1.6);
    cairo_stroke(c.cr);
    cairo_restore(c.cr);
}

void draw_eyebrows(Ctx& c, int index) {
    if (c.p.facing != Facing::Front) return;
    // Indices 0 to 3 are dark and those from 4 up light, with the same four shapes repeating: 6 is
    // arched and light.
    int shape = index % 4;
    Rgb col = index >= 4 ? rgb8(150, 108, 60) : rgb8(36, 26, 22);
    cairo_save(c.cr);
    head_space(c);
    c.k.color(col);
    cairo_set_line_width(c.cr, shape == 1 ? 2.2 : 1.5);
    // Moves only the inner ends of the brows, down for a frown and up for a shout, as y grows
    // downwards.
    double lift = c.p.face == Face::Frown ? 0.8 : (c.p.face == Face::Shout ? -0.8 : 0);
    for (int s : {-1, 1}) {
        cairo_new_path(c.cr);
        double inner = s * 1.8, outer = s * 6.3;
        if (shape == 2) {  // arched
            cairo_move_to(c.cr, inner, -3 + lift);
            cairo_curve_to(c.cr, s * 3.5, -5.2, s * 5, -5.2, outer, -3.3);
        } else if (shape == 3) {  // angled
            cairo_move_to(c.cr, inner, -3.6 + lift);
            cairo_line_to(c.cr, outer, -4.6);
        } else {
            cairo_move_to(c.cr, inner, -3.8 + lift);
            cairo_line_to(c.cr, outer, -3.8);
        }
        cairo_stroke(c.cr);
    }
    cairo_restore(c.cr);
}

void draw_beard(Ctx& c, int index) {
    if (index <= 0) return;
    // Seven colours per shape: 17 gives 16 / 7 = 2, the goatee, in colour 16 % 7 = 2. Indices
    // above 35 stay with the chin strap.
    int shape = std::min(4, (index - 1) / 7), colour = (index - 1) % 7;
    Rgb col = hair_colour(colour);
    cairo_save(c.cr);
    head_space(c);
    if (c.p.facing == Facing::Back) {  // only the sideburns show from behind
        if (shape >= 2) {
            for (int s : {-1, 1}) {
                // The rectangle is placed by its left edge, so the right one starts 2.5 further in
                // to mirror the left: -11 to -8.5 and 8.5 to 11.
                c.k.rounded_rect(s * kHeadR - (s > 0 ? 2.5 : 0), -1, 2.5, 7, 1);
                c.k.color(col);
                cairo_fill(c.cr);
            }
        }
        cairo_restore(c.cr);
        return;
    }
    cairo_new_path(c.cr);
    switch (shape) {
        case 0:  // stubble
            cairo_move_to(c.cr, -kHeadR + 1, 1);
            cairo_curve_to(c.cr, -kHeadR + 1, 13, kHeadR - 1, 13, kHeadR - 1, 1);
            cairo_curve_to(c.cr, kHeadR - 3, 7, -kHeadR + 3, 7, -kHeadR + 1, 1);
            // Partly transparent, so that the skin tone beneath can show through as stubble.
            c.k.color(col, 0.45);
            cairo_fill(c.cr);
            break;
        case 1:  // moustache
            c.k.rounded_rect(-4.5, 4.4, 9, 2.4, 1.2);
            c.k.fill_stroke(col, darker(col, 0.4), 0.6);
            break;
        case 2:  // goatee
            c.k.rounded_rect(-4.5, 4.4, 9, 2.2, 1.1);
            cairo_move_to(c.cr, -3, 8.5);
            cairo_curve_to(c.cr, -3, 13.5, 3, 13.5, 3, 8.5);
            cairo_close_path(c.cr);
            c.k.fill_stroke(col, darker(col, 0.4), 0.6);
            break;
        case 3:  // full beard
            cairo_move_to(c.cr, -kHeadR + 0.5, -1);
            cairo_curve_to(c.cr, -kHeadR, 15, kHeadR, 15, kHeadR - 0.5, -1);
            cairo_line_to(c.cr, kHeadR - 3, 3);
            cairo_curve_to(c.cr, 3, 6, -3, 6, -kHeadR + 3, 3);
            cairo_close_path(c.cr);
            c.k.fill_stroke(col, darker(col, 0.45), 0.8);
            // The full beard covers the place where draw_body puts the mouth, so a plain mouth
            // line goes on top, the same for any expression.
            c.k.color(rgb8(120, 40, 40));
            cairo_move_to(c.cr, -2, 7.5);
            cairo_line_to(c.cr, 2, 7.5);
            cairo_set_line_width(c.cr, 1.2);
            cairo_stroke(c.cr);
            break;
        default:  // chin strap
            cairo_move_to(c.cr, -kHeadR + 0.5, -1);
            cairo_curve_to(c.cr, -kHeadR, 14, kHeadR, 14, kHeadR - 0.5, -1);
            cairo_line_to(c.cr, kHeadR - 2.2, 0);
            cairo_curve_to(c.cr, kHeadR - 2, 10.5, -kHeadR + 2, 10.5, -kHeadR + 2.2, 0);
            cairo_close_path(c.cr);
            c.k.fill_stroke(col, darker(col, 0.45), 0.6);
            break;
    }
    cairo_restore(c.cr);
}

void draw_boots(Ctx& c, int index) {
    static const int main_codes[] = {1, 2, 3, 4, 6, 9, 10, 7, 5, 11};
    // The index must not be negative here, because the modulo is not wrapped the way draw_gloves
    // does it.
    Rgb a = index == 0 ? rgb8(30, 30, 34) : paint(main_codes[index % 10]);
    if (index % 10 == 4) a = rgb8(255, 200, 0);
    // The tens of the index choose the second colour: 3, 13 and 23 share a main colour but have
    // white, dark and orange details. The next line swaps white for dark when the boot itself is
    // nearly white, or the details would vanish.
    Rgb b = index < 10 ? rgb8(250, 250, 250) : (index < 20 ? rgb8(30, 30, 34) : rgb8(255, 140, 20));
    if (luminance(a) > 0.85 && luminance(b) > 0.85) b = rgb8(30, 30, 34);
    for (int i = 0; i < 2; ++i) {
        cairo_save(c.cr);
        cairo_translate(c.cr, c.r.ankle[i].x, c.r.ankle[i].y);
        cairo_rotate(c.cr, c.r.foot_angle[i] * kDeg);
        // Seen from the sole the boot points away from the viewer, so it is drawn shorter.
        double len = c.r.sole[i] ? 7 : 9.5;
        c.k.rounded_rect(-4.8, -2, 9.6, len, 4);
        c.k.fill_stroke(a, darker(a, 0.55), 1.2);
        if (c.r.sole[i]) {  // studs on the sole
            c.k.color(b);
            for (int s = 0; s < 3; ++s) {
                // The studs form a small triangle at (-2, 1.5), (0, 3.5) and (2, 1.5).
                c.k.circle(-2 + 2 * s, 1.5 + s % 2 * 2, 0.9);
                cairo_fill(c.cr);
            }
        } else {
            c.k.color(b);
            cairo_move_to(c.cr, -3.8, 3);
            cairo_line_to(c.cr, 3.8, 5);
            cairo_set_line_width(c.cr, 1.6);
            cairo_stroke(c.cr);
        }
        cairo_restore(c.cr);
    }
}

void draw_gloves(Ctx& c, int index) {
    static const Rgb main[] = {rgb8(240, 240, 240), rgb8(255, 128, 20), rgb8(60, 200, 90), rgb8(30, 30, 34),
                               rgb8(255, 214, 20),  rgb8(40, 110, 220), rgb8(230, 50, 50), rgb8(232, 64, 150),
                               rgb8(120, 60, 200),  rgb8(20, 200, 220)};
    Rgb a = main[((index % 10) + 10) % 10], b = luminance(a) > 0.6 ? rgb8(30, 30, 34) : rgb8(250, 250, 250);
    for (int i = 0; i < 2; ++i) {
        P2 h = c.r.hand[i], e = c.r.elbow[i];
        P2 d = {h.x - e.x, h.y - e.y};
        double ang = std::atan2(d.y, d.x);
        cairo_save(c.cr);
        cairo_translate(c.cr, h.x, h.y);
        // The glove is drawn with its fingers along positive y, while atan2 measures from positive
        // x, hence the quarter turn. A forearm hanging straight down gives 90 - 90 = 0, no
        // rotation.
        cairo_rotate(c.cr, ang - M_PI / 2);
        c.k.rounded_rect(-4.2, -3.2, 8.4, 4, 1.5);  // cuff
        c.k.fill_stroke(b, darker(b, 0.5), 0.9);
        c.k.rounded_rect(-5.6, 0, 11.2, 9.5, 4.5);
        c.k.fill_stroke(a, darker(a, 0.55), 1.2);
        cairo_restore(c.cr);
    }
}

void draw_accessory(Ctx& c, int index) {
    if (index <= 0) return;
    static const Rgb cols[] = {rgb8(250, 250, 250), rgb8(220, 40, 40), rgb8(30, 30, 34), rgb8(40, 110, 220),
                               rgb8(255, 200, 0)};
    // The five colours repeat for the wristbands: 2 is a red headband and 7 a pair of red
    // wristbands.
    Rgb col = cols[(index - 1) % 5];
    if (index <= 5) {  // headband
        cairo_save(c.cr);
        head_space(c);
        cairo_save(c.cr);
        // Clipping to a strip 3.6 high leaves a band of the circle, which follows the curve of the
        // head at both ends.
        cairo_rectangle(c.cr, -kHeadR - 2, -7.5, 2 * kHeadR + 4, 3.6);
        cairo_clip(c.cr);
        c.k.circle(0, 0, kHeadR + 0.8);
        c.k.fill_stroke(col, darker(col, 0.5), 0.8);
        cairo_restore(c.cr);
        cairo_restore(c.cr);
    } else {  // wristbands on both forearms
        for (int i = 0; i < 2; ++i) {
            P2 w = lerp(c.r.elbow[i], c.r.hand[i], 0.72);
            c.k.circle(w.x, w.y, 3.6);
            c.k.fill_stroke(col, darker(col, 0.5), 0.9);
        }
    }
}

// Torso in its own space: origin at the hip, y up the spine is negative.
void torso_path(cairo_t* cr) {
    // The outline narrows from 15 pixels either side of the spine at the shoulders to 11 at the
    // waist.
    cairo_new_path(cr);
    cairo_move_to(cr, -kShoulder - 2.5, -kTorso + 1);
    cairo_curve_to(cr, -kShoulder, -kTorso - 2, kShoulder, -kTorso - 2, kShoulder + 2.5, -kTorso + 1);
    cairo_line_to(cr, kHip + 4.5, 1);
    cairo_line_to(cr, -kHip - 4.5, 1);
    cairo_close_path(cr);
}

// The order of painting matters: the shirt body comes after the shorts and sleeves, so it hides
// the waistband's upper edge and the joins at the shoulders.
void draw_kit(Ctx& c, const KitChoice& choice) {
    KitColours k = kit_colours(choice);
    Rgb line_shirt = outline_of(k.shirt);
    // Socks over the shins.
    for (int i = 0; i < 2; ++i) {
        P2 top = lerp(c.r.knee[i], c.r.ankle[i], 0.25);
        c.k.limb(top.x, top.y, c.r.ankle[i].x, c.r.ankle[i].y, kShinW + 1, k.socks, outline_of(k.socks));
        P2 band = lerp(c.r.knee[i], c.r.ankle[i], 0.32);
        // A stripe in the second colour over the top of the sock, from 25 to 32 percent of the way
        // down the shin.
        c.k.limb(top.x, top.y, band.x, band.y, kShinW + 1, k.second, outline_of(k.socks), 0.6);
    }
    // Shorts: the waist and the upper thighs.
    for (int i = 0; i < 2; ++i) {
        P2 end = lerp(c.r.hip_j[i], c.r.knee[i], 0.62);
        c.k.limb(c.r.hip_j[i].x, c.r.hip_j[i].y, end.x, end.y, kThighW + 3, k.shorts, outline_of(k.shorts));
    }
    cairo_save(c.cr);
    cairo_translate(c.cr, c.r.hip.x, c.r.hip.y);
    cairo_rotate(c.cr, c.r.R * kDeg);
    c.k.rounded_rect(-kHip - 6, -3, 2 * kHip + 12, 8, 2.5);
    c.k.fill_stroke(k.shorts, outline_of(k.shorts), 1.2);
    cairo_restore(c.cr);
    // Sleeves (under the torso's edge).
    for (int i = 0; i < 2; ++i) {
        // A long sleeve stops at 82 percent of the forearm, which leaves the hand and wrist free;
        // a short one ends at 68 percent of the upper arm.
        P2 end = k.long_sleeves ? lerp(c.r.elbow[i], c.r.hand[i], 0.82) : lerp(c.r.shoulder[i], c.r.elbow[i], 0.68);
        // Pattern 7 shows in the sleeves alone, which is why the switch for the shirt body has no
        // case for it.
        Rgb sleeve = k.pattern == 7 ? k.second : k.shirt;
        if (k.long_sleeves) {
            c.k.limb(c.r.shoulder[i].x, c.r.shoulder[i].y, c.r.elbow[i].x, c.r.elbow[i].y, kUpperArmW + 2.5, sleeve,
                     outline_of(sleeve));
            c.k.limb(c.r.elbow[i].x, c.r.elbow[i].y, end.x, end.y, kForearmW + 2.5, sleeve, outline_of(sleeve));
            c.k.circle(c.r.elbow[i].x, c.r.elbow[i].y, 3.4);  // elbow pad
            c.k.color(k.second);
            cairo_fill(c.cr);
        } else {
            c.k.limb(c.r.shoulder[i].x, c.r.shoulder[i].y, end.x, end.y, kUpperArmW + 3.5, sleeve, outline_of(sleeve));
            P2 cuff0 = lerp(c.r.shoulder[i], c.r.elbow[i], 0.6);
            c.k.limb(cuff0.x, cuff0.y, end.x, end.y, kUpperArmW + 3.5, k.trim, outline_of(sleeve), 0.5);
        }
    }
    // The shirt body with its pattern.
    cairo_save(c.cr);
    cairo_translate(c.cr, c.r.hip.x, c.r.hip.y);
    cairo_rotate(c.cr, c.r.R * kDeg);
    torso_path(c.cr);
    c.k.color(k.shirt);
    // The path is kept because the same outline becomes the clip for the pattern.
    cairo_fill_preserve(c.cr);
    // This inner save confines the clip to the pattern and the shade; the collar and crest further
    // down are drawn after it has been lifted, in the same torso space.
    cairo_save(c.cr);
    cairo_clip(c.cr);
    c.k.color(k.second);
    double W = kShoulder + 4, T = kTorso + 3;
    switch (k.pattern) {
        case 1:
            // Three stripes centred at -8.4, 0 and 8.4, with gaps as wide as the stripes.
            for (int i = -2; i <= 2; i += 2) cairo_rectangle(c.cr, i * 4.2 - 2.1, -T, 4.2, T + 3);
            cairo_fill(c.cr);
            break;
        case 2:
            for (int i = 0; i < 4; ++i) cairo_rectangle(c.cr, -W, -T + 3 + i * 8.5, 2 * W, 4.2);
            cairo_fill(c.cr);
            break;
        case 3:
            cairo_rectangle(c.cr, 0, -T, W, T + 3);
            cairo_fill(c.cr);
            break;
        case 4:
            // A sash from the shoulder at negative x down to the opposite hip; its ends run past
            // the shirt and are cut off by the clip.
            cairo_move_to(c.cr, -W, -T + 2);
            cairo_line_to(c.cr, -W + 8, -T - 2);
            cairo_line_to(c.cr, W, 0);
            cairo_line_to(c.cr, W - 8, 4);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
            break;
        case 5:
            cairo_set_line_width(c.cr, 0.9);
            for (int i = -6; i <= 6; ++i) {
                cairo_move_to(c.cr, i * 2.6, -T);
                cairo_line_to(c.cr, i * 2.6, 3);
            }
            cairo_stroke(c.cr);
            break;
        case 6:
            cairo_move_to(c.cr, -W, -T + 6);
            cairo_line_to(c.cr, 0, -T + 16);
            cairo_line_to(c.cr, W, -T + 6);
            cairo_line_to(c.cr, W, -T + 12);
            cairo_line_to(c.cr, 0, -T + 22);
            cairo_line_to(c.cr, -W, -T + 12);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
            break;
        case 8:
            cairo_rectangle(c.cr, -W, -T, 2 * W, 7);
            cairo_fill(c.cr);
            break;
        default: break;
    }
    // Soft shade down one side for a little depth.
    c.k.color(rgb8(0, 0, 0), 0.1);
    cairo_rectangle(c.cr, kShoulder - 4, -T, 8, T + 3);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    c.k.color(line_shirt);
    cairo_set_line_width(c.cr, 1.3);
    cairo_stroke(c.cr);
    // Collar.
    c.k.color(k.trim);
    cairo_set_line_width(c.cr, 2);
    cairo_new_path(c.cr);
    if (c.p.facing == Facing::Front) {
        cairo_move_to(c.cr, -4.2, -kTorso - 0.5);
        cairo_line_to(c.cr, 0, -kTorso + 4);
        cairo_line_to(c.cr, 4.2, -kTorso - 0.5);
    } else {
        cairo_arc(c.cr, 0, -kTorso - 2.5, 4.6, 0.15 * M_PI, 0.85 * M_PI);
    }
    cairo_stroke(c.cr);
    // Keeper shirts have long sleeves and get no crest.
    if (c.p.facing == Facing::Front && !k.long_sleeves) {  // a small crest on the chest
        c.k.circle(-5.5, -kTorso + 7, 2.2);
        c.k.fill_stroke(k.second, outline_of(k.second), 0.6);
    }
    cairo_restore(c.cr);
}

void draw_number(Ctx& c, int number) {
    // Drawn in white so the runtime tint gives it the club's number colour; never mirrored.
    P2 at = lerp(c.r.hip, c.r.neck, c.p.facing == Facing::Back ? 0.55 : 0.72);
    double angle = c.r.R;
    cairo_save(c.cr);
    cairo_identity_matrix(c.cr);
    cairo_matrix_t m;
    cairo_get_matrix(c.cr, &m);
    cairo_restore(c.cr);
    cairo_save(c.cr);
    double ux = at.x, uy = at.y;
    // Keeps the position but gives up the matrix: the anchor is carried to device pixels first,
    // with any mirroring included, and then the identity matrix lets the digits be drawn
    // unflipped. The clip is not part of the matrix, so the number still can't spill into the next
    // frame.
    cairo_user_to_device(c.cr, &ux, &uy);
    cairo_identity_matrix(c.cr);
    cairo_translate(c.cr, ux, uy);
    // Mirroring turns a clockwise lean into an anticlockwise one, and since the flip is gone from
    // the matrix, the sign has to change here.
    cairo_rotate(c.cr, (c.mirrored ? -angle : angle) * kDeg);
    std::string text = std::to_string(number);
    double size = c.p.facing == Facing::Back ? 15 : 6.5;
    // On the chest the number goes on the side opposite the crest, which draw_kit puts at -5.5;
    // mirroring moves the crest across, so the number changes sides as well.
    if (c.p.facing == Facing::Front) cairo_translate(c.cr, c.mirrored ? -5.5 : 5.5, 0);
    cairo_select_font_face(c.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c.cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(c.cr, text.c_str(), &e);
    // Centres the ink of the digits on the anchor, so one and two digit numbers both sit in the
    // middle.
    cairo_move_to(c.cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
    cairo_text_path(c.cr, text.c_str());
    c.k.color(rgb8(30, 30, 36), 0.8);
    cairo_set_line_width(c.cr, 1.6);
    // The rim is stroked before the white fill, which then covers its inner half and keeps the
    // digits at full width.
    cairo_stroke_preserve(c.cr);
    c.k.color(rgb8(255, 255, 255));
    cairo_fill(c.cr);
    cairo_restore(c.cr);
}

// The meaning of q.index depends on the part: a skin tone, a hair index, a boot style or the shirt
// number itself. The kit ignores it and reads q.kit.
void draw_part(Ctx& c, const PartRequest& q) {
    switch (q.part) {
        case Part::Body: draw_body(c, q.index); break;
        case Part::Eyebrown: draw_eyebrows(c, q.index); break;
        case Part::Beard: draw_beard(c, q.index); break;
        case Part::Hair: draw_hair(c, q.index); break;
        case Part::Border: draw_border(c, q.index); break;
        case Part::Boot: draw_boots(c, q.index); break;
        case Part::Accessory: draw_accessory(c, q.index); break;
        case Part::Gloves: draw_gloves(c, q.index); break;
        case Part::Kit: draw_kit(c, q.kit); break;
        case Part::Number: draw_number(c, q.index); break;
    }
}

void draw_frame(Canvas& k, const PartRequest& q, const Pose& pose) {
    Rig r = rig_of(pose);
    cairo_t* cr = k.cr();
    cairo_save(cr);
    if (q.left_foot) {
        // Together these map x to kFigureFrame - x, a flip about the middle of the frame that
        // leaves a centred pivot in place. The translation has to come first; the other way round
        // the figure would land outside the frame.
        cairo_translate(cr, kFigureFrame, 0);
        cairo_scale(cr, -1, 1);
    }
    Ctx c{k, cr, pose, r, q.left_foot};
    draw_part(c, q);
    cairo_restore(cr);
}

}  // namespace

const std::vector<std::string>& frame_names(FigureFamily family) {
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // program.
    static const std::vector<std::string> player = [] {
        std::vector<std::string> v;
        for (int i = 0; i < frames::kPlayerCount; ++i) v.push_back(padded(i, 3));
        return v;
    }();
    static const std::vector<std::string> keeper = [] {
        std::vector<std::string> v;
        for (int i = 0; i < frames::kKeeperCount; ++i) v.push_back(padded(i, 3));
        return v;
    }();
    return family == FigureFamily::Player ? player : keeper;
}

std::vector<engine::Sprite> figure_sheet(const PartRequest& q) {
    int n = frame_count(q.family);
    // 23 frames give 6 columns and 36 give 9, which makes four rows in both cases.
    SheetBuilder sb(kFigureFrame, kFigureFrame, n, (n + 3) / 4);  // four rows of frames, one per thread
    // The lambda runs on several threads at once; it only reads q and builds its own pose and rig
    // for a frame.
    sb.draw_frames([&](Canvas& k, int f) { draw_frame(k, q, pose_of(q.family, f)); });
    // A part fills a small corner of each frame (eyebrows, boots, a number): only that is kept.
    return engine::trim_frames(sb.finish(frame_names(q.family), {0.5f, 1.f - 116.f / kFigureFrame}));
}

// Uses the keeper poses because they face the camera: arms raised when celebrating, the ready
// stance otherwise.
std::vector<engine::Sprite> title_kit(int club, bool home, bool celebrate) {
    Canvas k(kFigureFrame, kFigureFrame);
    PartRequest q;
    q.family = FigureFamily::Keeper;
    q.part = Part::Kit;
    q.kit = {club, home, false};
    draw_frame(k, q, keeper_pose(celebrate ? frames::kKeeperStanding : frames::kKeeperReady));
    // The same pivot as in figure_sheet, 116 pixels below the top and near the feet, so this
    // picture lines up with the other parts.
    return single(k, padded(club, 3), {0.5f, 1.f - 116.f / kFigureFrame});
}

// Lays the kit out flat at fixed coordinates on a 256 by 256 picture, symmetric about x 128, with
// no pose or rig. The colours and pattern come from kit_colours, so it agrees with what draw_kit
// puts on the figure.
std::vector<engine::Sprite> kit_picture(int club, bool home) {
    Canvas k(256, 256);
    cairo_t* cr = k.cr();
    KitColours c = kit_colours({club, home, false});
    auto shirt_path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 98, 22);
        cairo_curve_to(cr, 110, 34, 146, 34, 158, 22);
        cairo_line_to(cr, 214, 44);
        cairo_line_to(cr, 236, 100);
        cairo_line_to(cr, 200, 114);
        cairo_line_to(cr, 190, 96);
        cairo_line_to(cr, 190, 170);
        cairo_line_to(cr, 66, 170);
        cairo_line_to(cr, 66, 96);
        cairo_line_to(cr, 56, 114);
        cairo_line_to(cr, 20, 100);
        cairo_line_to(cr, 42, 44);
        cairo_close_path(cr);
    };
    // Shorts under the shirt.
    cairo_new_path(cr);
    // The shorts begin at y 160, ten pixels above the shirt's hem, so the shirt painted later
    // leaves no gap at the waist.
    cairo_move_to(cr, 72, 160);
    cairo_line_to(cr, 184, 160);
    cairo_line_to(cr, 196, 236);
    cairo_line_to(cr, 136, 236);
    cairo_line_to(cr, 128, 208);
    cairo_line_to(cr, 120, 236);
    cairo_line_to(cr, 60, 236);
    cairo_close_path(cr);
    k.fill_stroke(c.shorts, outline_of(c.shorts), 3);
    shirt_path();
    k.color(c.shirt);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Inside the clip the patterns can be plain bars across the whole picture, as whatever falls
    // outside the shirt is dropped.
    cairo_clip(cr);
    k.color(c.second);
    switch (c.pattern) {
        case 1:
            for (int i = 0; i < 6; ++i) cairo_rectangle(cr, 74 + i * 24, 0, 12, 256);
            cairo_fill(cr);
            break;
        case 2:
            for (int i = 0; i < 5; ++i) cairo_rectangle(cr, 0, 50 + i * 26, 256, 13);
            cairo_fill(cr);
            break;
        case 3:
            cairo_rectangle(cr, 128, 0, 128, 256);
            cairo_fill(cr);
            break;
        case 4:
            cairo_move_to(cr, 40, 30);
            cairo_line_to(cr, 80, 20);
            cairo_line_to(cr, 220, 170);
            cairo_line_to(cr, 180, 180);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 5:
            cairo_set_line_width(cr, 2.5);
            for (int i = 0; i < 16; ++i) {
                cairo_move_to(cr, 66 + i * 8, 0);
                cairo_line_to(cr, 66 + i * 8, 256);
            }
            cairo_stroke(cr);
            break;
        case 6:
            cairo_move_to(cr, 40, 60);
            cairo_line_to(cr, 128, 110);
            cairo_line_to(cr, 216, 60);
            cairo_line_to(cr, 216, 86);
            cairo_line_to(cr, 128, 136);
            cairo_line_to(cr, 40, 86);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 7:
            // The body of the shirt spans x 66 to 190, so these two blocks colour the sleeves
            // alone.
            cairo_rectangle(cr, 0, 0, 66, 256);
            cairo_rectangle(cr, 190, 0, 66, 256);
            cairo_fill(cr);
            break;
        default: break;
    }
    // A faint dark strip on the right gives a little depth, as on the figure's shirt.
    k.color(rgb8(0, 0, 0), 0.08);
    cairo_rectangle(cr, 160, 0, 40, 256);
    cairo_fill(cr);
    cairo_restore(cr);
    k.color(outline_of(c.shirt));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Collar and a small crest.
    cairo_new_path(cr);
    cairo_move_to(cr, 98, 22);
    cairo_curve_to(cr, 110, 44, 146, 44, 158, 22);
    k.color(c.trim);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    k.circle(160, 70, 10);
    k.fill_stroke(c.second, outline_of(c.second), 2);
    return single(k, padded(club, 3));
}

}  // namespace penalti::art
