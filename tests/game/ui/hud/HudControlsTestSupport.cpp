/*
 * Supplies the layouts, pictures and recorders that the HUD's control tests run on. The layouts
 * are built as XML strings, and SetUp packs them, mounts them over the base bed's files and writes
 * the solid-colour pictures beside them. The fixture's listener then stands in for the world's,
 * and autoFight also installs its hold set. Both are members of the fixture that global hooks
 * point to, so TearDown must clear the hooks before the fixture goes.
 */
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace hudtest {

// Walks the XML tag by tag and turns enable_focus off in tags that are neither a UEButton nor
// named in the list. The name is matched with its closing quote, so keeping "tm" does not keep
// "tm1".
std::string touchOnly(std::string xml, const std::vector<std::string>& names) {
    size_t at = 0;
    while ((at = xml.find('<', at)) != std::string::npos) {
        const size_t end = xml.find('>', at);
        if (end == std::string::npos) break;
        std::string tag = xml.substr(at, end - at);
        bool keep = tag.find("UEButton") != std::string::npos;
        for (const std::string& n : names) keep = keep || tag.find("name=\"" + n + "\"") != std::string::npos;
        const size_t f = tag.find("enable_focus=\"true\"");
        // 19 is the length of enable_focus="true"; the replacement is one character longer.
        if (!keep && f != std::string::npos) xml.replace(at + f, 19, "enable_focus=\"false\"");
        // The closing bracket is looked up again because the replacement may have moved it, which
        // leaves `end` one short.
        at = xml.find('>', at) + 1;
    }
    return xml;
}

std::string padLayout() {
    std::string buttons = el("UEButton", "queding", kMainX, kMainY, 80, 80);
    // The slot number is appended to "button1", so the six names run from button10 to button15.
    for (int i = 0; i < 6; ++i) buttons += el("UEButton", "button1" + std::to_string(i), kSlots[i][0], kSlots[i][1], 50, 50);
    return root("ui_kuaijieshezhi", 480, 320, el("UECanvas", "jinengkuaijie", 180, 60, kPadCanvasW, kPadCanvasH, "", buttons));
}

std::string heroLayout() {
    std::string inner = el("UEImageBox", "touxiang", 4, 4, 40, 40) + el("UEImageBox", "jingyan", 48, 4, 8, 40) +
                        el("UELabel", "mingzi", 60, 2, 100, 14) + el("UELabel", "dengji", 4, 44, 40, 12) +
                        el("UEImageBox", "xue", 60, 18, 120, 10, "ffc83232") + el("UELabel", "xue1", 60, 17, 120, 12) +
                        el("UEImageBox", "lan", 60, 32, 120, 8, "ff3264dc") + el("UELabel", "lan1", 60, 30, 120, 12) +
                        el("UEImageBox", "hs", 184, 4, 30, 12) + el("UEImageBox", "dz", 220, 4, 12, 12) +
                        el("UECanvas", "tm", 0, 0, 240, 80) +
                        el("UECanvas", "nk1", 0, 0, 240, 80, "", el("UEButton", "tuizu", 200, 20, 20, 20)) +
                        el("UEButton", "nk2", 4, 58, 40, 18);
    // After this only the buttons tuizu and nk2 still take a touch; the bars, labels and canvases
    // let it through.
    return touchOnly(root("ui_zhujiemian", 480, 320, el("UECanvas", "totalcontainers", 0, 0, 240, 80, "", inner)));
}

std::string targetLayout() {
    std::string player = el("UEImageBox", "touxiang1", 4, 4, 40, 40) + el("UELabel", "mingzi", 50, 2, 100, 14) +
                         el("UELabel", "dengji", 160, 2, 30, 14) + el("UEImageBox", "xue", 50, 18, 100, 10) +
                         el("UELabel", "xue1", 50, 17, 100, 12) + el("UEImageBox", "lan", 50, 32, 100, 8) +
                         el("UELabel", "lan1", 50, 30, 100, 12);
    std::string other = el("UEImageBox", "touxiang", 4, 4, 40, 40) + el("UELabel", "mingzi1", 50, 2, 100, 14) +
                        el("UELabel", "dengji1", 160, 2, 30, 14) + el("UEImageBox", "xue2", 50, 18, 100, 10) +
                        el("UELabel", "xue3", 50, 17, 100, 12);
    std::string frames = el("UECanvas", "tm", 0, 0, 200, 80, "ff204020", player) +
                         el("UECanvas", "tm1", 0, 0, 200, 80, "ff402020", other);
    // "tm", the frame for players, keeps its touch although it is a canvas; "tm1", the frame for
    // the other targets, loses it.
    return touchOnly(root("ui_zhujiemian1", 480, 320, el("UECanvas", "totalcontainers", 250, 0, 200, 80, "", frames)),
                     {"tm"});
}

// --- RecordingListener ---

void RecordingListener::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    // An event without an action, or no event at all, is recorded as "none", so a test still sees
    // that something fired.
    ui::Action* a = event != nullptr ? event->getAction() : nullptr;
    fired.push_back(a != nullptr ? a->getCommand() + " " + std::to_string(a->getValue()) : "none");
}

