// The awakening page's drawing: the attribute panes and the material cells.
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemWake.h"
#include "game/features/items/ItemShow.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/ui/LabelText.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kLeftColumn = 30;
constexpr int kRightColumn = 200;
constexpr int kLineHeight = 20;
constexpr int kTitleShift = 40;
// Cells are numbered from 0, so the layout names run dj0 and dj1, and likewise for cailiao and
// shuliang.
constexpr int kCells = 2;

// One text of a pane, placed in the scrolled content (y grows down).
TextShow* put(qv::UIScrollView* view, const std::string& markup, int width, int x, int y) {
    // The markup is parsed as it stands, so callers must escape names first. The result is null
    // when no text could be made, which matters to a caller that needs its height.
    TextShow* t = TextShow::create(width, 0, enhance::kBlack);
    if (t == nullptr) return nullptr;
    const int left = 0;
    t->appendXml(markup.c_str(), &left);
    t->setAnchorPoint(sg2d::SGPoint(0, 0));
    t->setPosition(sg2d::SGPoint(float(x), float(y)));
    view->addContent(t);
    return t;
}

// Just the name is escaped; value goes in raw and must stay plain digits, a dash or a percent
// sign.
std::string line(const std::string& name, const std::string& value) {
    return "<f>" + qv::escapeMarkup(name) + " + " + value + "</f>";
}

}  // namespace

// Fills one pane from a record: d = 0 takes the current state, 1 to kDirections the state after
// that direction. The y runs through title, ranges, stats, extra lines and set line in that order,
// so a section that is empty takes no room.
void ItemWake::buildAttributePanel(const std::string& paneName, int d) {
    if (materials == nullptr || d < 0 || d > WakeMaterialsResponse::kDirections) return;
    ui::UEPScrollPan* pane = surface->findScrollPan(paneName);
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    if (view == nullptr) return;
    // The same view is refilled on each call, so the old texts and the old scroll position both
    // have to go first.
    view->removeAllContent(true);
    view->scrollTo(0, 0, false);
    const int w = int(pane->getContentSize().width);
    const WakeEquipRecord* record = nullptr;
    if (d == 0) {
        // With no current direction there is no record to draw: the pane stays empty, and cwts2 is
        // shown in place of nk43.
        if (currentDirection == 0) {
            ui::UESurfaceNode::setShown(surface, "cwts2", true);
            ui::UESurfaceNode::setShown(surface, "nk43", false);
            return;
        }
        record = &materials->current;
        ui::UESurfaceNode::setShown(surface, "nk43", record->hasGroup);
        ui::UESurfaceNode::setShown(surface, "cwts2", false);
    } else {
        record = &materials->directions[size_t(d - 1)];
        ui::UESurfaceNode::setShown(surface, "nk53", record->hasGroup);
        ui::UESurfaceNode::setShown(surface, "cwts3", false);
    }
    int y = 0;
    if (level >= 2) {
        // At level 3 the current pane uses id 4; a preview uses 5 when the selected direction
        // equals the current one, and 4 when it differs.
        const int levelId = d == 0 ? level + 1 : (selectedDirection == currentDirection ? level + 2 : level + 1);
        const int directionId = kTextDirectionBase + (d == 0 ? currentDirection : selectedDirection);
        const std::string title = "<f color=\"ff00ff00\">" + enhance::text(UITextLookup::kWakeUp, levelId) + "(" +
                                  enhance::text(UITextLookup::kWakeUp, directionId) + ")" + "</f>";
        put(view, title, w, w / 2 - kTitleShift, 0);
        y = kLineHeight;
    }
    for (size_t i = 0; i < record->rangeLines.size(); ++i) {
        const EquipAttributeBlock::Line& a = record->rangeLines[i];
        const std::string first = qv::uintToString(unsigned(a.valueA));
        const std::string second = qv::uintToString(unsigned(a.valueB));
        int x = kLeftColumn;
        std::string markup;
        // Equal ends collapse to one value: 5 and 5 give "+ 5", while 5 and 8 give "+ 5-8".
        if (qv::equals(first, second)) {
            markup = line(a.name, first);
            if (i % 2 == 1) {
                // An odd entry with a single value goes back up to share the line before it. If
                // entry 0 stood at y 20 and left y at 40, entry 1 is drawn at 20 in the right
                // column and y returns to 40.
                y -= kLineHeight;
                x = kRightColumn;
            }
        } else {
            markup = line(a.name, first + "-" + second);
        }
        put(view, markup, w, x, y);
        y += kLineHeight;
    }
    // Stats are placed by index from this fixed start. With y0 = 60, three entries land at 60
    // left, 60 right and 80 left, and y ends at 100.
    const int y0 = y;
    for (size_t i = 0; i < record->lines.size(); ++i) {
        const EquipAttributeBlock::Line& a = record->lines[i];
        std::string value = qv::uintToString(unsigned(a.valueB));
        // Both conditions are needed for a percent sign: tag 1 with valueA = 0 is still a plain
        // number.
        if (a.tag == 1 && a.valueA != 0) value += "%";
        const int at = y0 + kLineHeight * int(i / 2);
        put(view, line(a.name, value), w, i % 2 == 0 ? kLeftColumn : kRightColumn, at);
        y = at + kLineHeight;
    }
    for (const std::string& extra : record->textLines) {
        const std::string markup =
            "<f>" +
            qv::formatPlaceholders(enhance::text(UITextLookup::kWakeUp, kTextExtraLine), qv::escapeMarkup(extra)) +
            "</f>";
        // These texts can wrap, so y moves by the measured height and not by kLineHeight.
        if (TextShow* t = put(view, markup, w - kLeftColumn, kLeftColumn, y)) y += int(t->getContentSize().height);
    }
    if (!record->groupName.empty()) {
        const std::string markup = "<f>" +
                                   qv::formatPlaceholders(enhance::text(UITextLookup::kWakeUp, kTextSetLine),
                                                          qv::escapeMarkup(record->groupName), int(record->groupCountA),
                                                          int(record->groupCountB)) +
                                   "</f>";
        // The set line is the last thing in the pane, so y is not moved past it.
        put(view, markup, w - kLeftColumn, kLeftColumn, y);
    }
}

