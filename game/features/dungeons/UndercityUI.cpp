// The dungeon window's life, replies and drawing; its clicks and entry are
// in UndercityActions.cpp, its legion tab in UndercityLegion.cpp.
#include "game/ui/CloseWithPopUps.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/features/dungeons/UndercityUI.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/platform/SGTime.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/GameUtils.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/LegionUndercityItem.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/GameMenu.h"

namespace quorvel {

namespace {

namespace m = msg::dungeons;

// These are the message types registered for the window through its listening table. They must
// match the cases in onReceived: a type listed here without a case is ignored there, and a case
// without an entry here is not registered by this table.
constexpr uint16_t kListened[] = {m::kList,         m::kInProgress,         m::kProgressCancelled,
                                  m::kQuickCleared, m::kEnergyBought,       m::kEnergyPriceReply,
                                  m::kDrops,        m::kEnergy,             m::kLegionListReply,
                                  m::kLegionSettingsSaved, m::kLegionRankingReply, m::kLegionSettingsReply};
constexpr const char* kGiftEffect = "uieffect/fenxiangjiangli/ewaijiangli.xml";
constexpr const char* kGiftSprite = "unamed_Sprite";

UndercityUI* s_lastCreated = nullptr;

// Whole seconds, rounded down, as 64-bit integers. The kept progressEnd is written and read on
// this scale, so both sides of the hand-over between windows must go through this function.
int64_t nowSeconds() { return int64_t(std::floor(sg2d::SGTime::nowSeconds())); }

// The choice that outlives the window. It can be null, so each use in this file tests it first and
// falls back to a default.
UndercityChoice* kept() { return dungeons::undercityChoice(); }

using ui::setLabel;

}  // namespace

UndercityUI* UndercityUI::create(int tab) {
    return ui::SetUpMaker::setUpOrDrop(new UndercityUI(tab), &UndercityUI::init);
}

bool UndercityUI::isOpenForPlayer() {
    // The limit is read out of a text resource, so editing that text moves the level at which the
    // window opens.
    const int level = dungeons::openingLevel(items::text(UITextLookup::kWarning, dungeons::kTextOpeningLevel));
    return items::playerLevel() >= level;
}

void UndercityUI::hideGiftAnimation() {
    // Works on the window made last, and does nothing once that window is gone, because the
    // destructor clears the pointer.
    if (s_lastCreated != nullptr) dungeons::show(s_lastCreated->giftCanvas, false);
}

UndercityUI::UndercityUI(int tab) : openingTab(tab), listening(this, kListened) {}

UndercityUI::~UndercityUI() {
    if (TopMessage* top = TopMessage::getInstance()) top->clearWaitingListener(this);
    // The cast picks the ActionListener base. With several bases the object has more than one
    // address, and pop-ups have to be matched by the address of the listener part. Without this
    // step a pop-up could report to a window that no longer exists.
    if (PopUpNode::getInstance() != nullptr) {
        PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    }
    unscheduleUpdate();
    // Cleared only when it still points here. If a second window was created before this one died,
    // the pointer already belongs to the newer window and must stay.
    if (s_lastCreated == this) s_lastCreated = nullptr;
}

bool UndercityUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UndercityUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    if (ui::UEPImageBox* bar = surface->findImageBox("jindu")) {
        bar->setClipChildren(true);
        // The tag stores the bar's full width from the layout. drawEnergyBar resizes the bar, so
        // its current width can't serve as the measure afterwards; setting the tag to anything
        // else would break the scale of the bar.
        bar->setTag(bar->getWidth());
    }
    setLabel(surface->findLabel("hfts"), "");
    for (const char* name : kTabNames) {
        if (ui::UEPToggleButton* toggle = surface->findToggleButton(name)) toggle->setKeepChecked(true);
    }
    checkTab(kNormalTab);
    if (ui::UEPLabel* holder = surface->findLabel("pptsfb1")) {
        // The hint is added once under its tag. If the label is missing, progressHint stays null
        // and setHint does nothing.
        if (holder->getChildByTag(kHintTag) == nullptr) {
            const sg2d::SGSize size(float(holder->getWidth()), float(holder->getHeight()));
            progressHint = TextShow::create(size, 0, nullptr);
            progressHint->setPosition(sg2d::SGPoint(0, 0.2f * size.height));
            holder->addChild(progressHint, 1, kHintTag);
        }
    }
    s_lastCreated = this;
    startGiftAnimation();
    int tab = openingTab;
    // kLastShown is a request, not a tab: it turns into the kept tab, or the normal tab when
    // nothing is kept. With openingTab 5 and a kept lastTab of 2, the window opens on tab 2.
    if (tab == kLastShown) tab = kept() != nullptr ? int(kept()->lastTab) : int(kNormalTab);
    if (tab == kLegionTab) {
        showLegionTab();
    } else {
        showTab(tab);
    }
    // Asks for the energy record separately from the list. Until its answer arrives energyInfo is
    // null, so update skips the recovery countdown and drawRecoveryText leaves the label empty.
    SendHandler::sendDungeon4323();
    scheduleUpdate();
    return true;
}

