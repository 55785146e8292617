/*
 * Sets up and takes down the world scene for the HUD tests and holds the helpers through which
 * they reach the HUD. SetUp mounts a pack of layouts and effects, writes the loose pictures and
 * puts the level at 40; openHud then enters the game scene, after which the strip, its parts and
 * the menu stack can be looked up. Windows opened by name go through record, which ties each name
 * to a numbered opener, and TearDown takes those names out again.
 */
#include "tests/game/ui/hud/HudTestSupport.h"

#include "game/ui/UEEditDecode.h"
#include "tests/support/game/UserDataSeed.h"

namespace hudtest {

// --- HudTest ---

void HudTest::SetUp() {
    worldtest::WorldSceneTest::SetUp();
    // Two apart: the fixtures' packs over this one take the version between.
    static int64_t lastVersion = 0;
    // The first test gets 2 and the second 4, so a pack from mountOver at 3 beats its own test's
    // pack and loses to the next one's.
    packVersion = lastVersion += 2;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/kuang/ui_zhujiemian_naijiu.gui.xml", stripLayout(), packVersion);
    w.add("/ui_edit/kuang/ui_zhucaidan.gui.xml", menuLayout("ui_zhucaidan"), packVersion);
    w.add("/ui_edit/ui_app/ui_zhucaidan.gui.xml", menuLayout("ui_app_zhucaidan"), packVersion);
    addEffect(w, "uieffect/effect_000245/output/effect.xml", "000245", packVersion);
    addEffect(w, "uieffect/mainui/levelup/jineng.xml", "unamed_Sprite", packVersion);
    const std::string pack = layouts.roots->tmp().file("hud.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    // The layouts parsed by an earlier test (from the sample pack) go too.
    ASSERT_TRUE(ui::UEEditDecode::shared()->clearDocumentCache()) << "a surface of an earlier test is still open";
    qvtest::QVTestRoots& r = *layouts.roots;
    for (int n = 21; n <= 30; ++n) {
        const sg2d::sgColor3B c = buttonColour(n);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            r.res("ui_edit/res/big_picture/bui/cd" + std::to_string(n) + ".png"),
            unittest::solidPng(40, 40, c.r, c.g, c.b)));
    }
    for (int n = 1; n <= 7; ++n) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("txtimg/zjm" + std::to_string(n) + ".png"),
                                                     unittest::solidPng(5, 5, 255, 255, 255)));
    }
    // The list is static and outlives a test, so entries from an earlier one must go.
    openedWindows().clear();
    setLevel(40);
}

void HudTest::TearDown() {
    for (const char* name : registered) quorvel::MenuOpeners::remove(name);
    quorvel::GameMenu::setOnHookQuery(nullptr);
    worldtest::WorldSceneTest::TearDown();
    quorvel::MailRepair::setTimedEventActive(false);
}

// Writes the store and, if there is a world, the live player too, so it works before and after the
// scene opens.
void HudTest::setLevel(int level) {
    quorvel::UserDataSeed::role(quorvel::g_userData).level = uint8_t(level);
    if (quorvel::User* u = player()) u->setLevel(uint16_t(level));
}

bool HudTest::mountOver(qvtest::TestPackWriter& w, const std::string& file) {
    for (qvtest::TestPackEntry& e : w.entries) e.version = packVersion + 1;
    const std::string pack = layouts.roots->tmp().file(file);
    return w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1;
}

quorvel::User* HudTest::player() { return world() != nullptr ? world()->getUser() : nullptr; }

void HudTest::record(const char* name) {
    static const quorvel::MenuOpeners::Opener openers[] = {
        &recordingOpener<0>, &recordingOpener<1>, &recordingOpener<2>, &recordingOpener<3>,
        &recordingOpener<4>, &recordingOpener<5>, &recordingOpener<6>, &recordingOpener<7>};
    // The slot ties openers[slot] to slotNames()[slot], which the opener reads when it is called.
    // A ninth name fails here before either table is touched. The name's pointer is kept until
    // TearDown, so it must last that long.
    const size_t slot = registered.size();
    ASSERT_LT(slot, 8u);
    slotNames()[slot] = name;
    quorvel::MenuOpeners::add(name, openers[slot]);
    registered.push_back(name);
}

quorvel::MainUI* HudTest::openHud() {
    if (openGame() == nullptr) return nullptr;
    frame();
    return quorvel::MainUI::getInstance();
}

quorvel::MailRepair* HudTest::strip() { return quorvel::MailRepair::getInstance(); }

// Null while there is no strip; shown then answers false and xOf -1, so a false may mean a missing
// part and not a hidden one.
qv_uiedit::UEComponent* HudTest::part(const std::string& name) {
    return strip() != nullptr ? strip()->find(name) : nullptr;
}

bool HudTest::shown(const std::string& name) {
    qv_uiedit::UEComponent* c = part(name);
    return c != nullptr && c->isVisible();
}

float HudTest::xOf(const std::string& name) {
    qv_uiedit::UEComponent* c = part(name);
    return c != nullptr ? c->getPositionX() : -1;
}

quorvel::MenuManage* HudTest::hudStack() { return game->getGameMenu()->getMenuManage(); }

// The assertion leaves only this function, so a caller that must stop on a missing button wraps
// the call in ASSERT_NO_FATAL_FAILURE.
void HudTest::press(quorvel::MainUI* hud, int index) {
    ui::ImageButton* b = hud->getFunctionButton(index);
    ASSERT_NE(b, nullptr) << index;
    b->fireAction();
}

}  // namespace hudtest
