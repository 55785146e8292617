// The play-through's chapter: the avatar's skills and the skill emblems.
// The avatar frame (reached as in the avatar chapter, through the first
// profession) shows its skill tab's tree; a skill's detail opens its
// emblems, which count their upgrade cooldown down; the skill icon opens
// the emblem tip; its SHORTCUT puts the skill on a quick slot of the HUD's
// skill pad; and the skill window's emblem button opens the normal skills'
// emblems.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/Fast.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarSkill.h"
#include "game/features/avatar/AvatarSkillDetail.h"
#include "game/features/skills/SkillHeraldry.h"
#include "game/features/skills/SkillHeraldryInfo.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/AvatarMessages.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/hud/FastShow.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::AvatarMenuUI;

quorvel::AvatarSkill* skillPage() {
    AvatarMenuUI* frame = AvatarMenuUI::getInstance();
    quorvel::MenuController* page = frame != nullptr ? frame->getPages()->getCurrentMenu() : nullptr;
    while (page != nullptr && dynamic_cast<quorvel::AvatarSkill*>(page) == nullptr) page = page->getPreviousMenu();
    return dynamic_cast<quorvel::AvatarSkill*>(page);
}

// The quick slots the detail's SHORTCUT opens on the frame's pages.
quorvel::FastShow* quickSlotsPage() {
    AvatarMenuUI* frame = AvatarMenuUI::getInstance();
    return frame != nullptr ? dynamic_cast<quorvel::FastShow*>(frame->getPages()->getCurrentMenu()) : nullptr;
}

// The skill on the own player's quick slot, or 0.
uint32_t skillOnSlot(int slot) {
    quorvel::User* user = world() != nullptr ? world()->getUser() : nullptr;
    quorvel::Fast* entry = user != nullptr ? user->getQuickSlot(slot) : nullptr;
    return entry != nullptr && entry->isSkill() ? uint32_t(entry->getId()) : 0;
}

