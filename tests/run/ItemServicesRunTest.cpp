// The item services on the sample tree against the stand-in world started
// with --item-services: the strip's wear icon asks the repair cost, first
// away from a smith (the go box walks the player to Merchant Hale), then
// with its price; the gear icon opens the suggestion popup, whose button
// walks there too; at Hale his dialog's Repair asks the price at once.
// Drawn headless and read back
// (build/tests/run-screens/item-services-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/features/items/EquipChangeUi.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemLettering.h"
#include "game/features/items/ItemShow.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/features/items/ModifyName.h"
#include "game/features/items/RepairController.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/net/PropItemDisplay.h"
#include "game/world/Npc.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;

using runtest::merchantHale;
using runtest::world;

using runtest::hudWindow;

// A box still growing counts as none, so waiting for a non-null result also waits until it has
// reached full scale, and the buttons are tapped only then.
quorvel::PopUpUI* grownBox() {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    quorvel::PopUpUI* box = node != nullptr ? node->getShownPopUp() : nullptr;
    return box != nullptr && box->getScale() >= 1 ? box : nullptr;
}

// No box, a box still growing and a box without a message all give an empty string, so a
// comparison fails with a readable difference instead of a crash.
std::string boxText() {
    quorvel::PopUpUI* box = grownBox();
    return box != nullptr && box->getMessageText() != nullptr ? box->getMessageText()->getPlainText() : "";
}

// The repair's centred message is up.
bool repaired() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->getCentreLine() != nullptr &&
           top->getCentreLine()->getPlainText() == "Your equipment is repaired!";
}

// A widget that does not exist and one that is hidden both count as not shown.
bool shownIcon(const char* name) {
    qv_uiedit::UEComponent* c = PlaySession::widget(name);
    return c != nullptr && c->isVisible();
}

// The item icons inside a window, in the order they hang there.
void itemIcons(sg2d::SGNode* node, std::vector<quorvel::ItemShow*>* out) {
    if (node == nullptr) return;
    // An icon is recorded before its children are visited, and the search goes on below it, so the
    // result is in parent-first order. The recipe test compares that order exactly.
    if (auto* show = dynamic_cast<quorvel::ItemShow*>(node)) out->push_back(show);
    sg2d::SGArray* children = node->getChildren();
    if (children == nullptr) return;
    for (unsigned i = 0; i < children->count(); ++i) {
        itemIcons(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), out);
    }
}

// googletest builds a new fixture for each test, so each one enters the world through its own
// PlaySession and none relies on what another did.
class ItemServicesRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        // A fatal assertion inside a helper only leaves the helper; this wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--item-services"));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        // Both icons must be up before a test starts, because two of the tests tap one of them as
        // their very first step.
        ASSERT_TRUE(play->runUntil([] { return shownIcon("naijiu") && shownIcon("zbtx"); }, 600))
            << "the stand-in's wear and suggestion pushes";
        play->settle();
        play->frames(30);
    }
    // The player was sent somewhere: the world keeps the go-to target.
    bool walking() {
        quorvel::User* me = world() != nullptr ? world()->getUser() : nullptr;
        // Map id 0 stands for no target. This turns true as soon as a target is set, so it tells
        // that the walk was ordered, not that the player has arrived.
        return me != nullptr && me->getGoToMapId() != 0;
    }

    std::unique_ptr<PlaySession> play;
};

// The same icon is tapped twice with different outcomes: the first box offers the walk, and once
// that is accepted the second asks the price.
TEST_F(ItemServicesRunTest, TheWearIconRepairsAfterTheWalkToTheSmith) {
    ASSERT_TRUE(play->tap("naijiu"));
    ASSERT_TRUE(play->runUntil([] { return grownBox() != nullptr; }, 300)) << "the go box";
    EXPECT_EQ(boxText(), "Repairs are made by a smith. Walk to Merchant Hale?");
    play->frames(10);
    ASSERT_TRUE(play->screenshot("item-services-go.png"));
    ASSERT_TRUE(play->tap("but1", grownBox()));
    ASSERT_TRUE(play->runUntil([this] { return walking(); }, 300)) << "the walk to Hale";
    // Accepting the walk must leave no controller behind; the next tap begins a fresh request.
    EXPECT_EQ(quorvel::RepairController::peekInstance(), nullptr);

    ASSERT_TRUE(play->tap("naijiu"));
    ASSERT_TRUE(play->runUntil([] { return grownBox() != nullptr; }, 300)) << "the cost box";
    EXPECT_EQ(boxText(), "Repair all worn equipment for 150 gold?");
    // Read before the confirming tap, as the price is taken after it. With 1000 gold here, the
    // wait below ends at 850.
    const int64_t gold = quorvel::g_userData->getGold();
    ASSERT_TRUE(play->tap("but1", grownBox()));
    ASSERT_TRUE(play->runUntil(&repaired, 300)) << "the repair done";
    EXPECT_EQ(quorvel::RepairController::peekInstance(), nullptr);
    // Paid for, and nothing worn is left to show.
    ASSERT_TRUE(play->runUntil([gold] { return quorvel::g_userData->getGold() == gold - 150; }, 300)) << "the gold paid";
    // The icon may be either removed or just hidden once the wear is gone; both are accepted.
    ASSERT_TRUE(play->runUntil([] {
        qv_uiedit::UEComponent* wear = PlaySession::widget("naijiu");
        return wear == nullptr || !wear->isVisible();
    }, 300)) << "the wear icon gone";
}

