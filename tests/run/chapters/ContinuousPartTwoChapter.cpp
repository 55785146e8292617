// The play-through's second continuous chapter: one login played on
// through the windows of the fights, the legion, the weddings, the trade
// run, the manor, the soul stones, the blood soul and the avatar, with the
// numbers each window shows checked against the others after each action:
// a battlefield and an arena fight and home again (the level and the gold
// as they were, every NPC back on the map), Warden Hale tapped on his
// figure and a legion founded (its name, members and funds the same from
// the NPC and from the main menu, a contribution counted, its members,
// skills and demesne its own), a wedding application, a trade
// run's settlement, the manor's harvest kept through a friend's visit, a
// soul stone's locked line kept through a refresh, a blood-soul card worn
// (the strength moving by each change), and an avatar chosen
// (named the same in the question, the frame and its change page).
#include <gtest/gtest.h>

#include <ctime>
#include <typeinfo>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessResult.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/avatar/AvatarBag.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarRules.h"
#include "game/features/dungeons/TOFContentTip.h"
#include "game/features/soul/CCardMegBox.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CLicensing.h"
#include "game/features/legion/LegionAddContribute.h"
#include "game/features/legion/LegionCreate.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionManor.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/legion/LegionSkills.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/features/manor/Manor.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFieldSelf.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorUI.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulStoneDetailMenu.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/SoulStoneSaveMenu.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/features/social/MarryAppUI.h"
#include "game/features/pvp/BattlefieldInfoUI.h"
#include "game/features/pvp/BattlefieldList.h"
#include "game/features/pvp/BattlefieldResult.h"
#include "game/features/pvp/PvpArenaStateFollow.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/net/AvatarMessages.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/MessageTypes.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/TextShow.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "game/world/GameScene.h"
#include "game/world/SpriteExt1.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr int kPartTwoMerchant = 5001, kPartTwoWarden = 5006, kPartTwoHerald = 5008, kPartTwoMatron = 5009,
              kPartTwoBrisk = 5005;

struct PartTwoNumbers {
    int level = 0;
    int roleLevel = 0;
    int gold = 0;
    int diamonds = 0;
};

PartTwoNumbers partTwoNumbers() {
    PartTwoNumbers n;
    n.level = world()->getUser()->getLevel();
    n.roleLevel = int(quorvel::g_userData->role().level);
    n.gold = quorvel::g_userData->getGold();
    n.diamonds = quorvel::g_userData->getDiamond();
    return n;
}

// Every NPC the chapter's modules add stands on the home map.
bool partTwoFullMap() {
    if (!onMap(0)) return false;
    for (int npc : {kPartTwoMerchant, kPartTwoWarden, kPartTwoHerald, kPartTwoMatron, kPartTwoBrisk}) {
        if (world()->findNearestByTemplate(npc) == nullptr) return false;
    }
    return true;
}
// The arena's countdown reads the system clock from the map's loading:
// frozen at the loading's start.
std::time_t partTwoLoadingStart() {
    return quorvel::g_userData != nullptr ? std::time_t(quorvel::g_userData->session().enterTime) : 0;
}

sg2d::SGNode* partTwoLegionRow(int row) {
    quorvel::LegionNpcMenu* panel = quorvel::LegionNpcMenu::getCurrent();
    qv_uiedit::UEComponent* r = panel != nullptr ? panel->findRow(row) : nullptr;
    return r != nullptr ? r->findChildByName("question", true) : nullptr;
}

// The legion window's information page: name, members, funds.
std::string partTwoLegionLine() {
    quorvel::LegionGetInfo* w = legionWindow();
    return w == nullptr ? "no window" : w->labelText("1") + " " + w->labelText("4") + " funds " + w->labelText("5");
}

bool partTwoLegionShows(const std::string& name, const std::string& members, const std::string& funds) {
    quorvel::LegionGetInfo* w = legionWindow();
    return w != nullptr && w->labelText("1") == name && w->labelText("4") == members && w->labelText("5") == funds;
}

// Every label's text under a node, one after another.
std::string partTwoPlainText(sg2d::SGNode* node) {
    std::string out;
    if (auto* l = dynamic_cast<ui::UEPLabel*>(node)) out += l->getText() + " ";
    if (auto* t = dynamic_cast<quorvel::TextShow*>(node)) out += t->getPlainText() + " ";
    sg2d::SGArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        out += partTwoPlainText(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
    }
    return out;
}

bool partTwoOwnManor() {
    quorvel::ManorUI* w = quorvel::ManorUI::getCurrent();
    return w != nullptr && w->getSurface() != nullptr && w->getViewState() == quorvel::ManorUI::kOwnView &&
           w->getPanel() != nullptr && w->getPanel()->getFields()->count() == 10 && w->getBaseData() != nullptr;
}

