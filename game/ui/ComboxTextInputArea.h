// A multi-line input living in a scroll view: it grows with its text to at
// least the view's height, keeps the text in view, and opens or closes the
// keyboard on taps (not while the view is being dragged).
//
//   auto* box = quorvel::ComboxTextInputArea::create(280, 80, scrollView);
#pragma once

#include "game/ui/TextInputAreaUI.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ComboxTextInputArea : public TextInputAreaUI {
public:
    ComboxTextInputArea(int width, int height);
    ~ComboxTextInputArea() override;

    // Added to the view's content at (0, 0).
    static ComboxTextInputArea* create(int width, int height, qv::UIScrollView* owner);

    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchMovedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void touchEndedCaptured(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void onFocused() override;
    void onLostFocus() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    void textinputControlWillOk(const char* text, int length) override;
    void setText(const std::string& text) override;
    void reservedHook() override {}

    bool isExpanded() const { return expanded; }

private:
    void grow(float height);

    qv::UIScrollView* owner = nullptr;
    bool expanded = false;
    bool hitTesting = false;
};

}  // namespace quorvel
