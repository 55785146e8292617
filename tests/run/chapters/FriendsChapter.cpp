// The play-through's chapter: Rowan tapped on the map and his target
// panel's frame opening the player action popup; the social frame's friend
// list (one friend online, one offline a day, one gone a month) and a
// friend's popup and the intimacy explanation; the black list's foe page,
// with Corin marked as a foe by name and found on it; and a player added by
// name whom the stand-in does not know, refused in the dialog's tip line.
#include <gtest/gtest.h>

#include <string>

#include "game/features/social/FoeListUI.h"
#include "game/features/social/FoeNameInput.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/FriendNameInput.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/Intimacy.h"
#include "game/net/SocialMessages.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RowParts.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TargetUI.h"
#include "game/world/GameWorld.h"
#include "game/world/Unit.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

quorvel::FriendListUI* friendList() { return dynamic_cast<quorvel::FriendListUI*>(framePage()); }

quorvel::FriendNameInput* nameDialog() { return dynamic_cast<quorvel::FriendNameInput*>(framePage()); }

quorvel::FoeListUI* foePage() {
    quorvel::FriendListUI* list = friendList();
    return list != nullptr ? list->getFoePage() : nullptr;
}

// The texts of a list row's labels "1" to "5", joined by '|'.
std::string rowTexts(ui::UEPFileNode* row) {
    std::string out;
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        auto* label = ui::inRow<ui::UEPLabel>(row, name);
        out += (label != nullptr ? label->getText() : std::string("?")) + (name[0] == '5' ? "" : "|");
    }
    return out;
}

