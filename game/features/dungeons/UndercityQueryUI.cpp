/*
 * Shows a dungeon's drops and skills as two pages that share one scroll view. build needs a reply
 * and a layout, fails without either, and opens on the drop page. showPage sets the toggles and
 * calls fillPage, which empties the view and clones layout templates into new rows. Clicks come
 * back through onComponentClicked by control name, with the component's tag as the index into the
 * same reply, so query has to stay unchanged while the window is open.
 */
#include "game/features/dungeons/UndercityQueryUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kDropPage = 0;
constexpr int kSkillPage = 1;
// Compared with the kept lastTab, not with a page; that it equals kSkillPage is no link between
// the two.
constexpr int kThirdTab = 1;

}  // namespace

UndercityQueryUI* UndercityQueryUI::create(UnderCitiesQueryResponse* reply) {
    return ui::SetUpMaker::setUpOrDrop(new UndercityQueryUI(reply), &UndercityQueryUI::build);
}

UndercityQueryUI::UndercityQueryUI(UnderCitiesQueryResponse* reply) : query(reply) {}

bool UndercityQueryUI::build() {
    if (query == nullptr) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UndercityQueryUI");
    if (surface == nullptr) return false;
    showPage(kDropPage);
    // When the dungeon window was last on this tab, the skill toggle is hidden and only the drop
    // page can be reached by tapping. Without a login there is no kept choice and the toggle is
    // left alone.
    if (dungeons::undercityChoice() != nullptr && dungeons::undercityChoice()->lastTab == kThirdTab) {
        dungeons::show(surface->findToggleButton("num2"), false);
    }
    return true;
}

void UndercityQueryUI::close() {
    requestClose();
}

qv::UIScrollView* UndercityQueryUI::listView() const {
    return ui::scrollViewOf(surface, "nrk");
}

void UndercityQueryUI::showPage(int page) {
    ui::UEPToggleButton* drops = surface->findToggleButton("num1");
    ui::UEPToggleButton* skills = surface->findToggleButton("num2");
    // Both toggles are set from the page, so one is on and the other off even after a tap on the
    // one already checked. A page outside these two leaves them alone, and fillPage then just
    // empties the view.
    if (page == kDropPage || page == kSkillPage) {
        if (drops != nullptr) drops->setChecked(page == kDropPage);
        if (skills != nullptr) skills->setChecked(page == kSkillPage);
    }
    fillPage(page);
}

void UndercityQueryUI::fillPage(int page) {
    qv::UIScrollView* view = listView();
    if (view == nullptr) return;
    // The view is emptied and scrolled back to the top before filling, so a short page doesn't
    // open at the offset a long one was left at. The bounds are updated again at the end, because
    // they depend on the rows added in between.
    view->removeAllContent(true);
    view->updateContentBounds();
    view->scrollTo(0, 0, false);
    if (page == kDropPage) fillDrops(view);
    if (page == kSkillPage) fillSkills(view);
    view->updateContentBounds();
}

void UndercityQueryUI::fillDrops(qv::UIScrollView* view) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UEPFileNode* row = nullptr;
    for (size_t i = 0; i < query->drops.size(); ++i) {
        const UnderCitiesQueryResponse::Drop& drop = query->drops[i];
        const int column = int(i % 2);
        const int line = int(i / 2);
        if (column == 0) {
            row = decoder != nullptr ? dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "li", int(i)))
                                     : nullptr;
            if (row == nullptr) {
                sg2d::SGLogWarning("UndercityQueryUI: the layout has no drop row \"li\"");
                // Stops the whole fill: the odd drop that comes next would have no row to go into.
                return;
            }
            row->setVisible(true);
            row->setPosition(sg2d::SGPoint(0, float(line * row->getHeight())));
            view->addContent(row);
        } else {
            // Reached only when the row has a second drop; for a lone last drop k2 keeps the state
            // the layout gives it.
            dungeons::show(dungeons::inRow<ui::UEPCanvas>(row, "k2"), true);
        }
        // Inside a row the left drop uses controls 1 and 2 and the right one 3 and 4: odd names
        // hold the icon, even names the label.
        if (ui::UEPCanvas* canvas = dungeons::inRow<ui::UEPCanvas>(row, qv::formatPlaceholders("{0%d}", 2 * column + 1))) {
            const sg2d::SGSize size(float(canvas->getWidth()), float(canvas->getHeight()));
            ItemShow* icon = ItemShow::create(-1, 0, size, true);
            icon->setItemData(int16_t(drop.icon & 0xFFFF), int16_t(drop.count), drop.quality, 0);
            icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            canvas->addChild(icon);
        }
        if (ui::UEPLabel* name = dungeons::inRow<ui::UEPLabel>(row, qv::formatPlaceholders("{0%d}", 2 * column + 2))) {
            name->setText(drop.name);
            name->setTextColor(ui::rgbColour(dungeons::qualityColour(drop.quality)));
        }
    }
}

