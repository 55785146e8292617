// The game's layout canvas: reports moves and, while the finger stays on it,
// a click; sliding off cancels the touch. It can show a left-aligned text
// (tag 6) and a centred text (tag 5) as child labels.
//
//   canvas->setLeftText(true, "Hello", sg2d::sgc3(255, 255, 255), false, 0);
//   canvas->setCenterString("3 / 10");
#pragma once

#include <string>

#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/uiedit/UECanvas.h"
#include "game/ui/UEPRGBA.h"
#include "game/ui/UiForward.h"

namespace ui {

class UEPCanvas : public UEPRGBA<qv_uiedit::UECanvas> {
public:
    static constexpr int kCenterTextTag = 5;
    static constexpr int kLeftTextTag = 6;

    UEPCanvas();
    ~UEPCanvas() override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) override;

    // Without recreate an existing label only takes the new text.
    void setLeftText(bool recreate, const std::string& text, const sg2d::sgColor3B& colour, bool outlined,
                     int horizontalAlignment);
    void setCenterText(bool recreate, const std::string& text, const sg2d::sgColor3B& colour, int unused,
                       unsigned size, const char* font);
    // White "song" 16 when there is no centre label yet.
    void setCenterString(const std::string& text);

    // The labels, null while there are none.
    sg2d::SGLabelTTF* getLeftLabel();
    sg2d::SGLabelTTF* getCenterLabel();
};

}  // namespace ui
