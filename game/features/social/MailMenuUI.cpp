/*
 * Runs the mail window: it switches between the inbox and the compose page, and passes each mail
 * reply from the server to the page it concerns. A page is raised when its tab is first shown and
 * then kept, hidden, while the other is in front, so either pointer may be null when a reply
 * arrives. The single window is reached through s_instance, which the constructor sets and the
 * destructor clears. Refused or damaged replies are mostly settled here with a notice, so the
 * pages get decoded data.
 */
#include "game/features/social/MailMenuUI.h"

#include <memory>

#include "engine/platform/SGCommon.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemShow.h"
#include "game/features/social/MailInputUI.h"
#include "game/features/social/MailListUI.h"
#include "game/net/MailInfoReponse.h"
#include "game/net/MailListReponse.h"
#include "game/net/MailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/RaisedPage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// Does not own the window: it is a plain pointer, valid from the constructor to the destructor.
MailMenuUI* s_instance = nullptr;

// Must agree with the switch in onReceived(): a type needs both its entry here and its case there.
constexpr uint16_t kListened[] = {msg::mail::kListReply, msg::mail::kDeleteReply, msg::mail::kSendReply,
                                  msg::mail::kContentReply, msg::mail::kTakeReply};
constexpr int kSentText = 223, kDeletedText = 22;
// The secondary guide that walks through taking a mail's attachments.
constexpr int32_t kMailGuide = 5;

}  // namespace

MailMenuUI::MailMenuUI() : listening(this, kListened) { s_instance = this; }

MailMenuUI::~MailMenuUI() {
    // Compared first, so that a window going away does not clear the pointer to a newer one.
    if (s_instance == this) s_instance = nullptr;
}

MailMenuUI* MailMenuUI::getInstance() { return s_instance; }

// Reuses the living window if there is one and only switches its tab. A new one is autoreleased,
// so the caller must put it under an owner before the pool drains, as openComposeTo() does with
// its frame.
MailMenuUI* MailMenuUI::create(int tab) {
    MailMenuUI* window = s_instance;
    if (window == nullptr) {
        window = new MailMenuUI();
        window->autorelease();
    }
    window->switchTab(tab);
    return window;
}

void MailMenuUI::close() { requestClose(); }

// A window created straight on the compose tab has no stack yet, so switchTab() skips the bag
// panel's manager. It is set here, once the window has been placed.
void MailMenuUI::onEnter() {
    MenuController::onEnter();
    // The bag panel's item popups open on the stack that holds this window.
    if (compose != nullptr && compose->getPacksack() != nullptr) compose->getPacksack()->setWindowManager(getMenuManage());
}

void MailMenuUI::switchTab(int tab) {
    // Choosing the tab already shown does nothing: the inbox sends no new request and the pages
    // stay as they are.
    if (tab == currentTab) return;
    if (tab != kInboxTab && tab != kComposeTab) return;
    currentTab = uint8_t(tab);
    if (tab == kComposeTab) {
        if (inbox != nullptr) inbox->setVisible(false);
        if (ui::raisePage(this, compose) == nullptr) return;
        // Covers the switch made while the window is already on a stack, when no further onEnter()
        // will come to do it.
        if (compose->getPacksack() != nullptr && getMenuManage() != nullptr) {
            compose->getPacksack()->setWindowManager(getMenuManage());
        }
        compose->init();
        return;
    }
    // Showing the inbox is reading the mail: the store clears the unread
    // count as the inbox asks for its pages (init below), the icon goes now.
    if (MailRepair* strip = MailRepair::getInstance()) strip->setMailVisible(false);
    if (compose != nullptr) compose->setVisible(false);
    if (ui::raisePage(this, inbox) == nullptr) return;
    inbox->init();
}

// Other packet types, and a null packet, are ignored.
void MailMenuUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::mail::kSendReply: onSent(packet); return;
        case msg::mail::kListReply: onList(packet); return;
        case msg::mail::kContentReply: onContent(packet); return;
        case msg::mail::kTakeReply: onTaken(packet); return;
        case msg::mail::kDeleteReply: onDeleted(packet); return;
        default: return;
    }
}

void MailMenuUI::onSent(NetPackage* packet) {
    // Leaves before onMailSent(), so a refused letter keeps its text and attachments and can be
    // corrected and sent again.
    if (notice::refused(packet)) return;
    notice::stopWaiting();
    notice::green(UITextLookup::kWarning, kSentText);
    if (compose != nullptr) compose->onMailSent();
}

