// The play-through's chapter: the role accepts Dawnwatch's invitation and
// becomes its vice commander, opens the legion window from the main menu's
// entry 9 and looks at the members (page 1 of 2), a member's actions, the
// join requests and their settings (a limit changed and kept), the rank
// rules, gives wood through the contribution dialog and looks at
// the legion's skills, invites, promotes a member, then closes the window.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionAddContribute.h"
#include "game/features/legion/LegionAddMember.h"
#include "game/features/legion/LegionCheck.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/legion/LegionOP.h"
#include "game/features/legion/LegionSkills.h"
#include "game/features/social/FunctionMenu.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::LegionGetInfo;

template <class T>
T* legionChild() {
    LegionGetInfo* w = legionWindow();
    if (w == nullptr || w->getChildren() == nullptr) return nullptr;
    for (unsigned i = 0; i < w->getChildrenCount(); ++i) {
        if (auto* c = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(w->getChildren()->objectAtIndex(i)))) return c;
    }
    return nullptr;
}

quorvel::LegionMembers* membersPage() { return legionChild<quorvel::LegionMembers>(); }

// A panel of the members page (the join requests, the invitation), or null.
template <class T>
T* memberPanel() {
    quorvel::LegionMembers* p = membersPage();
    if (p == nullptr || p->getChildren() == nullptr) return nullptr;
    for (unsigned i = 0; i < p->getChildrenCount(); ++i) {
        if (auto* c = dynamic_cast<T*>(static_cast<sg2d::SGNode*>(p->getChildren()->objectAtIndex(i)))) return c;
    }
    return nullptr;
}

quorvel::LegionCheck* approvals() { return memberPanel<quorvel::LegionCheck>(); }

quorvel::LegionAddMember* invitePanel() { return memberPanel<quorvel::LegionAddMember>(); }

quorvel::LegionAuthority* rankRules() { return memberPanel<quorvel::LegionAuthority>(); }

quorvel::LCheckSetting* approvalSettings() { return top<quorvel::LCheckSetting>(); }

