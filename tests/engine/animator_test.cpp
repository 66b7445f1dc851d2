// Animator: states from data, events at their times, triggers, layers, sprite frames, pause.
#include "engine/animation/animator.hpp"

#include <gtest/gtest.h>

#include "engine/resources.hpp"
#include "engine/ui/build.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// Each d.frames(1) moves the engine on by 0.1 s, so the tests count frames instead of seconds:
// five frames span a 0.5 s state, and the value expected after a given frame can be worked out by
// hand.
DriverOptions animated() {
    DriverOptions o;
    o.game_setup = false;
    o.frame_time = 0.1f;
    o.setup = [](Engine& e) {
        e.add_system<AnimationSystem>();
        e.add_system<UiSystem>();
    };
    return o;
}

// Records the animation events it hears.
struct Listener : Component {
    std::vector<std::string> heard;
    std::vector<double> at;
    // Subscribes to the events panel_controller() can fire. Kick is the one with an integer
    // argument, which is joined to the name, so event(0.2f, "Kick", 7) is heard as "Kick7".
    void awake() override {
        on_event("Opened", [this] { note("Opened"); });
        on_event("Half", [this] { note("Half"); });
        on_event("Start", [this] { note("Start"); });
        on_event_int("Kick", [this](int n) { note("Kick" + std::to_string(n)); });
    }
    void note(std::string s) {
        heard.push_back(std::move(s));
        // Entry i of at belongs to entry i of heard, so both must be pushed together. The unscaled
        // clock is used because it does not depend on time_scale.
        at.push_back(object().engine().time().unscaled_time);
    }
};

// Idle has to be added first, because the first state of a layer is its default. An empty track
// path animates the animator's own object, and "Label" names a child below it.
AnimatorController panel_controller() {
    AnimatorController c;
    c.add_state("Idle", 1, true);
    auto& in = c.add_state("In", 0.5f);
    // Values between keys are interpolated linearly: 0.1 s into the state x is 0.1 / 0.5 = 0.2.
    // Only x changes, so the panel opens sideways.
    in.track("", TrackProperty::Scale, {{0, Vec3{0, 0, 1}}, {0.5f, Vec3{1, 1, 1}}});
    in.track("Label", TrackProperty::Alpha, {{0, 0.f}, {0.5f, 1.f}});
    // The first and last events sit exactly on the ends of the state, where an event is easily
    // lost. Half lies between two frames: 0.2 s is too early, so it is heard on the third frame,
    // at 0.3 s.
    in.event(0, "Start").event(0.25f, "Half").event(0.5f, "Opened");
    auto& out = c.add_state("Out", 0.5f);
    out.track("", TrackProperty::Scale, {{0, Vec3{1, 1, 1}}, {0.5f, Vec3{0, 0, 1}}});
    out.event(0.2f, "Kick", 7);
    // The source state is left empty; the trigger test takes this transition while In is current.
    c.add_transition("", "Close", "Out");
    return c;
}

// Builds Canvas > Panel > Label, with the Animator and the Listener on the same object so that the
// Listener hears the animator's events. The pointers refer to objects inside the engine of d and
// are valid only while d lives.
struct AnimatorFixture : ::testing::Test {
    Driver d{animated()};
    GameObject* panel = nullptr;
    Animator* anim = nullptr;
    Listener* ears = nullptr;
    void SetUp() override {
        register_controller("Test_Panel", panel_controller());
        auto& e = d.engine();
        e.begin_build();
        GameObject& root = e.create("Canvas");
        ui::canvas(root);
        panel = &ui::image(root, "Panel", ui::Place::fill(), Color::white()).object();
        ui::text(*panel, "Label", ui::Place::fill(), "x");
        anim = &panel->add<Animator>();
        anim->controller = find_controller("Test_Panel");
        ears = &panel->add<Listener>();
        e.end_build();
        // One frame runs before the test body, which then finds Idle as the current state.
        d.frames(1);
    }
    Text& label() { return *panel->find("Label")->get<Text>(); }
};
}  // namespace

TEST_F(AnimatorFixture, AnInStatePlaysFromTheStartAndItsEventsFireAtTheirTimes) {
    EXPECT_EQ(anim->current_state(), "Idle");  // the layer's first state is its default
    ASSERT_TRUE(anim->play("In"));
    // Taken before the first frame of In, so an event on the fifth frame lies 5 x 0.1 = 0.5 s
    // later.
    double t0 = d.engine().time().unscaled_time;
    d.frames(1);  // 0.1 s in
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"Start"}));
    EXPECT_NEAR(panel->transform().local_scale().x, 0.2f, 1e-4);
    EXPECT_NEAR(label().color.a, 0.2f, 1e-4);
    d.frames(2);
    EXPECT_EQ(ears->heard.back(), "Half");
    d.frames(2);
    ASSERT_EQ(ears->heard, (std::vector<std::string>{"Start", "Half", "Opened"}));
    EXPECT_NEAR(ears->at.back() - t0, 0.5, 1e-6);
    EXPECT_TRUE(anim->finished());
    d.frames(3);  // a finished state rests on its last frame and fires nothing again
    EXPECT_EQ(ears->heard.size(), 3u);
    EXPECT_FLOAT_EQ(panel->transform().local_scale().x, 1);
    // Played again by name: from the start.
    anim->play("In");
    d.frames(1);
    // A scale of 0.2 shows that the time went back to zero; a state still resting on its end would
    // give 1.
    EXPECT_NEAR(panel->transform().local_scale().x, 0.2f, 1e-4);
    EXPECT_EQ(ears->heard.back(), "Start");
    EXPECT_FALSE(anim->play("Nope"));
}