void UndercityUI::startGiftAnimation() {
    giftCanvas = surface->findCanvas("libaodonghua");
    if (giftCanvas == nullptr) return;
    // Hidden until a list arrives: onList shows the canvas only when giftShown is 1. If the effect
    // can't be created, the canvas is still kept in giftCanvas, just without a child.
    giftCanvas->setVisible(false);
    ui::SimpleAnimat* gift = ui::SimpleAnimat::createFromFile(kGiftEffect, kGiftSprite);
    if (gift == nullptr) return;
    gift->setAnimation(0);
    gift->setLoopForever(true);
    gift->play(false);
    gift->setPosition(sg2d::SGPoint(float(giftCanvas->getWidth()) / 2, float(giftCanvas->getHeight()) / 2));
    giftCanvas->addChild(gift);
}

void UndercityUI::close() {
    if (!ui::closeWithPopUps(*this)) return;
    leaveOnce();
}

void UndercityUI::onLeave() {
    // Hands a running countdown to the next window as an end time rather than a remaining time, so
    // the seconds spent with no window open still count. With 12.3 seconds left at time 1000 it
    // stores 1013. onList turns it back into a remaining time.
    if (progressCountdown > 0 && kept() != nullptr) {
        kept()->progressEnd = nowSeconds() + int64_t(std::ceil(progressCountdown));
        // The leaving window counts no more.
        progressCountdown = -1.0f;
    }
}

// Each showTab starts a wait, so an answer that fails to come after a tab change closes the window
// too, not just one missing at opening.
void UndercityUI::onWaitTimeout() { close(); }

void UndercityUI::waitForReply() {
    if (TopMessage* top = TopMessage::getInstance()) top->startWaiting(this, 0, -1);
}

// ---- Tabs

void UndercityUI::showTab(int tab) {
    currentTab = tab;
    // Kept before the reply arrives, so a window opened later with kLastShown returns to this tab
    // even if this request fails.
    if (kept() != nullptr) kept()->lastTab = uint8_t(tab);
    SendHandler::sendDungeon4300(uint32_t(tab));
    waitForReply();
    checkTab(tab);
}

void UndercityUI::checkTab(int tab) {
    if (surface == nullptr) return;
    // Sets every toggle, not just the new one, so that exactly the toggle at this index ends up
    // checked. An index outside kTabNames would uncheck them all.
    for (int i = 0; i < int(std::size(kTabNames)); ++i) {
        if (ui::UEPToggleButton* toggle = surface->findToggleButton(kTabNames[i])) toggle->setChecked(i == tab);
    }
}

// ---- Per frame

