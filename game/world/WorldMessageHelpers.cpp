/*
 * Turns server messages into coloured notices or two-button pop-ups. Text that came off a packet
 * is first tested with isShort(), and a question's text is escaped before it joins the pop-up's
 * markup. askServerText() and offer() both end in ask(), the one place here that builds a pop-up;
 * offer() goes through HeldOffers, which supplies the seconds left.
 */
#include "game/world/WorldMessageHelpers.h"

#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextColours.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/HeldOffers.h"

namespace quorvel::worldmessages {

GameMenu* hud() { return GameScene::currentHud(); }

MenuManage* windows() { return GameScene::currentWindows(); }

PopUpNode* popUpNode() { return GameScene::currentPopUps(); }

bool isShort(NetPackage* packet) {
    if (packet->isValid()) return false;
    sg2d::SGLogWarning("GameWorld: message 0x%x is short, ignored", unsigned(packet->getType()));
    return true;
}

void showServerText(NetPackage* packet, TextRule rule) {
    const uint8_t flag = packet->getFlag();
    // Decided on the flag alone, before the text is read.
    if ((rule == TextRule::OnError && flag == 0) || (rule == TextRule::OnSuccess && flag != 0)) return;
    const std::string body = packet->readString();
    const bool whole = !isShort(packet);
    switch (rule) {
        case TextRule::OnError:
        case TextRule::Always:
        case TextRule::OnSuccess:
            if (whole) notice::redServer(body);
            break;
        case TextRule::NotEmpty:
            if (whole && !body.empty()) notice::redServer(body);
            break;
        case TextRule::WaitThenAlways:
            if (whole) notice::redServer(body);
            // Outside the test for a whole body: a short message must end the waiting too.
            notice::stopWaiting();
            break;
        case TextRule::ByFlag:
            if (!whole) break;
            if (flag == 0) notice::greenServer(body);
            else notice::redServer(body);
            break;
    }
}

PopUpUI* ask(GameWorld* world, const Ask& a) {
    // A null listener means the world does not hear the buttons.
    PopUpUI* p = PopUpNode::addPopUp(popUpNode(), a.ok, a.cancel, a.text, a.answered ? world : nullptr, a.priority,
                                     a.id, a.okValue, a.cancelValue, false, ui::kWhite);
    if (p == nullptr) {
        return nullptr;
    }
    // 0 still starts a countdown; only a negative value means none. touchOff matters just without
    // one, since a countdown disables touch anyway.
    if (a.seconds >= 0) {
        p->startCountdown(float(a.seconds), a.lapseToWorld ? world : nullptr, a.closeOnLapse);
        p->disableTouch();
    } else if (a.touchOff) {
        p->disableTouch();
    }
    return p;
}

void askServerText(NetPackage* packet, Ask a) {
    const std::string text = packet->readString();
    if (isShort(packet)) return;
    a.text = qv::escapeMarkup(text);
    ask(GameWorld::dispatching(), a);
}

void offer(GameWorld* world, const Ask& a) {
    // The question is captured by value because the call may come after the caller's own has gone;
    // each run changes the seconds in a fresh copy.
    HeldOffers::offer(a.seconds, [world, a](int left) {
        Ask now = a;
        now.seconds = left;
        ask(world, now);
    });
}

void closePopUp(int id) {
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpById(id);
}

}  // namespace quorvel::worldmessages
