// Escape in the world, pressed the way the keyboard delivers it, over each
// kind of window a player can have on top: a window and whatever it opened
// go together (the back key closes the whole chain), take their own
// questions with them and do what their own close does (settings written,
// a channel choice falling back); the keyboard of an entry goes alone;
// with no window open Escape asks whether to leave, once, and "back" takes
// the question away again.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/GameSetData.h"
#include "game/features/activities/CActiveUI.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/autofight/OnHookFightUI.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/EnterName.h"
#include "game/features/chat/SelectChannel.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/npc_services/SendInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/features/settings/CSystem.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/net/OnHookSetRequest.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MapMarkers.h"
#include "game/world/TravelHooks.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

// The event is zeroed first, so the fields not set here, such as the modifiers and the repeat
// count, reach the handler as 0. It goes straight to the text input's handler, not through SDL's
// queue, so it has been handed over when this returns. No key-up follows.
void pressEscape() {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    sg2d::SGGLViewTextInput::sharedTextInput()->handleSDLEvent(&event);
}

// Looks the question up afresh by its tag and gives null when there is no scene, no exit layer or
// no pop-up under that tag. That lets the waits poll it at any moment, and lets the test compare
// two results to tell whether it is still the same question.
quorvel::PopUpUI* leaveQuestion() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    sg2d::SGLayer* layer = scene != nullptr ? scene->getExitLayer() : nullptr;
    return layer != nullptr ? dynamic_cast<quorvel::PopUpUI*>(layer->getChildByTag(quorvel::GameScene::kExitDialogTag))
                            : nullptr;
}

// Holds only while the shop itself is the HUD's window and both its hot goods and its page of
// goods are there. With the goods' pop-up as the HUD's window it is false again, so it serves to
// wait for the shop, not to ask whether a shop is open underneath.
bool shopGoodsShown() {
    auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
    quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
    return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr;
}

// Null until the mail window has its inbox page, so the mail row can wait on it and then use the
// result as the parent to tap in.
quorvel::MailListUI* inbox() {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    return w != nullptr ? w->getInboxPage() : nullptr;
}