TEST_F(PlayThroughRunTest, ThePlayerPopupAndTheFriendLists) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--friends " + std::string(kRoadWorldFlags)));

    // Rowan on the map: his target panel, then its frame opens his popup.
    stepName("friends-action-popup");
    quorvel::Unit* rowan = world()->findUnitById(kRowan);
    ASSERT_NE(rowan, nullptr) << "Rowan on the sample map";
    play->tapAt(PlaySession::viewPointOf(rowan, 0.5f, 0.3f));
    ASSERT_TRUE(answered([] {
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        return hud != nullptr && hud->getTargetPanel() != nullptr;
    })) << "Rowan targeted";
    still(10);
    ASSERT_TRUE(play->tap("tm", quorvel::MainUI::getInstance()->getTargetPanel()));
    ASSERT_TRUE(answered([] { return popup() != nullptr; })) << "the action popup";
    EXPECT_EQ(popup()->getSource(), quorvel::FunctionMenu::kFromMap);
    EXPECT_EQ(popup()->getTargetName(), "Rowan");
    still(20);
    shotWithoutRing("friends-action-popup", rowan);
    play->tapAt(besideList(popup(), play->width()));
    ASSERT_TRUE(play->runUntil([] { return popup() == nullptr; }, 60)) << "the popup closed";

    // The social frame's friend list.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    still(10);
    ASSERT_TRUE(play->tap("haoyou", frameWindow()));
    ASSERT_TRUE(answered([] { return friendList() != nullptr && friendList()->getRows().size() == 3; }))
        << "the stand-in's three friends";
    still(20);
    shot("friends-list");

    // A friend's popup: the friend window's options, then closed by a tap beside it.
    ASSERT_TRUE(play->tap("xuanzhong", friendList()->getRows()[0]));
    ASSERT_TRUE(answered([] { return popup() != nullptr; })) << "Rowan's popup";
    EXPECT_EQ(popup()->getSource(), quorvel::FunctionMenu::kFromFriends);
    still(20);
    shot("friends-friend-popup");
    play->tapAt(besideList(popup(), play->width()));
    ASSERT_TRUE(play->runUntil([] { return friendList() != nullptr; }, 60)) << "back on the list";

    // The black list's foe page.
    ASSERT_TRUE(play->tap("heimingdan", frameWindow()));
    ASSERT_TRUE(answered([] {
        return friendList() != nullptr && friendList()->getListKind() == quorvel::msg::social::kBlackList &&
               friendList()->getRows().size() == 2;
    })) << "the black list of two";
    still(10);
    ASSERT_TRUE(play->tap("button2", friendList()));
    ASSERT_TRUE(answered([] {
        quorvel::FriendListUI* w = friendList();
        return w != nullptr && w->getFoePage() != nullptr && w->getFoePage()->getRows().size() == 2;
    })) << "the foe page";
    still(20);
    shot("friends-foes");

    // Back to the black list, and a name the stand-in does not know.
    ASSERT_TRUE(play->tap("button2", friendList()->getFoePage()));
    ASSERT_TRUE(play->runUntil([] { return friendList() != nullptr && friendList()->getFoePage() == nullptr; }, 60));
    still(10);
    ASSERT_TRUE(play->tap("button1", friendList()));
    ASSERT_TRUE(answered([] { return nameDialog() != nullptr; })) << "the name dialog";
    still(10);
    ASSERT_NO_FATAL_FAILURE(retype("sr", "Nobody"));
    still(10);
    ASSERT_TRUE(play->tap("button1", nameDialog()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::social::kFriendAdd)) << "the add by name";
    ASSERT_TRUE(answered([] {
        quorvel::FriendNameInput* d = nameDialog();
        return d != nullptr && d->getTipLabel() != nullptr && !d->getTipLabel()->getText().empty();
    })) << "the refusal";
    EXPECT_EQ(nameDialog()->getTipLabel()->getText(), "No player is called Nobody.");
    still(20);
    shot("friends-add-refused");
    ASSERT_TRUE(play->tap("close", nameDialog()));
    ASSERT_TRUE(play->runUntil([] { return friendList() != nullptr; }, 60)) << "the dialog closed";

    // The foe page again, and Corin marked as a foe by name: the dialog
    // closes and the page lists him after the two as the world has him
    // (a level 30 mage of the Meadow, online, his time unknown).
    ASSERT_TRUE(play->tap("button2", friendList())) << "Foes";
    ASSERT_TRUE(answered([] { return foePage() != nullptr && foePage()->getRows().size() == 2; })) << "the foe page";
    still(10);
    ASSERT_TRUE(play->tap("button1", foePage())) << "Add foe";
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::FoeNameInput*>(framePage()) != nullptr; }))
        << "the foe's name dialog";
    ASSERT_NO_FATAL_FAILURE(retype("sr", "Corin"));
    still(20);
    shot("friends-foe-name");
    ASSERT_TRUE(play->tap("button1", framePage()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::social::kFoeAdd)) << "the foe added by name";
    ASSERT_TRUE(answered([] {
        return dynamic_cast<quorvel::FoeNameInput*>(framePage()) == nullptr && foePage() != nullptr &&
               foePage()->getRows().size() == 3;
    })) << "the dialog closed, the page with three foes";
    EXPECT_EQ(rowTexts(foePage()->getRows()[2]), "Corin|Mage|30|Meadow|0min");
    still(20);
    shot("friends-foe-added");

    // Bonds: the intimacy explanation over the list, closed back to it.
    ASSERT_TRUE(play->tap("haoyou", frameWindow()));
    ASSERT_TRUE(answered([] { return friendList() != nullptr && friendList()->getRows().size() == 3; }))
        << "the friends again";
    still(10);
    ASSERT_TRUE(play->tap("button5", friendList())) << "Bonds";
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::Intimacy*>(framePage()) != nullptr; }))
        << "the intimacy explanation";
    still(20);
    shot("friends-intimacy");
    ASSERT_TRUE(play->tap("close", framePage()));
    ASSERT_TRUE(play->runUntil([] { return friendList() != nullptr && friendList()->getRows().size() == 3; }, 60))
        << "back on the list of three";

    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
    still(30);
}

}  // namespace