// The own manor's field by its number (1 to 10), or null.
quorvel::ManorFieldSelf* partTwoField(int index) {
    quorvel::ManorUI* w = quorvel::ManorUI::getCurrent();
    sg2d::SGArray* fields = w != nullptr && w->getPanel() != nullptr ? w->getPanel()->getFields() : nullptr;
    for (unsigned i = 0; fields != nullptr && i < fields->count(); ++i) {
        auto* f = dynamic_cast<quorvel::ManorFieldSelf*>(fields->objectAtIndex(i));
        if (f != nullptr && f->getIndex() == index) return f;
    }
    return nullptr;
}

quorvel::SoulStoneMenu* partTwoStonePage() {
    quorvel::SoulMenu* menu = quorvel::SoulMenu::getCurrent();
    return menu != nullptr ? dynamic_cast<quorvel::SoulStoneMenu*>(menu->getStonePage()) : nullptr;
}

quorvel::SoulStoneDetailMenu* partTwoStoneDetail() {
    quorvel::MenuManage* stack = quorvel::GameScene::currentWindows();
    return stack != nullptr ? dynamic_cast<quorvel::SoulStoneDetailMenu*>(stack->getCurrentMenu()) : nullptr;
}

// A stone's line of a slot: its name and value ("" when none).
std::string partTwoStoneLine(const std::vector<std::unique_ptr<quorvel::SoulStoneAttr>>& lines, int slot) {
    for (const auto& a : lines) {
        if (a != nullptr && a->value1 == slot) return a->text1 + " " + std::to_string(a->value2) + " " + a->text2;
    }
    return "";
}

quorvel::AvatarChange* partTwoChangePage() {
    quorvel::AvatarMenuUI* frame = quorvel::AvatarMenuUI::getInstance();
    return frame != nullptr ? dynamic_cast<quorvel::AvatarChange*>(frame->getPages()->getCurrentMenu()) : nullptr;
}

// The legion window's page of that kind (the tab shown), or null.
template <class T>
T* partTwoLegionPage() {
    quorvel::LegionGetInfo* w = legionWindow();
    return w != nullptr ? dynamic_cast<T*>(w->getChildByTag(quorvel::LegionGetInfo::kPageTag)) : nullptr;
}

std::string partTwoLabel(ui::UESurfaceNode* surface, const char* name) {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string("(no label)");
}

std::string partTwoRowText(ui::UEPFileNode* row, const char* name) {
    auto* l = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true)) : nullptr;
    return l != nullptr ? l->getText() : std::string("(no label)");
}

quorvel::LegionAddContribute* partTwoContribution() {
    quorvel::LegionGetInfo* w = legionWindow();
    for (unsigned i = 0; w != nullptr && w->getChildren() != nullptr && i < w->getChildrenCount(); ++i) {
        if (auto* d = dynamic_cast<quorvel::LegionAddContribute*>(static_cast<sg2d::SGNode*>(w->getChildren()->objectAtIndex(i)))) {
            return d;
        }
    }
    return nullptr;
}

