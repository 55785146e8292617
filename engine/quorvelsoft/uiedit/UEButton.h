// The layout push button: normal, pressed and disabled background layers,
// a picture per state drawn over them, and an inner text label whose text
// may change while the button is held. Sliding off a held button releases it.
#pragma once

#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/Font.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"

namespace sg2d {
class SGLabelTTF;
}

namespace qv {
class UILayerImage;
class UILayerRect;
}  // namespace qv

namespace qv_uiedit {

class UEButton : public UEComponent {
public:
    UEButton();
    ~UEButton() override;

    void draw() override;
    void drawAfterChildren() override;
    void on_ccTouchForceCancel() override;
    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void drawBackground(qv::Graphics2D* g) override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;
    bool isInternalChild(sg2d::SGNode* node) override;
    // A window that clears the button for a text of its own takes the inner
    // label with it: the button forgets it rather than write to freed memory.
    void forgetInternalChild(sg2d::SGNode*) override { label = nullptr; }

    virtual std::string getText();
    virtual void setText(const std::string& text);
    virtual void offsetText(float dx, float dy);
    virtual void alignText(int anchor, float dx, float dy);
    virtual std::string getTextDownLayout(int* anchor, int* offsetX, int* offsetY);
    virtual void setTextDown(const std::string& text);
    virtual std::string getTextLayout(int* anchor, int* offsetX, int* offsetY);
    virtual sg2d::SGLabelTTF* getLabel();

    bool isPressed() const { return pressed; }
    void setPressed(bool p);
    qv::UILayerImage* getImageDown(int* anchor, int* offsetX, int* offsetY);
    qv::UILayerImage* getImageUp() const { return imageUp; }
    qv::UILayerRect* getLayerDown() const { return layerDown; }
    qv::UILayerRect* getLayerDisable() const { return layerDisable; }
    int getTextAnchor() const { return textAnchor; }

protected:
    static uint32_t packArgb(const qv::QVColor4F& c);
    void showLabelText(const std::string& text);

    bool pressed = false;
    int imageAnchor = 0;
    int imageOffsetX = 0, imageOffsetY = 0;
    qv::UILayerImage* imageDown = nullptr;
    qv::UILayerImage* imageUp = nullptr;
    qv::QVColor4F textBorderColor{1, 1, 1, 1};
    qv::Font font;
    qv::QVColor4F focusTextColor{1, 1, 1, 1};
    qv::QVColor4F unfocusTextColor{1, 1, 1, 1};
    int textAnchor = 4;
    std::string text;
    std::string textDown;
    int reportedTextAnchor = 0;
    int textOffsetX = 0, textOffsetY = 0;
    qv::UILayerRect* layerDown = nullptr;
    qv::UILayerRect* layerDisable = nullptr;
    bool smoothing = false;
    sg2d::SGLabelTTF* label = nullptr;
};

}  // namespace qv_uiedit
