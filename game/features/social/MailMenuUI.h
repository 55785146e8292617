// The mail window: the inbox (tab 1, MailListUI) and the compose page (tab
// 2, MailInputUI), one shown at a time, as the content of the social
// frame's mail tab. At most one exists; it is the one listener of the mail
// module's replies and hands each to its page. It is opened by name
// (MenuOpeners::kMail): from the HUD strip's mail icon (numbers 4, 25: the
// frame on its mail tab unless a mail window exists) and by the frame's tab
// (numbers: the tab). Writing to a player reuses it (openComposeTo).
//
//   quorvel::MailMenuUI* mail = quorvel::MailMenuUI::create(2);
//   stack->addMenu(quorvel::ChildMenuUI::create(4, 25, mail), 0);
//
// Its close requests closing; the pages live as its children. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"

namespace quorvel {

class MailInputUI;
class MailListUI;
class MenuManage;
class PropItemDisplay;

class MailMenuUI : public MenuController, public NetPackageListener {
public:
    static constexpr int kInboxTab = 1, kComposeTab = 2;
    static constexpr int kSocialGroup = 4, kMailFrameTab = 25;

    static MailMenuUI* create(int tab);
    static MailMenuUI* getInstance();
    ~MailMenuUI() override;

    void close() override;
    void onEnter() override;
    void onReceived(NetPackage* packet) override;

    void switchTab(int tab);
    int getCurrentTab() const { return currentTab; }
    MailListUI* getInboxPage() const { return inbox; }
    MailInputUI* getComposePage() const { return compose; }

    // The item popup's attach and take-back actions (compose tab only).
    bool addAttachment(PropItemDisplay* bagItem, int count);
    bool removeAttachment(PropItemDisplay* attachment);

    // Writing to a player from another window: the mail window there is
    // reused, else a new one in a new social frame goes onto `stack`; then
    // the compose page with the name as recipient.
    static void openComposeTo(MenuManage* stack, const std::string& name, int replace = 0);

private:
    MailMenuUI();
    void onSent(NetPackage* packet);
    void onList(NetPackage* packet);
    void onContent(NetPackage* packet);
    void onTaken(NetPackage* packet);
    void onDeleted(NetPackage* packet);

    MailListUI* inbox = nullptr;
    MailInputUI* compose = nullptr;
    uint8_t currentTab = 0;
    ListenerTable listening;
};

// The mail feature's start-up part (MailFeature.cpp), called by the social
// feature's.
void registerMailFeature();

}  // namespace quorvel