TEST_F(AnimatorFixture, TriggersTakeTheirTransitionAndEventsCarryTheirArgument) {
    anim->play("In");
    d.frames(5);
    anim->set_trigger("Close");
    // A single frame both takes the transition and uses the trigger up, so it cannot fire a second
    // time.
    d.frames(1);
    EXPECT_EQ(anim->current_state(), "Out");
    EXPECT_FALSE(anim->trigger_set("Close"));
    // Kick is due 0.2 s into Out. These two frames reach that time even if the frame that took the
    // transition did not advance the new state.
    d.frames(2);
    EXPECT_EQ(ears->heard.back(), "Kick7");
}

TEST_F(AnimatorFixture, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    d.engine().time().time_scale = 0;
    anim->play("In");
    // Five frames would finish In on a running clock. Start is heard all the same, because it is
    // due at time 0.
    d.frames(5);
    EXPECT_FLOAT_EQ(panel->transform().local_scale().x, 0);  // game clock stands still
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"Start"}));
    // The state is not played again here: it goes on from time 0, and five unscaled frames bring
    // it to its end.
    anim->update_mode = AnimatorUpdate::Unscaled;
    d.frames(5);
    EXPECT_EQ(ears->heard.back(), "Opened");
    EXPECT_FLOAT_EQ(panel->transform().local_scale().x, 1);
}

TEST(Animator, LoopingSpriteFramesAndWeightedLayers) {
    Driver d(animated());
    resources().add_sheet_provider("Test/Anim/Sheet", [](std::string_view) {
        std::vector<Sprite> out;
        auto img = std::make_shared<Image>(4, 1);
        // Four 1x1 sprites cut from one shared 4x1 image; their names must match the list given to
        // frames() below.
        for (int i = 0; i < 4; ++i) {
            Sprite s;
            s.name = "f" + std::to_string(i);
            s.image = img;
            s.rect = {float(i), 0, 1, 1};
            out.push_back(s);
        }
        return out;
    });
    AnimatorController c;
    // Four sprites at 10 per second make a loop of 0.4 s, although the state's length is given as
    // 0.
    c.add_state("Run", 0, true).frames("", "Test/Anim/Sheet", {"f0", "f1", "f2", "f3"}, 10).event(0.2f, "Step");
    auto& lean = c.add_state("Lean", 1, true, 1);
    // Both keys hold the same value, so the layer's target stays at 100 and only its weight shapes
    // the result.
    lean.track("", TrackProperty::Position, {{0, Vec2{100, 0}}, {1, Vec2{100, 0}}});
    c.layer(1).weight = 0.5f;
    register_controller("Test_Runner", std::move(c));
    auto& e = d.engine();
    e.begin_build();
    GameObject& root = e.create("Canvas");
    ui::canvas(root);
    UiImage& img = ui::image(root, "Runner", ui::Place::at({0.5f, 0.5f}, {0, 0}, {10, 10}));
    auto& a = img.object().add<Animator>();
    a.controller = find_controller("Test_Runner");
    int steps = 0;
    struct Steps : Component {};
    img.object().add<Steps>().on_event("Step", [&] { ++steps; });
    e.end_build();
    std::vector<std::string> shown;
    for (int i = 0; i < 9; ++i) {
        d.frames(1);
        // The time advances before the sprite is read, so the first entry is f1 and not f0. Frame
        // 4 reaches 0.4 s and wraps to f0.
        shown.push_back(img.sprite ? img.sprite->name : "-");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f3", "f0", "f1", "f2", "f3", "f0", "f1"}));
    // Step is due at 0.2 s and 0.6 s, which are frames 2 and 6; the next one, at 1.0 s, would need
    // a tenth frame.
    EXPECT_EQ(steps, 2);  // once per pass of the loop
    // The second layer pulls the position half-way each frame; at weight 0 it stops counting.
    EXPECT_GT(rect_of(img.object()).anchored_position().x, 90);
    a.set_layer_weight(1, 0);
    // With the old weight of 0.5 one frame would move x from 0 to 50, so staying at 0 shows that
    // the layer no longer writes.
    rect_of(img.object()).set_anchored_position({0, 0});
    d.frames(1);
    EXPECT_FLOAT_EQ(rect_of(img.object()).anchored_position().x, 0);
}