TEST_F(ItemServicesRunTest, MerchantHalesRepairEntryAsksThePriceAndRepairs) {
    quorvel::Npc* hale = merchantHale();
    ASSERT_NE(hale, nullptr) << "Merchant Hale";
    quorvel::GameScene::getInstance()->openNpcMenu(hale);
    // The window can exist before its entries do, so all three conditions are awaited; the tap
    // below then uses the menu and the button without further null checks.
    ASSERT_TRUE(play->runUntil([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Repair") != nullptr;
    }, 600)) << "Hale's dialog with its repair";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Repair")));
    // Asked at the smith (the request names him) the price comes without
    // the walk.
    ASSERT_TRUE(play->runUntil([] { return grownBox() != nullptr; }, 300)) << "the cost box";
    EXPECT_EQ(boxText(), "Repair all worn equipment for 150 gold?");
    // The controller lives while the price question is open and is gone once the repair is done,
    // which the last line checks.
    ASSERT_NE(quorvel::RepairController::peekInstance(), nullptr);
    play->frames(10);
    ASSERT_TRUE(play->screenshot("item-services-npc-repair.png"));
    ASSERT_TRUE(play->tap("but1", grownBox()));
    ASSERT_TRUE(play->runUntil(&repaired, 300)) << "the repair done";
    EXPECT_EQ(quorvel::RepairController::peekInstance(), nullptr);
}

TEST_F(ItemServicesRunTest, TheGearIconShowsTheSuggestionsAndWalksThere) {
    ASSERT_TRUE(play->tap("zbtx"));
    ASSERT_TRUE(play->runUntil([] {
        // Icon 2 present and icon 3 absent pins the count at two; testing icon 2 alone would also
        // accept a longer list.
        auto* popup = dynamic_cast<quorvel::EquipChangeUi*>(hudWindow());
        return popup != nullptr && popup->getIcon(2) != nullptr && popup->getIcon(3) == nullptr;
    }, 300)) << "the suggestion popup with two items";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("item-services-suggestions.png"));
    ASSERT_TRUE(play->tap("but1", hudWindow()));
    // Both halves are needed: a popup that merely closed would satisfy the first without sending
    // the player anywhere.
    ASSERT_TRUE(play->runUntil([this] { return hudWindow() == nullptr && walking(); }, 300))
        << "the popup closed, the player on the way";
}