void UndercityUI::update(float dt) {
    if (energyInfo != nullptr && energyInfo->secondsToNext > 0) {
        energyInfo->secondsToNext -= dt;
        // Asks for a new record once. The value is now zero or below, so the outer test fails on
        // the following frames, and no further request goes out from here until onEnergy stores a
        // positive time again.
        if (energyInfo->secondsToNext <= 0) {
            SendHandler::sendDungeon4323();
        } else {
            secondTimer -= dt;
            if (secondTimer <= 0) {
                secondTimer = 1.0f;
                // Zeros stand for "no energy figures given": the test for full energy needs a
                // maximum of at least 1, so the call goes straight to the countdown text. The
                // second timer limits this redraw to about once a second.
                drawRecoveryText(0, 0);
            }
        }
    }
    // A negative countdown means that none is running. Exactly zero passes on purpose: it goes to
    // the branch below, which shows the text for the end once and then sets -1. A countdown of
    // 0.01 with a frame of 0.016 seconds ends the same way.
    if (progressCountdown < 0) return;
    if (progressCountdown > 0) progressCountdown -= dt;
    if (progressCountdown > 0) {
        setHint(
            qv::formatPlaceholders(items::text(UITextLookup::kMenu, dungeons::kTextCountdown), int(progressCountdown)));
    } else {
        progressCountdown = -1.0f;
        setHint(items::text(UITextLookup::kMenu, dungeons::kTextProgressOver));
    }
}

void UndercityUI::setHint(const std::string& text) {
    if (progressHint == nullptr) return;
    // The text is appended, so without clearing first each frame of the countdown would add
    // another copy.
    progressHint->clear();
    progressHint->appendRuns(text, nullptr, nullptr, nullptr);
}

// ---- Replies

void UndercityUI::onReceived(NetPackage* packet) {
    // Replies that arrive while the window is closing are dropped, so they can't rebuild rows or
    // restart a countdown that onLeave has already handed over.
    if (packet == nullptr || isClosing()) return;
    switch (packet->getType()) {
        case m::kList: onList(packet); return;
        case m::kEnergy: onEnergy(packet); return;
        case m::kInProgress: onInProgress(packet); return;
        case m::kProgressCancelled: onProgressCancelled(packet); return;
        case m::kEnergyPriceReply: onEnergyPrice(packet); return;
        case m::kEnergyBought: onEnergyBought(packet); return;
        case m::kQuickCleared: onQuickCleared(packet); return;
        case m::kDrops: onDrops(packet); return;
        case m::kLegionListReply: onLegionList(packet); return;
        case m::kLegionSettingsReply: onLegionSettings(packet); return;
        case m::kLegionSettingsSaved: onLegionSettingsSaved(packet); return;
        case m::kLegionRankingReply: onLegionRanking(packet); return;
        default: return;
    }
}

void UndercityUI::onList(NetPackage* packet) {
    ReplyHolder<UnderCitiesResponse> next =
        ui::waitedAnswer<UnderCitiesResponse>(packet, m::kList, "UndercityUI", "a damaged dungeon list dropped");
    if (!next) return;
    // The rows point into the old list: they go before it does.
    removeList();
    dungeons = std::move(next);
    if (dungeons->activeId != -1) {
        // The remaining time comes from the end kept by the previous window: an end of 1060 at
        // time 1000 gives 60 seconds. With nothing kept the end is 0, the difference is far below
        // zero, and update treats it as no countdown.
        const int64_t end = kept() != nullptr ? kept()->progressEnd : 0;
        progressCountdown = float(end - nowSeconds());
        // The end is used once. Left in place, it would restart the old countdown at the next list
        // with an active dungeon.
        if (kept() != nullptr) kept()->progressEnd = 0;
        if (dungeons->countMode == 1 || dungeons->countMode == 2) {
            setHint(items::text(UITextLookup::kMenu, dungeons::kTextProgressOver));
        }
    }
    buildList();
    const UnderCitiesResponse& r = *dungeons;
    // The member called dungeons does not hide the namespace here, because a name before :: is
    // looked up only among namespaces, types and templates.
    dungeons::show(surface->findButton("increasea"), r.canBuyEnergy);
    dungeons::show(surface->findButton("button"), r.canQuickClear);
    dungeons::show(surface->findCanvas("hfb1"), r.countMode == 2);
    dungeons::show(surface->findCanvas("hfb2"), r.countMode == 1);
    dungeons::show(giftCanvas, r.giftShown == 1);
    // With count mode 1 all dungeons share one entry count, written here to "tx3". This has to
    // follow buildList, which clears that label through showDungeonDetail(nullptr, false). In the
    // other modes showDungeonDetail writes the selected entry's own count there.
    if (r.countMode != 1) return;
    dungeons::show(surface->findImageBox("cishu"), false);
    dungeons::show(surface->findImageBox("zongcishu"), true);
    setLabel(surface->findLabel("tx3"), dungeons::sharedCountText(r.sharedUsed, r.sharedTotal, r.sharedExtra),
             dungeons::countUsedUp(r.sharedUsed, r.sharedTotal, r.sharedExtra) ? ui::kRed : ui::kWhite);
}

