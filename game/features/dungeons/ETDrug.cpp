/*
 * Shows one category's potions and keeps them in step with the server by asking for the whole list
 * again. Opening the panel sends the list request, the reply replaces the kept potions and all
 * rows, and a tap on a row sends that potion's upgrade request. A granted upgrade changes nothing
 * here directly but repeats the list request. Rows and the kept potions are tied by index, so they
 * must be replaced together.
 */
#include "game/features/dungeons/ETDrug.h"
#include "game/ui/SetUpMaker.h"

#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/net/NetPackage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

namespace m = msg::trial;

constexpr uint16_t kListened[] = {m::kPotionsReply, m::kUpgradeReply};
constexpr int kCategoryFirstHint = 2, kCategorySecondHint = 3;
// Label colours of an active and an inactive potion.
const qv::QVColor4F kWhite{1, 1, 1, 1};
const qv::QVColor4F kGrey{0.5f, 0.5f, 0.5f, 1};
const qv::QVColor4F kGreen{0, 1, 0, 1};
const qv::QVColor4F kYellow{1, 1, 0, 1};
// Rich-text runs, 0xRRGGBB.
constexpr int kCyanRun = 0x00FFFF, kRedRun = 0xFF0000, kWhiteRun = 0xFFFFFF, kGreyRun = 0x666666;

void colourLabel(ui::UEPLabel* label, const qv::QVColor4F& colour) {
    if (label != nullptr) label->setTextColor(colour);
}

// Ends the wait and reads one of the two replies: true when it came whole
// and was no refusal. A refusal shows its text; a damaged reply is logged and
// changes nothing shown.
bool taken(ETDrugReply& reply, NetPackage* packet, const char* damaged) {
    // The packet's flag is 0 for a granted request; it is set on the reply before decoding.
    reply.setSuccess(packet->getFlag() == 0);
    const bool whole = reply.decode(packet);
    // Ended ahead of both early returns, so a damaged or refused reply does not leave the player
    // waiting.
    notice::stopWaiting();
    if (!whole) {
        sg2d::SGLogWarning("ETDrug: %s", damaged);
        return false;
    }
    if (!reply.isSuccess()) {
        notice::redServer(reply.getMessage());
        return false;
    }
    return true;
}

}  // namespace

ETDrug* ETDrug::create(int category) {
    return ui::SetUpMaker::setUpOrDrop(new ETDrug(category), &ETDrug::init);
}

ETDrug::ETDrug(int category) : category(category), listening(this, kListened) {}

// A missing surface fails the set-up, which lets the reply handlers use it unchecked. A missing
// scroll pan does not: the list is still asked for and kept, without rows.
bool ETDrug::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ETDrug");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    listView = ui::scrollViewOf(surface, "nrk");
    if (listView != nullptr) listView->scrollX = false;
    // Only categories 2 and 3 turn a hint label on.
    if (category == kCategorySecondHint) dungeons::show(surface->findLabel("ts2"), true);
    if (category == kCategoryFirstHint) dungeons::show(surface->findLabel("ts1"), true);
    // The template itself is hidden; createRow makes each clone visible again.
    dungeons::show(dungeons::templateRow(surface, kRow), false);
    askList();
    return true;
}

void ETDrug::askList() {
    ui::sendWaited(ETDrugRequest{uint32_t(category)});
}

void ETDrug::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == m::kPotionsReply) {
        onList(packet);
    } else if (packet->getType() == m::kUpgradeReply) {
        onUpgrade(packet);
    }
}

// A reply that is not taken returns before the members change, so the old rows still match the old
// potions.
void ETDrug::onList(NetPackage* packet) {
    ETDrugResponse list;
    if (!taken(list, packet, "a damaged potion list dropped")) return;
    number = list.getListValue();
    potions = std::move(list.potions);
    rebuildRows();
    surface->setLabelText("sl1", std::to_string(number));
}

void ETDrug::onUpgrade(NetPackage* packet) {
    ETDrugUpdateResponse reply;
    if (!taken(reply, packet, "a damaged upgrade answer dropped")) return;
    // New grade, cost and state come only with the fresh list; the answer itself is not used to
    // alter the row.
    askList();
}

// Expects the new potions in place while rowCount still tells how many rows the last list made.
// The old rows are removed by tag from that count: 3 rows carry the tags 100, 101 and 102. Only
// then may rowCount take the new size.
void ETDrug::rebuildRows() {
    if (listView == nullptr) return;
    // Also true after an empty list, so the next filled one starts at the top.
    const bool fresh = rowCount == 0;
    if (!fresh) {
        sg2d::SGLogDebug("ETDrug: ------------------%d", int(listView->getContentCount()));
        for (int i = 0; i < rowCount; ++i) listView->removeContentByTag(kFirstRowTag + i, true);
    }
    ui::UEPFileNode* row = dungeons::templateRow(surface, kRow);
    const float height = row != nullptr ? row->getContentSize().height : 0;
    float y = 0;
    for (size_t i = 0; i < potions.size(); ++i) {
        createRow(kFirstRowTag + int(i), y, i);
        // Row tops are cut to whole units: a height of 50.5 places rows at 0, 50 and 100. Without
        // a template the height is 0.
        y = float(int(y + height));
    }
    rowCount = int(potions.size());
    listView->updateContentBounds();
    // A refresh keeps where the player scrolled; a first list starts at the top.
    if (fresh) listView->scrollTo(0, 0, false);
}

