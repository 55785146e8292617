/*
 * Draws the activity rows, the detail pane and the countdowns from the records that the open
 * CHuoDong holds. buildList copies the row template for the records and lets buildRow settle the
 * selected row, then fills the detail pane and join button from that record. After startTick, a
 * one-second schedule counts the owner's own records down and rewrites the texts it finds again by
 * tag; a record at zero makes it ask for the list instead. Clicks on reward items arrive in
 * actionPerformed, which opens a detail window on the HUD's stack.
 */
#include "game/features/activities/CHuoDongLIST.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MyResourceManager.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameFont.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

constexpr int kAlignRight = 2;
constexpr float kBlack[4] = {0, 0, 0, 1};
constexpr const char* kIcon = "ui_edit/res/big_picture/icon/hd{0%d}.png";
// Indexed by showDetail's sections: 0 heads the description, 1 the rewards, 2 the extra text.
constexpr const char* kHeaders[] = {"ui_edit/res/big_picture/icon/hd_tx1.png", "ui_edit/res/big_picture/icon/hd_tx2.png",
                                    "ui_edit/res/big_picture/icon/hd_tx3.png"};
// Has no "ui_edit/res/" in front, unlike the paths above: loadImage is given the short name, and
// setJoinButtonStyle adds the prefix for the layer's path.
constexpr const char* kJoinPicture = "big_picture/icon/hdan_tx{0%d}.png";
constexpr const char* kAtlas = "atlas_game/output/game1.xml";
constexpr const char* kAtlasGroup = "fuben";
constexpr const char* kClaimEffect = "uieffect/jinengcao/lingjiang.xml";
constexpr const char* kEffectBadge = "z2u/effect/effect_004008/output/effect.xml";

std::string text(int table, int id) { return items::text(table, id); }

// The first node under `node` carrying `tag`, depth first.
sg2d::SGNode* byTag(sg2d::SGNode* node, int tag) {
    sg2d::SGArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        if (child->getTag() == tag) return child;
        if (sg2d::SGNode* deeper = byTag(child, tag)) return deeper;
    }
    return nullptr;
}

// The countdown's shown number and unit as one key (0: no text).
uint64_t shownKey(const ActivityRecord& r) {
    if (r.timeMode == 0 || (r.timeMode == 1 && r.secondsLeft <= r.timeThreshold)) {
        const uint32_t s = r.secondsLeft;
        const uint64_t unit = s < 60 ? 1 : s < 3600 ? 2 : 3;
        const uint64_t n = s < 60 ? s : s < 3600 ? s / 60 : s / 3600;
        return unit << 40 | uint64_t(r.timeMode) << 32 | n;
    }
    return 0;
}

void addBadge(sg2d::SGNode* canvas, const char* file, const char* animation) {
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), file, animation);
    if (a == nullptr) return;
    a->setLoopForever(true);
    a->play(false);
    a->setPosition(sg2d::SGPoint(0, 10));
    canvas->addChild(a);
}

}  // namespace

// The list keeps a plain pointer to the surface and does not free it, so the surface has to
// outlive the list's use of it.
CHuoDongLIST* CHuoDongLIST::create(ui::UESurfaceNode* surface) {
    auto* list = new CHuoDongLIST();
    list->surface = surface;
    return ui::SetUpMaker::setUpKept(list, &CHuoDongLIST::init);
}

CHuoDongLIST::~CHuoDongLIST() { unschedule(schedule_selector(CHuoDongLIST::update)); }

// A maximum of 0 gives a fixed text instead of numbers; otherwise 2 of 5 reads "2/5".
std::string CHuoDongLIST::formatTimesText(const ActivityRecord& r) {
    if (r.timesMax == 0) return text(5, 68);
    return qv::formatPlaceholders("{0%d}/{1%d}", int(r.timesCount), int(r.timesMax));
}

// Shows one unit only, rounded down: 59 stays in seconds, 60 becomes 1 minute, 3599 is 59 minutes
// and 7199 is 1 hour.
std::string CHuoDongLIST::formatTimeLeft(uint32_t s) {
    if (s < 60) return qv::formatPlaceholders("{0%d}{1%s}", s, text(1, 63));
    if (s < 3600) return qv::formatPlaceholders("{0%d}{1%s}", s / 60, text(1, 161));
    return qv::formatPlaceholders("{0%d}{1%s}", s / 3600, text(1, 75));
}