qv::UIScrollView* UndercityUI::listView() const {
    return ui::scrollViewOf(surface, "taskbar1a");
}

void UndercityUI::removeList() {
    // Stopped first, so that the row builder isn't asked for rows of a list that is being taken
    // down.
    rows.stop();
    if (list == nullptr) return;
    if (qv::UIScrollView* view = listView()) {
        view->removeContent(list, true);
    } else {
        list->removeFromParentAndCleanup(true);
    }
    // The null pointer is what selectedRow, buildRow and the reply handlers test for. Left
    // dangling, it would pass those tests.
    list = nullptr;
}

void UndercityUI::buildList() {
    showLegionControls(false);
    const UnderCitiesResponse& r = *dungeons;
    drawEnergyBar(r.energy, r.energyMax);
    removeList();
    showDungeonDetail(nullptr, false);
    ui::UEPFileNode* templ = surface->findFileNode("1");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UIScrollView* view = listView();
    // Leaving here keeps a pending preselection, since its flag is cleared further down. An empty
    // list therefore doesn't use it up.
    if (r.entries.empty() || templ == nullptr || decoder == nullptr || view == nullptr) return;
    UndercityChoice* choice = kept();
    const uint32_t pending = choice != nullptr ? choice->preselectId : 0;
    // The height is passed to setLayout as an int8_t, whose largest value is 127. A template 130
    // high would otherwise wrap to -126. Scrolling and row building use the same capped height, so
    // they agree with the layout.
    const int rowHeight = std::min(templ->getHeight(), 127);
    list = ui::UIBaseList::create();
    list->setLayout(templ->getWidth(), int8_t(rowHeight));
    int preselected = -1;
    // Every row is placed and selectable now; its clone, the costly part,
    // comes as it scrolls into view (buildRow).
    for (size_t i = 0; i < r.entries.size(); ++i) {
        const UnderCityEntry& e = r.entries[i];
        // The row gets a pointer into the entries, not a copy. The vector must not be resized or
        // replaced while rows exist.
        UndercityItem* row = UndercityItem::create(&e, nullptr, this, r.countMode);
        if (int32_t(e.id) == r.activeId) row->setActive(true);
        list->addItem(row);
        if (preselected < 0 && e.id == pending) preselected = int(i);
    }
    int selected = SdkChannel::isTwGroupA() ? 0 : dungeons::defaultSelection(r.entries, uint32_t(items::playerLevel()));
    // A preselection applies to one list only and overrides the default choice. If the wanted id
    // isn't in this list, row 0 is taken, not the default. With ids 11, 12, 13 and a preselectId
    // of 13, row 2 is selected.
    if (choice != nullptr && choice->preselect) {
        choice->preselect = false;
        selected = preselected < 0 ? 0 : preselected;
    }
    list->setPosition(sg2d::SGPoint(0, 0));
    view->addContent(list);
    view->updateContentBounds();
    // The builder captures this window, which owns rows. It has to be set before showInView, which
    // comes last so that it works from the scrolled position: row 4 at height 100 puts the view at
    // 400.
    rows.setBuilder([this](int index) { buildRow(index); });
    rows.reset(view, list->getItemCount(), 0, float(rowHeight));
    list->selectIndex(selected, true);
    view->scrollTo(0, float(selected * rowHeight), false);
    rows.showInView();
}

