/*
 * Keeps a HUD panel in step with server messages: init binds the layout and fills the labels with
 * starting values, then onReceived decodes what arrives and turns it into a label text, a notice,
 * a countdown or a new window. Widget pointers are tested before use, so a layout lacking one
 * label still serves the other messages. The shop button's glow is a tagged child, added by init
 * and by shop countdowns and removed when the shop opens.
 */
#include "game/features/dungeons/EndlessTrialInfoUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/EndlessTrialResult.h"
#include "game/features/dungeons/EndlessTrialShop.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// The switch in onReceived has a case for each of these. A new message type needs an entry here to
// be listened for and a case there to have an effect.
constexpr uint16_t kListened[] = {msg::trial::kRunEnd,    msg::trial::kRedNotice,     msg::trial::kNumber,
                                  msg::trial::kCountdown, msg::trial::kShopCountdown, msg::trial::kPercent};
constexpr float kGlowScale = 0.8f;
constexpr float kGlowLeft = 4;

// Accepts null, so a create() result can be passed straight in, as the run-end case does.
void addToHudStack(MenuController* window) {
    MenuManage* windows = GameScene::currentWindows();
    if (window != nullptr && windows != nullptr) windows->addMenu(window, 0);
}

}  // namespace

// Without a scene or its countdown line the message is dropped, not kept for later.
void showTrialCountdown(const std::string& message, float seconds, const std::string& title) {
    GameScene* scene = GameScene::getInstance();
    if (GameMessCountdown* c = scene != nullptr ? scene->showMessCountdown() : nullptr) {
        c->setMessage(message, seconds, title);
    }
}

EndlessTrialInfoUI::EndlessTrialInfoUI() : listening(this, kListened) {}

EndlessTrialInfoUI::~EndlessTrialInfoUI() = default;

bool EndlessTrialInfoUI::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "EndlessTrialInfoUI");
    if (surface == nullptr) return false;
    // The shop button is enabled after this call, so its own touch setting is the last one made.
    ui::passTouchesThrough(surface);
    shopButton = surface->findButton("slsd");
    if (shopButton != nullptr) shopButton->setTouchEnabled(true);
    showShopGlow();
    numberLabel = surface->findLabel("2");
    percentLabel = surface->findLabel("4");
    // Shows 0 when there is no user data yet; a later kNumber message overwrites the text.
    if (numberLabel != nullptr) numberLabel->setText(qv::intToString(g_userData != nullptr ? g_userData->notices().groupValue6c : 0));
    if (percentLabel != nullptr) percentLabel->setText("100%");
    return true;
}

// The tag is the only record that the glow is on. A child with kGlowTag means there is nothing to
// do, so repeated shop countdowns don't stack animations.
void EndlessTrialInfoUI::showShopGlow() {
    if (shopButton == nullptr || shopButton->getChildByTag(kGlowTag) != nullptr) return;
    ui::SimpleAnimat* glow = ui::SimpleAnimat::createFromFile(kGlowEffect, kGlowSprite);
    if (glow == nullptr) {
        sg2d::SGLogWarning("EndlessTrialInfoUI: no animation %s of %s", kGlowSprite, kGlowEffect);
        return;
    }
    glow->play(false);
    glow->setLoopForever(true);
    const sg2d::SGSize size = shopButton->getContentSize();
    // In the button's own space, as the glow becomes its child: a button 100 wide and 60 high puts
    // it at (46, 30), 4 left of the centre.
    glow->setPosition(sg2d::SGPoint(size.width * 0.5f - kGlowLeft, size.height * 0.5f));
    glow->setScale(kGlowScale);
    shopButton->addChild(glow, 0, kGlowTag);
}

void EndlessTrialInfoUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name != "slsd") return;
    EndlessTrialShop* shop = EndlessTrialShop::create();
    if (shop == nullptr) return;
    // The glow goes only once the shop exists; if create() gives null, the button keeps it.
    if (shopButton != nullptr && shopButton->getChildByTag(kGlowTag) != nullptr) {
        shopButton->removeChildByTag(kGlowTag, true);
    }
    addToHudStack(shop);
}

// Each case stores its decode result in whole and leaves the switch on false before showing
// anything, so the one warning at the end covers them all. Unknown types leave whole true and pass
// without a log. Waiting ends first, even for a null or damaged packet.
void EndlessTrialInfoUI::onReceived(NetPackage* packet) {
    GameMenu::stopWaiting();
    if (packet == nullptr) return;
    bool whole = true;
    switch (packet->getType()) {
        case msg::trial::kRunEnd: {
            EndlessTrialRunEnd end;
            if (!(whole = end.decode(packet))) break;
            addToHudStack(EndlessTrialResult::create(end.values[0], end.values[1], end.values[2], end.values[3]));
            break;
        }
        case msg::trial::kRedNotice: {
            const std::string text = packet->readString();
            // Validity is asked after the read, as the string alone doesn't tell whether the read
            // succeeded.
            if (!(whole = packet->isValid())) break;
            if (TopMessage* top = GameMenu::getTopMessage()) {
                top->addMessage(qv::escapeMarkup(text), ui::kRed, kNoticeSeconds);
            }
            break;
        }
        case msg::trial::kNumber: {
            EndlessTrialNumber n;
            if (!(whole = n.decode(packet))) break;
            if (numberLabel != nullptr) numberLabel->setText(qv::intToString(n.number));
            GameMenu* menu = GameScene::currentHud();
            // Independent of the label: a missing number label doesn't hold back the announcement.
            if (!n.announcement.empty() && menu != nullptr) menu->showPost(n.announcement);
            break;
        }
        case msg::trial::kCountdown: {
            TimedText t;
            if (!(whole = t.decode(packet))) break;
            const TimedText::Parts parts = t.split();
            // This text carries a title as well as the message, so it is split; the shop countdown
            // below shows its text whole.
            showTrialCountdown(parts.message, float(t.seconds), parts.title);
            break;
        }
        case msg::trial::kShopCountdown: {
            TimedText t;
            if (!(whole = t.decode(packet))) break;
            showShopGlow();
            showTrialCountdown(t.text, float(t.seconds), "");
            break;
        }
        case msg::trial::kPercent: {
            const int32_t percent = int32_t(packet->readInt());
            if (!(whole = packet->isValid())) break;
            // The number is shown as sent, with no limit to 0 to 100: 75 gives "75%".
            if (percentLabel != nullptr) percentLabel->setText(qv::intToString(percent) + "%");
            break;
        }
        default: break;
    }
    if (!whole) sg2d::SGLogWarning("EndlessTrialInfoUI: a damaged message 0x%04x dropped", packet->getType());
}

}  // namespace quorvel