// All rows run in one world, in the order of the table: open, Escape, the checks for the row's
// outcome, the row's own check, then the clearing. Entering once means that what a row changes,
// such as a setting or the chat's channel, is still there for the rows after it. The friends, mail
// and rewards flags serve the rows that open those windows.
TEST_F(PlayThroughRunTest, EscapeClosesTheWindowsOnTopAndAsksToLeaveOnlyWithNoneOpen) {
    // On the design screen's own size the windows hide the map behind them,
    // so each row also sees the map come back.
    ASSERT_NO_FATAL_FAILURE(enterWorld("--friends --mail --rewards " + std::string(kRoadWorldFlags), 800, 480));

    // The three openers build on each other: gift runs goods, and goods runs shop. Each is
    // captured by copy, so a row carries the whole chain with it. A failed ASSERT only returns
    // from the lambda it stands in, which is why every nested call is wrapped in
    // ASSERT_NO_FATAL_FAILURE; without it the next step would tap in a window that never opened.
    const auto shop = [this] {
        ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
        ASSERT_TRUE(answered(shopGoodsShown)) << "the shop's goods";
    };
    const auto goods = [this, shop] {
        ASSERT_NO_FATAL_FAILURE(shop());
        ASSERT_TRUE(play->tap("1", PlaySession::widget("goods1", hudWindow()))) << "the first hot goods";
        ASSERT_TRUE(answered([] {
            // The pop-up can be there before its detail is, so both are waited for before a row
            // uses its actions.
            auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
            return popup != nullptr && popup->getDetail() != nullptr;
        })) << "the goods' pop-up";
        still(20);
    };
    const auto gift = [this, goods] {
        ASSERT_NO_FATAL_FAILURE(goods());
        qv_uiedit::UEComponent* give = popupAction(int(quorvel::ItemAction::kGift));
        ASSERT_NE(give, nullptr);
        play->tapAt(PlaySession::viewPointOf(give));
        ASSERT_TRUE(answered([] { return top<quorvel::SendInput>() != nullptr; })) << "the gift dialog";
    };
    // What one Escape leaves: the map with no window, the window under the
    // keyboard that went, or the leave question.
    enum class After { kMap, kWindowUnderTheKeyboard, kLeaveQuestion };
    // A row's open brings up the windows, after picks the branch of the switch, and
    // closedAsByItsButton runs once that branch is done. The empty default lets a row with nothing
    // more to check leave its last member out, and the loop can call it without asking whether it
    // is set.
    struct Row {
        const char* kind;
        std::function<void()> open;
        After after;
        // What else the window's own close does, seen after the Escape.
        std::function<void()> closedAsByItsButton = [] {};
    };
    // These two carry a value from a row's open to its later check. The lambdas hold them by
    // reference, so they must be declared before the table and live as long as it does.
    int settingsSent = 0;
    uint8_t namesShown = 0;
    const std::vector<Row> rows = {
        {"a window from the main menu", shop, After::kMap},
        {"a window opened from another window", goods, After::kMap},
        {"the cash shop's gift dialog", gift, After::kMap},
        {"the keypad over the gift dialog",
         [this, gift] {
             // The deepest chain of the table: shop, goods, gift dialog and keypad. A single
             // Escape must leave none of the four.
             ASSERT_NO_FATAL_FAILURE(gift());
             ASSERT_TRUE(play->tap("jszjsr", hudWindow()));
             ASSERT_TRUE(answered([] { return top<quorvel::NumInput>() != nullptr; }));
         },
         After::kMap},
        {"the friend list picking for the gift",
         [this, gift] {
             ASSERT_NO_FATAL_FAILURE(gift());
             ASSERT_TRUE(play->tap("insert", hudWindow()));
             ASSERT_TRUE(answered([] {
                 auto* list = top<quorvel::FriendListUI>();
                 return list != nullptr && !list->getRows().empty();
             }));
         },
         After::kMap},
        {"typing the gift's recipient",
         [this, gift] {
             ASSERT_NO_FATAL_FAILURE(gift());
             ASSERT_TRUE(play->tap("jsslsr", hudWindow()));
             // The keyboard is an overlay of the text input and not a window, so the HUD's window
             // is still the gift dialog here. The loop remembers that window before the Escape and
             // expects the same one after it.
             ASSERT_TRUE(answered([] { return sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay() != nullptr; }))
                 << "the keyboard";
         },
         After::kWindowUnderTheKeyboard},
        {"the mail compose",
         [this] {
             ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
             ASSERT_TRUE(answered([] { return inbox() != nullptr; })) << "the inbox";
             ASSERT_TRUE(play->tap("xiexin", inbox()));
             ASSERT_TRUE(answered([] {
                 quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
                 return w != nullptr && w->getCurrentTab() == quorvel::MailMenuUI::kComposeTab;
             })) << "the compose page";
         },
         After::kMap},
        {"the reward centre's activity points",
         [this] {
             play->tapAt(PlaySession::viewPointOf(quorvel::MainUI::getInstance()->getFunctionButton(0)));
             ASSERT_TRUE(answered([] { return quorvel::GetRewardMainUI::getCurrent() != nullptr; }, 120));
             still(10);
             ASSERT_TRUE(play->tap("hyd", quorvel::GetRewardMainUI::getCurrent()));
             ASSERT_TRUE(answered([] {
                 // Looked up again at each poll, and the page counts only once its activities are
                 // filled in, so Escape meets a finished page and not one still waiting for its
                 // data.
                 quorvel::GetRewardMainUI* hub = quorvel::GetRewardMainUI::getCurrent();
                 auto* page = hub != nullptr ? dynamic_cast<quorvel::CActiveUI*>(hub->getPages()->getCurrentMenu()) : nullptr;
                 return page != nullptr && !page->getActivities().empty();
             }, 120)) << "the activity points";
         },
         After::kMap},
        {"the automatic fight's settings, one changed",
         [this, &settingsSent] {
             play->tapAt(PlaySession::viewPointOf(quorvel::MainUI::getInstance()->getFunctionButton(3)));
             ASSERT_TRUE(answered([] { return top<quorvel::OnHookFightUI>() != nullptr; })) << "the window";
             still(30);
             // The sample settings offer the potion exchange first: later.
             if (quorvel::PopUpUI* offer = fullSizePopUp()) {
                 play->tapAt(PlaySession::viewPointOf(offer->getCancelButton()));
                 ASSERT_TRUE(answered([] { return fullSizePopUp() == nullptr; })) << "the exchange offer answered";
             }
             // Counted right before the change, so packets sent earlier cannot pass for the one
             // the close sends: with 2 sent by now, the check after Escape waits for a third.
             settingsSent = play->packetsOf(quorvel::OnHookSetRequest::kType);
             ASSERT_TRUE(play->tap("button5", hudWindow())) << "answer invitations";
         },
         After::kMap,
         [this, &settingsSent] {
             EXPECT_TRUE(play->waitForPacket(quorvel::OnHookSetRequest::kType, settingsSent + 1, 60))
                 << "the changed settings sent, as the window's close sends them";
         }},
        {"the settings, one changed",
         [this, &namesShown] {
             // Being constexpr, it can be used in the lambda below without a capture.
             constexpr int kSettingsEntry = 10;
             ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
             ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
             still(30);
             play->tapAt(PlaySession::viewPointOf(withUserTag(hudWindow(), kSettingsEntry)));
             ASSERT_TRUE(answered([] { return top<quorvel::CSystem>() != nullptr; })) << "the settings";
             namesShown = quorvel::GameSetData::getInstance()->isShowNames();
             ASSERT_TRUE(play->tap("checkbox0", hudWindow())) << "names over other players";
             ASSERT_NE(quorvel::GameSetData::getInstance()->isShowNames(), namesShown);
         },
         After::kMap,
         [&namesShown] {
             // The order of these two checks matters. getInstance hands out an instance even after
             // the old one is gone, so peekInstance has to look first; the value then read comes
             // from a new instance and shows that the change was written.
             EXPECT_EQ(quorvel::GameSetData::peekInstance(), nullptr) << "written and let go, as the window's close does";
             EXPECT_NE(quorvel::GameSetData::getInstance()->isShowNames(), namesShown) << "the change read back";
         }},
        {"the chat's channel choice, private chat left without a partner",
         [this] {
             quorvel::TouchChat* strip = quorvel::TouchChat::current();
             ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
             play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
             ASSERT_TRUE(answered([] { return quorvel::ChatRoomUI::getInstance() != nullptr; })) << "the chat";
             // Runs the path from the chat to a private partner's name. The button to tap is named
             // after the chat's present channel, so the same steps work from whichever channel it
             // is on: on channel 2 it is "channel2". It returns right after confirming, since the
             // outcome differs: a name leads back to the chat, an empty one to the choice.
             const auto partner = [this](const std::string& name) {
                 quorvel::ChatRoomUI* chat = quorvel::ChatRoomUI::getInstance();
                 ASSERT_TRUE(play->tap("channel" + std::to_string(chat->getSendChannel()), chat));
                 ASSERT_TRUE(answered([] { return top<quorvel::SelectChannel>() != nullptr; })) << "the choice";
                 ASSERT_TRUE(play->tap("pindao2", hudWindow())) << "Private";
                 ASSERT_TRUE(answered([] { return top<quorvel::EnterName>() != nullptr; })) << "the name entry";
                 ASSERT_NO_FATAL_FAILURE(retype("shuru", name));
                 ASSERT_TRUE(answered([name] { return top<quorvel::EnterName>()->getName() == name; }));
                 ASSERT_TRUE(play->tap("queding", hudWindow()));
             };
             ASSERT_NO_FATAL_FAILURE(partner("Bryn"));
             ASSERT_TRUE(answered([] { return top<quorvel::ChatRoomUI>() != nullptr; })) << "private with Bryn";
             ASSERT_EQ(quorvel::ChatData::getInstance()->getSendChannel(), 2);
             // The name wiped: the choice stays, private chat has no partner.
             ASSERT_NO_FATAL_FAILURE(partner(""));
             ASSERT_TRUE(answered([] { return top<quorvel::SelectChannel>() != nullptr; })) << "back on the choice";
             ASSERT_TRUE(quorvel::ChatData::getInstance()->getPrivateTarget().empty());
         },
         After::kMap,
         [] {
             EXPECT_EQ(quorvel::ChatData::getInstance()->getSendChannel(), 0)
                 << "back on channel 0, as the choice's close falls back";
         }},
        {"the world map, from the minimap",
         [this] {
             auto* map = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
             ASSERT_NE(map, nullptr) << "the minimap";
             sg2d::SGNode* button = map->getChildByTag(quorvel::TouchSmallMap::kTouchButtonTag);
             ASSERT_NE(button, nullptr);
             play->tapAt(PlaySession::viewPointOf(button));
             ASSERT_TRUE(answered([] {
                 // The flag is waited for as well as the window: the row's later check that it is
                 // cleared would mean nothing if it had never been set.
                 return quorvel::WorldMapManager::getInstance() != nullptr && quorvel::travelhooks::worldMapKeptOpen();
             })) << "the world map, kept open across map changes";
         },
         After::kMap,
         [] {
             EXPECT_FALSE(quorvel::travelhooks::worldMapKeptOpen())
                 << "closed as by its own close: the next map change does not open it again";
         }},
        {"a question over a window",
         [this, goods] {
             ASSERT_NO_FATAL_FAILURE(goods());
             qv_uiedit::UEComponent* buy = popupAction(int(quorvel::ItemAction::kBuy));
             ASSERT_NE(buy, nullptr);
             play->tapAt(PlaySession::viewPointOf(buy));
             // Goods sold by the count ask it first.
             ASSERT_TRUE(play->runUntil(
                 [] { return settledPopUp() != nullptr || top<quorvel::NumInput>() != nullptr; }, 240));
             // Either the count or the question may come first. If it is the keypad, 1 is entered,
             // and the wait below then sees the question in both cases.
             if (top<quorvel::NumInput>() != nullptr) {
                 ASSERT_TRUE(play->tap("1", hudWindow()));
                 ASSERT_TRUE(play->tap("enter", hudWindow()));
             }
             ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 240)) << "the price question";
         },
         After::kMap},
        {"an item found over the map",
         [this] {
             ASSERT_TRUE(play->gameServer()->act(
                 R"({"do": "success", "type": "0x250f", "body": [{"hex": "3100000000000007"}, {"str": "Ember Blade"},)"
                 R"( {"u8": 5}, {"u16": 1}, {"u16": 1}, {"u16": 2}, {"u8": 0}]})"));
             ASSERT_TRUE(answered([] { return obtainedPopup() != nullptr; }));
         },
         After::kLeaveQuestion},
        {"a task's detail from the tracker, no window of the stack",
         [this] {
             constexpr int kEldersErrand = 102;
             quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
             quorvel::ShowMissionNode* row = tracker != nullptr ? tracker->findRow(kEldersErrand) : nullptr;
             ASSERT_NE(row, nullptr) << "The Elder's Errand on the tracker";
             play->tapAt(PlaySession::viewPointOf(row));
             // A detail on its way out can still be found, so it counts as open only while it is
             // not closing. As it is not on the window stack, the loop's check for no window says
             // nothing about it, and the row waits for it to go by itself.
             ASSERT_TRUE(answered([] { return missionPopUp() != nullptr && !missionPopUp()->isClosing(); }))
                 << "its detail";
         },
         After::kMap,
         [this] {
             EXPECT_TRUE(play->runUntil([] { return missionPopUp() == nullptr; }, 60)) << "the detail closed";
         }},
        {"nothing open", [] {}, After::kLeaveQuestion},
    };
    sg2d::SGGLViewTextInput* keys = sg2d::SGGLViewTextInput::sharedTextInput();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // A row that fails to open ends the whole test. The EXPECTs after the Escape only record
        // their failure, so the clearing and the later rows still run.
        ASSERT_NO_FATAL_FAILURE(row.open());
        still(10);
        quorvel::MenuController* under = hudWindow();
        pressEscape();
        still(10);
        EXPECT_EQ(keys->getOverlay(), nullptr) << "no keyboard left";
        switch (row.after) {
            case After::kMap:
                EXPECT_EQ(hudWindow(), nullptr) << "the window and what it opened closed";
                EXPECT_EQ(shownPopUp(), nullptr) << "no question of a closed window left";
                EXPECT_EQ(leaveQuestion(), nullptr) << "no leave question while a window was open";
                EXPECT_TRUE(shown(PlaySession::widget("nk2"))) << "the HUD under it stays";
                EXPECT_TRUE(world() != nullptr && world()->isVisible()) << "the map shows again";
                break;
            case After::kWindowUnderTheKeyboard:
                EXPECT_EQ(hudWindow(), under) << "the window under the keyboard stays";
                EXPECT_TRUE(under != nullptr && under->isVisible());
                EXPECT_EQ(leaveQuestion(), nullptr);
                break;
            case After::kLeaveQuestion: {
                quorvel::PopUpUI* asked = leaveQuestion();
                ASSERT_NE(asked, nullptr) << "the leave question";
                pressEscape();
                still(10);
                // Compares the pointers, so a question closed and asked anew would fail here too,
                // not just a missing one.
                EXPECT_EQ(leaveQuestion(), asked) << "a second Escape keeps the one question";
                play->tapAt(PlaySession::viewPointOf(asked->getCancelButton()));
                EXPECT_TRUE(play->runUntil([] { return leaveQuestion() == nullptr; }, 60)) << "back closes it";
                break;
            }
        }
        row.closedAsByItsButton();
        // What a failed row left, taken away for the next.
        if (quorvel::PopUpUI* q = leaveQuestion()) play->tapAt(PlaySession::viewPointOf(q->getCancelButton()));
        if (keys->getOverlay() != nullptr) pressEscape();
        // Needed after rows that pass as well: the recipient row ends with the gift dialog still
        // open, and the next row starts from the map.
        quorvel::GameScene::currentWindows()->closeMenu();
        // Taking one question away may show another, so this repeats, but at most 5 times, and it
        // stops at a pop-up with no cancel button.
        for (int i = 0; i < 5 && shownPopUp() != nullptr && shownPopUp()->getCancelButton() != nullptr; ++i) {
            play->tapAt(PlaySession::viewPointOf(shownPopUp()->getCancelButton()));
            still(10);
        }
        // The item pop-up from the pushed message is waited out here too. If the map does not
        // clear, the test stops, since the next row's checks would meet the leftovers.
        ASSERT_TRUE(play->runUntil([] { return leaveQuestion() == nullptr && obtainedPopup() == nullptr; }, 400))
            << "the map clear again";
        still(10);
    }
}

}  // namespace