// One row for each skill, placed by its index times the row height. A missing control inside a row
// is passed over, but a missing template ends the fill, since each later clone would need it too.
void UndercityQueryUI::fillSkills(qv::UIScrollView* view) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (size_t i = 0; i < query->skills.size(); ++i) {
        const UnderCitiesQueryResponse::Skill& skill = query->skills[i];
        auto* row =
            decoder != nullptr ? dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "hj", int(i))) : nullptr;
        if (row == nullptr) {
            sg2d::SGLogWarning("UndercityQueryUI: the layout has no skill row \"hj\"");
            return;
        }
        row->setVisible(true);
        row->setPosition(sg2d::SGPoint(0, float(int(i) * row->getHeight())));
        view->addContent(row);
        if (ui::UEPCanvas* canvas = dungeons::inRow<ui::UEPCanvas>(row, "11")) {
            const std::string path = qv::formatPlaceholders(kSkillPicture, int(skill.skillIcon));
            if (sg2d::SGSprite* icon = ui::UIResourcesManage::createSprite(path.c_str())) {
                icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                icon->setPosition(sg2d::SGPoint(float(canvas->getWidth()) / 2, float(canvas->getHeight()) / 2));
                icon->setScaleY(-1);
                canvas->addChild(icon, 0, int(i));
            }
        }
        if (ui::UEPLabel* l = dungeons::inRow<ui::UEPLabel>(row, "22")) {
            // The table's text holds the placeholder that the level is put into, so the wording
            // around the number stays in the table.
            l->setText(qv::formatPlaceholders(items::text(UITextLookup::kWarning, dungeons::kTextSkillLevel),
                                              int(skill.skillLevel)));
        }
        if (ui::UEPLabel* l = dungeons::inRow<ui::UEPLabel>(row, "33")) l->setText(skill.skillText1);
        if (ui::UEPLabel* l = dungeons::inRow<ui::UEPLabel>(row, "6")) l->setText(skill.skillText2);
        if (ui::UEPLabel* l = dungeons::inRow<ui::UEPLabel>(row, "8")) {
            l->setText(qv::formatPlaceholders(items::text(UITextLookup::kWarning, dungeons::kTextSkillValue),
                                              int(skill.skillValue)));
        }
    }
}

void UndercityQueryUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // A tap can still arrive after closing has begun; dropping it keeps a new window from opening
    // above one that is going away.
    if (isClosing()) return;
    // -1 stands for no component. openDrop and openSkill refuse it, and the branch for "3" tests
    // it before adding 1, as -1 would otherwise become 0 and open the first drop. With tag 4 that
    // branch opens drop 5.
    const int tag = component != nullptr ? component->getTag() : -1;
    if (name == "close") {
        close();
    } else if (name == "1") {
        openDrop(tag);
    } else if (name == "3") {
        // The right icon of a row; a lone last drop has none.
        if (tag >= 0) openDrop(tag + 1);
    } else if (name == "num1") {
        showPage(kDropPage);
    } else if (name == "num2") {
        showPage(kSkillPage);
    } else if (name == "11") {
        openSkill(tag);
    }
}

void UndercityQueryUI::openDrop(int index) {
    // Also catches the right-hand icon of a lone last drop: with 5 drops, tag 4 asks for index 5,
    // which is past the end.
    if (index < 0 || size_t(index) >= query->drops.size()) return;
    openAbove(ItemDetail::createWithGoodsDetail(query->drops[size_t(index)].itemId));
}

void UndercityQueryUI::openSkill(int index) {
    if (index < 0 || size_t(index) >= query->skills.size()) return;
    const UnderCitiesQueryResponse::Skill& skill = query->skills[size_t(index)];
    // The skill window is opened by name, so its opener may not be registered; the tap is then
    // logged and ignored.
    if (!MenuOpeners::has(MenuOpeners::kSkillQueryDetail)) {
        sg2d::SGLogWarning("UndercityQueryUI: the window %s is not there yet", MenuOpeners::kSkillQueryDetail);
        return;
    }
    // The two numbers are passed by position, the skill's id first and its level second.
    MenuOpeners::open(getMenuManage() != nullptr ? getMenuManage() : items::hudStack(), MenuOpeners::kSkillQueryDetail,
                      MenuArgs{{int64_t(skill.skillId), int64_t(skill.skillLevel)}, {}});
}

void UndercityQueryUI::openAbove(MenuController* window) {
    // Accepting null lets openDrop pass on the result of its create call unchecked.
    if (window == nullptr) return;
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    if (stack != nullptr) stack->addMenu(window, 0);
}

}  // namespace quorvel