// Mode 0 has a line at any time left, mode 1 only at or below its threshold: with a threshold of
// 600, 900 seconds give an empty string and 600 give 10 minutes. The flag red is set from the mode
// alone, so it can be true beside an empty line.
std::string CHuoDongLIST::timeText(const ActivityRecord& r, bool& red) {
    red = r.timeMode == 1;
    if (r.timeMode == 0) return qv::formatPlaceholders(text(6, 264), formatTimeLeft(r.secondsLeft));
    if (r.timeMode == 1 && r.secondsLeft <= r.timeThreshold) {
        return qv::formatPlaceholders(text(6, 265), formatTimeLeft(r.secondsLeft));
    }
    return std::string();
}

// Must run before buildList, which appends to rows without emptying it; leftover entries would
// shift the new rows away from their record indexes. The three vectors are emptied together
// because they share that index.
void CHuoDongLIST::clearRows() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "xiangmu");
    for (sg2d::SGNode* row : rows) {
        if (view != nullptr) view->removeContent(row, true);
    }
    rows.clear();
    shown.clear();
    colours.clear();
}

void CHuoDongLIST::clearDetail() {
    if (qv::UIScrollView* view = ui::scrollViewOf(surface, "nrk")) view->removeAllContent(true);
    // These are plain pointers to nodes inside the pane, so they must go when its content goes.
    rewardNodes.clear();
}

void CHuoDongLIST::buildList(bool scrollToSelected) {
    CHuoDong* owner = CHuoDong::getCurrent();
    qv::UIScrollView* view = ui::scrollViewOf(surface, "xiangmu");
    ui::UEPFileNode* templ = surface != nullptr ? surface->findFileNode("leibie") : nullptr;
    if (owner == nullptr || view == nullptr || templ == nullptr) return;
    if (owner->isResetSelection()) view->scrollTo(0, 0, false);
    const std::vector<ActivityRecord>& records = owner->getRecords();
    const bool available = owner->getView() == CHuoDong::kAvailableView;
    const float height = templ->getContentSize().height;
    // The first row takes the template's own place, and each next one starts a template height
    // plus 10 further on: from 0 with a height of 80, the rows stand at 0, 90 and 180.
    float y = templ->getPositionY();
    sg2d::SGNode* remembered = nullptr;
    rows.reserve(records.size());
    // Sized for all records before the loop, since buildRow writes its row's key and colour by
    // index.
    shown.assign(records.size(), 0);
    colours.assign(records.size(), 0);
    for (size_t i = 0; i < records.size(); ++i) {
        sg2d::SGNode* row = buildRow(records[i], int(i), y, available);
        // Stopping, rather than skipping the record, keeps rows[i] matched to records[i]; tick
        // therefore bounds its loop by both sizes.
        if (row == nullptr) break;
        if (!owner->isResetSelection() && int(i) == owner->getSelectedIndex()) remembered = row;
        view->addContent(row);
        rows.push_back(row);
        y += height + 10;
    }
    // buildRow may have just changed selectedRow, so the detail can only be filled after the loop.
    // With no records this block is skipped.
    if (selectedRow >= 0 && size_t(selectedRow) < records.size()) {
        const ActivityRecord& r = records[size_t(selectedRow)];
        showDetail(r.description, r.rewardText, r.extraText, r.rewards);
        setJoinButtonStyle(r.joinButtonStyle);
    }
    // The template serves only as a pattern for the copies and must not show among them.
    templ->setVisible(false);
    // Comes after setJoinButtonStyle, which shows or hides the button, so that the owner has the
    // last word.
    owner->updateJoinButton();
    if (remembered != nullptr && scrollToSelected) view->scrollToNode(remembered, 2);
}

