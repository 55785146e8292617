/*
 * Builds the soul menu's screens from generated layouts and drives them by component name. SetUp
 * runs the skill bed's set-up first, then mounts a pack with the layouts, writes the digit images
 * and starts the user at level 20 with the special quick slot empty. The helpers change the user
 * data, open the menu, or hand clicks straight to the menu's and pack's handlers instead of
 * sending touches.
 */
#include "tests/game/features/soul/SoulTestSupport.h"

#include "game/core/NULLFast.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPFileNode.h"
#include "game/world/User.h"
#include "tests/support/qv/TestPackWriter.h"
#include "tests/support/game/UserDataSeed.h"

namespace soultest {

int rgbOf(const quorvel::TextShow* text) {
    if (text == nullptr || text->getTextLayer() == nullptr) return -1;
    const qv::TextAttribute& a = text->getTextLayer()->getTextRef().attributeAt(0);
    // Channels are floats from 0 to 1, and adding 0.5 before the cast rounds to the nearest byte:
    // 0.5 gives 127.5 + 0.5 = 128, or 0x80. A missing text returns -1, which no packed colour
    // equals.
    return int(a.colour[0] * 255 + 0.5f) << 16 | int(a.colour[1] * 255 + 0.5f) << 8 | int(a.colour[2] * 255 + 0.5f);
}

int SoulTest::noticeRgb() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return rgbOf(top != nullptr ? top->getMessageLine() : nullptr);
}

void SoulTest::SetUp() {
    skillstest::SkillsTest::SetUp();
    // A failed ASSERT in the base returns only from the base's SetUp, so this check is what stops
    // the code before it dereferences layouts.roots.
    if (HasFatalFailure()) return;
    qvtest::TestPackWriter w;
    w.add("/ui_edit/hunji/ui_huiji_kuang.gui.xml", frameLayout());
    w.add("/ui_edit/hunji/ui_huiji.gui.xml", packLayout());
    w.add("/ui_edit/hunji/ui_huiji_1.gui.xml", slotLayout());
    w.add("/ui_edit/hunji/ui_huiji_zhuhun.gui.xml", treeLayout());
    w.add("/ui_edit/hunji/ui_huiji_zhuhun_1.gui.xml", nodeLayout());
    const std::string pack = layouts.roots->tmp().file("soul.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    qvtest::QVTestRoots& r = *layouts.roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/zi/number/num.png"),
                                                 unittest::solidPng(160, 23, 250, 250, 250)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res("fonts/zi/number/lv.png"),
                                                 unittest::solidPng(20, 14, 90, 200, 250)));
    quorvel::UITextLookup::set(&texts);
    setLevel(20);
    equip(0);
}

void SoulTest::TearDown() {
    // The menu is closed and two frames run before the base's TearDown, not after it.
    if (quorvel::SoulMenu* menu = quorvel::SoulMenu::getCurrent()) menu->close();
    frames(2);
    skillstest::SkillsTest::TearDown();
}

quorvel::SoulMenu* SoulTest::openMenu() {
    auto* menu = static_cast<quorvel::SoulMenu*>(
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kSoulMenu));
    frames(1);
    return menu;
}

void SoulTest::setLevel(int level) {
    // The level is held in the user data and in the live User, so both are set; the second only
    // when the world has a user.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = level;
    if (quorvel::User* u = world()->getUser()) u->setLevel(level);
}

void SoulTest::equip(uint32_t soulSkillId) {
    if (soulSkillId == 0) {
        // An empty slot holds a NULLFast object, not a null pointer.
        quorvel::g_userData->replaceQuickSlot(quorvel::User::kSpecialSlot, new quorvel::NULLFast());
        return;
    }
    auto* special = new quorvel::SkillFast();
    special->setKind(quorvel::Fast::kSpecialSkill);
    special->setId(int32_t(soulSkillId));
    quorvel::g_userData->replaceQuickSlot(quorvel::User::kSpecialSlot, special);
}

void SoulTest::press(ui::UESurfaceNode* surface, const std::string& name, quorvel::SoulMenu* menu) {
    // With a null surface the handler still gets the name, with a null component.
    menu->onComponentClicked(name, surface != nullptr ? surface->findComponent(name) : nullptr);
}

void SoulTest::tapSlot(quorvel::SoulPack* pack, int slot) {
    const std::string name = "xz" + std::to_string(slot);
    pack->onComponentClicked(name, pack->getSurface()->findComponent(name));
}

}  // namespace soultest
