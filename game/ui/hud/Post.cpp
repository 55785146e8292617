/*
 * Moves queued lines of text upwards through a clipped bar. addText cuts a text into lines that
 * fit and queues them; startShowing fades the bar in, showNext sends a label through it, and
 * onLineDone fades the bar out once no label or queued line is left. The showing flag stays set
 * from the first fade until resetShowing, so text added in between joins the running chain instead
 * of starting a second one.
 */
#include "game/ui/hud/Post.h"
#include "game/ui/SetUpMaker.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeTo.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGTextRenderer.h"
#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/SGLabelTTFPacked.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {
Post* s_post = nullptr;
const sg2d::sgColor3B kWhite{255, 255, 255};
const sg2d::sgColor3B kYellow{255, 255, 0};
}  // namespace

// A Post made directly through create is not in the slot, so its end must not clear the shared
// one.
Post::~Post() {
    if (s_post == this) s_post = nullptr;
}

// The tint and size count only when the bar is built; while one exists, later calls return it
// unchanged.
Post* Post::getInstance(const sg2d::sgColor3B& tint, float width, float height) {
    if (s_post == nullptr) {
        s_post = create(tint, width, height, kFont, kFontSize, kYellow);
        if (s_post == nullptr) return nullptr;
        // Autoreleased: it lives as long as the HUD layer that adds it.
        s_post->setOpacity(0);
        s_post->setScaleY(-1);
    }
    return s_post;
}

Post* Post::peekInstance() { return s_post; }

Post* Post::create(const sg2d::sgColor3B& tint, float width, float height, const char* font, float size,
                   const sg2d::sgColor3B& colour) {
    return ui::SetUpMaker::setUpOrDrop(new Post(), &Post::initWith, tint, width, height, font, size, colour);
}

bool Post::initWith(const sg2d::sgColor3B& tint, float width, float height, const char* font, float size,
                    const sg2d::sgColor3B& colour) {
    if (!init()) return false;
    setContentSize(sg2d::SGSize(width, height));
    backgroundPicture = ui::UIResourcesManage::createSprite(kPicture);
    if (backgroundPicture != nullptr) {
        const sg2d::SGSize picture = backgroundPicture->getContentSize();
        backgroundPicture->setPosition(sg2d::SGPoint(width / 2, height / 2));
        // Stretches the picture over the bar: 200 by 20 in a bar of 600 by 30 gives scales 3 and
        // 1.5.
        backgroundPicture->setScaleX(width / picture.width);
        backgroundPicture->setScaleY(height / picture.height);
        addChild(backgroundPicture);
    }
    fontName = font != nullptr ? font : kFont;
    fontSize = size;
    textColour = colour;
    // Tints the background picture, so it has to follow the picture's creation.
    setColor(tint);
    setAnchorPoint(sg2d::SGPoint(0, 0));
    return true;
}

// Fills lines greedily, counting code points so that no UTF-8 sequence is split. With a width of
// 10 and one unit per character, "hello big world" gives "hello big" and "world". Empty text gives
// no lines.
std::vector<std::string> Post::cutLines(const std::string& text, float width,
                                        const std::function<float(const std::string&)>& widthOf) {
    std::vector<std::string> lines;
    const qv::U32String points = qv::utf8ToUtf32(text);
    auto fits = [&](const qv::U32String& line) { return widthOf(qv::utf32ToUtf8(line)) <= width; };
    qv::U32String line;
    size_t at = 0;
    while (at < points.size()) {
        // The next word with the spaces before it.
        size_t end = at;
        while (end < points.size() && points[end] == U' ') ++end;
        while (end < points.size() && points[end] != U' ') ++end;
        const qv::U32String word = points.substr(at, end - at);
        if (fits(line + word)) {
            line += word;
            at = end;
            continue;
        }
        // The word is tried again on an empty line; there it either fits or is split below, so the
        // loop always advances. At width 4, "ab cdefgh" gives "ab", "cdef" and "gh".
        if (!line.empty()) {
            lines.push_back(qv::utf32ToUtf8(line));
            line.clear();
            // The spaces that stood between the lines go.
            while (at < points.size() && points[at] == U' ') ++at;
            continue;
        }
        // A word wider than the bar: as many code points as fit, at least one.
        size_t n = 1;
        while (at + n < end && fits(points.substr(at, n + 1))) ++n;
        lines.push_back(qv::utf32ToUtf8(points.substr(at, n)));
        at += n;
    }
    if (!line.empty()) lines.push_back(qv::utf32ToUtf8(line));
    return lines;
}

std::vector<std::string> Post::cutLines(const std::string& text) {
    return cutLines(text, float(kLineLength),
                    [](const std::string& line) { return float(qv::utf8ToUtf32(line).size()); });
}