void UndercityUI::buildRow(int index) {
    auto* row = list != nullptr ? dynamic_cast<UndercityItem*>(list->getItemAt(index)) : nullptr;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    // A row that already has its clone is left alone, so asking for the same index again is
    // harmless. The cast gives null for a legion row, as both kinds share the list member.
    if (row == nullptr || decoder == nullptr || row->getRowNode() != nullptr) return;
    qv_uiedit::UEComponent* clone = decoder->cloneComponent(surface, "1", index);
    if (clone == nullptr) return;
    clone->setVisible(true);
    row->attachRow(clone);
}

void UndercityUI::onEnergy(NetPackage* packet) {
    notice::stopWaiting();
    if (notice::refused(packet)) return;
    // Decodes into a copy of the kept record, so a damaged packet leaves energyInfo as it was.
    UnderCitiesRecoverPowerResponse next = energyInfo != nullptr ? *energyInfo : UnderCitiesRecoverPowerResponse();
    if (!next.decode(packet)) return;
    if (energyInfo == nullptr) energyInfo = std::make_unique<UnderCitiesRecoverPowerResponse>();
    *energyInfo = next;
    // Makes the next frame's countdown redraw due at once instead of waiting out the rest of the
    // old second.
    secondTimer = 0;
    if (dungeons != nullptr) {
        // The list's own figures are updated as well, because buildList draws the bar from them.
        dungeons->energy = next.energy;
        dungeons->energyMax = next.energyMax;
        drawEnergyBar(next.energy, next.energyMax);
    } else {
        drawRecoveryText(0, 0);
    }
}

void UndercityUI::onInProgress(NetPackage* packet) {
    notice::stopWaiting();
    const bool ok = packet->getFlag() == 0;
    const uint32_t id = packet->readInt();
    const std::string text = packet->readString();
    const uint32_t seconds = packet->readInt();
    // Checked after all three reads, in the order the fields were sent, so nothing is taken from a
    // packet that ended early.
    if (!packet->isValid()) {
        sg2d::SGLogWarning("UndercityUI: a damaged dungeon-in-progress notice dropped");
        return;
    }
    progressCountdown = float(seconds);
    if (!ok) {
        notice::redServer(text);
        return;
    }
    if (dungeons == nullptr) return;
    // Set before the loop because showProgressControls reads activeId and activeName. For the same
    // reason the name is stored before that call.
    dungeons->activeId = int32_t(id);
    UndercityItem* chosen = selectedRow();
    for (int i = 0; list != nullptr && i < list->getItemCount(); ++i) {
        auto* row = dynamic_cast<UndercityItem*>(list->getItemAt(i));
        if (row == nullptr || row->getEntry() == nullptr) continue;
        const bool match = uint32_t(row->getEntry()->id) == id;
        row->setActive(match);
        if (!match) continue;
        dungeons->activeName = row->getEntry()->name;
        // The buttons follow the selected row, not the active one. If dungeon 7 starts while
        // another row is selected, row 7 is marked active and the buttons stay as they are.
        if (row == chosen) showProgressControls(true);
    }
}

void UndercityUI::onProgressCancelled(NetPackage* packet) {
    notice::stopWaiting();
    if (packet->getFlag() != 0 || dungeons == nullptr) return;
    // Must come before showProgressControls(false), which hides the progress labels only when it
    // finds -1 here.
    dungeons->activeId = -1;
    for (int i = 0; list != nullptr && i < list->getItemCount(); ++i) {
        if (auto* row = dynamic_cast<UndercityItem*>(list->getItemAt(i))) row->setActive(false);
    }
    if (list != nullptr) showProgressControls(false);
}

// ---- Drawing

