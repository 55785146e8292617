/*
 * Draws the shared pieces of ranking tables onto parts found by name in a layout. A table is
 * normally filled by emptyList, then for each entry cloneRow, showPlace and showColumns, with
 * drawOwnPlaceLine for the player's own line. No state is kept between calls: what a redraw must
 * replace is found again by its tag or by the template's name. Missing parts are passed over or
 * reported by a null or false result, so a layout may lack some of them.
 */
#include "game/ui/RankRows.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/LabelText.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace ui::rank {

namespace {

constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kMedals = "youjian";
constexpr int kMedalSize = 32;
constexpr int kMedalStyle = 10;  // the frame drawn once, centred
constexpr int kMedalCorner = 8;
constexpr float kMedalLift = 7;
// What the own-place line puts under its label, so a redraw replaces it.
constexpr int kLinkTag = 100, kLineTag = 101;
constexpr int kLinkZ = 1, kLineZ = 2;
constexpr const char* kLineFont = "song";

// Splits 0xRRGGBB into bytes: 0xF09600 gives 240, 150, 0.
sg2d::sgColor3B colour3(int rgb) { return sg2d::sgc3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

}  // namespace

qv::QVColor4F colour(int rgb) { return rgbColour(uint32_t(rgb)); }

qv::UICompoment* medal(int frame, const char* who) {
    qv::UICompoment* m = qv::UICompoment::create(kMedalSize, kMedalSize);
    // Frame 0 is a wanted blank, so it returns before the lookup and logs nothing.
    if (m == nullptr || frame == 0) return m;
    UEEditDecode* decoder = UEEditDecode::shared();
    qv::UILayerRect* layer =
        decoder != nullptr ? decoder->makeAtlasLayerRect(kAtlas, kMedals, int16_t(frame), kMedalStyle, kMedalCorner,
                                                         nullptr)
                           : nullptr;
    if (layer == nullptr) {
        sg2d::SGLogWarning("%s: no medal %d", who, frame);
        return m;
    }
    m->setBackground(layer);
    const qv::Rectangle2D clip = layer->getClipSize();
    // The square shrinks or grows to the picture, so callers placing the medal must read its size
    // afterwards, as showPlace does.
    m->setSize(unsigned(clip.width), unsigned(clip.height));
    return m;
}

UEPFileNode* cloneRow(UESurfaceNode* surface, const std::string& templ, int index, float x, float y, const char* who) {
    UEEditDecode* decoder = UEEditDecode::shared();
    auto* row = decoder != nullptr && surface != nullptr
                    ? dynamic_cast<UEPFileNode*>(decoder->cloneComponent(surface, templ, index))
                    : nullptr;
    if (row == nullptr) {
        sg2d::SGLogWarning("%s: the row template %s cannot be cloned", who, templ.c_str());
        return nullptr;
    }
    row->setPosition(sg2d::SGPoint(x, y));
    // The clone has no parent yet; the caller adds it to its list. The tag lets the row be found
    // by index later.
    row->setTag(index);
    row->setVisible(true);
    return row;
}

void showPlace(UEPFileNode* row, int64_t place, const qv::QVColor4F& colour, const char* who) {
    UEPLabel* label = row != nullptr ? row->findLabel("1") : nullptr;
    if (label == nullptr) return;
    // Place 2 asks for frame 21. Other values, 0 and below included, are written as plain numbers.
    // Call this once on a fresh row, since a medal is added and not replaced.
    if (place >= 1 && place <= 3) {
        if (qv::UICompoment* m = medal(int(place) + kMedalBase, who)) {
            const sg2d::SGSize size = label->getContentSize();
            m->setAnchorPoint(sg2d::SGPoint(0, 0));
            m->setPosition(sg2d::SGPoint(size.width, (size.height - m->getContentSize().height) * 0.5f + kMedalLift));
            row->addChild(m);
        }
    } else {
        label->setText(std::to_string(place));
    }
    label->setTextColor(colour);
}

void showColumns(UEPFileNode* row, const std::vector<std::string>& columns, const qv::QVColor4F& colour) {
    for (size_t i = 0; i < columns.size(); ++i) {
        // Column 0 goes to label "2", as label "1" holds the place. A missing label skips only its
        // own column.
        if (UEPLabel* label = row != nullptr ? row->findLabel(std::to_string(i + 2)) : nullptr) {
            label->setText(columns[i]);
            label->setTextColor(colour);
        }
    }
}

void emptyList(UESurfaceNode* surface, qv::UIScrollView* list, const std::string& templ) {
    if (list == nullptr) return;
    // Two replies in flight must not leave two sets of rows. The template
    // is kept aside while the list empties at once (one removal per row
    // would cost the square of the rows).
    UEPFileNode* source = surface != nullptr ? surface->findFileNode(templ) : nullptr;
    bool templateInList = false;
    if (source != nullptr) {
        if (sg2d::SGArray* content = list->getContentChildren()) templateInList = content->containsObject(source);
        // The list may hold the only reference to the template, so this one keeps it alive between
        // its removal and its return.
        source->retain();
    }
    // Taken out without cleanup, so that the full clean-out on the next line does not reach the
    // template.
    if (templateInList) list->removeContent(source, false);
    list->removeAllContent(true);
    if (templateInList) list->addContent(source);
    if (source != nullptr) source->release();
}

bool drawOwnPlaceLine(UESurfaceNode* surface, const OwnPlaceLine& line) {
    UEPLabel* host = surface != nullptr ? surface->findLabel("paihang") : nullptr;
    if (host == nullptr) return false;
    host->setChildrenTouchEnabled(true);
    // The tags find what an earlier call added; without these removals each redraw would stack
    // another link and text on the label.
    host->removeChildByTag(kLinkTag, true);
    host->removeChildByTag(kLineTag, true);
    const sg2d::SGSize size = host->getContentSize();
    auto* link = new UEPCanvas();
    link->autorelease();
    // Twice the label's width, so that a text running past the label can still be pressed.
    link->setSize(unsigned(size.width * 2), unsigned(size.height));
    link->setUIEdit(UEEditDecode::shared());
    link->setSurfaceId(surface->getSurfaceId());
    link->setOwningSurface(surface->getLink());
    // Off by default, so an unranked player's line has no working link; the ranked branch below
    // gives it a name and turns it on.
    link->setTouchEnabled(false);
    host->addChild(link, kLinkZ, kLinkTag);
    if (line.ranked) {
        link->setName(line.linkName);
        link->setTouchEnabled(true);
    }
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create("", kLineFont, line.fontSize);
    if (label == nullptr) return true;
    // Must be measured while the label's text is still empty, before setString. With a host 30
    // high and an empty line of 24, the line's middle goes to 3 instead of 15, which is 12 lower.
    const float lowered = line.byEmptyLine ? label->getContentSize().height : 0;
    label->setString(line.text.c_str());
    const sg2d::sgColor3B c = colour3(line.ranked ? kRankedRgb : kNotRankedRgb);
    label->setColor(c);
    label->setUnderlineColor(c);
    label->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    label->setScaleY(-1);
    label->setPosition(sg2d::SGPoint(0, (size.height - lowered) * 0.5f));
    host->addChild(label, kLineZ, kLineTag);
    return true;
}

}  // namespace ui::rank
