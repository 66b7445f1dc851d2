// Scene order, loads by name and offset, and run-long services.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/driver.hpp"

using namespace engine;
using penalti::testing::Driver;
using penalti::testing::DriverOptions;

namespace {
// Checks that scene loads take effect at the end of a frame, that a single-instance service
// outlives them, and that unloading destroys a component just once. with_scenes registers six
// small scenes, and Boot also carries the Service, whose awake tries to claim the single instance.
// The tests request loads, step frames, then look at the active scene, the marker objects and
// static counters. Those counters live as long as the process, so a test resets them before
// relying on them.
struct Service : Component, SingleInstance<Service> {
    static inline int destroyed_copies = 0;
    bool duplicate = false;
    void awake() override {
        // The claim fails when another copy already holds the place. The losing copy only marks
        // and counts itself here; that its object also goes is checked through the tag.
        if (!claim_single_instance(this)) {
            duplicate = true;
            ++destroyed_copies;
        }
    }
};

DriverOptions with_scenes() {
    DriverOptions o;
    o.game_setup = false;
    o.setup = [](Engine& e) {
        // The order of this list is what load_offset counts in: Boot is 0, Hub is 3, Lineup is 5.
        // The builder captures the name by value because it runs after the loop has moved on.
        for (std::string n : {"Boot", "Menu", "Loader", "Hub", "Sim", "Lineup"})
            e.scenes().add(n, [n](Scene& s) {
                auto& obj = s.object("Marker_" + n);
                if (n == "Boot") {
                    auto& svc = s.object("Service");
                    svc.set_tag("Database");
                    svc.add<Service>();
                }
                (void)obj;
            });
    };
    o.scene = "Boot";
    return o;
}
}  // namespace

TEST(Scenes, LoadsByNameIndexAndOffsetAtTheEndOfTheFrame) {
    Driver d(with_scenes());
    auto& sc = d.engine().scenes();
    EXPECT_EQ(sc.active_name(), "Boot");
    ASSERT_TRUE(sc.load("Hub"));
    EXPECT_EQ(sc.active_name(), "Boot");  // not before the frame ends
    d.frames(1);
    EXPECT_EQ(sc.active_name(), "Hub");
    EXPECT_EQ(d.find("Marker_Boot"), nullptr);
    EXPECT_NE(d.find("Marker_Hub"), nullptr);

    struct Case {
        int offset;
        const char* lands_on;
    };
    // The steps build on one another, starting from Hub at 3: 3 + 2 = 5 is Lineup, 5 - 2 = 3 is
    // Hub, 3 + 1 = 4 is Sim, 4 - 1 = 3 is Hub.
    for (Case c : {Case{+2, "Lineup"}, Case{-2, "Hub"}, Case{+1, "Sim"}, Case{-1, "Hub"}}) {
        ASSERT_TRUE(sc.load_offset(c.offset));
        d.frames(1);
        EXPECT_EQ(sc.active_name(), c.lands_on) << "offset " << c.offset;
    }
    // 3 + 10 lies past the last scene, so the request is refused and Hub stays active.
    EXPECT_FALSE(sc.load_offset(+10));
    EXPECT_FALSE(sc.load("Nowhere"));
    EXPECT_TRUE(d.log().contains("Nowhere"));
    d.frames(1);
    EXPECT_EQ(sc.active_name(), "Hub");
    sc.reload();
    d.frames(1);
    EXPECT_EQ(sc.active_name(), "Hub");
    // Boot at the start, Hub by name, four offsets and one reload make 7; the two refused requests
    // do not count.
    EXPECT_EQ(sc.loads_done(), 7);
}

TEST(Scenes, RunLongServiceSurvivesLoadsAndASecondCopyDestroysItself) {
    Service::destroyed_copies = 0;
    Driver d(with_scenes());
    Service* first = Service::instance();
    ASSERT_NE(first, nullptr);
    d.engine().scenes().load("Menu");
    d.frames(1);
    EXPECT_EQ(Service::instance(), first);
    EXPECT_EQ(d.engine().find_with_tag("Database"), &first->object());
    d.engine().scenes().load("Boot");  // builds a second copy
    d.frames(2);
    EXPECT_EQ(Service::destroyed_copies, 1);
    EXPECT_EQ(Service::instance(), first);
    // Two tagged objects would mean the second copy's object had stayed behind.
    EXPECT_EQ(d.engine().find_all_with_tag("Database").size(), 1u);
}

TEST(Scenes, InstanceIsClearedWhenTheEngineGoes) {
    {
        // The inner scope ends the Driver, and its engine with it, before the instance is checked
        // again.
        Driver d(with_scenes());
        EXPECT_NE(Service::instance(), nullptr);
    }
    EXPECT_EQ(Service::instance(), nullptr);
}

namespace {
struct Counted : Component {
    static inline int destroys = 0;
    void on_destroy() override { ++destroys; }
};
// On its way out it also removes a component of another object of the scene.
struct Tidier : Component {
    Component* other = nullptr;
    void on_destroy() override {
        if (other) object().engine().destroy(*other);
    }
};
}  // namespace

// A component queued for removal while the scene unloads goes with its object, once.
TEST(Scenes, AComponentRemovedDuringTheUnloadIsDestroyedOnceWithItsObject) {
    DriverOptions o;
    o.game_setup = false;
    o.setup = [](Engine& e) {
        e.scenes().add("A", [](Scene& s) {
            auto& tidier = s.object("First").add<Tidier>();
            auto& second = s.object("Second");
            for (int i = 0; i < 4; ++i) second.add<Counted>();
            // The fifth Counted on this object is the one Tidier asks to destroy while the scene
            // is already unloading.
            tidier.other = &second.add<Counted>();
        });
        e.scenes().add("B", [](Scene& s) { s.object("Marker_B"); });
    };
    o.scene = "A";
    Driver d(o);
    d.frames(1);
    // Reset once scene A is running, so that only its unload is counted.
    Counted::destroys = 0;
    d.engine().scenes().load("B");
    d.frames(2);
    EXPECT_EQ(d.engine().scenes().active_name(), "B");
    // Four plain components and the one Tidier removes make 5. A count of 6 would mean that one
    // was destroyed twice.
    EXPECT_EQ(Counted::destroys, 5);
}
