// The play-through's chapter: Matron Ysolde's wedding options and the items
// of the first (whose application she refuses), her wedding halls, a rose
// given from the bag, the chat picker's pet cards, a forced divorce paid in
// gold, and a friend proposed to once the role is free.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"

#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/ImageButton.h"
#include "game/features/chat/ChatSelectPetUI.h"
#include "game/core/UserData.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/IntimacyToolsUsed.h"
#include "game/features/social/MarryAppUI.h"
#include "game/features/social/MarryHallUI.h"
#include "game/features/social/MarryMessageUI.h"
#include "game/features/chat/SelectItem.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr int kMatronTemplate = 5009;  // her own: 5004 is Keeper Moss
// The test waits until this slot of the bag's first page holds item data and then taps it, so the
// rose pushed by the test has to land here.
constexpr int kRoseSlot = 5;
// The forced divorce's fee (world_marriage.FORCED_FEE).
constexpr int kForcedFee = 200;

// The friend list as a page inside the social frame. The gift window's picker is the same class
// but a window of its own, so that one is reached with top<FriendListUI>() and would not be found
// here. Null while the frame shows another page.
quorvel::FriendListUI* friendList() { return dynamic_cast<quorvel::FriendListUI*>(framePage()); }

// The popup's row of that option, or null.
qv_uiedit::UEComponent* optionRow(quorvel::FunctionMenu* menu, int option) {
    const auto& options = menu->getOptions();
    // Options and rows are parallel lists, matched by index. The loop stops at the shorter one, so
    // an option whose row is not built yet is passed over instead of being read beyond the end.
    for (size_t i = 0; i < options.size() && i < menu->getRows().size(); ++i) {
        if (options[i].id == option) {
            // The part of the row to tap: for an option found at index 2, the "pindao" child of
            // row 2.
            return dynamic_cast<qv_uiedit::UEComponent*>(menu->getRows()[i]->findChildByName("pindao", true));
        }
    }
    // The option is not offered, or its row does not exist yet. Callers check for null before they
    // ask for a tap point.
    return nullptr;
}

// Needs a loaded world, since world() is dereferenced. The lookup runs anew at each call, so no
// pointer to the unit is kept between steps; null when nothing of that template is found or it is
// no Npc.
quorvel::Npc* matron() { return dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kMatronTemplate)); }

