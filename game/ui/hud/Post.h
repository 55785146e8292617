// The scrolling announcement banner of the in-game HUD: a thin dark bar
// through which queued notice lines rise one after another. Each line
// rises into the middle in a second, stays three, and leaves through the
// top while the next one rises; when none is left the bar fades away.
// A text is cut into lines that fit the bar, between words where it has
// spaces (a word wider than the bar, or a text without spaces, by code
// point, never inside a character). There is one banner:
//
//   quorvel::Post* bar = quorvel::Post::getInstance(black, width, 32);
//   if (bar->getParent() == nullptr) hud->addChild(bar, GameMenu::kZPost);
//   bar->addText(text);
//
// The bar draws only inside its own rectangle (scissor). Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/SGNode.h"
#include "game/ui/UiForward.h"
#include "game/ui/UncascadedRGBA.h"

namespace quorvel {

class SGLabelTTFPacked;

class Post : public sg2d::SGNode, public ui::UncascadedRGBA {
public:
    static constexpr int kLineLength = 25;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kStaySeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr const char* kPicture = "ui_edit/res/big_picture/bui/zjm10.png";
    static constexpr const char* kFont = "song";
    static constexpr float kFontSize = 22;
    // Room left clear at either end of a line.
    static constexpr float kMargin = 12;

    ~Post() override;
    // Made on the first call (transparent, flipped for the y-down HUD);
    // later calls ignore the arguments.
    static Post* getInstance(const sg2d::sgColor3B& tint, float width, float height);
    static Post* peekInstance();
    static Post* create(const sg2d::sgColor3B& tint, float width, float height, const char* font, float fontSize,
                        const sg2d::sgColor3B& textColour);

    void addText(const std::string& text);
    // The lines a text is shown in: as many whole words as fit `width` by
    // `widthOf`, a word wider than that cut by code points (malformed UTF-8
    // becomes "?").
    static std::vector<std::string> cutLines(const std::string& text, float width,
                                             const std::function<float(const std::string&)>& widthOf);
    // The same with a line's width counted in code points, kLineLength each.
    static std::vector<std::string> cutLines(const std::string& text);
    void visit() override;

    void setColor(const sg2d::sgColor3B& color) override;
    const sg2d::sgColor3B& getColor() override;
    uint8_t getOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() override { return false; }
    const sg2d::sgColor3B& getDisplayedColor() override;

    const std::deque<std::string>& getPendingLines() const { return pendingLines; }
    SGLabelTTFPacked* getCurrentLabel() const { return currentLabel; }
    bool isShowing() const { return showing; }

private:
    Post() = default;
    bool initWith(const sg2d::sgColor3B& tint, float width, float height, const char* font, float fontSize,
                  const sg2d::sgColor3B& textColour);
    void startShowing();
    void showNext();
    void nextIfQueued();
    void onLineDone(sg2d::SGNode* label);
    void resetShowing();

    std::deque<std::string> pendingLines;
    SGLabelTTFPacked* currentLabel = nullptr;
    bool showing = false;
    std::string fontName;
    float fontSize = kFontSize;
    sg2d::sgColor3B textColour{255, 255, 0};
    sg2d::SGSprite* backgroundPicture = nullptr;
};

}  // namespace quorvel