TEST_F(ItemServicesRunTest, TheDaggerIsEngravedAfterTheQuestionAndTheScrollRenames) {
    quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
    // The bag pointer is tested inside the wait, so a missing bag ends in a timeout with its
    // message rather than a null access.
    ASSERT_TRUE(play->runUntil([bag] { return bag != nullptr && bag->getItem(11) != nullptr; }, 300))
        << "the stand-in's dagger";
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(bag->getItem(11), 2, 1, 0);
    quorvel::GameScene::currentWindows()->addMenu(popup, 0);
    // The detail is filled in after the popup is created, so the action is held back until it is
    // there.
    ASSERT_TRUE(play->runUntil([popup] { return popup->getDetail() != nullptr; }, 300)) << "the dagger's detail";
    popup->doAction(quorvel::ItemAction::kEngrave);
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ItemLettering*>(hudWindow()) != nullptr; }, 60));
    auto* engrave = dynamic_cast<quorvel::ItemLettering*>(hudWindow());
    // The field is tapped before typing so that the text goes to it, and the search for "sr" is
    // limited to this dialog.
    ASSERT_TRUE(play->tap("sr", engrave));
    ASSERT_TRUE(play->type("Hero"));
    play->frames(10);
    ASSERT_TRUE(play->screenshot("item-services-engrave.png"));
    ASSERT_TRUE(play->tap("button1", engrave));
    ASSERT_TRUE(play->runUntil([] { return grownBox() != nullptr; }, 300)) << "the server's question";
    EXPECT_EQ(boxText(), "Engrave this text for 200 gold?");
    ASSERT_TRUE(play->tap("but1", grownBox()));
    // Comparing with the popup's own pointer shows that the engraving dialog has gone and that the
    // very same popup is the current window again.
    ASSERT_TRUE(play->runUntil([popup] { return hudWindow() == popup; }, 300)) << "engraved, the popup again";
    // The popup asked the dagger's detail again: it names the engraving.
    ASSERT_TRUE(play->runUntil([popup] {
        // The earlier detail may still be in place at first, so this polls until the engraving
        // shows up. The empty check must come before back(), which is undefined on an empty
        // vector.
        const quorvel::PropItemDetailInfoReponse* d = popup->getDetail();
        return d != nullptr && d->equipment && !d->equipment->extraLines.empty() &&
               d->equipment->extraLines.back().text == "Engraved: \"Hero\"";
    }, 300)) << "the engraving in the dagger's detail";
    play->frames(10);
    ASSERT_TRUE(play->screenshot("item-services-engraved.png"));

    popup->close();
    // No window may be left before the scroll's popup opens, since the checks that follow look at
    // whichever window is current.
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60));
    ASSERT_NE(bag->getItem(10), nullptr) << "the name scroll";
    // The variable is reused, and lambdas capture it by value: those written from here on hold the
    // scroll's popup, no longer the dagger's.
    popup = quorvel::ItemDetail::createForOwnItem(bag->getItem(10), 2, 1, 0);
    quorvel::GameScene::currentWindows()->addMenu(popup, 0);
    ASSERT_TRUE(play->runUntil([popup] { return popup->getDetail() != nullptr; }, 300)) << "the scroll's detail";
    popup->doAction(quorvel::ItemAction::kUse);
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ModifyName*>(hudWindow()) != nullptr; }, 60));
    auto* rename = dynamic_cast<quorvel::ModifyName*>(hudWindow());
    ASSERT_TRUE(play->tap("sr", rename));
    ASSERT_TRUE(play->type("Scroll"));
    play->frames(10);
    ASSERT_TRUE(play->screenshot("item-services-rename.png"));
    ASSERT_TRUE(play->tap("button1", rename));
    // Renamed, the dialog closes and the scroll is used up.
    ASSERT_TRUE(play->runUntil([popup, bag] { return hudWindow() == popup && bag->getItem(10) == nullptr; }, 300))
        << "the scroll used up; told: " << PlaySession::noticeText();
}

// The pop-up's Target opens the recipe; its result, the old blade it is
// made from and the shard each show their own picture (a blade, a blade, a
// shard), not another item's.
TEST_F(ItemServicesRunTest, TheTargetsRecipeShowsEachPiecesOwnPicture) {
    constexpr int kBagScreenSource = 28;  // the bag screen's pop-up, which offers Target
    quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
    ASSERT_TRUE(play->runUntil([bag] { return bag != nullptr && bag->getItem(0) != nullptr; }, 300));
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(bag->getItem(0), kBagScreenSource, 1, 0);
    quorvel::GameScene::currentWindows()->addMenu(popup, 0);
    // Unlike the engraving test, which calls doAction directly, this one taps a button, so the
    // popup's touch guard has to be lifted too.
    ASSERT_TRUE(play->runUntil([popup] { return popup->getDetail() != nullptr && !popup->isTouchGuarded(); }, 300))
        << "the item's detail, open to taps";
    ASSERT_TRUE(play->tap("but9", popup)) << "the pop-up's Target";
    // The recipe opens as a second ItemDetail, so the type alone cannot tell it from the first
    // popup. It counts only when it is a different window whose detail has arrived with a compose
    // block; until then the result is null.
    auto recipe = [popup] {
        auto* next = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return next != nullptr && next != popup && next->getDetail() != nullptr && next->getDetail()->composeBlock
                   ? next
                   : nullptr;
    };
    ASSERT_TRUE(play->runUntil([&recipe] { return recipe() != nullptr; }, 300)) << "the recipe";
    play->frames(10);
    ASSERT_TRUE(play->screenshot("item-services-recipe.png"));
    std::vector<quorvel::ItemShow*> icons;
    // The window is looked up again rather than kept from the wait; if it were gone, itemIcons
    // would accept the null and leave the list empty.
    itemIcons(recipe(), &icons);
    std::vector<std::string> paths;
    for (quorvel::ItemShow* show : icons) paths.push_back(show->getIconPath());
    // The whole list is compared, so a missing, extra or reordered icon fails as well as a wrong
    // picture. The blade's path is expected twice, once for the result and once for the
    // ingredient.
    EXPECT_EQ(paths, (std::vector<std::string>{"item/1.png", "item/1.png", "item/7301.png"}))
        << "the result, the old blade and the iron shard";
}

}  // namespace
