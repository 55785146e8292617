/*
 * Builds small layouts, an atlas and server messages, so that the mission tests run the client's
 * own loading and decoding code. SetUp packs the layouts and pictures, lets a derived fixture add
 * more through addLayouts, and mounts the pack before any window is opened. Missions then reach
 * the client in two ways: putTasks decodes a list straight into the player's data, while receive
 * sends a message through the dispatcher as if it had come from the server. The body builders
 * write fields in the order the client reads them, so a changed reader needs the same change here.
 */
#include "tests/game/features/missions/MissionsTestSupport.h"

namespace missionstest {

std::string panelLayout() {
    // The tabs stand just right of the body, 64 apart. The last two share one place.
    const std::string tabs = el("UEToggleButton", "renwu", kBodyWidth, 0, 30, 60, "ff806020") +
                             el("UEToggleButton", "duiwu", kBodyWidth, 64, 30, 60, "ff208060") +
                             el("UEToggleButton", "tiaozhan1", kBodyWidth, 128, 30, 60, "ff602080") +
                             el("UEToggleButton", "tiaozhan2", kBodyWidth, 128, 30, 60, "ff602080");
    return hudtest::root("ui_zhujiemian_renwu", 800, 480,
                         el("UECanvas", "totalcontainers", 0, 0, kBodyWidth, 250, "a0102030", "", "", true, false) +
                             tabs + el("UECanvas", "nk", 0, 0, 15, 10, "", "", "", true, false));
}

// The window finds its widgets by these names, so they must stay as they are; sizes and colours
// are free as far as the pixel tests allow.
std::string listLayout() {
    // One list row. It is handed to the scroll pane apart from its children, as the pattern its
    // rows are made from. The label "2" is the one the tests read row texts from.
    const std::string templ = el("UECanvas", "1", 0, 0, 220, 40, "ff283848",
                                 el("UEToggleButton", "1", 0, 0, 220, 40, "ff304050") +
                                     el("UELabel", "2", 8, 10, 200, 20, "", "", "text=\"\""));
    const std::string detail =
        el("UEScrollPan", "liebiao1", 10, 10, 380, 330, "", "", "EnableScrollV=\"true\"") +
        el("UELabel", "miaoshu", 20, 20, 340, 20) + el("UECanvas", "jl1", 20, 60, 56, 56) +
        el("UECanvas", "jl2", 90, 60, 56, 56) + el("UEImageBox", "jl3", 20, 140, 40, 16, "ffe0c040") +
        el("UELabel", "jl5", 70, 140, 80, 16) + el("UEImageBox", "jl4", 20, 170, 40, 16, "ff40c0e0") +
        el("UELabel", "jl6", 70, 170, 80, 16) + el("UECanvas", "miaoshu1", 20, 200, 340, 100);
    // js and fq lie beside neikuang, not inside it, so they stay put when the frame shifts for a
    // mission without rewards.
    return hudtest::root(
        "ui_renwu", 800, 480,
        el("UECanvas", "totalcontainers", 20, 60, 760, 400, "ff182028",
           el("UEScrollPan", "libiao", 10, 10, 240, 380, "", templ, "EnableScrollV=\"true\"") +
               el("UECanvas", "neikuang", 300, 10, 400, 340, "ff203040", detail) +
               el("UEButton", "js", 560, 356, 90, 34, "ff406040") + el("UEButton", "fq", 440, 356, 90, 34, "ff604040")));
}

// The brief form, used for daily missions, keeps just the name, the condition and the two buttons.
// The full form adds kuangmove, the frame that moves when there are no reward items.
std::string popUpLayout(const std::string& name, bool brief) {
    const std::string common = el("UELabel", "renwumingcheng", 20, 10, 300, 20) +
                               el("UELabel", "miaoshu", 20, 40, 300, 20) +
                               el("UEButton", "js", 240, 250, 90, 30, "ff406040") +
                               el("UEButton", "close", 330, 4, 30, 30, "ff803030");
    const std::string normal =
        el("UECanvas", "kuangmove", 10, 70, 340, 170, "ff203040",
           el("UECanvas", "jl1", 10, 10, 56, 56) + el("UECanvas", "jl2", 80, 10, 56, 56) +
               el("UEImageBox", "jl3", 10, 80, 40, 16) + el("UELabel", "jl5", 60, 80, 80, 16) +
               el("UEImageBox", "jl4", 10, 100, 40, 16) + el("UELabel", "jl6", 60, 100, 80, 16) +
               el("UEImageBox", "jl7", 10, 120, 40, 16) + el("UELabel", "jl8", 60, 120, 80, 16) +
               el("UEScrollPan", "liebiao1", 150, 10, 180, 150, "", el("UECanvas", "miaoshu1", 0, 0, 180, 40))) ;
    return hudtest::root(name, 800, 480,
                         el("UECanvas", "tanchu", 220, 100, 370, 290, "ff101820", common + (brief ? "" : normal)));
}

std::string atlasXml() {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cell><IMAGE_TYPE>png</IMAGE_TYPE>"
                    "<IMAGE_TILE>false</IMAGE_TILE><IMAGE_GROUP>false</IMAGE_GROUP><resource>";
    // Writes one picture group. Its name must match a PNG that SetUp packs, and width and height
    // must match that PNG's size.
    auto group = [](int index, const char* name, int count, int w, int h) {
        std::string g = "<images index=\"" + std::to_string(index) + "\" name=\"" + name +
                        "\" output_file=\"png\" output_type=\"group\" all_width=\"0\" all_height=\"0\" "
                        "total_split=\"0\" size=\"" +
                        std::to_string(count) + "\"><ImageInfo>png24</ImageInfo>";
        for (int i = 0; i < count; ++i) {
            // Each clip covers the whole picture from 0,0, so whichever index the client asks for
            // shows the same colour. An index at or past the count has no clip: dongtai, for
            // example, ends at 119.
            g += "<clip index=\"" + std::to_string(i) + "\" x=\"0\" y=\"0\" width=\"" + std::to_string(w) +
                 "\" height=\"" + std::to_string(h) + "\" data=\"\"/>";
        }
        return g + "</images>";
    };
    s += group(0, "game_1", 50, 56, 56) + group(1, "dongtai", 120, 60, 30) + group(2, "fuben", 20, 30, 30);
    return s + "</resource><level></level></cell>\n";
}

// Writes one mission as it stands in a task list. Strings and conditions vary in length, so one
// field too many or too few shifts whatever follows, later missions included.
nettest::Body& missionRecord(nettest::Body& b, const Mission& m) {
    b.u32(m.id).u8(m.state).u8(m.category).u8(m.number).u8(m.progress).str(m.name);
    // The count takes one byte, so a mission can carry at most 255 conditions.
    b.u8(uint32_t(m.conditions.size()));
    for (const auto& [text, done] : m.conditions) b.str(text).u8(done);
    b.u8(0).u8(m.followUp);
    // A leading 1 announces the target's fields; without a target a single 0 stands in their place
    // and the function number follows at once.
    if (m.target) {
        b.u8(1).u32(m.map).u8(0).str("target").u8(1).u8(m.x).u8(m.y).u32(m.unitKey);
    } else {
        b.u8(0);
    }
    return b.u16(m.function);
}

// A 16-bit count and then the records. No missions gives just a zero count, which is a valid list.
nettest::Body taskListBody(const std::vector<Mission>& missions) {
    nettest::Body b;
    b.u16(uint32_t(missions.size()));
    for (const Mission& m : missions) missionRecord(b, m);
    return b;
}

// --- MissionsTest ---

int MissionsTest::targetWidth() const { return 800; }

// Together with the width this matches the 800 by 480 root of the layouts, so layout and target
// pixels agree in size.
int MissionsTest::targetHeight() const { return 480; }

void MissionsTest::SetUp() {
    hudtest::HudTest::SetUp();
    quorvel::registerFeatures();
    qvtest::TestPackWriter w;
    w.add("/ui_edit/kuang/ui_zhujiemian_renwu.gui.xml", panelLayout());
    w.add("/ui_edit/res/atlas_game/output/game1.xml", atlasXml());
    // The three pictures have the clip sizes given in atlasXml, and each has its own colour so a
    // pixel test can tell which group was drawn.
    w.add("/ui_edit/res/atlas_game/output/game_1.png", unittest::solidPng(56, 56, 90, 70, 40));
    w.add("/ui_edit/res/atlas_game/output/dongtai.png", unittest::solidPng(60, 30, 240, 120, 20));
    w.add("/ui_edit/res/atlas_game/output/fuben.png", unittest::solidPng(30, 30, 220, 200, 40));
    w.add("/ui_edit/renwu/ui_renwu.gui.xml", listLayout());
    w.add("/ui_edit/renwu/ui_renwu_tanchu.gui.xml", popUpLayout("ui_renwu_tanchu", false));
    w.add("/ui_edit/renwu/ui_renwu_tanchu1.gui.xml", popUpLayout("ui_renwu_tanchu1", true));
    // Must come before mountOver, as files added to the writer later would not be in the mounted
    // pack.
    addLayouts(w);
    ASSERT_TRUE(mountOver(w, "missions.pak"));
    qvtest::QVTestRoots& r = *layouts.roots;
    // The picture of a pressed tracker row, written as a loose file at the full row size.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("ui_edit/res/big_picture/a54.png"),
                                                 unittest::solidPng(kRowW, kRowH, 40, 60, 140)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("item/un.png"), unittest::solidPng(40, 40, 128, 128, 128)));
    // This list is shared and outlives a test, so pop-ups left by an earlier one must not be found
    // by the next.
    quorvel::worldmessages::missionPopUps().clear();
}