void Post::addText(const std::string& text) {
    // Measured as the line's label draws it, with a margin at either end.
    const std::string font = fontName;
    const int size = int(fontSize);
    auto widthOf = [&font, size](const std::string& line) {
        sg2d::SGTextRenderer::Layout layout;
        if (!sg2d::SGTextRenderer::measure(line.c_str(), 0, 0, 0, font.c_str(), size, false, &layout)) {
            // If measuring fails, each code point counts as one font size wide: 12 characters at
            // size 20 count as 240.
            return float(qv::utf8ToUtf32(line).size()) * float(size);
        }
        return layout.measuredWidth;
    };
    // A bar narrower than its two margins still leaves room for one font size.
    const float room = std::max(getContentSize().width - 2 * kMargin, float(size));
    for (std::string& line : cutLines(text, room, widthOf)) pendingLines.push_back(std::move(line));
    startShowing();
}

void Post::startShowing() {
    if (pendingLines.empty() || showing) return;
    showing = true;
    runAction(sg2d::SGSequence::create(sg2d::SGFadeTo::create(kFadeSeconds, 255),
                                       sg2d::SGCallFunc::create(this, callfunc_selector(Post::showNext)), nullptr));
}

void Post::showNext() {
    if (pendingLines.empty()) return;
    const std::string text = pendingLines.front();
    pendingLines.pop_front();
    SGLabelTTFPacked* label = SGLabelTTFPacked::create(text.c_str(), textColour, fontName.c_str(), fontSize);
    if (label == nullptr) {
        nextIfQueued();
        return;
    }
    currentLabel = label;
    addChild(label);
    const sg2d::SGSize size = getContentSize();
    const float labelHeight = label->getContentSize().height;
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // The label starts just below the bar, and each step is half of both heights. With a bar of 30
    // and a label of 20, its centre goes from -10 by 25 to 15, the middle, then to 40, just above
    // the bar.
    label->setPosition(sg2d::SGPoint(size.width / 2, -labelHeight / 2));
    const sg2d::SGPoint step(0, size.height / 2 + labelHeight / 2);
    // The next line is started before this one's second move, so one rises while the other leaves.
    // By then currentLabel may name the newer label, which is why onLineDone compares before
    // clearing it.
    label->runAction(sg2d::SGSequence::create(
        sg2d::SGMoveBy::create(kRiseSeconds, step), sg2d::SGDelayTime::create(kStaySeconds),
        sg2d::SGCallFunc::create(this, callfunc_selector(Post::nextIfQueued)), sg2d::SGMoveBy::create(kRiseSeconds, step),
        sg2d::SGCallFuncN::create(this, callfuncN_selector(Post::onLineDone)), nullptr));
}

void Post::nextIfQueued() {
    if (!pendingLines.empty()) showNext();
}

void Post::onLineDone(sg2d::SGNode* label) {
    if (label == currentLabel) currentLabel = nullptr;
    if (label != nullptr) label->removeFromParentAndCleanup(true);
    // Another label still on its way will end here itself, so only the last one decides what
    // follows.
    const unsigned others = getChildrenCount() - (backgroundPicture != nullptr ? 1u : 0u);
    if (others != 0) return;
    // Catches text queued after nextIfQueued found nothing: addText could not start a chain while
    // showing was set.
    if (!pendingLines.empty()) {
        showNext();
        return;
    }
    runAction(sg2d::SGSequence::create(sg2d::SGFadeTo::create(kFadeSeconds, 0),
                                       sg2d::SGCallFunc::create(this, callfunc_selector(Post::resetShowing)), nullptr));
}

void Post::resetShowing() {
    currentLabel = nullptr;
    showing = false;
    // Lines added during the fade-out are still waiting, and this fades the bar in again for them.
    startShowing();
}

void Post::visit() {
    if (!isVisible()) return;
    // The bar's rectangle in world space, whatever the flips above it.
    const sg2d::SGSize size = getContentSize();
    const sg2d::SGPoint a = convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b = convertToWorldSpace(sg2d::SGPoint(size.width, size.height));
    const bool wasOn = glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
    GLint box[4] = {0, 0, 0, 0};
    if (wasOn) glGetIntegerv(GL_SCISSOR_BOX, box);
    glEnable(GL_SCISSOR_TEST);
    // A flip above swaps the corners: y values of 330 and 300 must still give an origin of 300 and
    // a height of 30.
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    sg2d::SGDirector::sharedDirector()->setScissorInDesign(x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0);
    sg2d::SGNode::visit();
    if (wasOn) {
        // The saved box is in GL window coordinates, so it goes straight back to GL and not
        // through the director's design coordinates.
        glScissor(box[0], box[1], box[2], box[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void Post::setColor(const sg2d::sgColor3B& color) {
    if (backgroundPicture != nullptr) backgroundPicture->setColor(color);
}

const sg2d::sgColor3B& Post::getColor() { return backgroundPicture != nullptr ? backgroundPicture->getColor() : kWhite; }

uint8_t Post::getOpacity() { return backgroundPicture != nullptr ? backgroundPicture->getOpacity() : 255; }

// The fades on this node act on the background alone; labels keep their own opacity.
void Post::setOpacity(uint8_t opacity) {
    if (backgroundPicture != nullptr) backgroundPicture->setOpacity(opacity);
}

const sg2d::sgColor3B& Post::getDisplayedColor() { return kWhite; }

}  // namespace quorvel
