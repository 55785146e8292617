/*
 * Builds a scrolling list by copying the parts of a sample row in the layout, then changes those
 * rows in place. A row is a plain node holding one touchable canvas, and its parts sit in that
 * canvas under tags made of a base plus the row's index. Later calls find a part by the same sum,
 * so the index passed must be the row's own. setMounts fills `rows`, through which rowCanvas and
 * refreshRow reach a row. The selected and ridden rows are bare pointers into these nodes, so
 * setMounts forgets them when it removes the rows.
 */
#include "game/features/mounts/MountsList.h"

#include <algorithm>

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/QualityColours.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

// Borrowed pointers into the surface's layout, looked up anew by each setMounts. A member is null
// when the layout lacks that component: without `row` no rows are built, while another missing
// part is just left out of them.
struct MountsList::Templates {
    ui::UEPCanvas* row = nullptr;
    ui::UEPCanvas* head = nullptr;
    ui::UEPTextBox* name = nullptr;
    ui::UEPTextBox* level = nullptr;
    ui::UEPTextBox* status = nullptr;
    ui::UEPImageBox* newMark = nullptr;
    ui::UEPImageBox* separator = nullptr;
    ui::UEPImageBox* mark = nullptr;
};

namespace {

constexpr int kTextEffect = 8;
constexpr int kCentred = 1;
// Depths among siblings. The pane and the separators share the frame "wk2", and 4 against 1 puts
// the pane in front.
constexpr int kZRow = 2, kZName = 3, kZPart = 1, kZPane = 4, kZSeparator = 1;
const float kBlack[4] = {0, 0, 0, 1};

// A copy of a template in the row canvas, or null without the template.
template <class T>
T* copyOf(T* templ, sg2d::SGNode* into, int tag, int z) {
    if (templ == nullptr || into == nullptr) return nullptr;
    auto* copy = new T();
    copy->autorelease();
    templ->copyPropertiesTo(copy);
    // Set after the properties are copied, so the copy ends up with its own tag, by which later
    // calls find it.
    copy->setTag(tag);
    into->addChild(copy, z);
    return copy;
}

// The text of a box: a TextShow of its width, at its left and mid-height.
TextShow* boxText(sg2d::SGNode* box, int tag) {
    if (box == nullptr) return nullptr;
    // A text made earlier under this tag is used again, so a refresh changes it instead of laying
    // a second one on top.
    if (auto* old = dynamic_cast<TextShow*>(box->getChildByTag(tag))) return old;
    TextShow* text = TextShow::create(int(box->getContentSize().width), kTextEffect, kBlack);
    text->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    text->setPosition(sg2d::SGPoint(0, box->getContentSize().height / 2));
    box->addChild(text, 0, tag);
    return text;
}

// Clearing comes first, so an empty string leaves the box blank. That is how the status of a mount
// that is not ridden is drawn.
void setBoxText(sg2d::SGNode* box, int tag, const std::string& text, int rgb) {
    TextShow* shown = boxText(box, tag);
    if (shown == nullptr) return;
    shown->clear();
    // A plain run: a mount's name never reaches markup.
    if (!text.empty()) shown->setText(text, rgb, kCentred, nullptr);
}

std::string levelLine(uint8_t level) { return qv::formatPlaceholders("Lv.{0%d}", int(level)); }

void showIcon(sg2d::SGNode* head, int tag, const MountRecord& record) {
    if (head == nullptr) return;
    auto* icon = dynamic_cast<ItemShow*>(head->getChildByTag(tag));
    // The icon is made once per head box; a refresh finds it by its tag and just gives it new item
    // data.
    if (icon == nullptr) {
        icon = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
        if (icon == nullptr) return;
        icon->setAnchorPoint(sg2d::SGPoint(0, 0));
        head->addChild(icon, kZPart, tag);
    }
    icon->setItemData(int16_t(record.iconId), 0, int8_t(record.quality), 0);
}

}  // namespace

MountsList* MountsList::create(ui::UESurfaceNode* surface) {
    auto* list = new MountsList(surface);
    // The list is handed out autoreleased, so a caller that keeps it must add it to a parent.
    list->autorelease();
    list->init();
    return list;
}

void MountsList::setSelectedIndex(int index) {
    // Index 127 is kept as it is; 128 and -1 both become kNoSelection, for which hasSelection is
    // false.
    selectedIndex = index >= 0 && index <= kMostSelectable ? index : kNoSelection;
}

void MountsList::setRidden(ui::UEPCanvas* row, int index) {
    riddenRow = row;
    riddenIndex = index;
}

ui::UEPCanvas* MountsList::rowCanvas(int index) const {
    if (index < 0 || size_t(index) >= rows.size()) return nullptr;
    // The canvas tag carries the index as well: row 3 is rows[3], and its canvas is the child
    // tagged 103.
    return dynamic_cast<ui::UEPCanvas*>(rows[size_t(index)]->getChildByTag(index + kCanvasTag));
}