std::string shownLabel(quorvel::LCheckSetting* w, const char* name) {
    auto* l = w != nullptr && w->getSurface() != nullptr ? dynamic_cast<ui::UEPLabel*>(w->getSurface()->findComponent(name))
                                                          : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

quorvel::FunctionMenu* legionPopup() { return dynamic_cast<quorvel::FunctionMenu*>(hudWindow()); }

// A member row's label: "1" the name, "4" the position.
std::string rowLabel(quorvel::LegionMembers* p, int i, const char* label = "1") {
    ui::UEPFileNode* row = p != nullptr ? p->rowAt(i) : nullptr;
    auto* l = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(label, true)) : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

std::string rowName(quorvel::LegionMembers* p, int i) { return rowLabel(p, i); }

// The action popup's row of an option, or null.
sg2d::SGNode* optionRow(quorvel::FunctionMenu* popup, int option) {
    if (popup == nullptr) return nullptr;
    const auto& options = popup->getOptions();
    for (size_t i = 0; i < options.size() && i < popup->getRows().size(); ++i) {
        if (options[i].id == option) return popup->getRows()[i]->findChildByName("pindao", true);
    }
    return nullptr;
}

TEST_F(PlayThroughRunTest, TheLegionsMembersApprovalsContributionAndSkills) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion --legion-manage " + std::string(kRoadWorldFlags)));

    // Dawnwatch's invitation comes a while after arrival; accepted.
    ASSERT_TRUE(play->runForSeconds([] { return shownPopUp() != nullptr; }, 40)) << "the invitation";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr && shownPopUp()->getScale() >= 1; }, 120))
        << "popped in";
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteAnswer));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionPosition == 1; })) << "the vice commander";
    // The answer can come before the invitation has finished closing (its
    // clock held meanwhile), and a closing pop-up still takes the next tap.
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";

    // Entry 9: the legion window, then its members tab.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("9"));
    ASSERT_TRUE(answered([] { return legionWindow() != nullptr; }, 120)) << "the legion window";
    still(20);
    ASSERT_TRUE(play->tap("cy", legionWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::LegionMembers* p = membersPage();
        return p != nullptr && p->getCurrentPage() == 1 && p->rowAt(49) != nullptr;
    })) << "page 1 of the members";
    EXPECT_EQ(rowName(membersPage(), 0), "Wren");
    still(30);
    shot("legion-members");

    // Another member's actions: a vice commander over an elder.
    ASSERT_TRUE(play->tap("LegionItem", membersPage()->rowAt(2)));
    ASSERT_TRUE(play->runUntil([] { return legionPopup() != nullptr; }, 60)) << "the action popup";
    EXPECT_EQ(legionPopup()->getSource(), quorvel::FunctionMenu::kFromLegion);
    still(20);
    shot("legion-member-popup");
    play->tapAt(besideList(legionPopup(), play->width()));
    ASSERT_TRUE(play->runUntil([] { return legionPopup() == nullptr && legionWindow() != nullptr; }, 60));

    // The join requests: three.
    ASSERT_TRUE(play->tap("sh", membersPage()));
    ASSERT_TRUE(answered([] { return approvals() != nullptr && approvals()->getApplications().size() == 3; }))
        << "the applications";
    still(30);
    shot("legion-approvals");

    // Their settings behind "sqsz": the server's three. A first limit typed
    // on the keypad goes out while its switch is on, and the settings opened
    // again show it, as the server keeps it.
    stepName("legion-approval-settings");
    ASSERT_TRUE(play->tap("sqsz", approvals()));
    ASSERT_TRUE(answered([] {
        auto* s = approvalSettings();
        return s != nullptr && s->getFirstLimit() == 30 && s->getSecondLimit() == 5000 && s->isOn(2) && idle();
    })) << "the settings 30, 5000 and the third switch on";
    EXPECT_EQ(shownLabel(approvalSettings(), "textbox1"), "30");
    EXPECT_EQ(shownLabel(approvalSettings(), "textbox2"), "5000");
    still(30);
    shot("legion-approval-settings");
    ASSERT_TRUE(play->tap("textbox1", approvalSettings()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::NumInput*>(hudWindow()) != nullptr; }, 60))
        << "the keypad";
    const uint32_t answers = PlaySession::received(quorvel::msg::legion::kJoinSettingsReply);
    for (const char* key : {"4", "5", "enter"}) ASSERT_TRUE(play->tap(key, hudWindow())) << key;
    ASSERT_TRUE(play->runUntil([] { return approvalSettings() != nullptr && approvalSettings()->getFirstLimit() == 45; }, 60));
    EXPECT_EQ(shownLabel(approvalSettings(), "textbox1"), "45");
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kJoinSettingChange)) << "the limit sent";
    ASSERT_TRUE(play->tap("close", approvalSettings()));
    ASSERT_TRUE(play->runUntil([] { return approvalSettings() == nullptr && approvals() != nullptr; }, 60));
    ASSERT_TRUE(play->tap("sqsz", approvals()));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::legion::kJoinSettingsReply, answers)) << "the settings asked again";
    ASSERT_TRUE(answered([] { return approvalSettings() != nullptr && approvalSettings()->getFirstLimit() == 45; }))
        << "the typed limit kept";
    EXPECT_TRUE(approvalSettings()->isOn(0));
    EXPECT_EQ(shownLabel(approvalSettings(), "textbox1"), "45");
    still(30);
    shot("legion-approval-settings-kept");
    ASSERT_TRUE(play->tap("close", approvalSettings()));
    ASSERT_TRUE(play->runUntil([] { return approvalSettings() == nullptr && approvals() != nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", approvals()));
    ASSERT_TRUE(play->runUntil([] { return approvals() == nullptr; }, 60));

    // The rank rules behind "cygl": the legion's three texts line by line.
    stepName("legion-rank-rules");
    ASSERT_TRUE(play->tap("cygl", membersPage()));
    ASSERT_TRUE(answered([] { return rankRules() != nullptr && rankRules()->getList() != nullptr; })) << "the rules";
    // All three texts in the list's view, none to scroll for.
    sg2d::SGArray* lines = rankRules()->getList()->getContentChildren();
    ASSERT_TRUE(lines != nullptr && lines->count() == 6u) << "three texts in six lines";
    auto* last = static_cast<sg2d::SGNode*>(lines->objectAtIndex(5));
    EXPECT_LE(last->getPositionY() + last->getContentSize().height,
              rankRules()->getSurface()->findComponent("nrk")->getContentSize().height)
        << "the last text's line within the list";
    still(30);
    shot("legion-rank-rules");
    ASSERT_TRUE(play->tap("close", rankRules()));
    ASSERT_TRUE(play->runUntil([] { return rankRules() == nullptr && membersPage() != nullptr; }, 60));

    // Back on the information tab: three wood given.
    ASSERT_TRUE(play->tap("xx", legionWindow()));
    ASSERT_TRUE(play->runUntil([] { return membersPage() == nullptr; }, 60));
    still(10);
    ASSERT_TRUE(play->tap("zjgx", legionWindow()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kPreContribute));
    still(20);
    ASSERT_TRUE(play->tap("gx", legionChild<quorvel::LegionAddContribute>()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::NumInput*>(hudWindow()) != nullptr; }, 60))
        << "the keypad, the stand-in's limit 5";
    ASSERT_TRUE(play->tap("3", hudWindow()));
    ASSERT_TRUE(play->tap("enter", hudWindow()));
    ASSERT_TRUE(play->runUntil([] {
        auto* d = legionChild<quorvel::LegionAddContribute>();
        return d != nullptr && d->getAmount(0) == 3;
    }, 60));
    still(20);
    shot("legion-contribute");
    ASSERT_TRUE(play->tap("qd", legionChild<quorvel::LegionAddContribute>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kContribute));
    ASSERT_TRUE(answered([] { return legionChild<quorvel::LegionAddContribute>() == nullptr; })) << "closed";

    // The skills: two to research, one to study.
    ASSERT_TRUE(play->tap("jn", legionWindow()));
    ASSERT_TRUE(answered([] {
        auto* s = legionChild<quorvel::LegionSkills>();
        return s != nullptr && s->getItemCount() == 3;
    })) << "the skills";
    still(30);
    shot("legion-skills");

    // Back on the members: a player invited by name. A name nobody has is
    // refused and stays typed; Corin's invitation goes out and the panel
    // closes, the members as they were.
    ASSERT_TRUE(play->tap("cy", legionWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::LegionMembers* p = membersPage();
        return p != nullptr && p->getCurrentPage() == 1 && p->rowAt(49) != nullptr;
    })) << "the members again";
    ASSERT_TRUE(play->tap("tjcy", membersPage())) << "Invite";
    ASSERT_TRUE(answered([] { return invitePanel() != nullptr && invitePanel()->getNameInput() != nullptr; }))
        << "the invitation panel";
    const auto invite = [this](const std::string& name) {
        play->tapAt(PlaySession::viewPointOf(invitePanel()->getNameInput()));
        sg2d::SGGLViewTextInput* keyboard = sg2d::SGGLViewTextInput::sharedTextInput();
        ASSERT_NE(keyboard->getOverlay(), nullptr) << "the name field took no keyboard";
        keyboard->getOverlay()->setContent("");
        ASSERT_TRUE(play->type(name));
        ASSERT_TRUE(answered([name] { return invitePanel()->getNameInput()->getText() == name; })) << "typed";
    };
    ASSERT_NO_FATAL_FAILURE(invite("Nobody"));
    ASSERT_TRUE(play->tap("yq", invitePanel()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteJoin));
    ASSERT_TRUE(answered([] {
        return quorvel::TopMessage::getInstance()->getMessageTimeLeft("No player is called Nobody.") > 0;
    })) << "the refusal";
    ASSERT_NE(invitePanel(), nullptr) << "the panel stays after a refusal";
    EXPECT_EQ(invitePanel()->getNameInput()->getText(), "Nobody") << "with the name typed";
    still(20);
    shot("legion-invite-refused");
    ASSERT_NO_FATAL_FAILURE(invite("Corin"));
    ASSERT_TRUE(play->tap("yq", invitePanel()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteJoin));
    ASSERT_TRUE(answered([] { return invitePanel() == nullptr; })) << "invited, the panel closed";
    EXPECT_GT(quorvel::TopMessage::getInstance()->getMessageTimeLeft("The invitation was sent."), 0);
    EXPECT_EQ(rowName(membersPage(), 0), "Wren") << "the members page as it was";
    EXPECT_NE(membersPage()->rowAt(49), nullptr);
    still(20);
    shot("legion-invited");

    // Dalia, a veteran, promoted: the server keeps it and the row, refreshed
    // by the legion's notice, shows him a captain.
    stepName("legion-member-promoted");
    ASSERT_EQ(rowName(membersPage(), 2), "Dalia");
    ASSERT_EQ(rowLabel(membersPage(), 2, "4"), "Veteran");
    ASSERT_TRUE(play->tap("LegionItem", membersPage()->rowAt(2)));
    ASSERT_TRUE(play->runUntil([] { return legionPopup() != nullptr && legionPopup()->getScale() >= 1; }, 60))
        << "the action popup";
    constexpr int kPromote = 15;
    sg2d::SGNode* promote = optionRow(legionPopup(), kPromote);
    ASSERT_NE(promote, nullptr) << "a vice commander may promote a veteran";
    play->tapAt(PlaySession::viewPointOf(promote));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kPromotion));
    ASSERT_TRUE(answered([] { return legionPopup() == nullptr && rowLabel(membersPage(), 2, "4") == "Captain"; }))
        << "the promoted member's row";
    EXPECT_EQ(rowName(membersPage(), 2), "Dalia") << "in his place";
    EXPECT_GT(quorvel::TopMessage::getInstance()->getMessageTimeLeft("The member was promoted."), 0);
    still(20);
    shot("legion-member-promoted");

    ASSERT_TRUE(play->tap("close", membersPage()));
    ASSERT_TRUE(play->runUntil([] { return legionWindow() == nullptr; }, 60)) << "the legion window closed";
}

