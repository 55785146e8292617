// The part of the legion feature that is always there: it hears the
// server's legion replies and notices (the store took their values first),
// tells the registered legion windows, sends what the legion
// manager forwards (state, own information, founding check, declaration,
// quit), opens the windows those replies lead to, and shows invitations
// one at a time, oldest first, with a countdown when they carry one. An
// invitation waits while the player is busy over the map (HeldOffers::busy)
// and shows with the seconds it has left; one that ran out meanwhile goes
// unseen.
//
//   quorvel::LegionOP* op = quorvel::LegionOP::create(quorvel::LegionNotifyCenter::getInstance());
//   op->requestOwnInfo();
//   op->shutDown(); op->release();
//
// The windows it opens are reached by name (kListWindow, kFoundingWindow,
// kDeclarationWindow): a name nobody registered logs and opens nothing.
// Never on screen. Main thread only.
#pragma once

#include <deque>
#include <string>

#include "game/net/LegionMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/PopUpTimeOverListener.h"
#include "game/ui/UIComponent.h"

namespace quorvel {

class LegionNotifyCenter;

class LegionOP : public ui::UIComponent,
                 public NetPackageListener,
                 public ui::ActionListener,
                 public PopUpTimeOverListener {
public:
    // The legion windows its replies open, by name.
    static constexpr const char* kListWindow = "LegionTable";             // numbers: NPC id (UnitId::toU64), -1 none
    static constexpr const char* kFoundingWindow = "LegionCreate";        // numbers: NPC id, cost
    static constexpr const char* kDeclarationWindow = "LegionDeclaration";  // numbers: edit flag, NPC id; texts: it
    // Pop-up commands.
    static constexpr const char* kDisbandOk = "disbandok";
    static constexpr const char* kQuitOk = "quitok";
    static constexpr const char* kCancel = "cancel";
    static constexpr const char* kInviteOk = "notify_invite_ok";
    static constexpr const char* kInviteCancel = "notify_invite_cancel";
    static constexpr const char* kLookLegionTable = "loollegiontableok";
    static constexpr const char* kInfoOk = "legionOP_ok";
    static constexpr float kTick = 0.5f;

    static LegionOP* create(LegionNotifyCenter* center);
    ~LegionOP() override;
    // Closes its pop-ups, leaves the registry and the scheduler; called by
    // the manager before its last release.
    void shutDown();

    void requestLegionState();
    void requestOwnInfo();
    void openLegionList(const UnitId* npc);
    void requestPreCreate(const UnitId& npc);
    void requestDeclaration(const UnitId& npc);
    void confirmQuit();
    bool canManageMembers(bool flag) const;

    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onPopUpTimeOver(int popUpId) override;
    void tick(float dt);

    // The invitations this login was sent, waiting or shown, go unseen: the
    // next login may be another account's, and a shown one's pop-up went
    // with the scene unanswered.
    void forgetInvitations();
    // A login's end: the NPC talked to, a wait for the legion's information
    // (its late answer opens nothing) and the invitations.
    void forgetLogin();
    // The world went (a map change): a shown invitation's pop-up went with it
    // unanswered, so it waits again, with the seconds it has left, for the
    // next map.
    void worldGone() { invitationShown = false; }

    size_t invitationCount() const { return invitations.size(); }
    bool isInvitationShown() const { return invitationShown; }
    const UnitId* getNpcId() const { return hasNpc ? &npcId : nullptr; }

private:
    explicit LegionOP(LegionNotifyCenter* center);
    void onState(NetPackage* packet);
    void onPreCreate(NetPackage* packet);
    void onDeclaration(NetPackage* packet);
    void onLeft(NetPackage* packet, int textKey);
    void onInviteAnswered(NetPackage* packet);
    void onInvitation(NetPackage* packet);
    void onNotice(NetPackage* packet);
    void onStateUpdate(NetPackage* packet);
    void onOwnInfo(NetPackage* packet);
    void answerOldest(bool accepted);
    void dropOldest();
    void popUp(const std::string& ok, const std::string& cancel, const std::string& text, int priority);
    void rememberNpc(const UnitId& npc);
    // The tick runs on the director of the login it was armed in: a login's
    // end takes it off, and the next login's state request (its entry's) or
    // invitation arms it on the director then running (the client's
    // director may be another by then).
    void startTicking();
    void stopTicking();

    LegionNotifyCenter* notifyCenter;
    UnitId npcId;
    bool hasNpc = false;
    // An invitation kept until it is answered, with the seconds it has
    // waited unseen.
    struct Kept {
        LegionInvitation invitation;
        float waited = 0;
    };
    std::deque<Kept> invitations;
    bool invitationShown = false;
    bool listening = false;
    bool listeningForInfo = false;
    bool ticking = false;
};

}  // namespace quorvel