TEST_F(PlayThroughRunTest, ContinuousPartTwoTheFightsTheLegionTheWeddingTheRunTheManorTheStonesAndTheAvatar) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pvp --legion-npc --marriage --caravan --npc-shop --manor --soul --avatar " +
                                       std::string(kRoadWorldFlags)));
    const PartTwoNumbers arrived = partTwoNumbers();
    ASSERT_GT(arrived.level, 0);
    ASSERT_EQ(arrived.level, arrived.roleLevel) << "the hero and the role's record";
    ASSERT_TRUE(partTwoFullMap()) << "every NPC on arrival";
    quorvel::PvpArenaStateFollow::setClock(&partTwoLoadingStart);

    const auto openNpc = [this](int templateId, const std::string& entry) {
        auto* npc = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(templateId));
        ASSERT_NE(npc, nullptr) << templateId;
        quorvel::GameScene::getInstance()->openNpcMenu(npc);
        ASSERT_TRUE(answered([entry] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(entry) != nullptr;
        })) << "the dialog's " << entry;
        qv_uiedit::UEComponent* button = scrolledNpcEntry(entry);
        play->frames(2);
        play->tapAt(PlaySession::viewPointOf(button));
    };
    const auto confirm = [this](const char* what) {
        quorvel::PopUpUI* p = shownPopUp();
        ASSERT_NE(p, nullptr) << what;
        play->tapAt(PlaySession::viewPointOf(p->getOkButton()));
        ASSERT_TRUE(play->runUntil([p] { return shownPopUp() != p; }, 60)) << what << " closed";
    };
    // Home again: a full map, the level and the gold as they were, and no
    // arrival replayed (no window, no question over the map).
    bool tipShown = false;
    const auto home = [&](const char* after) {
        ASSERT_TRUE(runInStep(partTwoFullMap, 1500)) << "home after " << after << ", every NPC back";
        still(60);
        // The soul stones' notices of the arrival wait for the next map
        // entry: their tip shows once, then never again.
        if (quorvel::TOFContentTip::getInstance() != nullptr) {
            EXPECT_FALSE(tipShown) << "the notices' tip again after " << after;
            tipShown = true;
            ASSERT_TRUE(play->tap("close", quorvel::TOFContentTip::getInstance()));
            ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the tip closed";
        }
        EXPECT_EQ(hudWindow(), nullptr) << "no arrival window after " << after << ": "
                                        << (hudWindow() != nullptr ? typeid(*hudWindow()).name() : "");
        EXPECT_EQ(shownPopUp(), nullptr) << "no arrival question after " << after;
        const PartTwoNumbers n = partTwoNumbers();
        EXPECT_EQ(n.level, arrived.level) << after;
        EXPECT_EQ(n.roleLevel, arrived.level) << after;
        EXPECT_EQ(n.gold, arrived.gold) << after;
        EXPECT_EQ(n.diamonds, arrived.diamonds) << after;
    };

    // A battlefield fight, from the queue to its result, and home.
    stepName("continuous2-battlefield");
    ASSERT_NO_FATAL_FAILURE(openNpc(kPartTwoHerald, "Battlefields"));
    ASSERT_TRUE(answered([] {
        auto* list = dynamic_cast<quorvel::BattlefieldList*>(npcStackTop());
        return list != nullptr && npcFrameRowButton(list->getSurface(), 0) != nullptr;
    })) << "the list";
    play->tapAt(PlaySession::viewPointOf(
        npcFrameRowButton(dynamic_cast<quorvel::BattlefieldList*>(npcStackTop())->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr && npcStackTop() == nullptr; })) << "the wait";
    ASSERT_NO_FATAL_FAILURE(confirm("the wait"));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 1200)) << "the ready prompt";
    ASSERT_NO_FATAL_FAILURE(confirm("the ready prompt"));
    ASSERT_TRUE(answered([] {
        quorvel::BattlefieldInfoUI* panel = quorvel::BattlefieldInfoUI::getInstance();
        return panel != nullptr && panel->getParent() != nullptr && panel->getPhase() == 2;
    }, 600)) << "the battlefield";
    const uint32_t beforeResult = bytesReceived();
    holdUntilMoreThan(beforeResult);
    ASSERT_TRUE(answered([] {
        quorvel::BattlefieldResult* r = quorvel::BattlefieldResult::getInstance();
        return r != nullptr && r->getSurface()->isVisible();
    }, 2400)) << "the result";
    ASSERT_TRUE(play->tap("b4", quorvel::BattlefieldResult::getInstance()));
    ASSERT_NO_FATAL_FAILURE(home("the battlefield"));

    // An arena fight: queued, its countdown and board, and home.
    stepName("continuous2-arena");
    ASSERT_NO_FATAL_FAILURE(openNpc(kPartTwoHerald, "Arena"));
    ASSERT_TRUE(answered([] {
        auto* menu = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop());
        return menu != nullptr && npcFrameRowButton(menu->getSurface(), 0) != nullptr;
    })) << "the arena menu";
    auto* arena = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop());
    // The sample's first queue is refused; the second forms a fight.
    play->tapAt(PlaySession::viewPointOf(npcFrameRowButton(arena->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the refusal";
    ASSERT_NO_FATAL_FAILURE(confirm("the refusal"));
    const uint32_t entryQuestions = PlaySession::received(quorvel::msg::kArenaEntryNotice);
    play->tapAt(PlaySession::viewPointOf(npcFrameRowButton(arena->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr && npcStackTop() == nullptr; })) << "the wait";
    ASSERT_NO_FATAL_FAILURE(confirm("the wait"));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::kArenaEntryNotice, entryQuestions, 60)) << "the entry question";
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 1200)) << "the entry question";
    ASSERT_NO_FATAL_FAILURE(confirm("the entry question"));
    ASSERT_TRUE(answered([] {
        quorvel::PvpArenaStateFollow* p = quorvel::PvpArenaStateFollow::getInstance();
        return p != nullptr && p->getBoard() != nullptr && p->getBoard()->isVisible();
    }, 2400)) << "the result board";
    ASSERT_TRUE(play->tap("b1", quorvel::PvpArenaStateFollow::getInstance()->getBoard()));
    ASSERT_TRUE(answered([] { return quorvel::PvpArenaStateFollow::getInstance() == nullptr; }, 240)) << "out";
    // Rowan's sparring question on the way home; declined.
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 600)) << "the sparring question";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getCancelButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(home("the arena"));
    quorvel::PvpArenaStateFollow::setClock(nullptr);
    shot("continuous2-home");
    const PartTwoNumbers fought = partTwoNumbers();

    // Warden Hale tapped on his figure, behind Matron Ysolde: his dialog,
    // then a legion founded.
    stepName("continuous2-legion");
    {
        quorvel::Unit* warden = world()->findNearestByTemplate(kPartTwoWarden);
        play->tapAt(figurePoint(warden, 0.5f));
        play->frames(2);
        ASSERT_EQ(world()->getUser()->getTarget(), warden) << "the warden selected";
        play->tapAt(figurePoint(warden, 0.5f));
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Legion affairs") != nullptr;
    }, 600)) << "the warden's dialog from a tap on him";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Legion affairs")));
    ASSERT_TRUE(play->runUntil([] { return partTwoLegionRow(11) != nullptr; }, 60)) << "the legion panel";
    play->tapAt(PlaySession::viewPointOf(partTwoLegionRow(11)));
    ASSERT_TRUE(answered([] { return top<quorvel::LegionCreate>() != nullptr; })) << "the founding window";
    auto* founding = top<quorvel::LegionCreate>();
    const std::string cost = founding->labelText("jine");
    EXPECT_EQ(founding->labelText("jine1"), std::to_string(fought.gold)) << "the gold it shows";
    play->tapAt(PlaySession::viewPointOf(founding->getNameInput()));
    ASSERT_TRUE(play->type("Ashby"));
    ASSERT_TRUE(play->tap("qd", founding));
    ASSERT_TRUE(answered([] { return top<quorvel::LegionGetInfo>() != nullptr; })) << "the legion founded";
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << "a founding is a success: " << PlaySession::noticeText();
    ASSERT_TRUE(answered([] { return partTwoLegionShows("Ashby", "1/30", "0"); }))
        << "the founded legion: " << partTwoLegionLine();
    const PartTwoNumbers founded = partTwoNumbers();
    EXPECT_EQ(founded.gold, fought.gold - std::stoi(cost)) << "the founding's price " << cost;
    still(30);
    shot("continuous2-founded");

    // 40 gold contributed: the wallet falls by it, the funds rise by it.
    stepName("continuous2-contributed");
    ASSERT_TRUE(play->tap("zjgx", top<quorvel::LegionGetInfo>()));
    ASSERT_TRUE(answered([] { return partTwoContribution() != nullptr; })) << "the contribution dialog";
    still(10);
    ASSERT_TRUE(play->tap("gx2", partTwoContribution()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::NumInput*>(hudWindow()) != nullptr; }, 60))
        << "the keypad";
    for (const char* key : {"4", "0", "enter"}) ASSERT_TRUE(play->tap(key, hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return partTwoContribution()->getAmount(2) == 40; }, 60));
    ASSERT_TRUE(play->tap("qd", partTwoContribution()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the gold question";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kContribute));
    ASSERT_TRUE(answered([] { return partTwoContribution() == nullptr && partTwoLegionShows("Ashby", "1/30", "40"); }))
        << "the funds: " << partTwoLegionLine();
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << PlaySession::noticeText();
    EXPECT_EQ(partTwoNumbers().gold, founded.gold - 40) << "the gold given";
    ASSERT_TRUE(play->tap("close", top<quorvel::LegionGetInfo>()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::LegionGetInfo>() == nullptr; }, 60));
    ASSERT_TRUE(play->runUntil([] { return quorvel::LegionNpcMenu::getCurrent() != nullptr &&
                                           quorvel::LegionNpcMenu::getCurrent()->isVisible(); }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::LegionNpcMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::LegionNpcMenu::getCurrent() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the dialog closed";
    still(20);
    // The legion window from the main menu: the same legion, the same funds.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("9"));
    ASSERT_TRUE(answered([] { return legionWindow() != nullptr && partTwoLegionShows("Ashby", "1/30", "40"); }, 120))
        << "LEGION: " << partTwoLegionLine();
    // Its tabs answer the founded legion: the one member is the role at its
    // level, and the skills and the demesne name the information page's
    // funds and prestige.
    still(20);
    const std::string prestige = legionWindow()->labelText("6");
    ASSERT_TRUE(play->tap("cy", legionWindow())) << "MEMBERS";
    ASSERT_TRUE(answered([] {
        auto* page = partTwoLegionPage<quorvel::LegionMembers>();
        return page != nullptr && page->rowAt(0) != nullptr;
    })) << "the members";
    EXPECT_EQ(partTwoRowText(partTwoLegionPage<quorvel::LegionMembers>()->rowAt(0), "1"), world()->getUser()->getName());
    EXPECT_EQ(partTwoRowText(partTwoLegionPage<quorvel::LegionMembers>()->rowAt(0), "3"),
              std::to_string(world()->getUser()->getLevel())) << "the role at its level";
    EXPECT_EQ(partTwoLegionPage<quorvel::LegionMembers>()->rowAt(1), nullptr) << "its one member";
    still(10);
    ASSERT_TRUE(play->tap("jn", legionWindow())) << "SKILLS";
    ASSERT_TRUE(answered([] {
        auto* page = partTwoLegionPage<quorvel::LegionSkills>();
        return page != nullptr && page->getItemCount() > 0;
    })) << "the skills";
    EXPECT_EQ(partTwoLabel(partTwoLegionPage<quorvel::LegionSkills>()->getSurface(), "my1"), "40") << "the skills' funds";
    EXPECT_EQ(partTwoLabel(partTwoLegionPage<quorvel::LegionSkills>()->getSurface(), "jf1"), prestige)
        << "the skills' prestige";
    still(10);
    ASSERT_TRUE(play->tap("ld", legionWindow())) << "DEMESNE";
    ASSERT_TRUE(answered([] {
        auto* page = partTwoLegionPage<quorvel::LegionManor>();
        return page != nullptr && page->getShownRows() > 0;
    })) << "the demesne";
    EXPECT_EQ(partTwoLabel(partTwoLegionPage<quorvel::LegionManor>()->getSurface(), "my1"), "40") << "the demesne's funds";
    EXPECT_EQ(partTwoLabel(partTwoLegionPage<quorvel::LegionManor>()->getSurface(), "jf1"), prestige)
        << "the demesne's prestige";
    still(10);
    ASSERT_TRUE(play->tap("close", partTwoLegionPage<quorvel::LegionManor>()));
    ASSERT_TRUE(play->runUntil([] { return legionWindow() == nullptr; }, 60));
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);
    const PartTwoNumbers contributed = partTwoNumbers();

    // A wedding application at Matron Ysolde's, its second option: the role
    // is married to Bryn already, so it is refused in red, the window
    // stays and the wallet is as it was.
    stepName("continuous2-wedding");
    ASSERT_NO_FATAL_FAILURE(openNpc(kPartTwoMatron, "Apply to marry"));
    ASSERT_TRUE(answered([] {
        auto* w = top<quorvel::MarryAppUI>();
        return w != nullptr && w->getSurface() != nullptr && w->getOptionCount() == 3;
    })) << "the wedding options";
    {
        auto* app = top<quorvel::MarryAppUI>();
        ASSERT_TRUE(play->tap("titleshow", app));
        ASSERT_TRUE(play->runUntil([app] { return marriageOptionRow(app, 1) != nullptr && marriageOptionRow(app, 1)->isVisible(); }, 30));
        play->tapAt(PlaySession::viewPointOf(marriageOptionRow(app, 1)));
        ASSERT_TRUE(play->runUntil([app] { return !app->getCells().empty(); }, 30)) << "the option's items";
        ASSERT_TRUE(play->tap("3", app));
        ASSERT_TRUE(answered([] { return !quorvel::TopMessage::getInstance()->isWaiting(); })) << "the refusal";
        ASSERT_EQ(top<quorvel::MarryAppUI>(), app) << "the window stays";
    }
    EXPECT_EQ(PlaySession::noticeRgb(), 0xFF0000) << "a refused application: " << PlaySession::noticeText();
    EXPECT_EQ(PlaySession::noticeText(), "You are married already.");
    EXPECT_EQ(partTwoNumbers().gold, contributed.gold);
    EXPECT_EQ(partTwoNumbers().diamonds, contributed.diamonds);
    ASSERT_TRUE(play->tap("close", top<quorvel::MarryAppUI>()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::MarryAppUI>() == nullptr; }, 60)) << "the application closed";
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() != nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the Matron's dialog closed";
    still(20);

    // A trade run on the Salt Road from the strip's TRADE: the cart travels
    // the road until it arrives, and the settlement pays the gold it names,
    // the wallet rising by exactly that.
    stepName("continuous2-trade");
    const int beforeRun = partTwoNumbers().gold;
    ASSERT_TRUE(play->tap("paoshang", quorvel::MailRepair::getInstance())) << "TRADE on the strip";
    ASSERT_TRUE(answered([] { return top<quorvel::RunBusiness>() != nullptr && !top<quorvel::RunBusiness>()->getCarts().empty(); },
                         120)) << "the road";
    ASSERT_TRUE(play->tap("ksps", top<quorvel::RunBusiness>()));
    ASSERT_TRUE(answered([] {
        return top<quorvel::RunBusinessUI>() != nullptr && top<quorvel::RunBusinessUI>()->getRoutes().size() == 3;
    }, 120)) << "the routes";
    quorvel::RunBusinessUI* routes = top<quorvel::RunBusinessUI>();
    play->tapAt(PlaySession::viewPointOf(routes->card(1)));
    ASSERT_TRUE(play->runUntil([routes] { return routes->getSelectedIndex() == 1; }, 60)) << "the Salt Road";
    ASSERT_NO_FATAL_FAILURE(setOutAndArrive(1800));
    const std::string settled = partTwoPlainText(top<quorvel::RunBusinessResult>()->getSurface());
    ASSERT_TRUE(answered([beforeRun] { return partTwoNumbers().gold != beforeRun; })) << "the gold paid: " << settled;
    EXPECT_NE(settled.find("earn " + std::to_string(partTwoNumbers().gold - beforeRun) + " gold"), std::string::npos)
        << "the settlement names what the wallet gained: " << settled << " / " << partTwoNumbers().gold - beforeRun;
    ASSERT_TRUE(play->tap("b4", top<quorvel::RunBusinessResult>()));
    ASSERT_TRUE(answered([] {
        quorvel::TopMessage* notices = quorvel::TopMessage::getInstance();
        return top<quorvel::RunBusiness>() != nullptr && notices != nullptr && !notices->isWaiting();
    }, 120)) << "the settlement left";
    // The road closed, then the homeland hub it was opened from.
    while (hudWindow() != nullptr) {
        quorvel::MenuController* w = hudWindow();
        ASSERT_TRUE(play->tap("close", w));
        ASSERT_TRUE(play->runUntil([w] { return hudWindow() != w; }, 60));
    }
    still(20);
    const PartTwoNumbers traded = partTwoNumbers();
    EXPECT_EQ(traded.level, arrived.level);
    EXPECT_EQ(traded.diamonds, arrived.diamonds);

    // The manor: the ripe field harvested, Rowan's manor visited, and home
    // again to the field still harvested and the experience it gave.
    stepName("continuous2-manor");
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return strip != nullptr && strip->find("chengshu") != nullptr && strip->find("chengshu")->isVisible();
    })) << "the ripe-crops icon";
    ASSERT_TRUE(play->tap("chengshu", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] { return partTwoOwnManor() && quorvel::ManorUI::getCurrent()->getFriendList() != nullptr &&
                                     !quorvel::ManorUI::getCurrent()->getFriendList()->getEntries().empty(); }, 120))
        << "the own manor";
    const uint32_t expBefore = quorvel::ManorUI::getCurrent()->getBaseData()->getExp();
    ASSERT_TRUE(partTwoField(1) != nullptr && partTwoField(1)->isPlanted()) << "field 1 ripe";
    ASSERT_TRUE(play->tap("t1", quorvel::ManorUI::getCurrent()));
    ASSERT_TRUE(answered([] { return partTwoOwnManor() && !partTwoField(1)->isPlanted(); }, 120)) << "harvested";
    const uint32_t harvestedExp = quorvel::ManorUI::getCurrent()->getBaseData()->getExp();
    EXPECT_GT(harvestedExp, expBefore) << "a harvest's experience";
    quorvel::ManorFriendListItem* rowan = quorvel::ManorUI::getCurrent()->getFriendList()->findItem(2001);
    ASSERT_NE(rowan, nullptr);
    play->tapAt(PlaySession::viewPointOf(rowan));
    ASSERT_TRUE(answered([] {
        quorvel::ManorUI* w = quorvel::ManorUI::getCurrent();
        return w != nullptr && w->getViewState() == quorvel::ManorUI::kFriendView && w->getPanel() != nullptr;
    })) << "Rowan's manor";
    ASSERT_TRUE(play->tap("back", quorvel::ManorUI::getCurrent()));
    ASSERT_TRUE(answered(partTwoOwnManor)) << "home again";
    still(30);
    EXPECT_FALSE(partTwoField(1)->isPlanted()) << "the harvest kept through the visit";
    EXPECT_EQ(quorvel::ManorUI::getCurrent()->getBaseData()->getExp(), harvestedExp) << "the experience kept";
    EXPECT_EQ(quorvel::ManorUI::getCurrent()->getBaseData()->getName(), "Wren's Meadow") << "the own manor's name";
    shot("continuous2-manor-home");
    ASSERT_TRUE(play->tap("close", quorvel::ManorUI::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ManorUI::getCurrent() == nullptr; }, 60)) << "the manor closed";
    still(20);

    // A soul stone: its Attack line locked, then refreshed; the locked line
    // keeps its value and its lock, the others change.
    stepName("continuous2-stone");
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("2"));
    ASSERT_TRUE(answered([] { return quorvel::SoulMenu::getCurrent() != nullptr; })) << "the soul menu";
    ASSERT_TRUE(play->tap("num3", quorvel::SoulMenu::getCurrent()));
    ASSERT_TRUE(answered([] {
        quorvel::SoulStoneMenu* page = partTwoStonePage();
        return page != nullptr && page->getStoneList() != nullptr && !page->getStoneList()->stones.empty() &&
               shownPopUp() != nullptr;
    })) << "the stones and their notice";
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the notice taken";
    play->tapAt(PlaySession::viewPointOf(partTwoStonePage()->getCanvasFirstChild(quorvel::SoulStoneMenu::canvasName(1))));
    ASSERT_TRUE(answered([] { return partTwoStoneDetail() != nullptr && partTwoStoneDetail()->getDetail() != nullptr; }))
        << "the stone's detail";
    const std::string attack = partTwoStoneLine(partTwoStoneDetail()->getDetail()->firstAttrs, 1);
    ASSERT_FALSE(attack.empty()) << "the first line";
    ASSERT_TRUE(shown(partTwoStoneDetail()->getLockBox(0))) << "its lock";
    play->tapAt(PlaySession::viewPointOf(partTwoStoneDetail()->getLockBox(0)));
    ASSERT_TRUE(play->waitForPacket(0x670a)) << "the lock asked";
    ASSERT_TRUE(answered([] { return partTwoStoneDetail()->getLockBox(0)->isChecked() && shownPopUp() != nullptr; }))
        << "locked, and what a locked refresh takes";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the cost read";
    still(20);
    ASSERT_TRUE(play->tap("sx", partTwoStoneDetail()));
    ASSERT_TRUE(answered([] {
        return partTwoStoneDetail()->getDetail()->secondAttrs.size() > 0 && partTwoStoneDetail()->isRefreshPending();
    })) << "refreshed with the dust";
    still(30);
    EXPECT_EQ(partTwoStoneLine(partTwoStoneDetail()->getDetail()->secondAttrs, 1), attack) << "the locked line as it was";
    EXPECT_TRUE(partTwoStoneDetail()->getLockBox(0)->isChecked()) << "still locked";
    shot("continuous2-stone");
    // Saved: the locked line is the current one still, and still locked.
    ASSERT_TRUE(play->tap("hc", partTwoStoneDetail()));
    ASSERT_TRUE(answered([] {
        quorvel::MenuManage* stack = quorvel::GameScene::currentWindows();
        return stack != nullptr && dynamic_cast<quorvel::SoulStoneSaveMenu*>(stack->getCurrentMenu()) != nullptr;
    })) << "the save confirmation";
    ASSERT_TRUE(play->tap("b1", quorvel::GameScene::currentWindows()->getCurrentMenu()));
    ASSERT_TRUE(answered([] {
        return partTwoStoneDetail() != nullptr && partTwoStoneDetail()->getDetail()->secondAttrs.empty() &&
               !partTwoStoneDetail()->isRefreshPending();
    })) << "saved";
    EXPECT_EQ(partTwoStoneLine(partTwoStoneDetail()->getDetail()->firstAttrs, 1), attack) << "the locked line kept";
    EXPECT_TRUE(partTwoStoneDetail()->getLockBox(0)->isChecked()) << "still locked after the save";
    ASSERT_TRUE(play->tap("close", partTwoStoneDetail()));
    ASSERT_TRUE(play->runUntil([] { return partTwoStoneDetail() == nullptr; }, 60)) << "the detail closed";
    ASSERT_TRUE(play->tap("close", quorvel::SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::SoulMenu::getCurrent() == nullptr; }, 60)) << "the soul menu closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);

    // A blood-soul card worn: the worn Frost taken off ("Attack -12"), the
    // Stone put on in its slot ("Attack +12"); the strength moves by each.
    stepName("continuous2-blood-soul");
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    still(20);
    ASSERT_TRUE(play->tap("xuehun", frameWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::CDivine* w = quorvel::CDivine::peekInstance();
        return w != nullptr && w->isBuilt() && w->getCardPack() != nullptr && !w->getCardPack()->getCards().empty() &&
               w->getWornPanel()->getCards().size() == 3;
    })) << "the divining window";
    still(20);
    const int strength = quorvel::CDivine::peekInstance()->getStrength();
    ASSERT_GT(strength, 0);
    play->tapAt(PlaySession::viewPointOf(quorvel::CDivine::peekInstance()->getWornPanel()->slotOf(1)));
    ASSERT_TRUE(answered([] { return quorvel::CDivine::peekInstance()->getDetailBox() != nullptr; })) << "Frost's box";
    ASSERT_TRUE(play->tap("but2", quorvel::CDivine::peekInstance()->getDetailBox()));
    ASSERT_TRUE(answered([] { return quorvel::CDivine::peekInstance()->getWornPanel()->getCards().size() == 2 && idle(); }))
        << "taken off";
    EXPECT_EQ(quorvel::CDivine::peekInstance()->getStrength(), strength - 12) << "Attack -12";
    still(20);
    play->tapAt(PlaySession::viewPointOf(quorvel::CDivine::peekInstance()->getCardPack()->cellOf(0)));
    ASSERT_TRUE(answered([] { return quorvel::CDivine::peekInstance()->getDetailBox() != nullptr; })) << "the Stone's box";
    ASSERT_TRUE(play->tap("but0", quorvel::CDivine::peekInstance()->getDetailBox()));
    ASSERT_TRUE(answered([] { return quorvel::CDivine::peekInstance()->getWornPanel()->getCards().size() == 3 && idle(); }))
        << "put on";
    EXPECT_EQ(quorvel::CDivine::peekInstance()->getStrength(), strength) << "Attack +12 on top of the -12";
    still(20);
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the character frame"));
    still(20);
    EXPECT_EQ(partTwoNumbers().level, arrived.level) << "the blood soul's level is the role's";

    // The avatar: the first offered profession chosen; the question, the
    // frame's sheet and the change page name that one, owned, not for sale.
    stepName("continuous2-avatar");
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* hs = strip != nullptr ? strip->find("hs") : nullptr;
        return hs != nullptr && hs->isVisible();
    })) << "the strip's avatar entry";
    ASSERT_TRUE(play->tap("hs"));
    ASSERT_TRUE(answered([] { return selection() != nullptr && selection()->getRowCount() == 3; })) << "the professions";
    play->tapAt(PlaySession::viewPointOf(selection()->getRow(0)));
    ASSERT_TRUE(play->runUntil([] { return selection()->getSelectedRow() == selection()->getRow(0); }, 60))
        << "the first row chosen";
    const int chosen = selection()->getSelectedCode();
    const std::string name = quorvel::UITextLookup::get(quorvel::UITextLookup::kAttribute, chosen);
    ASSERT_FALSE(name.empty());
    ASSERT_TRUE(play->tap("hsqd", selection()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 60)) << "the choice's question";
    EXPECT_NE(settledPopUp()->getMessageText()->getPlainText().find(name), std::string::npos)
        << "the question names " << name << ": " << settledPopUp()->getMessageText()->getPlainText();
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::avatar::kProfSelect)) << "the choice";
    ASSERT_TRUE(answered([] {
        quorvel::AvatarBag* bag = quorvel::AvatarBag::getInstance();
        return quorvel::AvatarMenuUI::getInstance() != nullptr && bag != nullptr && bag->getAttributes() != nullptr &&
               bag->getEquipView() != nullptr;
    }, 120)) << "the avatar frame";
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << "the awakening is a success: " << PlaySession::noticeText();
    EXPECT_EQ(int(quorvel::AvatarBag::getInstance()->getAttributes()->profession), chosen) << "the frame's sheet";
    ASSERT_TRUE(play->tap("num4", quorvel::AvatarMenuUI::getInstance()));
    ASSERT_TRUE(answered([] { return partTwoChangePage() != nullptr && partTwoChangePage()->getRowCount() > 0; }))
        << "the change page";
    still(30);
    {
        quorvel::AvatarChange* page = partTwoChangePage();
        ui::UEPToggleButton* row = nullptr;
        for (size_t i = 0; i < page->getRowCount() && row == nullptr; ++i) {
            play->tapAt(PlaySession::viewPointOf(page->getRow(i)));
            play->frames(2);
            if (page->getSelectedCode() == chosen) row = page->getRow(i);
        }
        ASSERT_NE(row, nullptr) << name << " on the change page";
        sg2d::SGNode* mark = row->getChildByTag(quorvel::AvatarChange::kOwnedMarkTag);
        EXPECT_TRUE(mark != nullptr && mark->isVisible()) << name << " owned on the change page";
    }
    still(30);
    // Warden Hale is still the target: his ring is left out.
    shotWithoutRing("continuous2-avatar", world()->findNearestByTemplate(kPartTwoWarden));
    EXPECT_EQ(partTwoNumbers().level, arrived.level);
    ASSERT_TRUE(play->tap("close", quorvel::AvatarMenuUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::AvatarMenuUI::getInstance() == nullptr; }, 60)) << "the frame closed";
    still(20);
}

}  // namespace
