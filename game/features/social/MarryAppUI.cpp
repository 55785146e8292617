/*
 * Asks the server for the wedding options on creation, then lets the player pick one, look at its
 * items and apply. init sends the request; onReceived ends the wait and hands the reply to
 * onOptions, which stores the options and has buildScreen load the layout once, or to onApplied,
 * which closes the window on success. An option is known by its position in options: that is the
 * row's tag, the value of current and what the application sends. Cells replaced by a new choice
 * live on until update removes them in the next frame.
 */
#include "game/features/social/MarryAppUI.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextTable.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace quorvel {

namespace {

// The types the constructor registers for; a new case in onReceived needs its type here too, or
// its reply does not reach the window.
constexpr uint16_t kListened[] = {MarryOptionsResponse::kTypeField, msg::marriage::kApplyReply};

// Gives back the one retain each entry holds. Clearing afterwards keeps a later call from
// releasing a node twice: once update has run, the destructor finds leaving empty.
void releaseAll(std::vector<sg2d::SGNode*>& nodes) {
    for (sg2d::SGNode* n : nodes) n->release();
    nodes.clear();
}

}  // namespace

MarryAppUI* MarryAppUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new MarryAppUI(), &MarryAppUI::init);
}

MarryAppUI::MarryAppUI() : listening(this, kListened) {}

// A window can go in the same frame as a change of option, before update has run; the cells in
// leaving then still hold their retain and are released here.
MarryAppUI::~MarryAppUI() {
    unscheduleUpdate();
    releaseAll(cells);
    releaseAll(leaving);
}

bool MarryAppUI::init() {
    SendHandler::sendMarriage7200();
    notice::startWaiting();
    return true;
}

void MarryAppUI::close() {
    requestClose();
}

// Position 0 reads text 6 of the social table, position 2 reads text 8. The position is not
// checked here, so callers pass one that lies within options.
std::string MarryAppUI::optionTitle(int position) {
    return TextTable::getString(UITextLookup::kSocial, kFirstTitle + position);
}

// ---- Replies

void MarryAppUI::onReceived(NetPackage* packet) {
    // The wait ends before the checks, so a null packet or one that comes while the window is
    // closing cannot leave the waiting notice up.
    notice::stopWaiting();
    if (packet == nullptr || isClosing()) return;
    switch (packet->getType()) {
        case MarryOptionsResponse::kTypeField: onOptions(packet); return;
        case msg::marriage::kApplyReply: onApplied(packet); return;
        default: return;
    }
}

void MarryAppUI::onOptions(NetPackage* packet) {
    ReplyHolder<MarryOptionsResponse> list = ui::answer<MarryOptionsResponse>(
        packet, MarryOptionsResponse::kTypeField, "MarryAppUI", "a damaged option list, closing");
    if (!list) {
        close();
        return;
    }
    // Each list adds to the options; the titles stop at three positions.
    for (MarryOptionsResponse::Option& o : list->options) {
        // Checked before each push, so several lists share the one limit: with two options held
        // and two more arriving, the first becomes position 2 and the second is dropped.
        if (options.size() >= MarryOptionsResponse::kMaxOptions) {
            sg2d::SGLogWarning("MarryAppUI: options past the third dropped");
            break;
        }
        options.push_back(std::move(o));
    }
    buildScreen();
}

void MarryAppUI::onApplied(NetPackage* packet) {
    if (notice::refused(packet)) return;
    sg2d::SGLog("MarryAppUI: the wedding application went through");
    notice::green(UITextLookup::kWarning, kApplied);
    close();
}

// ---- The screen

void MarryAppUI::buildScreen() {
    // Only the first list loads the layout; a later one reuses the surface and refills its rows. A
    // failed load has to stop here, since the steps below use surface unchecked.
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "MarryAppUI");
        if (surface == nullptr) {
            close();
            return;
        }
        ui::hideWorldBehind(surface);
    }
    // Element "13" is up while no option is shown; showOption hides it again. As options only
    // grows, a position chosen before a second list still names the same option.
    ui::UESurfaceNode::setShown(surface, "13", true);
    if (ui::UEPButton* title = surface->findButton("titleshow")) title->setTag(kListClosed);
    buildOptionList();
    if (current != kNone) showOption(current);
}

// Rebuilds the list from all of options, not just the new ones. Each row is placed by its
// position: with rows 40 high, positions 0, 1 and 2 sit at y 0, 40 and 80. A row that cannot be
// cloned leaves its place free, and the others keep their tags.
void MarryAppUI::buildOptionList() {
    qv::UIScrollView* list = ui::scrollViewOf(surface, "gun11");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (list == nullptr) {
        sg2d::SGLogWarning("MarryAppUI: the layout lacks its option list");
        return;
    }
    // The rows of an earlier list go; the row template may sit in the list too.
    qv_uiedit::UEComponent* templ = surface->findComponent("kuang11");
    // Collected first and removed afterwards, since removing during the walk would shift the array
    // under the index. The template is spared because the new rows are cloned from it.
    std::vector<sg2d::SGNode*> old;
    sg2d::SGArray* content = list->getContentChildren();
    for (uint32_t i = 0; content != nullptr && i < content->count(); ++i) {
        auto* node = static_cast<sg2d::SGNode*>(content->objectAtIndex(i));
        if (node != templ) old.push_back(node);
    }
    for (sg2d::SGNode* node : old) list->removeContent(node, true);
    for (size_t i = 0; i < options.size(); ++i) {
        qv_uiedit::UEComponent* row = decoder->cloneComponent(surface, "kuang11", int(i));
        if (row == nullptr) continue;
        const sg2d::SGSize size = row->getContentSize();
        row->setVisible(true);
        row->setPosition(sg2d::SGPoint(0, float(i) * size.height));
        list->addContent(row);
        // The option goes by its place in the list: the wire id indexes nothing.
        if (qv_uiedit::UEComponent* touch = row->findChildByName("pindao", true)) touch->setTag(int(i));
        sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(optionTitle(int(i)).c_str(), ui::kGameFont, kTitleFontSize);
        if (label == nullptr) continue;
        label->setScaleY(-1);
        label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        label->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        row->addChild(label);
    }
    list->updateContentBounds();
}

