/*
 * Shows the candidates of a FashionRecord as rows and lets the player tick a trial choice.
 * buildList copies the confirmed flags into the pending ones and recounts the totals,
 * toggleMaterial then changes flags and totals together, and showTotals prints the result. A
 * candidate's index is its row number throughout: rowOf finds the row by it, and clicks report it
 * as the component's tag. The totals live in the shared record, so ticking changes them before
 * anything is confirmed. "b1" has the composition window apply the choice and then closes.
 */
#include "game/features/enhancement/FashionCompSelect.h"

#include <map>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/net/Pack.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

constexpr const char* kPane = "hd";
constexpr const char* kRow = "1";
constexpr const char* kGuideTarget = "fashion_select";

qv_uiedit::UEComponent* part(qv_uiedit::UEComponent* row, const char* name) {
    return row != nullptr ? row->findChildByName(name, true) : nullptr;
}

// The first component named `name` outside the component `skip`.
qv_uiedit::UEComponent* findOutside(qv_uiedit::UEComponent* from, const std::string& name,
                                    const qv_uiedit::UEComponent* skip) {
    sg2d::SGArray* children = from != nullptr ? from->getContentChildren() : nullptr;
    if (children == nullptr) return nullptr;
    for (uint32_t i = 0; i < children->count(); ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(children->objectAtIndex(i));
        // The skip test comes before the name test and the recursion, so the skipped component's
        // whole subtree is left out.
        if (c == nullptr || c == skip) continue;
        if (c->getName() == name) return c;
        if (qv_uiedit::UEComponent* found = findOutside(c, name, skip)) return found;
    }
    return nullptr;
}

}  // namespace

FashionCompSelect* FashionCompSelect::create(FashionRecord* record, int16_t openLevel) {
    auto* window = new FashionCompSelect(record, openLevel);
    // Autoreleased before buildList runs, so a window refused for a missing layout or record needs
    // no delete here.
    window->autorelease();
    if (!window->buildList()) return nullptr;
    return window;
}

FashionCompSelect::FashionCompSelect(FashionRecord* r, int16_t level) : record(r), openLevel(level) {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = enhance::loadLayout(this, this, kLayout, "FashionCompSelect");
}

FashionCompSelect::~FashionCompSelect() {
    if (FashionComp* window = FashionComp::getInstance()) window->forgetWindow(this);
}

// True for the composition window, not for a second selection window; composition() hands this
// window to findMenu and expects a FashionComp back.
bool FashionCompSelect::isSameMenu(MenuController* other) { return dynamic_cast<FashionComp*>(other) != nullptr; }

FashionComp* FashionCompSelect::composition() {
    MenuManage* stack = getMenuManage();
    return stack != nullptr ? dynamic_cast<FashionComp*>(stack->findMenu(this)) : nullptr;
}

void FashionCompSelect::detach() {
    // Cleared before the close request: a tick or icon click that still arrives finds null in
    // toggleMaterial or showMaterialDetail and does nothing.
    record = nullptr;
    requestClose();
}

void FashionCompSelect::close() {
    // Keeps a second call during closing from sending onSelectClosed again.
    if (isClosing()) return;
    if (FashionComp* window = composition()) window->onSelectClosed();
    requestClose();
}

qv_uiedit::UEComponent* FashionCompSelect::rowOf(int row) const {
    if (surface == nullptr) return nullptr;
    // Row 0 is the layout's own template row; later rows are clones that buildList adds to the
    // scroll view, found by their index as tag.
    if (row == 0) return surface->findFileNode(kRow);
    qv::UIScrollView* view = ui::scrollViewOf(surface, kPane);
    return view != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(row)) : nullptr;
}

qv_uiedit::UEComponent* FashionCompSelect::totalLabel(const std::string& name) const {
    // The rows carry a "tx6" of their own: the total is the one outside the list.
    return findOutside(surface->getRoot(), name, surface->findScrollPan(kPane));
}