UndercityItem* UndercityUI::selectedRow() const {
    // Null when there is no list, nothing is selected, or the selected row is a legion row.
    // Callers have to allow for all three.
    return list != nullptr ? dynamic_cast<UndercityItem*>(list->getSelectedItem()) : nullptr;
}

LegionUndercityItem* UndercityUI::selectedLegionRow() const {
    return list != nullptr ? dynamic_cast<LegionUndercityItem*>(list->getSelectedItem()) : nullptr;
}

void UndercityUI::showDungeonDetail(const UnderCityEntry* entry, bool isActive) {
    if (surface == nullptr) return;
    ui::UEPCanvas* map = surface->findCanvas("map1");
    // Removed before the null check, so clearing the detail also clears the picture, and a new
    // picture never lies over the old one.
    if (map != nullptr) map->removeChildByTag(kPictureTag, true);
    ui::UEPCanvas* stars = surface->findCanvas("xingji");
    if (entry == nullptr) {
        dungeons::show(surface->findImageBox("ytg"), false);
        for (const char* name : {"tx1", "tx2", "tx4", "tx6", "tx3", "tx5"}) setLabel(surface->findLabel(name), "");
        sg2d::SGArray* children = stars != nullptr ? stars->getChildren() : nullptr;
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            static_cast<sg2d::SGNode*>(children->objectAtIndex(i))->setVisible(false);
        }
        showProgressControls(false);
        return;
    }
    const UnderCitiesResponse* r = dungeons.get();
    const uint32_t countMode = r != nullptr ? r->countMode : 0;
    const uint32_t power = r != nullptr ? r->combatPower : 0;
    if (map != nullptr) {
        const std::string path = qv::formatPlaceholders(kPicture, int(entry->pictureId));
        if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
            picture->setPosition(sg2d::SGPoint(float(map->getWidth()) / 2, float(map->getHeight()) / 2));
            picture->setScaleY(-1);
            map->addChild(picture, 0, kPictureTag);
        }
    }
    setLabel(surface->findLabel("tx1"), qv::formatPlaceholders("{0%d}", int(entry->requiredPower)));
    setLabel(surface->findLabel("tx2"),
             qv::formatPlaceholders("{0%d}:00-{1%d}:00", int(entry->openHour), int(entry->closeHour)));
    // Red only below the requirement: a power of 500 against a required 500 stays white. Without a
    // list, power counts as 0.
    setLabel(surface->findLabel("tx4"), qv::formatPlaceholders("{0%d}", int(power)),
             power < entry->requiredPower ? ui::kRed : ui::kWhite);
    setLabel(surface->findLabel("tx6"), qv::formatPlaceholders("{0%d}", int(entry->detailValue)));
    setLabel(surface->findLabel("kfewjl"), entry->extraRewardText);
    // Count mode 1 leaves "tx3" alone, since onList has put the shared count there.
    if (countMode != 1) {
        dungeons::show(surface->findImageBox("cishu"), true);
        dungeons::show(surface->findImageBox("zongcishu"), false);
        const std::string count =
            dungeons::entryCountText(*entry, items::text(UITextLookup::kUtil, dungeons::kTextUnlimited),
                                     items::text(UITextLookup::kUtil, dungeons::kTextExtra));
        setLabel(surface->findLabel("tx3"), count,
                 dungeons::countUsedUp(entry->usedCount, entry->totalCount, entry->extraCount) ? ui::kRed
                                                                                               : ui::kWhite);
        dungeons::show(surface->findCanvas("tztg"), false);
    } else if (entry->challengeShown == 1) {
        dungeons::show(surface->findCanvas("tztg"), true);
        for (int i = 0; i < 3; ++i) {
            // Marks fill from the left: with two challenges done, "tz1" and "tz2" show and "tz3"
            // is hidden.
            dungeons::show(surface->findImageBox("tz" + qv::intToString(i + 1)), i < int(entry->challengesDone));
        }
    } else {
        dungeons::show(surface->findCanvas("tztg"), false);
    }
    setLabel(surface->findLabel("tx5"),
             qv::formatPlaceholders("{0%d}-{1%d}{2%s}", int(entry->levelLow), int(entry->levelHigh),
                                    items::text(UITextLookup::kMenu, dungeons::kTextLevelUnit)));
    sg2d::SGArray* children = stars != nullptr ? stars->getChildren() : nullptr;
    const int shown = dungeons::starsShown(entry->stars);
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        // Shows the first so many children of the star canvas and hides the rest, so the order of
        // the children in the layout decides which stars light up.
        static_cast<sg2d::SGNode*>(children->objectAtIndex(i))->setVisible(int(i) < shown);
    }
    dungeons::show(surface->findImageBox("ytg"), entry->cleared);
    showProgressControls(isActive);
}