// One world is carried through the whole test, so the order of the parts matters. The refused
// application relies on the role still being married, the divorce ends that marriage, and the
// proposal at the end relies on the divorce. The rose is pushed in and taken out again within its
// own part.
TEST_F(PlayThroughRunTest, TheMarriageNpcTheIntimacyGiftAndTheChatsPetCards) {
    // A failed ASSERT inside a helper returns from that helper alone. The wrapper makes the
    // failure end the test too, instead of letting later steps run without a world.
    ASSERT_NO_FATAL_FAILURE(enterWorld("--marriage --friends " + std::string(kRoadWorldFlags)));
    // The Matron's dialog, then its entry.
    const auto openMatronEntry = [this](const std::string& entry) {
        quorvel::Npc* npc = matron();
        ASSERT_NE(npc, nullptr) << "Matron Ysolde";
        // The dialog is asked for through the scene, not by a tap on the map, so it does not
        // depend on where she stands on the screen.
        quorvel::GameScene::getInstance()->openNpcMenu(npc);
        ASSERT_TRUE(answered([entry] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            // The menu instance can exist before its window and entries do. Waiting for the button
            // itself means the tap below has a real widget to aim at.
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(entry) != nullptr;
        })) << "the Matron's dialog";
        // The button is looked up again here, because the wait reports only that it was found.
        play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton(entry)));
    };

    // The application: the three options listed, nothing chosen yet.
    ASSERT_NO_FATAL_FAILURE(openMatronEntry("Apply to marry"));
    ASSERT_TRUE(answered([] {
        auto* w = top<quorvel::MarryAppUI>();
        // The window can be on top before its content is there, so the surface is checked before
        // the options are counted.
        return w != nullptr && w->getSurface() != nullptr && w->getOptionCount() == 3;
    })) << "the wedding options";
    // Kept for the steps up to this window's closing; after that the pointer must not be used.
    auto* app = top<quorvel::MarryAppUI>();
    ASSERT_TRUE(play->tap("titleshow", app));
    // Row 2 is the last of the three (0, 1, 2), so its being visible stands for the whole list
    // having unfolded. A row may exist while still hidden, hence both checks.
    ASSERT_TRUE(play->runUntil([app] { return marriageOptionRow(app, 2) != nullptr && marriageOptionRow(app, 2)->isVisible(); }, 30));
    still(30);
    shotWithoutRing("marriage-options", matron());

    // The first option's four items; its application is refused (the role
    // is married to Bryn already) and the window stays.
    play->tapAt(PlaySession::viewPointOf(marriageOptionRow(app, 0)));
    ASSERT_TRUE(play->runUntil([app] { return app->getCells().size() == 4; }, 30)) << "the four items";
    ASSERT_TRUE(play->tap("3", app));
    // The refusal leaves no new window to wait for. What shows that the server has answered is
    // that the client no longer waits.
    ASSERT_TRUE(answered([] { return !quorvel::TopMessage::getInstance()->isWaiting(); })) << "the refusal";
    // Compared by pointer: the window on top must be the very one the application was sent from,
    // not a newly opened one.
    ASSERT_EQ(top<quorvel::MarryAppUI>(), app);
    still(30);
    shotWithoutRing("marriage-items", matron());
    ASSERT_TRUE(play->tap("close", app));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::MarryAppUI>() == nullptr; }, 60)) << "the application closed";

    // The halls, side by side.
    ASSERT_NO_FATAL_FAILURE(openMatronEntry("Wedding hall"));
    ASSERT_TRUE(answered([] {
        auto* w = top<quorvel::MarryHallUI>();
        // The window opens before its halls are known to be there, so the wait is for the three
        // cards and not just for the window.
        return w != nullptr && w->getCards().size() == 3;
    })) << "the three halls";
    still(30);
    shotWithoutRing("wedding-halls", matron());
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::MarryHallUI>() == nullptr; }, 60)) << "the halls closed";
    // Her dialog stayed open beneath both windows. It is closed before the bag part begins, and
    // the wait below also asks that no other HUD window is left.
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the Matron's dialog closed";

    // The rose from the bag (the world's rose pushed in, as the bag shows
    // what the pushes bring): its popup's give action opens the gift window.
    const auto rose = [](int op) {
        // The operation is spliced in as the record's first byte: rose(1) begins [{"u8": 1},
        // {"u8": 0}. The rest is the same for both calls, so the push with 1 names exactly the
        // item that the push with 0 brought.
        return R"({"do": "success", "type": "0x2504", "body": [{"u8": )" + std::to_string(op) +
               R"(}, {"u8": 0}, {"u16": 1}, {"u16": 5},)"
               R"( {"u32": 8801}, {"hex": "3000000000000007"}, {"u16": 5}, {"str": "Red rose"}, {"u8": 3}, {"u8": 0},)"
               R"( {"u8": 2}, {"u16": 3}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 4194304}, {"u16": 0}, {"u32": 10},)"
               R"( {"u16": 0}, {"u8": 1}]})";
    };
    ASSERT_TRUE(pushAndHold(rose(0)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        quorvel::Packsack* pack = bag != nullptr ? bag->getPacksack() : nullptr;
        // A slot's widget can exist while the slot is empty, so the item data is checked as well.
        // Together with the shown bag being 1, this keeps the tap from landing on another page or
        // on an empty slot.
        return pack != nullptr && pack->getShownBag() == 1 && pack->getItemShow(kRoseSlot) != nullptr &&
               pack->getItemShow(kRoseSlot)->getItemData() != nullptr;
    })) << "the bag with the rose";
    play->tapAt(PlaySession::viewPointOf(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(kRoseSlot)));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        // The popup can be up before its detail is filled in, and the actions are looked for only
        // after that.
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the rose's popup";
    qv_uiedit::UEComponent* give = popupAction(int(quorvel::ItemAction::kIntimacy));
    ASSERT_NE(give, nullptr) << "the popup offers the gift";
    play->tapAt(PlaySession::viewPointOf(give));
    ASSERT_TRUE(answered([] { return top<quorvel::IntimacyToolsUsed>() != nullptr; })) << "the gift window";
    still(30);
    shotWithoutRing("intimacy-give", matron());
    // Given to Rowan, picked from the friend list the window opens.
    ASSERT_TRUE(play->tap("insert", top<quorvel::IntimacyToolsUsed>()));
    ASSERT_TRUE(answered([] {
        auto* list = top<quorvel::FriendListUI>();
        // The list class serves several purposes. Its source tells that this one was opened to
        // pick a friend, and three rows tell that the friends have arrived.
        return list != nullptr && list->getSource() == quorvel::FriendListUI::kPickWithId && list->getRows().size() == 3;
    })) << "the friends to pick from";
    // Row 0 is taken to be Rowan; the target id 2001 in the next wait confirms it.
    ASSERT_TRUE(play->tap("xuanzhong", top<quorvel::FriendListUI>()->getRows()[0]));
    ASSERT_TRUE(answered([] {
        auto* w = top<quorvel::IntimacyToolsUsed>();
        // The gift window must be back on top and visible, with the choice taken over, before the
        // give button is tapped through hudWindow().
        return w != nullptr && w->isVisible() && w->getTargetId() == 2001;
    })) << "Rowan picked";
    ASSERT_TRUE(play->tap("bt4", hudWindow()));
    ASSERT_TRUE(answered([] { return top<quorvel::IntimacyToolsUsed>() == nullptr; })) << "given, the window closed";
    // The rose's popup may still be open after the gift or may have gone with it. It is closed
    // only when it is there, so both outcomes lead to the same state for closing the bag frame.
    if (hudWindow() != nullptr && dynamic_cast<quorvel::ItemDetail*>(hudWindow()) != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ItemDetail*>(hudWindow()) == nullptr; }, 60));
    }
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    ASSERT_TRUE(pushAndHold(rose(1))) << "the rose goes again, so the bag is as before";

    // The chat's picker on its pet page: three cards, the later active one
    // on top.
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60)) << "the chat window";
    ASSERT_TRUE(play->tap("insert", quorvel::ChatRoomUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::SelectItem>() != nullptr; }, 60)) << "the picker";
    ASSERT_TRUE(play->tap("huanshoubutton", top<quorvel::SelectItem>()));
    ASSERT_TRUE(answered([] {
        auto* picker = top<quorvel::SelectItem>();
        auto* page = picker != nullptr ? dynamic_cast<quorvel::ChatSelectPetUI*>(picker->getPetPage()) : nullptr;
        // The page, its list and the cards can appear one after another, so each is checked before
        // the next is read. Three cards mean the pets have arrived.
        return page != nullptr && page->getList() != nullptr && page->getList()->cards.size() == 3;
    })) << "the pet page";
    still(30);
    shot("chat-pets");
    // Closed from the top down: the picker lies over the chat window and goes first.
    ASSERT_TRUE(play->tap("close", top<quorvel::SelectItem>()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::SelectItem>() == nullptr; }, 60)) << "the picker closed";
    ASSERT_TRUE(play->tap("close", quorvel::ChatRoomUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "the chat closed";

    // The rules, from her "Marriage" entry: a page of its own, closed by its
    // X back to her dialog.
    ASSERT_NO_FATAL_FAILURE(openMatronEntry("Marriage"));
    ASSERT_TRUE(answered([] {
        auto* w = top<quorvel::MarryMessageUI>();
        return w != nullptr && w->getSurface() != nullptr;
    })) << "the marriage rules";
    still(30);
    shotWithoutRing("marriage-rules", matron());
    ASSERT_TRUE(play->tap("close", top<quorvel::MarryMessageUI>()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::MarryMessageUI>() == nullptr; }, 60)) << "the rules closed";
    // Closing the rules must take away that page alone; the dialog beneath is then closed in a
    // step of its own.
    ASSERT_NE(quorvel::NpcMenu::getInstance(), nullptr) << "her dialog stays";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the Matron's dialog closed";

    // A forced divorce: her question names the partner and the fee; paid,
    // the wallet is short by the fee.
    const int gold = quorvel::g_userData->getGold();
    // Her last entry, below the list's fold.
    quorvel::GameScene::getInstance()->openNpcMenu(matron());
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        // openMatronEntry does not fit here: it taps what findEntryButton gives, with no
        // scrolling, and this entry lies below the fold.
        return menu != nullptr && menu->isWindowBuilt() && scrolledNpcEntry("Forced divorce") != nullptr;
    })) << "the Matron's dialog";
    play->tapAt(PlaySession::viewPointOf(scrolledNpcEntry("Forced divorce")));
    // The command identifies the question, so that no other popup gets confirmed. The string has
    // to match the client's spelling exactly.
    ASSERT_TRUE(answered([] { return settledPopUp() != nullptr && popUpCommand() == "enforc_ok"; }))
        << "the forced divorce's question";
    still(30);
    shotWithoutRing("forced-divorce", matron());
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    // The exact difference is asked for, so a wallet of 1000 must read 800. The amount before was
    // read ahead of the dialog, and idle() makes sure the exchange is over too.
    ASSERT_TRUE(answered([gold] { return quorvel::g_userData->getGold() == gold - kForcedFee && idle(); }))
        << "the fee paid";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the Matron's dialog closed";

    // Free now, the role may propose to Rowan from the friend list.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    ASSERT_TRUE(play->tap("haoyou", frameWindow()));
    // Here the list is the frame's page, not a window on top, hence friendList().
    ASSERT_TRUE(answered([] { return friendList() != nullptr && friendList()->getRows().size() == 3; }))
        << "the friends";
    ASSERT_TRUE(play->tap("xuanzhong", friendList()->getRows()[0]));
    // Checks by name that row 0 was Rowan before anything is proposed.
    ASSERT_TRUE(answered([] { return popup() != nullptr && popup()->getTargetName() == "Rowan"; })) << "Rowan's popup";
    qv_uiedit::UEComponent* propose = optionRow(popup(), quorvel::FunctionMenu::kMarry);
    ASSERT_NE(propose, nullptr) << "the proposal offered";
    play->tapAt(PlaySession::viewPointOf(propose));
    ASSERT_TRUE(answered([] {
        // The message is shown for a limited time, so it has to be caught while some of that time
        // is left; the text must match to the letter. The popup must also have closed and the
        // client be idle.
        return popup() == nullptr && idle() &&
               quorvel::TopMessage::getInstance()->getMessageTimeLeft("Your proposal went out.") > 0;
    })) << "the proposal went out";
    still(20);
    shot("marriage-proposal");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
}

}  // namespace
