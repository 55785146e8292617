/*
 * Keeps a short, self-trimming copy of the chat on the HUD. The constructor registers the strip as
 * the current one and as a listener of the chat store; after that, store messages and system lines
 * both go through append, which lays out the text and drops old lines from the top. The
 * private-line effect lives as a tagged child of the button, and openTab remembers which tab a
 * press should open. When the store is cleared, the strip gives up its place and its own
 * reference, so a scene may still hold it for a while.
 */
#include "game/features/chat/TouchChat.h"

#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

// A borrowed pointer, set by the constructor and not by getInstance, so the strip is already
// current while build runs.
TouchChat* s_strip = nullptr;
constexpr float kLeftOfCentre = 45;
constexpr float kButtonScale = 1.5f;
constexpr float kButtonInset = 10;
constexpr float kTextGap = 15;
const float kBlack[4] = {0, 0, 0, 1};

}  // namespace

TouchChat* TouchChat::getInstance() {
    if (s_strip != nullptr) return s_strip;
    TouchChat* strip = ui::SetUpMaker::setUpOrDrop(new TouchChat(), &TouchChat::build);
    if (strip != nullptr) {
        strip->retain();
        strip->kept = true;
    }
    return strip;
}

TouchChat* TouchChat::current() { return s_strip; }

TouchChat::TouchChat() {
    s_strip = this;
    ChatData::getInstance()->addChatListener(this);
}

TouchChat::~TouchChat() {
    // Uses current() because getInstance() could make a new store during teardown just to leave
    // it.
    if (ChatData* store = ChatData::current()) store->removeChatListener(this);
    // After onChatCleared another strip may have taken the place; an old one that dies later must
    // not wipe it.
    if (s_strip == this) s_strip = nullptr;
}

bool TouchChat::build() {
    sg2d::SGSprite* background = ui::UIResourcesManage::createSprite(kBackground);
    sg2d::SGSprite* up = ui::UIResourcesManage::createSprite(kButtonNormal);
    sg2d::SGSprite* down = ui::UIResourcesManage::createSprite(kButtonPressed);
    if (background == nullptr || up == nullptr || down == nullptr) {
        sg2d::SGLogError("TouchChat: no picture %s", background == nullptr ? kBackground : kButtonNormal);
        return false;
    }
    const sg2d::SGSize size = background->getContentSize();
    const sg2d::SGSize visible = ui::getVisibleSize();
    // Its bottom edge on the window's bottom, whatever margins the design leaves.
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    setContentSize(size);
    setAnchorPoint(sg2d::SGPoint(0.5f, 1));
    setPosition(sg2d::SGPoint(origin.x + visible.width / 2 - kLeftOfCentre, origin.y));
    // Turns the strip over around its top edge, which sits on the bottom of the visible area, so
    // its body extends upwards and local y runs down. With height 40 and origin.y 0, local y 0
    // lands at 40 on screen and local y 40 at 0. The background is flipped a second time to stand
    // upright.
    setScaleY(-1);
    background->setScaleY(-1);
    background->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    addChild(background);

    const sg2d::SGSize pressed = down->getContentSize();
    chatButton = ui::ImageButton::create(up, down, sg2d::SGSize(pressed.width * kButtonScale, pressed.height * kButtonScale));
    if (chatButton != nullptr) {
        chatButton->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
        chatButton->setPosition(sg2d::SGPoint(size.width - kButtonInset, size.height / 2));
        chatButton->setAction(kCommand, this);
        addChild(chatButton, 1, kButtonTag);
    }
    const float buttonWidth = chatButton != nullptr ? chatButton->getContentSize().width : 0;
    // The text gets the width the button leaves: a strip 480 wide with a button 90 wide gives 480
    // - 90 - 15 = 375.
    chatText = TextShow::create(int(size.width - buttonWidth - kTextGap), 0, kBlack);
    if (chatText != nullptr) {
        chatText->setPosition(sg2d::SGPoint(3, 0));
        addChild(chatText);
    }
    return true;
}

void TouchChat::append(const ChatMessage& m, int hideTag) {
    ChatRoomUI::formatMessage(m, chatText, hideTag, kLineSize);
    trimLines();
}

void TouchChat::onChatMessage(const ChatMessage& m) {
    if (!m.isVoice()) {
        append(m, 0);
    } else {
        // The message is const, so the voice fields are emptied in a copy; the strip then lays out
        // a small picture as plain text.
        ChatMessage copy = m;
        copy.text = kVoicePicture;
        copy.voiceFile.clear();
        copy.voiceSeconds.clear();
        append(copy, 0);
    }
    if (m.type == chat::kPrivate) setPrivateEffect(true);
}

void TouchChat::onChatCleared() {
    // A strip still shown by the ending session's HUD is not the next one's:
    // that one listens to the next store.
    if (s_strip == this) s_strip = nullptr;
    // Cleared before the release, so a second clearing cannot give back a reference the strip no
    // longer owns.
    if (!kept) return;
    kept = false;
    // May be the last reference: nothing after it.
    release();
}

void TouchChat::onEnter() {
    ui::UIComponent::onEnter();
    // Leaving the last scene stopped the private line's animation.
    if (chatButton == nullptr) return;
    if (auto* effect = dynamic_cast<ui::SimpleAnimat*>(chatButton->getChildByTag(kEffectTag)); effect != nullptr && !effect->isPlaying()) {
        effect->play(false);
    }
}

void TouchChat::addSystemLine(const std::string& markup, int rgb) {
    ChatMessage m;
    m.type = chat::kNoChannel;
    m.colour = uint32_t(rgb);
    m.text = markup;
    m.showName = 0;
    append(m, 5);
}

// Removes the oldest line until the text fits. With a strip 60 high and lines of 20, a fourth line
// makes 80, one line goes and 60 is accepted. If a removal does not lower the line count the loop
// ends, since it would otherwise never finish.
void TouchChat::trimLines() {
    while (chatText != nullptr) {
        qv::TextLayer* layer = chatText->getTextLayer();
        if (layer == nullptr || layer->getHeight() <= 0 || layer->getHeight() <= getContentSize().height) return;
        const int before = layer->getLineCount();
        layer->removeLine(0);
        if (layer->getLineCount() >= before) return;
    }
}

bool TouchChat::hasPrivateEffect() const {
    return chatButton != nullptr && chatButton->getChildByTag(kEffectTag) != nullptr;
}

// The tagged child is the on/off state, so repeated calls with the same value neither stack
// animations nor restart a running one.
void TouchChat::setPrivateEffect(bool on) {
    if (chatButton == nullptr) return;
    sg2d::SGNode* effect = chatButton->getChildByTag(kEffectTag);
    if (on && effect == nullptr) {
        openTab = 2;
        ui::SimpleAnimat* animation = ui::SimpleAnimat::createFromFile(kEffectFile, kEffectName);
        if (animation == nullptr) {
            sg2d::SGLogWarning("TouchChat: no animation %s", kEffectFile);
            return;
        }
        const sg2d::SGSize s = chatButton->getContentSize();
        animation->setPosition(sg2d::SGPoint(s.width / 2, s.height / 2));
        animation->setLoopForever(true);
        chatButton->addChild(animation, 1, kEffectTag);
        animation->play(true);
    } else if (!on && effect != nullptr) {
        openTab = 0;
        chatButton->removeChildByTag(kEffectTag, true);
    }
}

void TouchChat::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr || event->getAction()->getCommand() != kCommand) return;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) scene->openChatRoom(openTab);
}

}  // namespace quorvel
