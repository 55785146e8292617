// A small progress bar with an optional caption showing how far a cast, a
// channel or a gathering has come; when it ends it fades out plainly (done)
// or with a short flash (broken off) and removes itself 2 seconds later.
//
//   ChargeUI* bar = ChargeUI::create(x, y, 1, castText);
//   panel->addChild(bar);
//   bar->setProgress(40);
//   bar->finish();                      // forget the bar after this
//
// Kinds: 0 gathering, 1 casts and channels, 2 a fill that shrinks as the
// percentage grows, 3 a vertical gauge over the own player, 4 the small
// cast bar over monsters. Main thread only.
#pragma once

#include <string>

#include "engine/nodes/SGNode.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ChargeUI : public sg2d::SGNode {
public:
    static constexpr int kCaptionTag = 987;
    static constexpr int kGaugeBaseTag = 1988;
    static constexpr float kFillWidth = 163;
    static constexpr float kFillHeight = 9;
    static constexpr float kEndY = 4.5f;
    static constexpr float kRemoveSeconds = 2.0f;

    static ChargeUI* create(unsigned x, unsigned y, int kind, const std::string& text);
    // Not placed: the caller places it.
    static ChargeUI* create(int kind, const std::string& text);
    ~ChargeUI() override;

    void setProgress(unsigned percent);
    void finish();

    bool isFinishing() const { return finishing; }
    int getKind() const { return kind; }
    unsigned getPercentage() const { return percentage; }
    sg2d::SGSprite* getFrame() const { return frame; }
    sg2d::SGSprite* getFill() const { return fill; }
    sg2d::SGSprite* getEnd() const { return end; }
    sg2d::SGProgressTimer* getGauge() const { return gauge; }
    // The flash bar of a broken-off bar, else null.
    sg2d::SGSprite* getFlashBar() const { return flashBar; }

    ChargeUI(const ChargeUI&) = delete;
    ChargeUI& operator=(const ChargeUI&) = delete;

private:
    ChargeUI() = default;
    void build(const std::string& text);
    void flash();
    void removeSelf();

    bool finishing = false;
    int kind = 0;
    unsigned percentage = 0;
    sg2d::SGSprite* frame = nullptr;
    sg2d::SGSprite* fill = nullptr;
    sg2d::SGSprite* end = nullptr;
    sg2d::SGProgressTimer* gauge = nullptr;
    sg2d::SGSprite* flashBar = nullptr;
    sg2d::SGLabelTTF* caption = nullptr;
};

}  // namespace quorvel
