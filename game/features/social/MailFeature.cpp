// The mail feature's start-up part: the mail window's opener (the HUD
// strip's icon and the social frame's mail tab), the other player's view
// the world opens with its 0x2207, the item popup's mail actions and the
// guide's mail selection.
#include "engine/platform/SGCommon.h"
#include "game/features/items/MailAttachHook.h"
#include "game/features/social/MailInputUI.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/social/OtherPlayerInfo.h"
#include "game/features/social/MailStripMessages.h"
#include "game/net/PlayerInfoResponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/guide/GuideMailHook.h"

namespace quorvel {

namespace {

// The strip's numbers (group, tab): the social frame on its mail tab,
// unless a mail window exists. The frame's tab: numbers (tab).
MenuController* openMail(const MenuArgs& args) {
    MailMenuUI* open = MailMenuUI::getInstance();
    if (args.numbers.size() >= 2) {
        if (open != nullptr) return nullptr;
        return ChildMenuUI::create(int(args.number(0)), int(args.number(1)), MailMenuUI::create(MailMenuUI::kInboxTab));
    }
    if (open != nullptr && open->getMenuManage() != nullptr) {
        // One mail window: the one on show elsewhere stays there.
        sg2d::SGLogWarning("MailMenuUI: a mail window is open elsewhere");
        return nullptr;
    }
    return MailMenuUI::create(int(args.number(0, MailMenuUI::kInboxTab)));
}

MenuController* openOtherPlayer(const MenuArgs& args) {
    PlayerInfoResponse* info = args.replyAs<PlayerInfoResponse>("OtherPlayerInfo");
    if (info == nullptr) return nullptr;
    OtherPlayerInfo* view = OtherPlayerInfo::create();
    view->showInfo(info);
    return view;
}

bool attach(PropItemDisplay* item, int count) {
    MailMenuUI* window = MailMenuUI::getInstance();
    return window != nullptr && window->addAttachment(item, count);
}

bool detach(PropItemDisplay* attachment) {
    MailMenuUI* window = MailMenuUI::getInstance();
    return window != nullptr && window->removeAttachment(attachment);
}

int bagCellCount(int cell) {
    MailMenuUI* window = MailMenuUI::getInstance();
    MailInputUI* page = window != nullptr && window->getCurrentTab() == MailMenuUI::kComposeTab
                            ? window->getComposePage()
                            : nullptr;
    return page != nullptr ? page->getBagCellCount(cell) : -1;
}

int selectMail(int kind, const std::string& name) {
    MailMenuUI* window = MailMenuUI::getInstance();
    MailListUI* inbox = window != nullptr ? window->getInboxPage() : nullptr;
    return inbox != nullptr ? inbox->selectMail(kind, name) : GuideMailHook::kNoInbox;
}

}  // namespace

void registerMailFeature() {
    MenuOpeners::add(MenuOpeners::kMail, &openMail);
    MenuOpeners::add(OtherPlayerInfo::kOpenerName, &openOtherPlayer);
    MailAttachHook& hook = MailAttachHook::get();
    hook.attach = &attach;
    hook.detach = &detach;
    hook.bagCellCount = &bagCellCount;
    GuideMailHook::selectMail() = &selectMail;
    mailstrip::registerMessages();
}

}  // namespace quorvel
