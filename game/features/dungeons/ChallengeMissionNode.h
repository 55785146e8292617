// One row of the challenge goal panel: the goal's name (green with the
// reached word when it is reached) over its description, on the row
// picture while the finger is down. A touch that ends on the row opens the
// goal window, unless the task and team panel is sliding.
//
// The row keeps the goal's position in the store's list, not the record:
// the list is replaced by each 0x4377, and the panel is rebuilt after it.
// Main thread only.
#pragma once

#include "engine/quorvelsoft/ui/UICompoment.h"

namespace qv {
class IImage;
}

namespace quorvel {

class ChallengeMissionNode : public qv::UICompoment {
public:
    static constexpr const char* kFont = "song";
    static constexpr float kFontSize = 16;
    static constexpr int kReachedText = 57;

    // The picture stays the panel's; null leaves a row without one.
    ChallengeMissionNode(qv::IImage* rowImage, int goalIndex, int mode);
    ~ChallengeMissionNode() override;

    // Redraws the row from the goal at that position of the store's list;
    // a position outside it leaves the row empty.
    void setGoal(int goalIndex);
    int getGoalIndex() const { return goalIndex; }
    bool isPressed() const { return pressed; }

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    void on_ccTouchForceCancel() override;
    void drawBackground(qv::Graphics2D* g) override;

private:
    bool pressed = false;
    int goalIndex = -1;
    int mode = 1;  // kept as given, not used
};

}  // namespace quorvel