// Shows the materials for direction d and then the matching preview pane. Direction 0 at a nonzero
// level means nothing is chosen, and the cells and the preview are cleared instead.
void ItemWake::showMaterials(int d) {
    if (materials == nullptr || surface == nullptr) return;
    if (d == 0 && level != 0) {
        ui::UESurfaceNode::setShown(surface, "cwts1", true);
        for (int i = 0; i < kCells; ++i) {
            ui::UESurfaceNode::setShown(surface, qv::formatPlaceholders("dj{0%d}", i), false);
            ui::UESurfaceNode::setShown(surface, qv::formatPlaceholders("cailiao{0%d}", i), false);
            ui::UESurfaceNode::setShown(surface, qv::formatPlaceholders("shuliang{0%d}", i), false);
        }
        ui::UESurfaceNode::setShown(surface, "cwts3", true);
        ui::UESurfaceNode::setShown(surface, "nk53", false);
        // Hiding nk53 does not touch the texts of nk52, so the preview's content is removed here.
        if (qv::UIScrollView* view = ui::scrollViewOf(surface, "nk52")) view->removeAllContent(true);
        return;
    }
    // At level 0 the value of d is ignored and the first direction is previewed. At other levels d
    // must lie in 1 to kDirections, which keeps the preview - 1 index below in range.
    int preview = 1;
    if (level != 0) {
        if (d < 1 || d > WakeMaterialsResponse::kDirections) return;
        ui::UESurfaceNode::setShown(surface, "cwts1", false);
        preview = d;
    }
    const std::vector<WakeMaterial>& list = materials->materials[size_t(preview - 1)];
    for (int i = 0; i < kCells; ++i) {
        const std::string cell = qv::formatPlaceholders("dj{0%d}", i);
        const std::string name = qv::formatPlaceholders("cailiao{0%d}", i);
        const std::string count = qv::formatPlaceholders("shuliang{0%d}", i);
        // A list shorter than kCells hides the spare cells, and a longer one is cut to kCells.
        const bool shown = size_t(i) < list.size();
        ui::UESurfaceNode::setShown(surface, cell, shown);
        ui::UESurfaceNode::setShown(surface, name, shown);
        ui::UESurfaceNode::setShown(surface, count, shown);
        if (!shown) continue;
        const WakeMaterial& m = list[size_t(i)];
        if (ui::UEPCanvas* canvas = surface->findCanvas(cell)) {
            // The canvas outlives the call, so the previous icon is removed or the new one would
            // be drawn over it.
            canvas->removeAllChildrenWithCleanup(true);
            if (ItemShow* icon = enhance::icon(canvas)) {
                // The icon gets a count of 0 because the amounts are written in the separate count
                // text.
                icon->setItemData(int16_t(m.iconId), 0, int8_t(m.quality), 0);
                canvas->addChild(icon);
            }
        }
        if (ui::UEPLabel* label = surface->findLabel(name)) {
            label->removeAllChildrenWithCleanup(true);
            if (TextShow* t = TextShow::create(0, 0, enhance::kBlack)) {
                t->setText(m.name, int(enhance::qualityRgb(m.quality)), 1, nullptr);
                t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                const sg2d::SGSize& size = label->getContentSize();
                t->setPosition(sg2d::SGPoint(size.width * 0.5f, size.height * 0.5f));
                label->addChild(t);
            }
        }
        ui::setText(surface, count, qv::formatPlaceholders("{0%d}/{1%d}", int64_t(m.owned), int64_t(m.needed)));
        // Having exactly enough is white: 5/5 is white, 4/5 red.
        enhance::setTextColour(surface, count, m.owned < m.needed ? ui::kRed : ui::kWhite);
    }
    // The pane takes preview rather than d, so that at level 0 it matches the materials just
    // drawn.
    buildAttributePanel("nk52", preview);
}

}  // namespace quorvel