void UndercityUI::showProgressControls(bool isActive) {
    if (surface == nullptr) return;
    // Only a change switches the two buttons. selectionIsActive starts false, so until the first
    // active selection their visibility is whatever the layout gave them.
    if (isActive != selectionIsActive) {
        selectionIsActive = isActive;
        dungeons::show(surface->findButton("button1"), !isActive);
        dungeons::show(surface->findButton("button3"), isActive);
    }
    const UnderCitiesResponse* r = dungeons.get();
    if (r == nullptr || r->activeId == -1) {
        for (const char* name : {"ppts", "pptsfb", "pptsfb1"}) dungeons::show(surface->findLabel(name), false);
        dungeons::show(surface->findLabel("kfewjl"), true);
        return;
    }
    setLabel(surface->findLabel("pptsfb"), r->activeName);
    // The active dungeon may belong to another tab. Only when it is among the loaded entries do
    // the progress labels replace the extra reward text, which shares their switch.
    for (const UnderCityEntry& e : r->entries) {
        if (int32_t(e.id) != r->activeId) continue;
        for (const char* name : {"ppts", "pptsfb", "pptsfb1"}) dungeons::show(surface->findLabel(name), true);
        dungeons::show(surface->findLabel("kfewjl"), false);
        return;
    }
}

void UndercityUI::drawEnergyBar(uint32_t energy, uint32_t energyMax) {
    if (surface == nullptr) return;
    if (ui::UEPImageBox* bar = surface->findImageBox("jindu")) {
        // Scaled from the full width kept in the tag at init, not from the bar's present width,
        // which would shrink further with each draw.
        const float width = dungeons::barWidth(energy, energyMax, float(bar->getTag()));
        // The height is held at zero or above before the cast, as a negative value would become a
        // huge unsigned one.
        bar->setSize(unsigned(width), unsigned(std::max(0, bar->getHeight())));
    }
    setLabel(surface->findLabel("shuliang"), qv::formatPlaceholders("{0%d}/{1%d}", int(energy), int(energyMax)));
    drawRecoveryText(energy, energyMax);
}

void UndercityUI::drawRecoveryText(uint32_t energy, uint32_t energyMax) {
    if (surface == nullptr) return;
    ui::UEPLabel* label = surface->findLabel("hfts");
    if (energyMax >= 1 && energy == energyMax) {
        setLabel(label, items::text(UITextLookup::kWarning, dungeons::kTextEnergyFull));
        return;
    }
    if (energyInfo == nullptr || (energyInfo->secondsToNext == 0 && energyInfo->pointsPerRecovery == 0)) {
        setLabel(label, "");
        return;
    }
    // Truncating and adding one makes the text count whole seconds still begun: 59.4 seconds left
    // shows as 60, and 0.4 as 1, so a running countdown doesn't show zero.
    const int32_t seconds = int32_t(std::max(0.0f, energyInfo->secondsToNext)) + 1;
    setLabel(label, qv::formatPlaceholders(items::text(UITextLookup::kWarning, dungeons::kTextRecovery),
                                           formatDuration(seconds, 0), int(energyInfo->pointsPerRecovery)));
}

}  // namespace quorvel
