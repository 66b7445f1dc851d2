// Objects, components and the loop's call order.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::engine_only;

namespace {

// Where the probes log; null drops the entries. Each test points it at a local vector declared
// before its Driver and clears it at the end, so calls made while the Driver is torn down are not
// logged.
std::vector<std::string>* g_calls;
void log_call(std::string c) {
    if (g_calls) g_calls->push_back(std::move(c));
}

struct Probe : Component {
    std::string id;
    // Frames are counted, not logged, so that calls.back() still shows the last lifecycle call
    // after frames have run.
    int fixed = 0, frames = 0;
    void awake() override { log_call(id + ".awake"); }
    void on_enable() override { log_call(id + ".enable"); }
    void start() override { log_call(id + ".start"); }
    void update() override { ++frames; }
    void fixed_update() override { ++fixed; }
    void on_disable() override { log_call(id + ".disable"); }
    void on_destroy() override { log_call(id + ".destroy"); }
};
}  // namespace

TEST(Objects, LifecycleOrderAndFieldsWiredBeforeAwake) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Driver d(engine_only());
    auto& e = d.engine();
    // Between begin_build and end_build awake is held back, which leaves time to set ids that
    // awake then logs.
    e.begin_build();
    auto& p = e.create("P").add<Probe>();
    p.id = "p";  // wired after add, before awake
    auto& hidden = e.create("H").add<Probe>();
    hidden.id = "h";
    // Switched off before end_build, so the log below has neither awake nor enable for it.
    hidden.object().set_active(false);
    e.end_build();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.awake", "p.enable"}));
    d.frames(1);
    // start waits for the first frame, unlike awake and enable, which ran inside end_build.
    EXPECT_EQ(calls.back(), "p.start");
    EXPECT_EQ(p.frames, 1);
    hidden.object().set_active(true);
    // Activation calls enable at once, without waiting for a frame.
    EXPECT_EQ(calls.back(), "h.enable");
    p.set_enabled(false);
    EXPECT_EQ(calls.back(), "p.disable");
    d.frames(1);
    EXPECT_EQ(p.frames, 1);  // disabled components get no frames
    // It was inactive in the first frame and active in the second, hence 1.
    EXPECT_EQ(hidden.frames, 1);
    e.destroy(hidden.object());
    EXPECT_NE(calls.back(), "h.destroy");  // only at the end of the frame
    d.frames(1);
    EXPECT_EQ(calls.back(), "h.destroy");
    g_calls = nullptr;
}

TEST(Objects, FixedStepRunsFiftyTimesAGameSecondAndNotWhilePaused) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Driver d(engine_only());
    auto& p = d.engine().create("P").add<Probe>();
    d.frames(1);
    int before = p.fixed;
    d.seconds(2);
    // 2 seconds at 50 steps each give 100; one step either way is allowed for where the frames
    // fall between steps.
    EXPECT_NEAR(p.fixed - before, 100, 1);
    d.engine().time().time_scale = 0;
    int paused = p.fixed;
    // Frames go on while game time stands still, so fixed_update must not be called.
    d.frames(120);
    EXPECT_EQ(p.fixed, paused);
    g_calls = nullptr;
}

TEST(Objects, FindByTagNamePathAndTypeSeesOnlyActiveObjects) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Driver d(engine_only());
    auto& e = d.engine();
    auto& root = e.create("Canvas");
    auto& panel = root.create_child("Panel");
    auto& btn = panel.create_child("Btn_Ok");
    btn.set_tag("AudioBtns");
    btn.add<Probe>();
    EXPECT_EQ(e.find("Canvas/Panel/Btn_Ok"), &btn);
    // A bare name finds the object at any depth, here two levels below the root.
    EXPECT_EQ(e.find("Btn_Ok"), &btn);
    // Searching from an object takes a path relative to it, without its own name.
    EXPECT_EQ(root.find("Panel/Btn_Ok"), &btn);
    EXPECT_EQ(e.find_with_tag("AudioBtns"), &btn);
    EXPECT_EQ(e.find_object_of_type<Probe>(), btn.get<Probe>());
    // Hides the button through its parent: its own flag stays true, but searches go by the state
    // of the whole hierarchy.
    panel.set_active(false);
    EXPECT_EQ(e.find("Canvas/Panel/Btn_Ok"), nullptr);
    EXPECT_EQ(e.find_with_tag("AudioBtns"), nullptr);
    EXPECT_EQ(e.find_object_of_type<Probe>(), nullptr);
    // Passing true includes inactive objects.
    EXPECT_EQ(e.find_object_of_type<Probe>(true), btn.get<Probe>());
    EXPECT_FALSE(btn.active_in_hierarchy());
    EXPECT_TRUE(btn.active_self());
    g_calls = nullptr;
}

TEST(Objects, RefTurnsNullOnceTheObjectIsDestroyed) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Driver d(engine_only());
    auto& obj = d.engine().create("X");
    Probe& p = obj.add<Probe>();
    Ref<> ref(&obj);
    Ref<Probe> pref(&p);
    EXPECT_TRUE(ref && pref);
    d.engine().destroy(obj);
    EXPECT_FALSE(ref);  // destroy pending already counts as gone
    d.frames(1);
    EXPECT_FALSE(ref);
    // The reference to a component goes null along with the object that owned it.
    EXPECT_FALSE(pref);
    g_calls = nullptr;
}

TEST(Objects, TemplatesAreBuiltThenAwoken) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Driver d(engine_only());
    d.engine().register_template("Row", [](GameObject& o) {
        // The id is set inside the builder, so the first entry reads "row.awake"; an awake run
        // during add would have logged an empty id.
        o.add<Probe>().id = "row";
        o.create_child("Label");
    });
    auto& list = d.engine().create("List");
    GameObject* row = d.engine().instantiate("Row", &list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent(), &list);
    EXPECT_NE(row->find("Label"), nullptr);
    EXPECT_EQ(calls.front(), "row.awake");
    // An unknown template name gives null.
    EXPECT_EQ(d.engine().instantiate("Nothing"), nullptr);
    g_calls = nullptr;
}

TEST(Objects, TransformComposesParentAndChild) {
    std::vector<std::string> calls;
    g_calls = &calls;
    Driver d(engine_only());
    auto& parent = d.engine().create("Parent");
    parent.transform().set_local_position({10, 0, 0});
    // A quarter turn about y carries local +z to world +x, so the child at (0, 0, 1) lands at x =
    // 10 + 1 = 11.
    parent.transform().set_local_euler_angles({0, 90, 0});
    auto& child = parent.create_child("Child");
    child.transform().set_local_position({0, 0, 1});
    Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 11, 1e-5);
    EXPECT_NEAR(w.z, 0, 1e-5);
    // The world position is converted back to local: the offset from the parent is (0, 5, 0),
    // which a turn about y leaves unchanged.
    child.transform().set_position({10, 5, 0});
    EXPECT_NEAR(child.transform().local_position().y, 5, 1e-5);
    EXPECT_NEAR(child.transform().local_position().z, 0, 1e-5);
    g_calls = nullptr;
}