// Besides making the row, this sets selectedRow, may set the owner's selected index, and fills the
// row's entries in shown and colours. Null means the row could not be made.
sg2d::SGNode* CHuoDongLIST::buildRow(const ActivityRecord& r, int index, float y, bool available) {
    CHuoDong* owner = CHuoDong::getCurrent();
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder == nullptr || owner == nullptr) return nullptr;
    auto* row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "leibie", kRowTag + index));
    if (row == nullptr) return nullptr;
    // buildList hides the template when it finishes, so a copy is made visible explicitly.
    row->setVisible(true);
    row->setPosition(sg2d::SGPoint(row->getPositionX(), y));
    if (auto* toggle = ui::inRow<ui::UEPToggleButton>(row, "huodongban")) {
        toggle->setTag(index + kToggleTag);
        bool on = false;
        // On a reset, row 0 is chosen and the owner is told; otherwise the owner's remembered
        // index decides and is left as it is.
        if (!owner->isResetSelection() && index == owner->getSelectedIndex()) {
            on = true;
            selectedRow = index;
        } else if (owner->isResetSelection() && index == 0) {
            owner->setSelectedIndex(0);
            on = true;
            selectedRow = 0;
        }
        toggle->setChecked(on);
    }
    if (auto* icon = ui::inRow(row, "huodongiocn")) {
        icon->setTag(index + kIconTag);
        const std::string path = qv::formatPlaceholders(kIcon, int(r.iconId));
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            // Anchored at its middle, so the vertical flip below leaves the picture centred on the
            // icon.
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            picture->setPosition(sg2d::SGPoint(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
            picture->setScaleY(-1);
            icon->addChild(picture);
        }
        if (r.badge == 1) addBadge(icon, kEffectBadge, "004008");
        if (r.badge == 2) addBadge(icon, kClaimEffect, "gif");
    }
    ui::UESurfaceNode::setLabelText(row, "huodongname", r.name);
    ui::UESurfaceNode::setLabelText(row, "canyudengji1", r.levelText);
    ui::UESurfaceNode::setLabelText(row, "shijian1", r.timeText);
    ui::UESurfaceNode::setLabelText(row, "cishu1", formatTimesText(r));
    qv_uiedit::UEComponent* time = ui::inRow(row, "time");
    if (time == nullptr) return row;
    // A finished countdown asks for the list again on the next tick, not
    // here: the list that answers would ask again while it builds.
    if (!available || r.secondsLeft == 0) {
        time->setVisible(false);
        return row;
    }
    // Set only on a canvas that stays visible, so getTimeText finds nothing in rows without a
    // countdown and tick passes them by.
    time->setTag(index + kTimeCanvasTag);
    bool red = false;
    const std::string line = timeText(r, red);
    if (line.empty()) return row;
    const float width = time->getContentSize().width;
    TextShow* t = TextShow::create(int(width), 8, kBlack);
    t->setFont(16, ui::kGameFont);
    t->setText(line, red ? ui::kRed : ui::kGreen, kAlignRight, nullptr);
    colours[size_t(index)] = red ? ui::kRed : ui::kGreen;
    // The right edge is pinned to the canvas's right edge, so a shorter or longer countdown grows
    // to the left.
    t->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
    t->setPosition(sg2d::SGPoint(width, time->getContentSize().height / 2));
    time->addChild(t, 0, index + kTimeTextTag);
    shown[size_t(index)] = shownKey(r);
    return row;
}

// Looks for the canvas anywhere in the row, then for the text among the canvas's direct children:
// row 2 uses tags 3002 and 2002. An index outside the rows gives null.
TextShow* CHuoDongLIST::getTimeText(int i) const {
    if (i < 0 || size_t(i) >= rows.size()) return nullptr;
    sg2d::SGNode* canvas = byTag(rows[size_t(i)], i + kTimeCanvasTag);
    return canvas != nullptr ? dynamic_cast<TextShow*>(canvas->getChildByTag(i + kTimeTextTag)) : nullptr;
}

void CHuoDongLIST::startTick() {
    ticking = true;
    schedule(schedule_selector(CHuoDongLIST::update), 1.0f);
}

// The elapsed time is ignored: a call counts as one second, matching the interval set in
// startTick.
void CHuoDongLIST::update(float) { tick(); }

void CHuoDongLIST::tick() {
    CHuoDong* owner = CHuoDong::getCurrent();
    if (owner == nullptr) return;
    std::vector<ActivityRecord>& records = owner->getRecords();
    // All records are checked before one is counted down. While a zero is among them, each tick
    // ends here with at most a new request, so the counters stand still until the records change.
    // This also keeps the unsigned decrement below from wrapping past 0.
    for (const ActivityRecord& r : records) {
        if (r.secondsLeft == 0) {
            CHuoDong::refreshCurrentViewThrottled();
            return;
        }
    }
    for (size_t i = 0; i < records.size() && i < rows.size(); ++i) {
        // A reference into the owner's vector, not a copy: the countdown is kept there, and
        // getSelectedRecord sees the lowered value.
        ActivityRecord& r = records[i];
        if (r.timeMode == 3) continue;
        TextShow* t = getTimeText(int(i));
        if (t == nullptr) continue;
        const uint64_t key = shownKey(r);
        if ((r.timeMode == 0 || r.timeMode == 1) && key != shown[i]) {
            bool red = false;
            const std::string line = timeText(r, red);
            t->setText(line, red ? ui::kRed : ui::kGreen, kAlignRight, nullptr);
            shown[i] = key;
            colours[i] = red ? ui::kRed : ui::kGreen;
        }
        // Lowered after the text is written, so a record with 1 second left still shows 1 during
        // this tick and triggers the request on the next.
        --r.secondsLeft;
    }
}