// Row i stands for records[i], and callers rely on that order later. Without selectFirst no row is
// marked and selectedIndex keeps its former value.
void MountsList::setMounts(const std::vector<MountRecord>& records, bool selectFirst) {
    if (surface == nullptr) return;
    drawSeparators(int(records.size()));
    ui::UEPCanvas* frame = surface->findCanvas("wk2");
    ui::UEPScrollPan* pane = surface->findScrollPan("k2");
    if (pane != nullptr && records.size() < kBouncingRows) pane->setElasticity(false);
    if (pane != nullptr && frame != nullptr && pane->getParent() == frame) frame->reorderChild(pane, kZPane);
    Templates t;
    t.row = surface->findCanvas("leixing");
    t.head = surface->findCanvas("touxiang");
    t.name = surface->findTextBox("mingzi");
    t.level = surface->findTextBox("dengji");
    t.status = surface->findTextBox("zhuangtai");
    t.newMark = surface->findImageBox("xin");
    t.separator = surface->findImageBox("xian");
    t.mark = surface->findImageBox("xuanzhong");
    // The layout's row is the copies' pattern: it stays where the first
    // copy lies, above it by depth, and must leave that copy its taps.
    if (t.row != nullptr) t.row->setTouchEnabled(false);
    if (t.row != nullptr) t.row->setTag(kCanvasTag);
    for (qv_uiedit::UEComponent* c : std::initializer_list<qv_uiedit::UEComponent*>{t.head, t.name, t.level, t.status,
                                                                                   t.newMark, t.mark}) {
        // These parts must not take a tap either, since it is the row's canvas that reports it.
        if (c != nullptr) c->setTouchEnabled(false);
    }
    qv::UIScrollView* view = ui::scrollViewOf(surface, "k2");
    // A second list replaces the rows of the first.
    for (sg2d::SGNode* old : rows) {
        // The old nodes leave the scroll content before `rows` is emptied, as that vector is how
        // they are found. The two row pointers below aim into those nodes and must not outlive
        // them.
        if (view != nullptr) view->removeContent(old, true);
    }
    rows.clear();
    selectedRow = nullptr;
    riddenRow = nullptr;
    if (t.row != nullptr && view != nullptr) {
        int y = 0;
        int chosen = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            rows.push_back(createRow(y, t, records[i], int(i)));
            view->addContent(rows.back());
            // Each row is set one template height further on: with a height of 90, rows 0, 1 and 2
            // get offsets 0, 90 and 180.
            y += int(t.row->getContentSize().height);
            // If several records were marked as ridden, the last would win; with none, `chosen`
            // stays 0, the first row.
            if (records[i].riding == 1) chosen = int(i);
        }
        if (!records.empty() && selectFirst) {
            if (ui::UEPCanvas* row = rowCanvas(chosen)) {
                selectedRow = row;
                setRidden(row, chosen);
                setSelectedIndex(chosen);
                // Set together with selectedRow, because selectRow uses the pair to find the mark
                // it hides. Here it hides this row's own mark and then shows it again.
                selectedMarkTag = chosen + kMarkTag;
                selectRow(row, chosen);
            }
        }
    }
    if (records.empty()) {
        // With no mounts there are no copies, and the sample row would otherwise stand in the pane
        // as if it were a mount.
        for (qv_uiedit::UEComponent* c : std::initializer_list<qv_uiedit::UEComponent*>{
                 t.row, t.head, t.name, t.level, t.status, t.newMark, t.separator}) {
            if (c != nullptr) c->setVisible(false);
        }
    }
}

sg2d::SGNode* MountsList::createRow(int y, const Templates& t, const MountRecord& record, int i) {
    const sg2d::SGSize size = t.row->getContentSize();
    sg2d::SGNode* row = sg2d::SGNode::create();
    row->setContentSize(size);
    row->setPosition(sg2d::SGPoint(t.row->getPositionX(), t.row->getPositionY() + float(y)));
    row->setTag(i + kRowTag);
    auto* canvas = new ui::UEPCanvas();
    canvas->autorelease();
    // The mount windows tell clicks apart by component name, so the canvas must bear this one. The
    // surface settings and the tag below belong to the same path: the window gets the index back
    // by taking 100 off the tag.
    canvas->setName("leixing");
    canvas->setContentSize(size);
    canvas->setTouchEnabled(true);
    canvas->setUIEdit(ui::UEEditDecode::shared());
    canvas->setSurfaceId(surface->getSurfaceId());
    canvas->setOwningSurface(surface->getLink());
    canvas->setTag(i + kCanvasTag);
    row->addChild(canvas, kZRow);

    // A template the layout lacks makes copyOf return null, which the drawing helpers accept, so
    // the row is built without that part.
    showIcon(copyOf(t.head, canvas, i + kHeadTag, kZPart), i + kHeadTag, record);
    setBoxText(copyOf(t.name, canvas, i + kNameTag, kZName), i + kNameTag, record.name,
               int(qualityColour(record.quality)));
    setBoxText(copyOf(t.level, canvas, i + kLevelBoxTag, kZPart), i + kLevelTextTag, levelLine(record.level),
               ui::kWhite);
    setBoxText(copyOf(t.status, canvas, i + kStatusBoxTag, kZPart), i + kStatusTextTag,
               record.riding == 1 ? items::text(UITextLookup::kUtil, kRidingText) : std::string(), ui::kWhite);
    if (ui::UEPImageBox* mark = copyOf(t.newMark, canvas, i + kNewMarkTag, kZPart); mark != nullptr && record.seen == 0) {
        mark->setVisible(true);
    }
    // The copy is moved to the canvas's own origin, whatever place the sample mark had in the
    // layout.
    if (ui::UEPImageBox* mark = copyOf(t.mark, canvas, i + kMarkTag, kZPart)) mark->setPosition(sg2d::SGPoint(0, 0));
    return row;
}