// Fills in the title, the number and one cell per item. A position outside options is ignored. It
// leaves current alone; the tap handler sets that before calling.
void MarryAppUI::showOption(int position) {
    if (position < 0 || size_t(position) >= options.size()) return;
    const MarryOptionsResponse::Option& option = options[size_t(position)];
    ui::UESurfaceNode::setShown(surface, "13", false);
    if (ui::UEPButton* title = surface->findButton("titleshow")) title->setText(optionTitle(position));
    surface->setLabelText("2", std::to_string(option.number));
    ui::UEPCanvas* holder = surface->findCanvas("1");
    qv_uiedit::UEComponent* cellTemplate = surface->findComponent("wp1");
    if (holder == nullptr || cellTemplate == nullptr) {
        sg2d::SGLogWarning("MarryAppUI: the layout lacks its item cells");
        return;
    }
    // The cells shown so far go next frame, so a tap in flight still finds them.
    for (sg2d::SGNode* cell : cells) leaving.push_back(cell);
    cells.clear();
    // Two changes within one frame both land in leaving and go together. On the first choice there
    // are no old cells and no update is scheduled.
    if (!leaving.empty()) scheduleUpdate();

    const size_t k = option.items.size();
    const float w = holder->getContentSize().width;
    const float c = cellTemplate->getContentSize().width;
    // The same gap goes before, between and after the cells: a width of 400 with three cells of 80
    // gives (400 - 240) / 4 = 40, so they start at 40, 160 and 280 and the last ends at 360.
    // Dividing by k + 1 also keeps an option without items from dividing by zero. Cells too wide
    // for the holder make the gap negative and overlap.
    const int gap = int((w - float(k) * c) / float(k + 1));
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (size_t i = 0; i < k; ++i) {
        const MarryOptionsResponse::Item& item = option.items[i];
        qv_uiedit::UEComponent* cell = decoder->cloneComponent(surface, "wp1", kCellCopyTag + int(i));
        if (cell == nullptr) continue;
        const sg2d::SGSize size = cell->getContentSize();
        cell->setPosition(sg2d::SGPoint(float(int(float(gap) * float(i + 1) + float(i) * size.width)), 0));
        cell->setVisible(true);
        holder->addChild(cell);
        ItemShow::createCentredIn(cell, size, int16_t(item.iconId), int16_t(item.count), int8_t(item.quality));
        // Replaces the tag the clone was made with; a tap on "wp1" reads the goods id back from
        // here.
        cell->setTag(int(item.goodsId));
        cell->retain();
        cells.push_back(cell);
    }
}

// The frame after a change of option: the cells that left go.
void MarryAppUI::update(float) {
    // Unscheduling first makes this a one-time step that showOption starts again when needed. Each
    // cell leaves its parent while the retain still keeps it alive, and only then is released.
    unscheduleUpdate();
    for (sg2d::SGNode* cell : leaving) cell->removeFromParentAndCleanup(true);
    releaseAll(leaving);
}

// ---- Touches

void MarryAppUI::toggleList() {
    // The title button's tag is the open or closed state of the list, so other code that hides the
    // list must set the tag as well, as the tap on a row does.
    ui::UEPButton* title = surface != nullptr ? surface->findButton("titleshow") : nullptr;
    if (title == nullptr) return;
    if (title->getTag() == kListOpen) {
        ui::UESurfaceNode::setShown(surface, "gun11", false);
        title->setTag(kListClosed);
    } else if (title->getTag() == kListClosed) {
        ui::UESurfaceNode::setShown(surface, "gun11", true);
        title->setTag(kListOpen);
    }
}

void MarryAppUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "titleshow") {
        toggleList();
    } else if (name == "pindao" && component != nullptr) {
        // The list folds up even when the row's tag names no option; the choice and its cells then
        // stay as they were.
        ui::UESurfaceNode::setShown(surface, "gun11", false);
        if (ui::UEPButton* title = surface->findButton("titleshow")) title->setTag(kListClosed);
        const int position = component->getTag();
        if (position < 0 || size_t(position) >= options.size()) return;
        previous = current;
        current = position;
        showOption(current);
    } else if (name == "3") {
        // Without this check kNone would go out as position 3.
        if (current == kNone) {
            notice::red(UITextLookup::kWarning, kChooseFirst);
            return;
        }
        SendHandler::sendMarriage7213(uint8_t(current));
        notice::startWaiting();
    } else if (name == "wp1" && component != nullptr) {
        // The cast undoes the one made when the tag was set, so a goods id above the int range
        // comes back unchanged.
        ItemDetail* detail = ItemDetail::createWithGoodsDetailNoId(uint32_t(component->getTag()));
        MenuManage* stack = getMenuManage();
        if (detail == nullptr || stack == nullptr) return;
        stack->addMenu(detail, 0);
        notice::startWaiting();
    }
}

}  // namespace quorvel