// Moves only the check marks. selectedRow must still name the old row here and is not updated;
// setSelectedRow does that. Choosing the same row again leaves it checked, and an index outside
// the rows only unchecks the old one.
void CHuoDongLIST::selectRow(int index) {
    if (selectedRow >= 0 && size_t(selectedRow) < rows.size()) {
        auto* toggle = dynamic_cast<ui::UEPToggleButton*>(byTag(rows[size_t(selectedRow)], selectedRow + kToggleTag));
        if (toggle != nullptr) toggle->setChecked(selectedRow == index);
    }
    if (index >= 0 && size_t(index) < rows.size()) {
        auto* toggle = dynamic_cast<ui::UEPToggleButton*>(byTag(rows[size_t(index)], index + kToggleTag));
        if (toggle != nullptr) toggle->setChecked(true);
    }
}

// Returns the y for whatever follows: a header 30 high placed at 0 gives 33. Without a picture y
// comes back unchanged and loaded is false.
float CHuoDongLIST::addHeader(sg2d::SGNode* content, float y, const char* picture, bool& loaded) {
    sg2d::SGSprite* header = ui::UIResourcesManage::createSprite(picture);
    loaded = header != nullptr;
    if (header == nullptr) return y;
    // The flip turns the picture about its anchored top edge, so it covers the space from y to y
    // plus its height, which is what the returned value counts on.
    header->setAnchorPoint(sg2d::SGPoint(0, 1));
    header->setScaleY(-1);
    header->setPosition(sg2d::SGPoint(0, y));
    content->addChild(header);
    return y + header->getContentSize().height + 3;
}

float CHuoDongLIST::addText(sg2d::SGNode* content, float y, const std::string& line, const char* colour, float width) {
    TextShow* t = TextShow::create(int(width), 4, kBlack);
    // The line is escaped so that characters such as "<" in it appear as text and do not open a
    // tag; the colour goes in as it is and must be a plain hex value.
    const std::string markup = std::string("<f color=\"") + colour + "\">" + qv::escapeMarkup(line) + "</f>";
    t->appendXml(markup.c_str(), nullptr);
    t->setAnchorPoint(sg2d::SGPoint(0, 0));
    t->setPosition(sg2d::SGPoint(0, y));
    content->addChild(t);
    return y + t->getContentSize().height;
}

// Stacks up to three sections in one content node, with y as the running height. With headers 30
// high and a description of 40, y goes 0, 33, 76, where the next section starts. The description
// and the extra text appear only if their header picture loaded; the rewards do not depend on
// theirs.
void CHuoDongLIST::showDetail(const std::string& description, const std::string& rewardText,
                              const std::string& extraText, const ActivityRewards& rewards) {
    ui::UEPScrollPan* pan = surface != nullptr ? surface->findScrollPan("nrk") : nullptr;
    qv::UIScrollView* view = pan != nullptr ? pan->getScrollView() : nullptr;
    if (view == nullptr) return;
    view->scrollTo(0, 0, false);
    view->removeAllContent(true);
    rewardNodes.clear();
    auto* content = new sg2d::SGNode();
    content->autorelease();
    const float width = pan->getContentSize().width - 10;
    float y = 0;
    bool loaded = false;
    if (!description.empty()) {
        y = addHeader(content, y, kHeaders[0], loaded);
        if (loaded) y = addText(content, y, description, "FFFFFFFF", width) + 3;
    }
    if (!rewardText.empty() || rewards.any()) {
        y = addHeader(content, y, kHeaders[1], loaded);
        if (!rewardText.empty()) y = addText(content, y, rewardText, "FFFFFFFF", width) + 10;
        y = addRewards(content, y, rewards);
    }
    if (!extraText.empty()) {
        y = addHeader(content, y, kHeaders[2], loaded);
        if (loaded) y = addText(content, y, extraText, "FFFFFFFF", width);
    }
    // By now y is the total height of the sections, so the node gets its full size before the
    // scroll view receives it.
    content->setContentSize(sg2d::SGSize(width, y));
    view->addContent(content);
}

