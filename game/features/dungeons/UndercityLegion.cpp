// The dungeon window's legion tab: the legion's dungeons as rows, their
// detail, the legion's own controls, and the legion settings and ranking,
// which belong to the legion feature and open by name.
#include "game/ui/Notices.h"
#include "game/features/dungeons/UndercityUI.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/LegionUndercityItem.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

namespace m = msg::dungeons;

constexpr int kStarPictures = 5;
constexpr const char* kHelpCommand = "bf_help";

void setText(ui::UEPLabel* label, const std::string& text) {
    if (label != nullptr) label->setText(text);
}

// The legion's own windows read the decoded reply whole; they open by name,
// on the window's stack or else the HUD's.
template <class T>
void openWithReply(MenuManage* own, const char* window, ReplyHolder<T> reply) {
    // The decode failed, so no window opens without its data.
    if (!reply) return;
    if (!MenuOpeners::has(window)) {
        sg2d::SGLogWarning("UndercityUI: the window %s is not there yet", window);
        return;
    }
    MenuArgs args;
    // The args take the reply over from the holder here, after the check above, so an early return
    // leaves it with the holder.
    args.reply = MenuArgs::holdReply(reply.release());
    MenuOpeners::open(own != nullptr ? own : items::hudStack(), window, args);
}

}  // namespace

// Only asks for the list. The rows and the legion controls come later, when onLegionList has a
// decoded reply and sets currentTab.
void UndercityUI::showLegionTab() {
    SendHandler::sendLegionUnderCity7901();
    waitForReply();
    checkTab(kLegionTab);
}

// One flag drives both sets of controls, so innerframe and innerframea are never asked to show
// together. Turning the legion set on also builds the list, so legionDungeons must be set before;
// turning it off leaves button3 and button as they are.
void UndercityUI::showLegionControls(bool legion) {
    if (surface == nullptr) return;
    dungeons::show(surface->findCanvas("innerframea"), legion);
    for (const char* name : {"button1a", "button2a", "yaoqinganiua", "shezhibut"}) {
        dungeons::show(surface->findButton(name), legion);
    }
    dungeons::show(surface->findCanvas("innerframe"), !legion);
    dungeons::show(surface->findButton("button1"), !legion);
    dungeons::show(surface->findButton("button2"), !legion);
    if (legion) {
        dungeons::show(surface->findButton("button3"), false);
        dungeons::show(surface->findButton("button"), false);
        buildLegionList();
    }
}

// Rebuilds the rows from legionDungeons. Each row gets a pointer into its entries, so that vector
// must not change while the list stands. The old list is removed and the bar redrawn before the
// checks, so a reply without dungeons still updates both.
void UndercityUI::buildLegionList() {
    if (legionDungeons == nullptr) return;
    removeList();
    drawEnergyBar(legionDungeons->barValue, legionDungeons->barMax);
    ui::UEPFileNode* templ = surface->findFileNode("1");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UIScrollView* view = listView();
    const std::vector<LegionUnderCityEntry>& entries = legionDungeons->entries;
    if (entries.empty() || templ == nullptr || decoder == nullptr || view == nullptr) return;
    list = ui::UIBaseList::create();
    // The height is narrowed to int8_t, so it is capped first; a template 140 high would otherwise
    // turn into -116.
    list->setLayout(templ->getWidth(), int8_t(std::min(templ->getHeight(), 127)));
    for (size_t i = 0; i < entries.size(); ++i) {
        qv_uiedit::UEComponent* clone = decoder->cloneComponent(surface, "1", int(i));
        if (clone == nullptr) continue;
        clone->setVisible(true);
        list->addItem(LegionUndercityItem::create(&entries[i], clone, this, int(i)));
    }
    list->setPosition(sg2d::SGPoint(0, 0));
    view->addContent(list);
    view->updateContentBounds();
    // The remembered row may lie past the end of a shorter reply: with 3 rows, a kept 5 falls back
    // to 0.
    if (legionSelection >= list->getItemCount()) legionSelection = 0;
    list->selectIndex(legionSelection, true);
    view->scrollTo(0, 0, false);
}

