/*
 * Builds the message bodies the team tests dispatch, sets up the HUD they run on, and reads back
 * what that HUD shows. SetUp puts the pictures in place, opens the HUD and gives the own player
 * its role id before it hooks the counter to the team listener. TearDown unhooks the listeners and
 * takes back the team data and the scene kind. In between, a test dispatches bodies and reads the
 * result through the accessors, which look up the panel, heads and user data anew on each call.
 */
#include "tests/game/features/social/team/TeamTestSupport.h"

#include <cstdlib>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/UserData.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/TeamShow.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace teamtest {

std::vector<int> ids(const quorvel::FunctionMenu* menu) {
    std::vector<int> out;
    for (const quorvel::FunctionMenu::Entry& e : menu->getOptions()) out.push_back(e.id);
    return out;
}

// The order of the calls is the order on the wire, including the zero byte between name and online
// flag. The level is cast to 16 unsigned bits, so -1 would go out as 65535.
nettest::Body mateRecord(const Mate& m) {
    return nettest::Body().u32(m.roleId).str(m.name).u8(0).u8(m.online).u8(m.profession).u16(uint16_t(m.level))
        .str("Meadow").str("s1").u8(m.limited);
}

// The count is taken from the vector itself, so it matches the records that follow it for up to
// 65535 mates.
nettest::Body teamBody(uint32_t leader, const std::vector<Mate>& mates) {
    nettest::Body b;
    b.u32(leader).u16(uint16_t(mates.size()));
    for (const Mate& m : mates) b.append(mateRecord(m));
    return b;
}

// After the role id and the byte 2 come two pairs of change number and value: 1 with hp, 2 with
// maxHp.
nettest::Body hitPoints(uint32_t roleId, uint32_t hp, uint32_t maxHp) {
    return nettest::Body().u32(roleId).u8(2).u8(1).u32(hp).u8(2).u32(maxHp);
}

// The id is a fixed base plus n, so mates must differ in n to be different mates.
nettest::Body robotMate(uint8_t n, const std::string& name, uint32_t hp, uint32_t maxHp) {
    return nettest::Body().id(0x0900000000000000ull + n).u32(hp).u32(maxHp).str(name).u8(2).u8(30).str("Meadow");
}

void TeamTestBed::SetUp() {
    SocialTest::SetUp();
    std::vector<std::string> names = {"bui/pro/1.png", "bui/pro/2.png", "bui/pro/11.png", "bui/pro/36.png",
                                      "bui/zjm18.png"};
    for (const std::string& n : names) {
        const std::string name = "ui_edit/res/big_picture/" + n;
        int size = 0;
        unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
        ASSERT_NE(bytes, nullptr) << name;
        // Built with the explicit size, because picture bytes can hold zeros that would end a C
        // string. The string is a copy, so the buffer can be freed before the write is checked.
        const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
        std::free(bytes);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(name), data));
    }
    ASSERT_TRUE(openHud("Aster"));
    quorvel::Player::getLocalPlayer()->setRoleId(int32_t(kOwn));
    ASSERT_NE(panel(), nullptr);
    ASSERT_NE(heads(), nullptr) << "the panel makes the heads";
    // The counter is a member of the fixture, so TearDown has to unhook it before the fixture is
    // destroyed.
    quorvel::Team::setUpdateListener(&counter);
}

void TeamTestBed::TearDown() {
    // The panel remembers its last tab for the process: a test that took
    // the team tab would open the next test's panel on it.
    if (quorvel::TouchTaskTeam* p = panel()) p->showTaskTab();
    quorvel::Team::clearUpdateListener();
    quorvel::BotTeam::setUpdateListener(nullptr);
    // TearDown also runs after a SetUp that stopped at a failed ASSERT, so nothing here may count
    // on the HUD or the user data being there.
    if (quorvel::g_userData != nullptr) {
        quorvel::g_userData->setTeam(nullptr);
        quorvel::g_userData->setTeamExtra(nullptr);
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    }
    SocialTest::TearDown();
}

// A failed ASSERT leaves only this method; callers wrap the call in ASSERT_NO_FATAL_FAILURE to end
// the test as well.
void TeamTestBed::formThree(uint32_t leader) {
    ASSERT_TRUE(dispatch(0xd028, teamBody(leader, {{kOwn, "Aster"}, {8, "Bryn"}, {9, "Corin"}})));
}

quorvel::Player* TeamTestBed::putPlayer(uint32_t roleId, uint32_t n) {
    dispatch(0x900e, worldtest::playerRecord(roleId, 1));
    dispatch(0x9006, worldtest::playerEntry(worldtest::unitId(3, n), 300 + 20 * int(n), 200, roleId));
    return quorvel::TeamShow::findPlayerByRoleId(roleId);
}

quorvel::TeamShow* TeamTestBed::heads() { return quorvel::TeamShow::getInstance(); }
quorvel::TouchTaskTeam* TeamTestBed::panel() { return quorvel::TouchTaskTeam::getInstance(); }

quorvel::Team* TeamTestBed::team() {
    return dynamic_cast<quorvel::Team*>(quorvel::g_userData->getTeam());
}

quorvel::BotTeam* TeamTestBed::bots() {
    return dynamic_cast<quorvel::BotTeam*>(quorvel::g_userData->getTeamExtra());
}

std::vector<uint32_t> TeamTestBed::headIds() {
    std::vector<uint32_t> out;
    for (int i = 0; i < quorvel::TeamShow::kHeads; ++i) {
        const quorvel::TeamShowItem& h = heads()->head(i);
        // A head in use that shows something other than a mate also gives 0, so the result has one
        // entry per head and index i is head i.
        out.push_back(h.inUse() && h.shows == quorvel::TeamShowItem::kMate ? h.roleId : 0);
    }
    return out;
}

bool TeamTestBed::teamButtonShown() {
    ui::UEPToggleButton* b = panel()->getSurface()->findToggleButton("duiwu");
    return b != nullptr && b->isVisible();
}

bool TeamTestBed::leaderMarkShown() {
    quorvel::TouchHeroIcon* icon = quorvel::MainUI::getInstance()->getHeroIcon();
    qv_uiedit::UEComponent* mark = icon != nullptr ? icon->find("dz") : nullptr;
    return mark != nullptr && mark->isVisible();
}

std::string TeamTestBed::label(const std::string& name) {
    ui::UEPLabel* l = panel()->getSurface()->findLabel(name);
    return l != nullptr ? l->getText() : "<none>";
}

float TeamTestBed::barWidth(int head) {
    // Head 2 reads the image box "xue2"; a missing box gives -1, which no real width can be
    // mistaken for.
    ui::UEPImageBox* bar = panel()->getSurface()->findImageBox("xue" + std::to_string(head));
    return bar != nullptr ? bar->getContentSize().width : -1;
}

}  // namespace teamtest
