/*
 * Draws one goal from the store's list as two labels and turns a touch that ends inside the row
 * into a request for the goal window. The constructor takes the row's size from the picture and
 * then calls setGoal, which wraps the description to that size, so the size has to be settled
 * first. The touch handlers share one pressed flag, and drawBackground paints the picture only
 * while it is set. The labels hold the text as it was when setGoal ran, so a changed list shows
 * only after another call.
 */
#include "game/features/dungeons/ChallengeMissionNode.h"

#include <string>

#include "engine/labels/SGLabelTTF.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/textures/SGFontDefinition.h"
#include "engine/textures/SGTexture2D.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/ChallengeShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/ChallengeTabHost.h"

namespace quorvel {

namespace {

const sg2d::sgColor3B kNameColour{0, 255, 255};
const sg2d::sgColor3B kReachedColour{0, 255, 0};
const sg2d::sgColor3B kTextColour{255, 255, 255};
constexpr float kTextX = 2;
constexpr float kNameY = 4;
constexpr float kDescriptionY = 28;

// The anchor is the label's top edge and the scale of -1 mirrors the text about it, so a label
// extends from y towards larger values: the name starts at 4, the description at 28. Null comes
// back for a null label, which lets the callers skip addChild.
sg2d::SGLabelTTF* place(sg2d::SGLabelTTF* label, const sg2d::sgColor3B& colour, float y) {
    if (label == nullptr) return nullptr;
    label->setColor(colour);
    label->setAnchorPoint(sg2d::SGPoint(0, 1));
    label->setScaleY(-1);
    label->setPosition(sg2d::SGPoint(kTextX, y));
    if (label->getTexture() != nullptr) label->getTexture()->setAntiAliasTexParameters();
    return label;
}

}  // namespace

ChallengeMissionNode::ChallengeMissionNode(qv::IImage* image, int index, int m) : qv::UICompoment(10, 10), mode(m) {
    setTouchEnabled(true);
    // Without a picture the row keeps the 10 by 10 size given to the base class.
    if (image != nullptr && image->getTexture() != nullptr) {
        qv::UILayerRect* layer = qv::UILayerRect::createWithImage(image, qv::UILayerRect::IMAGE_STYLE_BACK_4_CENTER, 0);
        setBackground(layer);
        setSize(image->getTexture()->getContentWidth(), image->getTexture()->getContentHeight());
    }
    setClipChildren(true);
    setGoal(index);
}

ChallengeMissionNode::~ChallengeMissionNode() = default;

void ChallengeMissionNode::setGoal(int index) {
    // The old labels go before any check, so a missing store or a bad index leaves an empty row.
    // With three goals, 0 to 2 are drawn, while -1 and 3 stop after the clearing.
    removeAllChildrenWithCleanup(true);
    goalIndex = index;
    if (g_userData == nullptr) return;
    const std::vector<ChallengeGoalRecord>& goals = g_userData->getChallengeGoals();
    if (index < 0 || size_t(index) >= goals.size()) return;
    const ChallengeGoalRecord& goal = goals[size_t(index)];
    std::string name = goal.name;
    sg2d::sgColor3B colour = kNameColour;
    if (goal.completed == 1) {
        colour = kReachedColour;
        name += items::text(UITextLookup::kTaskList, kReachedText);
    }
    if (sg2d::SGLabelTTF* l = place(sg2d::SGLabelTTF::create(name.c_str(), kFont, kFontSize), colour, kNameY)) {
        addChild(l);
    }
    sg2d::SGLabelTTF* text =
        sg2d::SGLabelTTF::create(goal.description.c_str(), kFont, kFontSize, getContentSize(),
                                 sg2d::kSGTextAlignmentLeft, sg2d::kSGVerticalTextAlignmentTop);
    if (place(text, kTextColour, kDescriptionY) != nullptr) addChild(text);
}

void ChallengeMissionNode::onTouchBegan(const qv::TouchEvent* event) {
    qv::UICompoment::onTouchBegan(event);
    pressed = true;
}

void ChallengeMissionNode::onTouchMoved(const qv::TouchEvent* event) {
    qv::UICompoment::onTouchMoved(event);
    // Once the finger has left, the highlight stays off for the rest of this touch, even if it
    // comes back: only onTouchBegan sets the flag.
    if (event != nullptr && !containsPoint(event->localPoint.x, event->localPoint.y)) pressed = false;
}

void ChallengeMissionNode::onTouchEnded(const qv::TouchEvent* event) {
    qv::UICompoment::onTouchEnded(event);
    pressed = false;
    ChallengeTabHost* host = ChallengeTabHost::ofHud();
    // A touch that ends during the slide neither opens the window nor resets the last touched
    // node. Without a host the row counts as not sliding.
    if (host != nullptr && host->getSlideState() == ChallengeTabHost::kSliding) return;
    if (event != nullptr && containsPoint(event->localPoint.x, event->localPoint.y)) {
        ChallengeShow::openGoalWindow();
    } else {
        // A touch that left the row is no tap of the row's.
        sg2d::SGTouchCapture::sharedTouchCapture()->setLastTouchEndedNode(nullptr);
    }
}

void ChallengeMissionNode::onTouchCancelled(const qv::TouchEvent* event) {
    qv::UICompoment::onTouchCancelled(event);
    pressed = false;
}

void ChallengeMissionNode::on_ccTouchForceCancel() {
    qv::UICompoment::on_ccTouchForceCancel();
    pressed = false;
}

void ChallengeMissionNode::drawBackground(qv::Graphics2D* g) {
    if (pressed) qv::UICompoment::drawBackground(g);
}

}  // namespace quorvel
