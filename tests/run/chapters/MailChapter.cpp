// The play-through's chapter: the strip's mail icon, lit by the arrival's
// unread count, opens the inbox of three mails with Rowan's gift open; the
// guild's notice with its link; a letter to Rowan with two items from the
// bag; the same letter to "Nobody", refused by the server; and Rowan's own
// view, asked by the right pad's main button with Rowan targeted. A gift's
// attachment and one of Rowan's worn pieces open with their details.
#include <gtest/gtest.h>

#include <string>

#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/social/MailInputUI.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/social/OtherPlayerInfo.h"
#include "game/net/MailMessages.h"
#include "game/net/MailRecord.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/SocialMessages.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIListItem.h"
#include "game/ui/UIScrollList.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TargetUI.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/Unit.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// The sample bag's pelt and blade: one each, so no count is asked.
constexpr int kPeltCell = 4, kBladeCell = 2;

quorvel::MailListUI* inbox() {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    return w != nullptr ? w->getInboxPage() : nullptr;
}

quorvel::MailInputUI* compose() {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    return w != nullptr && w->getCurrentTab() == quorvel::MailMenuUI::kComposeTab ? w->getComposePage() : nullptr;
}

uint64_t openMailId() {
    quorvel::MailRecord* m = inbox() != nullptr ? inbox()->getOpenMail() : nullptr;
    return m != nullptr && m->mailId ? m->mailId->toU64() : 0;
}

// The item popup on the mail window's stack and its action button.
quorvel::ItemDetail* mailPopup() {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    quorvel::MenuManage* stack = w != nullptr ? w->getMenuManage() : nullptr;
    return stack != nullptr ? dynamic_cast<quorvel::ItemDetail*>(stack->getCurrentMenu()) : nullptr;
}

qv_uiedit::UEComponent* mailPopupAction(int userTag) {
    quorvel::ItemDetail* popup = mailPopup();
    ui::UESurfaceNode* surface = popup != nullptr ? popup->getSurface() : nullptr;
    qv_uiedit::UEComponent* panel = surface != nullptr ? surface->findComponent("tz1") : nullptr;
    for (int i = 0; panel != nullptr && i < 16; ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(panel->getChildByTag(quorvel::ItemDetail::kButtonTagBase + i));
        if (c != nullptr && c->getUserTag() == userTag) return c;
    }
    return nullptr;
}

quorvel::OtherPlayerInfo* playerView() { return dynamic_cast<quorvel::OtherPlayerInfo*>(hudWindow()); }

