#include "game/features/update/DownloadAside.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGPlace.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "game/ui/SGLabelTTFPacked.h"

namespace quorvel {

DownloadAside* DownloadAside::create(const std::deque<std::string>& lines, float width, float height) {
    auto* aside = new DownloadAside();
    if (!aside->init(lines, width, height)) {
        delete aside;
        return nullptr;
    }
    aside->autorelease();
    return aside;
}

DownloadAside::~DownloadAside() { setScrollAction(nullptr); }

bool DownloadAside::init(const std::deque<std::string>& lines, float width, float height) {
    if (!sg2d::SGLayer::init()) return false;
    setContentSize(sg2d::SGSize(width, height));
    content = sg2d::SGNode::create();
    addChild(content);
    // Flipped, so that lines stack downwards from the content's position.
    content->setScaleY(-1);
    content->setContentSize(sg2d::SGSize(width, height));
    float y = 0;
    for (const std::string& line : lines) {
        SGLabelTTFPacked* label = SGLabelTTFPacked::create(line.c_str(), sg2d::sgColor3B{255, 255, 0}, "song", kFontSize);
        if (label == nullptr) continue;
        label->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        label->setPosition(sg2d::SGPoint(width * 0.5f, y));
        content->addChild(label);
        y += label->getContentSize().height + kLineGap;
    }
    blockHeight = y;
    setScrollAction(sg2d::SGSequence::createWithTwoActions(
        sg2d::SGPlace::create(sg2d::SGPoint(0, height + blockHeight)),
        sg2d::SGMoveBy::create(kScrollSeconds, sg2d::SGPoint(0, -height - blockHeight))));
    content->runAction(scrollAction);
    return true;
}

void DownloadAside::setScrollAction(sg2d::SGAction* action) {
    if (action == scrollAction) return;
    if (action != nullptr) action->retain();
    if (scrollAction != nullptr) scrollAction->release();
    scrollAction = action;
}

void DownloadAside::restartScroll() {
    if (content == nullptr) return;
    content->stopAllActions();
    if (scrollAction != nullptr) content->runAction(scrollAction);
}

void DownloadAside::visit() {
    kmGLPushMatrix();
    glEnable(GL_SCISSOR_TEST);
    const sg2d::SGSize size = getContentSize();
    sg2d::SGPoint a = getPosition();
    if (!isIgnoreAnchorPointForPosition()) {
        a = sg2d::SGPoint(a.x - size.width * getAnchorPoint().x, a.y - size.height * getAnchorPoint().y);
    }
    sg2d::SGPoint b(a.x + size.width, a.y + size.height);
    if (sg2d::SGNode* parent = getParent()) {
        a = parent->convertToWorldSpace(a);
        b = parent->convertToWorldSpace(b);
    }
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    sg2d::SGDirector::sharedDirector()->setScissorInDesign(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
    sg2d::SGLayer::visit();
    glDisable(GL_SCISSOR_TEST);
    kmGLPopMatrix();
}

}  // namespace quorvel