// --- RecordingHold ---

void RecordingHold::addSkill(int entry) { log.push_back("+" + std::to_string(entry)); }

void RecordingHold::removeSkill(int entry) { log.push_back("-" + std::to_string(entry)); }

void RecordingHold::resetHome() { log.push_back("home"); }

bool hookOn() { return g_hookOn; }

// Stops at the first picture that cannot be written. The control pictures get the folder and
// extension added here, while the loose ones carry their full path under res.
bool writeControlPictures(qvtest::QVTestRoots& r) {
    for (const TestPicture& p : kControlPictures) {
        if (!qvtest::QVTestTempDir::writeFile(r.res(std::string("ui_edit/res/big_picture/bui/") + p.path + ".png"),
                                              unittest::solidPng(p.width, p.height, p.r, p.g, p.b))) {
            return false;
        }
    }
    for (const TestPicture& p : kLoosePictures) {
        if (!qvtest::QVTestTempDir::writeFile(r.res(p.path), unittest::solidPng(p.width, p.height, p.r, p.g, p.b))) {
            return false;
        }
    }
    return true;
}

// --- ControlsTest ---

void ControlsTest::SetUp() {
    HudTest::SetUp();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", padLayout());
    w.add("/ui_edit/kuang/ui_zhujiemian.gui.xml", heroLayout());
    w.add("/ui_edit/kuang/ui_zhujiemian1.gui.xml", targetLayout());
    // A failed assertion here ends SetUp at once; GoogleTest then skips the test body but still
    // runs TearDown.
    ASSERT_TRUE(mountOver(w, "controls.pak"));
    ASSERT_TRUE(writeControlPictures(*layouts.roots));
    quorvel::hud::setWorldListener(&listener);
    g_hookOn = false;
}

void ControlsTest::TearDown() {
    // The listener and the hold set die with the fixture, so the global pointers to them are
    // cleared first.
    quorvel::hud::setWorldListener(nullptr);
    quorvel::hud::setOnHookHold(nullptr);
    // The scene kind lives in global user data and would otherwise carry the snow battle into the
    // next test.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    HudTest::TearDown();
}

// hookOn reads g_hookOn, which SetUp clears, so one test's automatic fight does not carry over to
// the next.
void ControlsTest::autoFight() {
    g_hookOn = true;
    quorvel::GameMenu::setOnHookQuery(&hookOn);
    quorvel::hud::setOnHookHold(&hold);
}

void ControlsTest::putSlot(quorvel::Fast* entry, int i) { player()->setQuickSlot(entry, i); }

quorvel::ItemFast* ControlsTest::item(int count) {
    auto* f = new quorvel::ItemFast();
    f->setKind(quorvel::Fast::kItem);
    f->setCount(count);
    return f;
}

quorvel::SkillFast* ControlsTest::skill(int id) {
    auto* f = new quorvel::SkillFast();
    f->setKind(quorvel::Fast::kSkill);
    f->setId(id);
    return f;
}

qv::TouchEvent ControlsTest::at(float x, float y) {
    qv::TouchEvent e;
    e.localPoint = qv::Point2D(x, y);
    return e;
}

}  // namespace hudtest