TEST_F(PlayThroughRunTest, TheMailWindowAndAnotherPlayersView) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mail --bag " + std::string(kRoadWorldFlags)));

    // The strip's mail icon opens the inbox; the first mail opens with it.
    stepName("mail-inbox");
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return strip != nullptr && strip->find("youjian") != nullptr && strip->find("youjian")->isVisible();
    })) << "the arrival's unread mail";
    ASSERT_TRUE(play->tap("youjian", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] {
        return inbox() != nullptr && inbox()->getEntryCount() == 3 && inbox()->getOpenMail() != nullptr &&
               !inbox()->getOpenMail()->getAttachments().empty();
    })) << "three mails, Rowan's gift open";
    still(30);
    shot("mail-inbox");

    // The gift's first attachment opens its popup with the potion's detail.
    stepName("mail-attachment");
    ASSERT_TRUE(play->tap("fj1", inbox()));
    ASSERT_TRUE(answered([] { return mailPopup() != nullptr && mailPopup()->getDetail() != nullptr; }))
        << "the attachment's detail";
    EXPECT_EQ(mailPopup()->getDetail()->name, "Healing Potion");
    still(30);
    shot("mail-attachment");
    ASSERT_TRUE(play->tap("close", mailPopup()));
    ASSERT_TRUE(answered([] { return mailPopup() == nullptr; })) << "the attachment's popup closed";

    // The guild's notice, with its link.
    stepName("mail-content");
    const uint64_t gift = openMailId();
    play->tapAt(PlaySession::viewPointOf(inbox()->getList()->getItemAt(1)));
    ASSERT_TRUE(answered([gift] { return openMailId() != 0 && openMailId() != gift; })) << "the notice open";
    EXPECT_NE(inbox()->getOpenMail()->text.find("https://"), std::string::npos);
    still(30);
    shot("mail-content");

    // A letter to Rowan with two items of the bag.
    stepName("mail-compose");
    ASSERT_TRUE(play->tap("xiexin", inbox()));
    ASSERT_TRUE(answered([] { return compose() != nullptr; })) << "the compose page";
    for (int cell : {kPeltCell, kBladeCell}) {
        const size_t before = compose()->getAttachmentCount();
        play->tapAt(PlaySession::viewPointOf(compose()->getPacksack()->getItemShow(cell)));
        ASSERT_TRUE(answered([] { return mailPopup() != nullptr && mailPopupAction(12) != nullptr; }))
            << "cell " << cell << "'s popup offers the attach";
        play->tapAt(PlaySession::viewPointOf(mailPopupAction(12)));
        ASSERT_TRUE(answered([before] { return compose()->getAttachmentCount() == before + 1 && mailPopup() == nullptr; }))
            << "cell " << cell << " attached";
    }
    ASSERT_NO_FATAL_FAILURE(retype("column1", "Rowan"));
    still(30);
    shot("mail-compose");

    // The server refuses a letter to "Nobody"; everything stays.
    stepName("mail-refused");
    ASSERT_NO_FATAL_FAILURE(retype("column1", "Nobody"));
    ASSERT_TRUE(play->tap("sendout", compose()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::mail::kSend)) << "the letter sent";
    still(30);
    EXPECT_EQ(compose()->getAttachmentCount(), 2u);
    shot("mail-refused");
    ASSERT_TRUE(play->tap("close", frameWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() == nullptr && quorvel::MailMenuUI::getInstance() == nullptr; }, 60))
        << "the social frame closed";
    still(20);

    // Rowan targeted on the map; the right pad's main button asks his view.
    stepName("other-player");
    quorvel::Unit* rowan = world()->findUnitById(kRowan);
    ASSERT_NE(rowan, nullptr) << "Rowan on the sample map";
    play->tapAt(PlaySession::viewPointOf(rowan, 0.5f, 0.3f));
    ASSERT_TRUE(answered([] {
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        return hud != nullptr && hud->getTargetPanel() != nullptr;
    })) << "Rowan targeted";
    play->tapAt(PlaySession::viewPointOf(quorvel::MainUI::getInstance()->getRightPad()->getMainButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::social::kPlayerInfo)) << "the view asked";
    ASSERT_TRUE(answered([] {
        return playerView() != nullptr && playerView()->getInfo() != nullptr && playerView()->getFigure() != nullptr &&
               playerView()->getFigure()->isAvatarReady() == 1;
    })) << "Rowan's view and its dressed figure";
    still(40);
    // The figure steps its idle frames on the world's tick, whose sums the
    // compilers round apart: the picture is shot without it (it was seen
    // dressed above), as a target's ring is.
    quorvel::Player* figure = playerView()->getFigure();
    figure->setVisible(false);
    shot("other-player");
    figure->setVisible(true);

    // His sword (worn at 1, the first tab's "itemshow6") opens its detail.
    stepName("other-player-item");
    ASSERT_TRUE(play->tap("itemshow6", playerView()));
    ASSERT_TRUE(answered([] { return hudItemPopup() != nullptr; })) << "the worn piece's detail";
    EXPECT_EQ(hudItemPopup()->getDetail()->name, "Iron Sword");
    still(30);
    figure->setVisible(false);
    shot("other-player-item");
    figure->setVisible(true);
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(answered([] { return playerView() != nullptr; })) << "the piece's popup closed";
    ASSERT_TRUE(play->tap("close", playerView()));
    ASSERT_TRUE(play->runUntil([] { return playerView() == nullptr; }, 60)) << "the view closed";
    still(20);
}

}  // namespace