TEST_F(PlayThroughRunTest, TheAvatarSkillsAndTheEmblems) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--avatar " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* hs = strip != nullptr ? strip->find("hs") : nullptr;
        return hs != nullptr && hs->isVisible();
    })) << "the strip's avatar entry";

    // The first profession, then the frame.
    ASSERT_TRUE(play->tap("hs"));
    ASSERT_TRUE(answered([] { return selection() != nullptr && selection()->getRowCount() == 3; }));
    play->tapAt(PlaySession::viewPointOf(selection()->getRow(1)));
    ASSERT_TRUE(play->runUntil([] { return selection()->getSelectedCode() == 13; }, 60));
    still(30);
    ASSERT_TRUE(play->tap("hsqd", selection()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60));
    still(30);
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::avatar::kProfSelect));
    ASSERT_TRUE(answered([] { return AvatarMenuUI::getInstance() != nullptr; }, 120)) << "the frame";
    still(20);

    // The skill tab: the tree with its lines and the third tier locked.
    // The strip's SKILL arrow points at the own skills: it stays.
    auto skillArrowShown = [] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* arrow = strip != nullptr ? strip->find("jiantou") : nullptr;
        return arrow != nullptr && arrow->isVisible();
    };
    const bool arrowBefore = skillArrowShown();
    ASSERT_TRUE(play->tap(AvatarMenuUI::kSkillsTab, AvatarMenuUI::getInstance()));
    ASSERT_TRUE(answered([] { return skillPage() != nullptr && skillPage()->getList() != nullptr; }))
        << "the avatar skill list";
    EXPECT_TRUE(arrowBefore) << "the level-up's SKILL arrow on the strip";
    EXPECT_TRUE(skillArrowShown()) << "the avatar's skills leave the SKILL arrow on the strip";
    still(30);
    shot("avatarskills-tree");

    // Roar's detail with its emblem.
    ASSERT_TRUE(play->tap("skillicon11", skillPage()));
    ASSERT_TRUE(answered([] {
        quorvel::AvatarSkillDetail* d = quorvel::AvatarSkillDetail::getInstance();
        return d != nullptr && d->getRecord() != nullptr && d->isVisible();
    })) << "Roar's record";
    still(30);
    shot("avatarskills-detail");

    // UPGRADE (the first action button): Roar goes to 3 of 3 for one of the
    // tree's points; the detail and the tree say so, and the point is spent.
    constexpr uint32_t kRoar = 7101;
    auto roarOnTree = [&] {
        const quorvel::SkillListReponse::Skill* s =
            skillPage() != nullptr && skillPage()->getList() != nullptr ? skillPage()->getList()->findSkill(kRoar) : nullptr;
        return s != nullptr ? int(s->carried6) : -1;
    };
    ASSERT_EQ(roarOnTree(), 2);
    const quorvel::SkillListReponse* list = skillPage()->getList();
    const int points = list->headerNumber, spent = list->groups.front().carried3;
    play->tapAt(PlaySession::viewPointOf(quorvel::AvatarSkillDetail::getInstance()->findActionButton(0)));
    ASSERT_TRUE(play->waitForPacket(0x7406)) << "the level up asked";
    ASSERT_TRUE(answered([&] {
        quorvel::AvatarSkillDetail* d = quorvel::AvatarSkillDetail::getInstance();
        return d != nullptr && d->getRecord() != nullptr && d->getRecord()->level == 3 && roarOnTree() == 3 &&
               !quorvel::TopMessage::getInstance()->isWaiting();
    })) << "Roar at 3 of 3 in the detail and on the tree";
    list = skillPage()->getList();
    EXPECT_EQ(list->headerNumber, points - 1) << "the points left";
    EXPECT_EQ(list->groups.front().carried3, spent + 1) << "the points spent";
    EXPECT_TRUE(quorvel::AvatarSkillDetail::getInstance()->isActionHidden(quorvel::AvatarSkillDetail::kUpgrade));
    still(30);
    shot("avatarskills-upgraded");

    // Its emblems: the cooldown counts from 65 seconds, a tick a second.
    ASSERT_TRUE(play->tap("but3", quorvel::AvatarSkillDetail::getInstance()));
    ASSERT_TRUE(answered([] { return quorvel::AvatarSkillHeraldry::getInstance() != nullptr; }))
        << "the avatar emblems";
    still(150);
    shot("avatarskills-emblems");

    // The skill icon's tip.
    ASSERT_TRUE(play->tap("z1", quorvel::AvatarSkillHeraldry::getInstance()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::SkillHeraldryInfo*>(hudWindow()) != nullptr; }))
        << "the tip";
    still(30);
    shot("avatarskills-tip");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SkillHeraldryInfo*>(hudWindow()) == nullptr; }, 60));

    // Closing the emblems asks the detail for Roar again; then the detail
    // and the frame close.
    ASSERT_TRUE(play->tap("close", quorvel::AvatarSkillHeraldry::getInstance()));
    ASSERT_TRUE(play->waitForPacket(0x7410)) << "the detail asked again";
    ASSERT_TRUE(play->runUntil([] { return quorvel::AvatarSkillHeraldry::getInstance() == nullptr; }, 60));
    ASSERT_TRUE(answered([] { return !quorvel::TopMessage::getInstance()->isWaiting(); })) << "Roar's record again";
    still(10);

    // Its SHORTCUT: the quick slots, the second one tapped; the server
    // accepts, the detail closes and the slot holds Roar, on the pad.
    constexpr int kSlot = 1;
    ASSERT_NE(skillOnSlot(kSlot), kRoar);
    ASSERT_TRUE(play->tap("but2", quorvel::AvatarSkillDetail::getInstance()));
    ASSERT_TRUE(answered([] { return quickSlotsPage() != nullptr; })) << "the quick slots";
    still(20);
    // Its tiles stand over the pad's own buttons: the player taps the place
    // of the one the skill should go on.
    quorvel::RightPad* pad = quorvel::MainUI::getInstance()->getRightPad();
    ASSERT_NE(pad, nullptr);
    play->tapAt(PlaySession::viewPointOf(pad->getSlotButton(kSlot)));
    ASSERT_TRUE(play->waitForPacket(0x7412)) << "the skill and the slot asked";
    ASSERT_TRUE(answered([] { return quorvel::AvatarSkillDetail::getInstance() == nullptr; })) << "accepted";
    ASSERT_TRUE(answered([&] { return skillOnSlot(kSlot) == kRoar; })) << "Roar on the slot";
    ASSERT_TRUE(play->tap("close", AvatarMenuUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return AvatarMenuUI::getInstance() == nullptr; }, 60)) << "the frame closed";
    still(30);
    shot("avatarskills-shortcut");

    // The normal skills' emblems from the character frame's skill tab.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    still(20);
    ASSERT_TRUE(play->tap("skillbutton", frameWindow()));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSurface() != nullptr; }));
    still(20);
    ASSERT_TRUE(play->tap("wenzhang", skillTree()));
    ASSERT_TRUE(answered([] { return quorvel::SkillHeraldry::getInstance() != nullptr; })) << "the normal emblems";
    still(30);
    shot("avatarskills-normal-emblems");
    ASSERT_TRUE(play->tap("close", quorvel::SkillHeraldry::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::SkillHeraldry::getInstance() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the character frame"));
    still(20);
}

}  // namespace