// Fills the detail from one entry and remembers its index, which buildLegionList uses to select
// the same place again after the next reply.
void UndercityUI::showLegionDungeonDetail(const LegionUnderCityEntry* entry, int index) {
    if (surface == nullptr || entry == nullptr) return;
    legionSelection = index;
    if (ui::UEPCanvas* map = surface->findCanvas("map1")) {
        // Each picture is added under kPictureTag, so removing that tag first keeps pictures from
        // piling up as rows are selected. When the new one can't be created, the map stays without
        // a picture.
        map->removeChildByTag(kPictureTag, true);
        const std::string path = qv::formatPlaceholders(kPicture, int(entry->pictureId));
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setPosition(sg2d::SGPoint(float(map->getWidth()) / 2, float(map->getHeight()) / 2));
            picture->setScaleY(-1);
            map->addChild(picture, 0, kPictureTag);
        }
    }
    // showLegionControls turns this button on for the whole tab; the dungeon on show then decides
    // whether it stays. That is why the list is built only after the buttons there have been
    // switched.
    dungeons::show(surface->findButton("shezhibut"), entry->settable == 1);
    // Both parts are padded to two digits: hour 9 and minute 5 read 09:05.
    setText(surface->findLabel("tx2a"),
            qv::formatPlaceholders("{0%02d}:{1%02d}", int(entry->openHour), int(entry->openMinute)));
    for (int i = 0; i < kStarPictures; ++i) {
        // The pictures are named 1a to 5a. With stars at 3, 1a to 3a show and 4a and 5a are
        // hidden; a value above 5 shows all five.
        dungeons::show(surface->findImageBox(qv::formatPlaceholders("{0%d}a", i + 1)), uint32_t(i) < entry->stars);
    }
    setText(surface->findLabel("tx3a"),
            qv::formatPlaceholders("{0%d}/{1%d}", int(entry->usedCount), int(entry->totalCount)));
    setText(surface->findLabel("tx5a"),
            qv::formatPlaceholders("{0%d}-{1%d}{2%s}", int(entry->levelLow), int(entry->levelHigh),
                                   items::text(UITextLookup::kMenu, dungeons::kTextLevelUnit)));
    setText(surface->findLabel("tx6a"), qv::uintToString(entry->detailValue));
}

void UndercityUI::clickLegionHelp() {
    LegionUndercityItem* row = legionDungeons != nullptr ? selectedLegionRow() : nullptr;
    if (row == nullptr || row->getEntry() == nullptr) return;
    // The description is escaped so that its characters are shown as they are and not read as
    // markup.
    PopUpNode::addPopUp(items::popUpNode(), kHelpCommand, "", qv::escapeMarkup(row->getEntry()->description), nullptr,
                        0, 0, 0, 0, false, int(ui::kWhite));
}

// Sends the id of the selected row's entry; with no list or no selected row nothing is sent and no
// waiting starts.
void UndercityUI::clickLegionEnter() {
    LegionUndercityItem* row = legionDungeons != nullptr ? selectedLegionRow() : nullptr;
    if (row == nullptr || row->getEntry() == nullptr) return;
    SendHandler::sendLegionUnderCity7903(row->getEntry()->id);
    waitForReply();
}

void UndercityUI::onLegionList(NetPackage* packet) {
    // Waiting ends before the refusal check, so a refused reply doesn't leave the window waiting;
    // the other reply handlers here keep the same order.
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    ReplyHolder<LegionUnderCityResponse> next = decodeReply<LegionUnderCityResponse>(packet, m::kLegionListReply);
    // A damaged list keeps the one the rows on screen point into.
    if (!next) {
        sg2d::SGLogWarning("UndercityUI: a damaged legion dungeon list dropped");
        return;
    }
    // The rows on screen point into the old reply, so they must go before the assignment replaces
    // it. The removal inside buildLegionList would come too late, as the old entries are gone by
    // then.
    removeList();
    legionDungeons = std::move(next);
    currentTab = kLegionTab;
    showLegionControls(true);
}

void UndercityUI::onLegionSettings(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // A reply that can't be decoded arrives in openWithReply as an empty holder and opens nothing.
    openWithReply(getMenuManage(), dungeons::kLegionSettingsWindow,
                  decodeReply<LegionUndercitySetInfoRespose>(packet, m::kLegionSettingsReply));
}

void UndercityUI::onLegionSettingsSaved(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // Nothing but the refusal is read from this reply; the list is asked for again so that the tab
    // shows what the server now holds.
    showLegionTab();
    notice::red(UITextLookup::kMenu, dungeons::kTextLegionSaved);
}

void UndercityUI::onLegionRanking(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    openWithReply(getMenuManage(), dungeons::kLegionRankingWindow,
                  decodeReply<LegionUndercityRankResponse>(packet, m::kLegionRankingReply));
}

}  // namespace quorvel