void MountsList::drawSeparators(int count) {
    // The lines of an earlier call go first, or a second list would draw its own over them.
    for (sg2d::SGNode* line : separators) line->removeFromParentAndCleanup(true);
    separators.clear();
    ui::UEPImageBox* line = surface->findImageBox("xian");
    ui::UEPCanvas* frame = surface->findCanvas("wk2");
    ui::UEPCanvas* templ = surface->findCanvas("leixing");
    if (line == nullptr) return;
    if (count == 0) {
        line->setVisible(false);
        return;
    }
    if (frame == nullptr || templ == nullptr) return;
    const float rowHeight = templ->getContentSize().height;
    // The layout's own line serves as the first, so copies start at the second. A count of 1 makes
    // none, 3 makes two, and 10 makes three, as k stops at 4. They hang in the frame, not in the
    // scroll content, so they stay put while the rows move.
    for (int k = 2; k <= std::min(count, kMostSeparators); ++k) {
        auto* copy = new ui::UEPImageBox();
        copy->autorelease();
        line->copyPropertiesTo(copy);
        // Cut to whole units after the sum: a line at 10.5 with rows 90 high puts the first copy
        // at 100.
        copy->setPosition(sg2d::SGPoint(float(int(line->getPositionX())),
                                        float(int(line->getPositionY() + float(k - 1) * rowHeight))));
        copy->setAnchorPoint(line->getAnchorPoint());
        frame->addChild(copy, kZSeparator);
        separators.push_back(copy);
    }
}

// Moves the mark and leaves selectedIndex alone; a caller that changes the choice calls
// setSelectedIndex as well.
void MountsList::selectRow(qv_uiedit::UEComponent* component, int i) {
    if (selectedRow != nullptr) {
        if (auto* mark = dynamic_cast<ui::UEPImageBox*>(selectedRow->getChildByTag(selectedMarkTag))) {
            mark->setVisible(false);
        }
    }
    auto* canvas = dynamic_cast<ui::UEPCanvas*>(component);
    auto* mark = canvas != nullptr ? dynamic_cast<ui::UEPImageBox*>(canvas->getChildByTag(i + kMarkTag)) : nullptr;
    // Reached when the component is no row canvas, or `i` is not its index. selectedRow and its
    // tag then keep their former values.
    if (mark == nullptr) return;
    selectedRow = canvas;
    selectedMarkTag = i + kMarkTag;
    mark->setVisible(true);
}

void MountsList::refreshRow(const std::vector<MountRecord>& records, const MountRecord& record) {
    // `records` serves to find the row, while the values drawn come from `record`. The vector must
    // be in the order setMounts was given, since the position found is used as the row's index. An
    // id that is not in it changes nothing.
    auto found = std::find_if(records.begin(), records.end(), [&](const MountRecord& m) { return m.id == record.id; });
    if (found == records.end()) return;
    const int e = int(found - records.begin());
    ui::UEPCanvas* canvas = rowCanvas(e);
    if (canvas == nullptr) return;
    if (sg2d::SGNode* box = canvas->getChildByTag(e + kLevelBoxTag)) {
        setBoxText(box, e + kLevelTextTag, levelLine(record.level), ui::kWhite);
    }
    if (sg2d::SGNode* box = canvas->getChildByTag(e + kNameTag)) {
        setBoxText(box, e + kNameTag, record.name, int(qualityColour(record.quality)));
    }
    if (sg2d::SGNode* head = canvas->getChildByTag(e + kHeadTag)) {
        // The icon bears the same tag as the head box, one level down. It is redrawn where one
        // exists, and none is made here.
        if (head->getChildByTag(e + kHeadTag) != nullptr) showIcon(head, e + kHeadTag, record);
    }
}

void MountsList::setNewMarkVisible(ui::UEPCanvas* row, int i, bool visible) {
    if (row == nullptr) return;
    // The index has to be that of `row`: for row 3 the mark is tagged 2503, and with another index
    // nothing is found or changed.
    if (auto* mark = dynamic_cast<ui::UEPImageBox*>(row->getChildByTag(i + kNewMarkTag))) mark->setVisible(visible);
}

void MountsList::setStatusText(ui::UEPCanvas* row, int i, const std::string& text) {
    if (row == nullptr) return;
    // Two tags are in play: for row 3 the box in the canvas is 1003, and the text inside that box
    // is 1503.
    if (sg2d::SGNode* box = row->getChildByTag(i + kStatusBoxTag)) {
        setBoxText(box, i + kStatusTextTag, text, ui::kWhite);
    }
}

}  // namespace quorvel
