// A code-built button with normal, selected and disabled pictures, optional
// title labels, a toggle mode and a background drawn while selected. A
// plain button fires on release inside itself; a toggle fires each time a
// tap selects it and stays selected (with lockSelected a tap on a selected
// toggle fires again instead of releasing it).
//
//   auto* tab = ui::UIButtonControl::create("res://ui/tab.png", "res://ui/tab_on.png", nullptr);
//   tab->setToggle(true);
//   tab->setAction(2, window, "tab");
#pragma once

#include <string>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"
#include "game/ui/UncascadedRGBA.h"

namespace ui {

class UIButtonControl : public UIComponent, public UncascadedRGBA {
public:
    enum { kNormalTag = 1, kSelectedTag = 2, kDisabledTag = 3, kTitleTag = 4 };

    UIButtonControl();
    ~UIButtonControl() override;

    static UIButtonControl* create();
    // Missing pictures leave their state without one.
    static UIButtonControl* create(const char* normal, const char* selected, const char* disabled);

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;
    void drawBackground(qv::Graphics2D* g) override;

    virtual sg2d::SGNode* getNormalImage() { return normalImage; }
    virtual void setNormalImage(sg2d::SGNode* node);
    virtual sg2d::SGNode* getSelectedImage() { return selectedImage; }
    virtual void setSelectedImage(sg2d::SGNode* node);
    virtual sg2d::SGNode* getDisabledImage() { return disabledImage; }
    virtual void setDisabledImage(sg2d::SGNode* node);
    virtual sg2d::SGNode* getTitleLabel() { return titleLabel; }
    virtual void setTitleLabel(sg2d::SGNode* label);
    virtual sg2d::SGNode* getSelectedTitleLabel() { return selectedTitleLabel; }
    virtual void setSelectedTitleLabel(sg2d::SGNode* label);
    virtual bool isFlipped() { return flipped; }
    virtual void setFlipped(bool f);
    virtual bool isToggle() { return toggle; }
    virtual void setToggle(bool t) { toggle = t; }
    virtual bool isLockSelected() { return lockSelected; }
    virtual void setLockSelected(bool l) { lockSelected = l; }
    virtual bool isEnabled() { return enabled; }
    virtual void setEnabled(bool e) { enabled = e; }
    virtual qv::UILayerRect* getPressedBackground() { return pressedBackground; }
    // Owned; the previous layer is deleted.
    virtual void setPressedBackground(qv::UILayerRect* layer);

    void setColor(const sg2d::sgColor3B& colour) override;
    const sg2d::sgColor3B& getColor() override;
    const sg2d::sgColor3B& getDisplayedColor() override;
    bool isOpacityModifyRGB() override { return false; }
    void setOpacityModifyRGB(bool) override {}
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacity() override;

    virtual void showPressed();
    virtual void showReleased();
    virtual void showEnabled(bool on);

    // A new label of that font and size becomes the title label.
    void setTitle(const std::string& text, const sg2d::sgColor3B& colour, unsigned fontSize, const char* fontName);
    const std::string& getTitle() const { return title; }
    bool isSelected() const { return selected; }
    bool isTouching() const { return touching; }

private:
    void replaceImage(sg2d::SGNode*& slot, sg2d::SGNode* node, int tag, bool visible);
    void replaceLabel(sg2d::SGNode*& slot, sg2d::SGNode* label, bool visible);

    sg2d::SGNode* normalImage = nullptr;
    sg2d::SGNode* selectedImage = nullptr;
    sg2d::SGNode* disabledImage = nullptr;
    sg2d::SGNode* titleLabel = nullptr;
    sg2d::SGNode* selectedTitleLabel = nullptr;
    bool flipped = true;
    bool toggle = false;
    bool lockSelected = false;
    bool enabled = true;
    qv::UILayerRect* pressedBackground = nullptr;
    std::string title;
    bool selected = false;
    bool touching = false;
};

}  // namespace ui