bool FashionCompSelect::buildList() {
    if (surface == nullptr || record == nullptr) return false;
    // Recounted from zero because the record outlives this window and may still hold the totals of
    // an earlier selection.
    record->selectedCount = 0;
    record->selectedExp = 0;
    for (FashionRecord::Candidate& c : record->candidates()) {
        // Ticks an earlier window left unconfirmed are dropped here; only confirmed ones start
        // ticked. Two confirmed candidates worth 300 and 200 give a count of 2 and 500 experience.
        FashionRecord::pending(c) = c.selected;
        if (c.selected) {
            ++record->selectedCount;
            record->selectedExp += FashionRecord::expOf(c);
        }
    }
    record->levelsGained = fashion::levelsGained(record->levelExp(), record->selectedExp);
    qv::UIScrollView* view = ui::scrollViewOf(surface, kPane);
    qv_uiedit::UEComponent* templ = surface->findFileNode(kRow);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    const auto& candidates = record->candidates();
    for (size_t i = 0; i < candidates.size() && templ != nullptr; ++i) {
        qv_uiedit::UEComponent* row = templ;
        // The first candidate fills the template row itself; the others get clones, spaced by the
        // template's height: at 80 high, row 3 lies at 240. A failed clone or a missing scroll
        // view ends the list there, though the totals above already include all confirmed
        // candidates.
        if (i > 0) {
            row = decoder != nullptr ? decoder->cloneComponent(surface, kRow, int(i)) : nullptr;
            if (row == nullptr || view == nullptr) break;
            row->setPosition(sg2d::SGPoint(row->getPositionX(), float(i) * templ->getContentSize().height));
            view->addContent(row);
        }
        const FashionRecord::Candidate& c = candidates[i];
        if (qv_uiedit::UEComponent* canvas = part(row, "1")) {
            if (ItemShow* icon = enhance::icon(canvas)) {
                icon->setItemData(int16_t(FashionRecord::iconOf(c)), 0, int8_t(FashionRecord::qualityOf(c)), 0);
                canvas->addChild(icon);
            }
        }
        if (qv_uiedit::UEComponent* label = part(row, "tx2")) {
            if (TextShow* t = enhance::labelText(label, int(label->getContentSize().width), 1)) {
                const int left = 0;
                t->appendXml(
                    fashion::nameMarkup(c.name, FashionRecord::levelOf(c), FashionRecord::qualityOf(c)).c_str(),
                    &left);
            }
        }
        ui::UESurfaceNode::setLabelText(part(row, "tx6"), std::to_string(FashionRecord::expOf(c)));
        if (auto* mark = dynamic_cast<ui::UEPToggleButton*>(part(row, "button1"))) {
            mark->setTouchEnabled(false);
            mark->setChecked(FashionRecord::pending(c));
        }
        if (auto* tick = dynamic_cast<ui::UEPToggleButton*>(part(row, "an"))) tick->setChecked(FashionRecord::pending(c));
    }
    if (record->selectedCount > fashion::kSlots - 1) setFreeMarksVisible(false);
    showTotals();
    return true;
}

void FashionCompSelect::toggleMaterial(int row, bool on) {
    if (record == nullptr || row < 0 || size_t(row) >= record->candidates().size()) return;
    const auto& levelExp = record->levelExp();
    if (on) {
        // Judged on the totals before this tick, so the tick that pays for the last level is still
        // accepted and the next one refused. With an empty levelExp both sides are 0 and no tick
        // is accepted.
        const bool allPaid = fashion::levelsGained(levelExp, record->selectedExp) == int(levelExp.size());
        if (allPaid || record->selectedCount > fashion::kSlots - 1) {
            // The tick has already switched itself on when the click arrives, so a refusal has to
            // switch it back.
            if (auto* tick = dynamic_cast<ui::UEPToggleButton*>(part(rowOf(row), "an"))) tick->setChecked(false);
            const bool alternative = openLevel == FashionComp::kAlternativeLevel;
            // With free slots left, the reason can only be that all levels are paid for; with full
            // slots the too-many text is used, even if both apply.
            const int id = record->selectedCount < fashion::kSlots ? (alternative ? kTextAllPaid20 : kTextAllPaid)
                                                                  : (alternative ? kTextTooMany20 : kTextTooMany);
            notice::red(6, id);
            return;
        }
    }
    if (auto* mark = dynamic_cast<ui::UEPToggleButton*>(part(rowOf(row), "button1"))) mark->setChecked(on);
    FashionRecord::Candidate& c = record->candidates()[size_t(row)];
    if (FashionRecord::pending(c) == on) return;  // a repeated state changes no count
    FashionRecord::pending(c) = on;
    const int d = on ? 1 : -1;
    record->selectedCount += d;
    // The casts keep the product signed, so unticking subtracts: from 500, unticking a material
    // worth 150 gives 350.
    record->selectedExp += int64_t(d) * int64_t(FashionRecord::expOf(c));
    record->levelsGained = fashion::levelsGained(levelExp, record->selectedExp);
    const bool allPaid = record->levelsGained == int(levelExp.size());
    // Both calls come after the pending flag has changed: the row just ticked keeps its mark, and
    // the row just unticked counts as free.
    if (on && (record->selectedCount > fashion::kSlots - 1 || allPaid)) setFreeMarksVisible(false);
    if (!on && record->selectedCount < fashion::kSlots) setFreeMarksVisible(true);
    showTotals();
}