void MailMenuUI::onList(NetPackage* packet) {
    sg2d::SGLogDebug("MailMenuUI: mailresult= %d", int(packet->getFlag()));
    // A refusal carries only the server's text: the page shown stays.
    ReplyHolder<MailListReponse> page = ui::waitedAnswer<MailListReponse>(
        packet, MailListReponse::kTypeField, "MailMenuUI", "a damaged mail page, the list stays");
    if (!page) return;
    if (inbox == nullptr) return;
    // The server's words for an empty inbox show only when the page really has no mails. They are
    // read before release() gives the page away.
    if (page->mails.empty() && !page->emptyMessage.empty()) notice::redServer(page->emptyMessage);
    // Hands over the holder's reference, which the inbox releases later. When there is no inbox,
    // the holder drops the page itself.
    inbox->setMailList(page.release());
}

void MailMenuUI::onContent(NetPackage* packet) {
    std::string refusal;
    ReplyHolder<MailInfoReponse> mail = decodeReply<MailInfoReponse>(packet, MailInfoReponse::kTypeField, &refusal);
    if (!mail) {
        // A nonzero flag is a refusal with the server's own text, and the mail on show stays. A
        // zero flag with nothing decoded means the reply was damaged.
        if (packet->getFlag() != 0) {
            notice::redServer(refusal);
        } else {
            // The row chosen is not the mail shown any more: the pane empties
            // so that nothing of another mail can be taken or deleted.
            sg2d::SGLogWarning("MailMenuUI: a damaged mail, the content cleared");
            notice::unreadable();
            if (inbox != nullptr) inbox->setMailContent(nullptr);
        }
    } else if (inbox != nullptr) {
        inbox->setMailContent(mail.release());
    }
    // Reached by all three outcomes, so the waiting notice cannot stay up after a refused or
    // damaged reply.
    notice::stopWaiting();
}

void MailMenuUI::onTaken(NetPackage* packet) {
    notice::stopWaiting();
    // Read before the flag is looked at, because the id comes ahead of the text in a refusal as
    // well; skipping it would make readString() start in the wrong place.
    std::unique_ptr<UnitId> id(packet->readUnitId());
    if (packet->getFlag() != 0) {
        notice::redServer(packet->readString());
        NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        // A refused take ends the running mail guide; after a successful one this handler leaves
        // the guide alone.
        if (guide != nullptr && guide->getSecondGuideId() == kMailGuide) guide->finish(1);
        return;
    }
    const std::string note = packet->readString();
    // Checked after both reads, so that it covers the id and the note together.
    if (id == nullptr || !packet->isValid()) {
        // Whether anything was taken is not known: the mail stays as shown.
        sg2d::SGLogWarning("MailMenuUI: a damaged attachments reply");
        notice::unreadable();
        return;
    }
    if (inbox != nullptr) inbox->onAttachmentsTaken(*id, note);
}

void MailMenuUI::onDeleted(NetPackage* packet) {
    if (notice::refused(packet)) return;
    notice::stopWaiting();
    // Shown before the id is read: the deletion has succeeded even if the reply does not say which
    // row to remove.
    notice::green(UITextLookup::kWarning, kDeletedText);
    if (inbox == nullptr) return;
    std::unique_ptr<UnitId> id(packet->readUnitId());
    if (id == nullptr || !packet->isValid()) {
        sg2d::SGLogWarning("MailMenuUI: a delete reply without its mail");
        return;
    }
    inbox->removeMail(*id);
}

// The result says whether the window dealt with the action, not whether the item was attached. A
// letter that is already full returns true too, but the bag cell is redrawn only after a real
// change.
bool MailMenuUI::addAttachment(PropItemDisplay* bagItem, int count) {
    if (currentTab != kComposeTab || bagItem == nullptr || compose == nullptr) return false;
    if (!compose->addAttachment(bagItem, count)) return true;
    compose->showCellCount(bagItem->slot);
    return true;
}

// Here false can also mean that the letter does not hold this record, since the result of
// takeBack() is passed on.
bool MailMenuUI::removeAttachment(PropItemDisplay* attachment) {
    if (currentTab != kComposeTab || attachment == nullptr || compose == nullptr) return false;
    return compose->takeBack(attachment);
}

// The stack and replace matter only when no window exists yet; a living window is reused where it
// is, even with a null stack.
void MailMenuUI::openComposeTo(MenuManage* stack, const std::string& name, int replace) {
    MailMenuUI* mail = s_instance;
    if (mail == nullptr) {
        if (stack == nullptr) {
            sg2d::SGLogWarning("MailMenuUI: no window stack to write from");
            return;
        }
        mail = create(kComposeTab);
        ChildMenuUI* frame = ChildMenuUI::create(kSocialGroup, kMailFrameTab, mail);
        stack->addMenu(frame, replace);
    }
    // Does nothing after create(), which has already chosen this tab. For a living window it
    // raises the compose page, which must exist before the recipient can be set.
    mail->switchTab(kComposeTab);
    if (MailInputUI* page = mail->getComposePage()) page->setRecipient(name);
}

}  // namespace quorvel
