// Tip or narration lines that scroll once through a clipped rectangle while
// the download scenes fetch packs. The lines are outlined yellow labels
// stacked top to bottom; the whole block enters above the rectangle and
// leaves below it in 27 seconds, then stays until restartScroll.
//
//   auto* aside = quorvel::DownloadAside::create({"First tip", "Second tip"}, 300, 120);
//   scene->addChild(aside);   // later: aside->restartScroll();
#pragma once

#include <deque>
#include <string>

#include "engine/layers_scenes/SGLayer.h"

namespace sg2d {
class SGAction;
}

namespace quorvel {

class DownloadAside : public sg2d::SGLayer {
public:
    static constexpr float kScrollSeconds = 27.0f;
    static constexpr float kLineGap = 2.0f;
    static constexpr float kFontSize = 22.0f;

    // Autoreleased; null when it cannot be made.
    static DownloadAside* create(const std::deque<std::string>& lines, float width, float height);
    ~DownloadAside() override;

    bool init(const std::deque<std::string>& lines, float width, float height);
    // Starts the lines over from above the rectangle.
    void restartScroll();
    // Draws the children only inside the layer's own rectangle on screen.
    void visit() override;

    virtual sg2d::SGAction* getScrollAction() { return scrollAction; }
    // Retains the new action and releases the previous one.
    virtual void setScrollAction(sg2d::SGAction* action);

    sg2d::SGNode* getContent() const { return content; }
    float getBlockHeight() const { return blockHeight; }

private:
    using sg2d::SGLayer::init;

    sg2d::SGNode* content = nullptr;
    sg2d::SGAction* scrollAction = nullptr;
    float blockHeight = 0;
};

}  // namespace quorvel
