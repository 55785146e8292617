// A multi-line rich-text view: text is appended paragraph by paragraph
// (plain runs in one style, prepared rich text, or markup) and wrapped to
// the view's width; a view made with height 0 grows with its text. It can
// fill its text area, underline the first line, and report taps on linked
// runs to a TextLinkListener. clear() starts over.
//
//   quorvel::TextShow* t = quorvel::TextShow::create(300, 0, black);
//   int red = 0xff0000, centre = 1;
//   t->appendText("Refused.", &red, &centre, nullptr);
//   t->appendXml(("<f color=\"ffffff00\">" + qv::escapeMarkup(name) + "</f>").c_str(), &centre);
//
// Markup is the game's own: outside text goes in only through
// qv::escapeMarkup. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/ui/GameFont.h"
#include "game/ui/UIComponent.h"

namespace qv {
class AttributedString;
class TextAttribute;
class TextLayer;
}  // namespace qv

namespace quorvel {

class TextLinkListener;

class TextShow : public ui::UIComponent {
public:
    TextShow();
    ~TextShow() override;

    // Height 0: the height follows the text. The effect applies when not 0.
    static TextShow* create(int width, int textEffect, const float* effectColour);
    // Width 0 means the visible screen width; height 0 as above.
    static TextShow* create(const sg2d::SGSize& size, int textEffect, const float* effectColour);

    void setContentSize(const sg2d::SGSize& size) override;
    void draw() override;
    bool isTouchInside(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    // Adds a line feed unless the text ends with one, then as appendRuns.
    void appendText(const std::string& text, const int* rgb, const int* alignment, const qv::TextAttribute* extra);
    // The text in one style: colour 0xRRGGBB, the view's font and size, and
    // what `extra` sets (its link replaces).
    void appendRuns(const std::string& text, const int* rgb, const int* alignment, const qv::TextAttribute* extra);
    // Takes ownership of `rich`; merge mode 1 replaces the link string.
    void appendRichText(qv::AttributedString* rich, const int* alignment, const qv::TextAttribute* extra,
                        int mergeMode);
    // Nothing happens when the markup does not parse.
    void appendXml(const char* markup, const int* alignment);
    // Replaces the text (as clear, then appendRuns), in 0xRRGGBB.
    void setText(const std::string& text, int rgb, int alignment, TextLinkListener* listener);
    void clear();

    // Null when the markup does not parse; the caller owns the result.
    static qv::AttributedString* richTextFromXml(const char* markup);
    static qv::AttributedString* joinRichText(int count, qv::AttributedString** parts);

    void setFont(int size, const std::string& name);
    void setTextEffect(int effect, const float* colour);
    void setLinkListener(TextLinkListener* listener);
    void setBackgroundColor(const float* colour);
    void setUnderline(bool on, const float* colour);
    qv::TextLayer* getTextLayer() const { return textLayer; }
    // The content width becomes the first line's width.
    void fitWidth();
    // The plain text shown.
    std::string getPlainText() const;
    bool isAutoHeight() const { return autoHeight; }

protected:
    // The steps of create for a view made by a subclass.
    void initView(const sg2d::SGSize& size, int textEffect, const float* effectColour);

private:
    void layoutAppended();
    void applyAlignment(const int* alignment);

    int textEffect = 0;
    float effectColour[4] = {1, 1, 1, 1};
    qv::TextLayer* textLayer = nullptr;
    ui::WeakRef<TextLinkListener> linkListener;
    qv::Point2D touchBegin;
    int fontSize = 18;
    std::string fontName = ui::kGameFont;
    float textRect[4] = {0, 0, 0, 0};
    bool autoHeight = false;
    bool hasBackground = false;
    float backgroundColour[4] = {0, 0, 0, 0};
    bool hasUnderline = false;
    float underlineColour[4] = {0, 0, 0, 0};
};

}  // namespace quorvel