// Puts up to two number rows above the item tiles and returns the y below them. A value of 0, or
// one whose background can't be made, takes no space.
float CHuoDongLIST::addRewards(sg2d::SGNode* content, float y, const ActivityRewards& rewards) {
    const struct {
        uint32_t value;
        int tile;
        float textX;
        float x;
    } values[] = {{rewards.valueA, 14, 125, 5}, {rewards.valueB, 13, 130, 0}};
    for (const auto& v : values) {
        if (v.value == 0) continue;
        float size[2] = {0, 0};
        qv::UILayerRect* back =
            ui::UEEditDecode::shared()->makeAtlasLayerRect(kAtlas, kAtlasGroup, v.tile, 10, 1, size);
        if (back == nullptr) continue;
        qv::UICompoment* row = qv::UICompoment::create(200, 20);
        row->setBackground(back);
        row->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        row->setPosition(sg2d::SGPoint(v.x, y));
        TextShow* t = TextShow::create(190, 4, kBlack);
        t->appendXml(("<f color=\"FFFFFFFF\">" + qv::formatPlaceholders("{0%d}", v.value) + "</f>").c_str(), nullptr);
        t->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        t->setPosition(sg2d::SGPoint(v.textX, 10));
        row->addChild(t);
        content->addChild(row);
        y += 20 + 6;
    }
    float x = 0;
    const size_t n = rewards.items.size();
    for (size_t i = 0; i < n; ++i) {
        const ActivityRewardItem& item = rewards.items[i];
        ItemShow* show = ItemShow::create(-1, 1, sg2d::SGSize(0, 0), true);
        show->setItemData(int16_t(item.iconId), int16_t(item.count), int8_t(item.quality), 0);
        show->setAnchorPoint(sg2d::SGPoint(0, 0));
        show->setPosition(sg2d::SGPoint(x, y));
        // The item's id travels as the action's value and comes back in actionPerformed under the
        // command "item".
        show->setAction(int(item.itemId), this, "item");
        content->addChild(show);
        rewardNodes.push_back(show);
        const sg2d::SGSize size = show->getContentSize();
        x += size.width + 26;
        // Four to a line up to the fifth line, which takes the rest.
        if ((i == 3 || i == 7 || i == 11 || i == 15) && i + 1 < n) {
            x = 0;
            y += size.height + 15;
        }
        if (i + 1 == n) y += size.height + 5;
    }
    return y;
}

// Style 0 hides the button. Any other number picks the picture, so 3 loads "hdan_tx3.png"; if it
// can't be loaded, the button is still shown but its images are left alone.
void CHuoDongLIST::setJoinButtonStyle(uint16_t style) {
    ui::UEPButton* join = surface != nullptr ? surface->findButton("but1") : nullptr;
    if (join == nullptr) return;
    if (style == 0) {
        join->setVisible(false);
        return;
    }
    join->setVisible(true);
    const std::string name = qv::formatPlaceholders(kJoinPicture, int(style));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::IImage* image = decoder != nullptr ? decoder->loadImage(name) : nullptr;
    if (image == nullptr || image->getTexture() == nullptr) return;
    // The up and down states each get a layer of their own over the same image. Neither layer may
    // own that image, since the other one uses it too.
    for (int k = 0; k < 2; ++k) {
        auto* layer = new qv::UILayerImage();
        layer->setImage(image);
        layer->setOwnsImage(false);
        layer->setPath(std::string("ui_edit/res/") + name);
        const sg2d::SGSize& size = image->getTexture()->getContentSize();
        layer->setRegion(qv::Rectangle2D(0, 0, float(int(size.width)), float(int(size.height))));
        if (k == 0) join->setImageUp(layer); else join->setImageDown(layer);
    }
}

// Ignores other commands, and clicks that arrive when no list is open or no activity is selected.
// The detail needs both the activity's id and the item's id.
void CHuoDongLIST::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    CHuoDong* owner = CHuoDong::getCurrent();
    if (action == nullptr || owner == nullptr || action->getCommand() != "item") return;
    const ActivityRecord r = owner->getSelectedRecord();
    if (r.id == ActivityRecord::kNoId) return;
    ItemDetail* detail = ItemDetail::createForActivityEntry(r.id, uint32_t(action->getValue()));
    if (detail != nullptr && items::hudStack() != nullptr) items::hudStack()->addMenu(detail, 0);
}

}  // namespace quorvel