void FashionCompSelect::setFreeMarksVisible(bool visible) {
    const auto& candidates = record->candidates();
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (FashionRecord::pending(candidates[i])) continue;
        if (qv_uiedit::UEComponent* mark = part(rowOf(int(i)), "button1")) mark->setVisible(visible);
    }
}

void FashionCompSelect::showTotals() {
    // With levelExp {100, 200, 300}, level 5 and 120 chosen, "txxs6" shows 120, "tx5" shows 300 -
    // 120 = 180 and the preview begins with 5->6.
    ui::UESurfaceNode::setLabelText(totalLabel("txxs6"), std::to_string(record->selectedExp));
    ui::UESurfaceNode::setLabelText(totalLabel("tx5"), std::to_string(fashion::expToNext(record->levelExp(), record->selectedExp)));
    if (qv_uiedit::UEComponent* label = totalLabel("tx6")) {
        if (TextShow* t = enhance::labelText(label, int(label->getContentSize().width), 1)) {
            const int centred = 1;
            t->appendXml(fashion::previewMarkup(record->level(), record->levelsGained).c_str(), &centred);
        }
    }
}

void FashionCompSelect::showMaterialDetail(int row) {
    if (record == nullptr || row < 0 || size_t(row) >= record->candidates().size()) return;
    FashionComp* window = composition();
    MenuManage* stack = getMenuManage();
    // The popup needs the fed item's uid and location from the composition window, so without that
    // window on the stack nothing opens.
    if (window == nullptr || stack == nullptr) return;
    const UnitId uid = record->candidates()[size_t(row)].id;
    stack->addMenu(ItemDetail::createForFashionComp(window->getItemUid(), window->getLocation(), &uid, 0,
                                                    FashionComp::kDescribeCandidate),
                   0);
}

ui::UEPToggleButton* FashionCompSelect::findToggleByTemplateId(uint32_t templateId) {
    if (record == nullptr) return nullptr;
    Packsack* bag = Packsack::getInstance();
    BagController* grid = bag != nullptr ? bag->getBagController() : nullptr;
    Pack* pack = grid != nullptr ? grid->getPack() : nullptr;
    if (pack == nullptr) return nullptr;
    // Every shown item of that template in slot order, not only the first:
    // the first may be no material (the fashion being fed lies in the same
    // bag) while a later copy has its row in the list.
    std::map<int16_t, PropItemDisplay*> slots;
    pack->copySlotMap(slots);
    const auto& candidates = record->candidates();
    for (const auto& slot : slots) {
        const PropItemDisplay* item = slot.second;
        if (item == nullptr || item->templateId != templateId || !item->unitId) continue;
        for (size_t i = 0; i < candidates.size(); ++i) {
            // The first id match ends the search, even with null when that row was not built. If
            // the fed fashion in slot 2 has no candidate, its copy in slot 5 supplies the tick.
            if (candidates[i].id == *item->unitId) return dynamic_cast<ui::UEPToggleButton*>(part(rowOf(int(i)), "an"));
        }
    }
    return nullptr;
}

void FashionCompSelect::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "an") {
        // The tick's tag is its row number, and isChecked() already holds the state after the
        // touch.
        if (auto* tick = dynamic_cast<ui::UEPToggleButton*>(component)) toggleMaterial(tick->getTag(), tick->isChecked());
        // A guide step on this tick hears of the touch.
        NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        if (guide != nullptr && guide->getTargetName() == kGuideTarget) guide->touchTarget(component, nullptr);
    } else if (name == "1") {
        if (component != nullptr) showMaterialDetail(component->getTag());
    } else if (name == "b1") {
        // Applied before close(), so the composition window hears the confirmation first and
        // onSelectClosed second.
        if (FashionComp* window = composition()) window->applySelection();
        close();
    }
}

}  // namespace quorvel