// Empty here; a fixture that needs further layouts overrides it.
void MissionsTest::addLayouts(qvtest::TestPackWriter&) {}

// Replaces the player's missions without dispatching anything, so open windows and the tracker
// have to be refreshed or notified by the test. The list is sorted here because decoding is called
// directly. A failed decode ends this function only, and the test itself goes on.
void MissionsTest::putTasks(const std::vector<Mission>& missions) {
    nettest::PacketPtr p = nettest::reply(0x271b, taskListBody(missions));
    quorvel::TaskListNotifify* list = quorvel::g_userData->getTaskListNotify(true);
    ASSERT_TRUE(list->decode(p.get()));
    list->sort();
}

// Handlers run before this returns, so their effects can be checked on the next line. The packet
// lives no longer than the call.
void MissionsTest::receive(uint16_t type, const nettest::Body& body, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    quorvel::SendHandler::dispatch(p.get());
}

// The detail of a taken mission, always named "Wolves" with the one condition "kill 3". For
// example, takenDetail(9, 3, 0, 2) gives mission 9 the amounts 3, 0, 0, 0, 0, 0 and two items.
nettest::Body MissionsTest::takenDetail(uint32_t id, uint32_t amount1, uint32_t amount2, int rewards,
                                 uint8_t giveUp) {
    nettest::Body b;
    b.u32(id).str("Wolves").u8(0).str("<color=0xff0000|Go> now").u8(1).str("kill 3").u8(0).u8(0).str("Described");
    const uint32_t amounts[6] = {amount1, amount2, 0, 0, 0, 0};
    for (uint32_t a : amounts) b.u32(a);
    b.u8(uint32_t(rewards));
    // The items differ only in their ids, 70, 71 and so on; each is an "axe".
    for (int i = 0; i < rewards; ++i) b.id(uint64_t(70 + i)).u16(12).u8(0).str("axe").u16(1).u8(2).u8(0);
    return b.u8(0).u8(0).u8(giveUp);
}

// Null when there is no list yet or the mission is not in it. The mission belongs to the list, so
// ask again after putTasks instead of keeping the pointer.
const quorvel::TaskListNotifyMission* MissionsTest::held(uint32_t id) {
    quorvel::TaskListNotifify* list = quorvel::g_userData->getTaskListNotify(false);
    return list != nullptr ? list->findMission(id) : nullptr;
}

void MissionsTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) frame(dt);
}

}  // namespace missionstest