// Fills one clone of the template. Parts are looked up by name inside the clone and each may be
// missing, in which case only that part is left out; a failed clone leaves a gap at its place in
// the list.
void ETDrug::createRow(int tag, float y, size_t index) {
    const ETDrugResponse::Potion& potion = potions[index];
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, kRow, tag) : nullptr;
    if (row == nullptr) {
        sg2d::SGLogWarning("ETDrug: the layout has no row \"1\"");
        return;
    }
    row->setPosition(sg2d::SGPoint(0, y));
    row->setTag(tag);
    row->setVisible(true);
    if (auto* frame = dungeons::inRow<ui::UEPCanvas>(row, "0")) {
        const std::string path = qv::formatPlaceholders(kIcon, int(potion.iconNo));
        if (sg2d::SGSprite* icon = sg2d::SGSprite::create(path.c_str())) {
            icon->setScaleY(-1);
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize size = frame->getContentSize();
            // Halved as integers to keep the icon on whole units: a width of 75 gives 37.
            icon->setPosition(sg2d::SGPoint(float(int(size.width) / 2), float(int(size.height) / 2)));
            frame->addChild(icon, kIconZ);
        } else {
            sg2d::SGLogWarning("ETDrug: no icon %s", path.c_str());
        }
    }
    // Grade 0 marks a potion as inactive, and its name and texts turn grey; the cost stays yellow
    // either way.
    const bool active = potion.grade != 0;
    auto* name = dungeons::inRow<ui::UEPLabel>(row, "3");
    auto* second = dungeons::inRow<ui::UEPLabel>(row, "4");
    ui::UESurfaceNode::setLabelText(name, potion.potionName);
    ui::UESurfaceNode::setLabelText(second, potion.effectText);
    colourLabel(name, active ? kWhite : kGrey);
    colourLabel(second, active ? kGreen : kGrey);
    if (auto* effects = dungeons::inRow<ui::UEPLabel>(row, "5")) {
        const float black[] = {0, 0, 0, 1};
        if (TextShow* text = TextShow::create(int(effects->getContentSize().width), 0, black)) {
            const int left = 0;
            const int first = active ? kCyanRun : kGreyRun, space = kWhiteRun, last = active ? kRedRun : kGreyRun;
            // Three runs, because each has its own colour; the space between them is white for
            // both kinds of potion.
            text->appendRuns(potion.textA, &first, &left, nullptr);
            text->appendRuns(" ", &space, &left, nullptr);
            text->appendRuns(potion.textB, &last, &left, nullptr);
            effects->addChild(text);
        }
    }
    auto* cost = dungeons::inRow<ui::UEPLabel>(row, "10");
    ui::UESurfaceNode::setLabelText(cost, std::to_string(potion.upgradeCost));
    colourLabel(cost, kYellow);
    auto* upgrade = dungeons::inRow<ui::UEPButton>(row, "7");
    auto* disabled = dungeons::inRow<ui::UEPButton>(row, "8");
    qv_uiedit::UEComponent* highest = dungeons::findInRow(row, "manji");
    if (upgrade != nullptr) {
        // The clone's button takes the name onComponentClicked waits for. The greyed button gets
        // another one, so a tap on it sends nothing.
        upgrade->setName("updateItem");
        // The row's record, by its place in the list the rows were made from.
        upgrade->setUserData(reinterpret_cast<void*>(uintptr_t(index + 1)));
    }
    if (disabled != nullptr) disabled->setName("disUpdate");
    // All three are hidden first, so a state the switch does not know shows none of them.
    dungeons::show(upgrade, false);
    dungeons::show(disabled, false);
    dungeons::show(highest, false);
    switch (potion.upgradeState) {
        case ETDrugResponse::kOffered: dungeons::show(upgrade, true); break;
        case ETDrugResponse::kDisabled: dungeons::show(disabled, true); break;
        case ETDrugResponse::kHighest:
            // At the highest level there is nothing to buy, so the cost and the controls "6" and
            // "9" go as well.
            dungeons::show(dungeons::findInRow(row, "6"), false);
            dungeons::show(cost, false);
            dungeons::show(dungeons::findInRow(row, "9"), false);
            dungeons::show(highest, true);
            break;
        default: break;
    }
    listView->addContent(row);
}

void ETDrug::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name != "updateItem" || component == nullptr) return;
    const uintptr_t at = reinterpret_cast<uintptr_t>(component->getUserData());
    // With 3 potions only 1 to 3 pass, which keeps the index below within the list.
    if (at == 0 || at > potions.size()) return;
    ui::sendWaited(ETDrugUpdateRequest(potions[at - 1].potionId));
}

}  // namespace quorvel
