// The play-through's chapter: the soul menu from the main menu's soul entry
// (the stand-in raises the player to level 15 on arrival): the soul skill
// pack with its two skills, the equipped one marked, two free and four
// locked slots (a locked one asks the price of opening it), the other skill
// equipped from its detail and the first again; the tree's tab below its level (16) with its pop-up; and,
// after the stand-in's level 16 on the menu's second opening, the soul
// skill tree of six nodes with its connectors and the soul experience.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulPack.h"
#include "game/features/soul/SoulSkill.h"
#include "game/features/soul/SoulSkillItem.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UESurfaceNode.h"
#include "game/net/SkillInfoReponse.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::SoulMenu;

int playerLevel() {
    quorvel::GameWorld* w = world();
    quorvel::User* user = w != nullptr ? w->getUser() : nullptr;
    return user != nullptr ? int(user->getLevel()) : 0;
}

bool packShown() {
    SoulMenu* menu = SoulMenu::getCurrent();
    quorvel::SoulPack* pack = menu != nullptr ? menu->getSoulPack() : nullptr;
    return pack != nullptr && pack->getItemCount() == 8 && pack->getEquippedInfo() != nullptr &&
           pack->getItem(0) != nullptr && pack->getItem(0)->isEquipped();
}

// The soul skill detail's action button of a kind (4 equips), among the
// copies the window makes in its "wk" canvas.
qv_uiedit::UEComponent* detailAction(int kind) {
    quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
    ui::UESurfaceNode* surface = d != nullptr ? d->getSurface() : nullptr;
    qv_uiedit::UEComponent* box = surface != nullptr ? surface->findComponent("wk") : nullptr;
    sg2d::SGArray* kids = box != nullptr ? box->getChildren() : nullptr;
    for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(kids->objectAtIndex(i));
        if (c != nullptr && c->getUserTag() == kind && c->isVisible()) return c;
    }
    return nullptr;
}

// The pack's skill in that cell put into the soul skill slot from its
// detail: the detail closes and the pack marks it.
void equipFromPack(PlaySession& play, size_t cell, uint32_t skillId) {
    constexpr int kEquipKind = 4;
    ASSERT_TRUE(play.tap("xz" + std::to_string(cell), SoulMenu::getCurrent()->getSoulPack()));
    ASSERT_TRUE(play.runUntil([skillId] {
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        return d != nullptr && d->getDetail() != nullptr && d->getDetail()->number14 == skillId &&
               detailAction(kEquipKind) != nullptr;
    }, 240)) << "the detail of skill " << skillId << " with its equip button";
    play.tapAt(PlaySession::viewPointOf(detailAction(kEquipKind)));
    ASSERT_TRUE(play.runUntil([cell, skillId] {
        quorvel::SoulPack* pack = SoulMenu::getCurrent() != nullptr ? SoulMenu::getCurrent()->getSoulPack() : nullptr;
        return quorvel::SkillDetail::getInstance() == nullptr && pack != nullptr && pack->getItem(cell) != nullptr &&
               pack->getItem(cell)->isEquipped() && pack->getEquippedInfo() != nullptr &&
               pack->getEquippedInfo()->number14 == skillId;
    }, 240)) << "skill " << skillId << " equipped and marked";
}

TEST_F(PlayThroughRunTest, TheSoulMenuItsPackAndItsTree) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul " + std::string(kRoadWorldFlags)));
    // The role arrives at the level every soul window asks (the divining's
    // 41); the chapter sets it to the menu's 15 through the session's
    // world (every later answer says 15), to meet the tree's gate at 16.
    ASSERT_TRUE(answered([] { return playerLevel() == 41; })) << "the stand-in's level on arrival";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "level", "level": 15})"));
    ASSERT_TRUE(answered([] { return playerLevel() == 15; })) << "the menu's level";

    // The pack: Emberheart in use and marked, Stormcall beside it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("2"));
    ASSERT_TRUE(answered([] { return packShown(); })) << "the soul skill pack";
    still(30);
    shot("soul-pack");

    // Stormcall equipped from its detail takes the slot; Emberheart back.
    stepName("soul-equipped");
    ASSERT_NO_FATAL_FAILURE(equipFromPack(*play, 1, 502));
    EXPECT_FALSE(SoulMenu::getCurrent()->getSoulPack()->getItem(0)->isEquipped());
    still(30);
    shot("soul-equipped");
    ASSERT_NO_FATAL_FAILURE(equipFromPack(*play, 0, 501));
    still(10);

    // A locked slot asks for the price of one more slot; "back" keeps it.
    ASSERT_TRUE(play->tap("xz5", SoulMenu::getCurrent()->getSoulPack()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 120)) << "the slot's price";
    still(20);
    ASSERT_TRUE(play->tap("but2", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "back closes the price";
    still(10);

    // The tree's tab below its level: the pop-up, the pack stays.
    ASSERT_TRUE(play->tap("num2", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the level pop-up";
    still(20);
    shot("soul-level-gate");
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    EXPECT_EQ(SoulMenu::getCurrent()->getCurrentTab(), SoulMenu::kPackTab);

    // Level 16 reached; closed and opened again, the list tells it again.
    ASSERT_TRUE(pushAndHold(R"({"do": "world", "op": "level", "level": 16})"));
    ASSERT_TRUE(play->tap("close", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return SoulMenu::getCurrent() == nullptr; }, 60)) << "the soul menu closed";
    still(10);
    if (hudWindow() == nullptr) {
        ASSERT_NO_FATAL_FAILURE(openMenuEntry("2"));
    } else {
        ASSERT_TRUE(play->tap("2", hudWindow()));
    }
    ASSERT_TRUE(answered([] { return packShown() && playerLevel() == 16; })) << "the pack again, at level 16";
    still(20);

    // The tree: six nodes, three kinds of connector, the bar at 120 of 300.
    ASSERT_TRUE(play->tap("num2", SoulMenu::getCurrent()));
    ASSERT_TRUE(answered([] {
        SoulMenu* menu = SoulMenu::getCurrent();
        quorvel::SoulSkill* tree = menu != nullptr ? menu->getSoulSkill() : nullptr;
        return tree != nullptr && tree->getTree() != nullptr && tree->getTree()->nodes.size() == 6 &&
               tree->getTreeItemButton(5) != nullptr;
    })) << "the soul skill tree";
    still(30);
    shot("soul-tree");

    ASSERT_TRUE(play->tap("close", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return SoulMenu::getCurrent() == nullptr; }, 60)) << "the soul menu closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);
}

}  // namespace