// How many of the leader's buttons (approvals, invite, rank rules) the
// members page shows.
int leadersButtonsShown() {
    quorvel::LegionMembers* p = membersPage();
    int n = 0;
    for (const char* name : {"sh", "tjcy", "cygl"}) {
        ui::UEPButton* b = p != nullptr && p->getSurface() != nullptr ? p->getSurface()->findButton(name) : nullptr;
        n += b != nullptr && b->isVisible() ? 1 : 0;
    }
    return n;
}

// Dawnwatch made the role its commander (--legion-commander): it hands the
// command to Dalia from his action popup, asked first; the server keeps it,
// and the page, told by the role's state update, drops the leader's buttons
// and shows the role a Member and Dalia the commander.
TEST_F(PlayThroughRunTest, TheCommanderHandsOverAndTheLeadersButtonsGo) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion --legion-manage --legion-commander " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(play->runForSeconds([] { return settledPopUp() != nullptr; }, 40)) << "Dawnwatch's invitation";
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(answered([] { return shownPopUp() == nullptr && quorvel::g_userData->legion().legionPosition == 0; },
                         120)) << "accepted, the commander";
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("9"));
    ASSERT_TRUE(answered([] { return legionWindow() != nullptr; }, 120)) << "the legion window";
    ASSERT_TRUE(play->tap("cy", legionWindow()));
    ASSERT_TRUE(answered([] { return membersPage() != nullptr && membersPage()->rowAt(2) != nullptr && idle(); }))
        << "the members";
    ASSERT_EQ(leadersButtonsShown(), 3);
    ASSERT_EQ(rowLabel(membersPage(), 0, "4"), "Commander");
    ASSERT_EQ(rowLabel(membersPage(), 1, "4"), "Vice commander") << "Aldric";

    stepName("legion-handed-over");
    ASSERT_TRUE(play->tap("LegionItem", membersPage()->rowAt(2)));
    ASSERT_TRUE(play->runUntil([] { return legionPopup() != nullptr && legionPopup()->getScale() >= 1; }, 60));
    constexpr int kHandOver = 18;
    sg2d::SGNode* handOver = optionRow(legionPopup(), kHandOver);
    ASSERT_NE(handOver, nullptr) << "the commander may hand over";
    play->tapAt(PlaySession::viewPointOf(handOver));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 60)) << "asked first";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kTransfer));
    ASSERT_TRUE(answered([] {
        return quorvel::g_userData->legion().legionPosition == 5 && leadersButtonsShown() == 0 &&
               rowLabel(membersPage(), 0, "4") == "Member" && rowLabel(membersPage(), 2, "4") == "Commander";
    })) << "a Member now, the buttons gone, Dalia the commander";
    EXPECT_GT(quorvel::TopMessage::getInstance()->getMessageTimeLeft("You handed over the command."), 0);
    still(20);
    shot("legion-handed-over");
    ASSERT_TRUE(play->tap("close", membersPage()));
    ASSERT_TRUE(play->runUntil([] { return legionWindow() == nullptr; }, 60)) << "the legion window closed";
}

}  // namespace
