/*
 * Shows the tower's floors as a paged view, one page per group, and opens the detail of a tapped
 * floor. init only sends the request; the first good answer builds the layout, and each good
 * answer refills the pages from globalInfo. onPageChanged keeps pageIndex, the arrows, the group
 * name and the page marks in step with the scroll view. Taps depend on that index, since openFloor
 * uses it to choose the group. A refused answer closes the window.
 */
#include "game/features/dungeons/TOFMainGui.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/UndercityChoice.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/TowerWindows.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr uint16_t kTowerReply = msg::tof::kGlobalInfoReply;
constexpr int kHorizontal = 1;
constexpr int kMiddleLeft = 3;

qv_uiedit::UEComponent* inPage(ui::UEPFileNode* page, const std::string& name) {
    return dungeons::findInRow(page, name);
}

// Walks up the parents to find out whether a component belongs to a page's file node.
// onComponentClicked needs this because a name starting with "kuang" does not by itself prove a
// floor slot.
bool insidePage(qv_uiedit::UEComponent* component) {
    for (sg2d::SGNode* n = component != nullptr ? component->getParent() : nullptr; n != nullptr;
         n = n->getParent()) {
        if (dynamic_cast<ui::UEPFileNode*>(n) != nullptr) return true;
    }
    return false;
}

}  // namespace

bool TOFMainGui::init() {
    // The listener goes in before the request so that the answer finds it. No layout exists yet,
    // so surface stays null until onTower accepts an answer.
    SendHandler::addListener(kTowerReply, this);
    TOFRequestToGlobalInfo request;
    SendHandler::sendRequest(&request);
    notice::startWaiting();
    return true;
}

TOFMainGui::~TOFMainGui() {
    // The scroll view holds this object as its callback target, so the callback is taken off
    // before the window is gone.
    if (qv::UIScrollView* pages = getPages()) pages->setScrollStopCallback(nullptr, nullptr);
    SendHandler::removeListener(kTowerReply, this);
}

// The first slot's names carry no number: slot 0 gives "kuang" and slot 1 gives "kuang1".
// fillFloor and openFloor both build names with this, so a tap finds the floor that was drawn
// there.
std::string TOFMainGui::slotSuffix(int slot) { return slot == 0 ? std::string() : std::to_string(slot); }

qv::UIScrollView* TOFMainGui::getPages() const {
    return ui::scrollViewOf(surface, "huad");
}

void TOFMainGui::onReceived(NetPackage* packet) {
    // The type is checked before the wait is ended, so a packet of another type cannot take down
    // the waiting notice.
    if (packet == nullptr || packet->getType() != kTowerReply) return;
    notice::stopWaiting();
    onTower(packet);
}

void TOFMainGui::onTower(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        TOFFailure failure;
        if (readTofFailure(packet, true, failure)) {
            if (failure.kind == msg::tof::kFailureInPopUp) {
                // The pop-up gets no listener, so it can outlast this window, which closes just
                // below. The message is escaped here because the pop-up reads markup; the red
                // notice takes it as it is.
                PopUpNode::addPopUp(items::popUpNode(), kFailureOk, "", qv::escapeMarkup(failure.message), nullptr,
                                    0, 0, 0, 0, false, ui::kWhite);
            } else {
                notice::redServer(failure.message);
            }
        }
        // The window closes on every refusal, even when no failure text could be read.
        requestClose();
        return;
    }
    // Decoding goes into a fresh object, and globalInfo is replaced only on success. Decoding
    // straight into globalInfo could leave the pages' data half overwritten by a damaged answer.
    ReplyHolder<TOFResponseToGlobalInfo> tower(new TOFResponseToGlobalInfo());
    if (!tower->decode(packet)) {
        sg2d::SGLogWarning("TOFMainGui: a damaged tower answer, the last one kept");
        return;
    }
    globalInfo = std::move(tower);
    if (surface == nullptr) buildLayout();
    fillPages();
}

void TOFMainGui::buildLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TOFMainGui");
    if (surface == nullptr) return;
    if (surface->getRoot() != nullptr) surface->getRoot()->setTouchEnabled(false);
    if (qv_uiedit::UEComponent* total = surface->findComponent("total")) total->setTouchEnabled(false);
    if (qv::UIScrollView* pages = getPages()) {
        pages->setPagingEnabled(true);
        // A page turned by dragging or by the arrows reports here when it comes to rest; without
        // this, pageIndex would keep naming the old page and taps would look in the wrong group.
        pages->setScrollStopCallback(this, node_callback_selector(TOFMainGui::onPagesStopped));
        pages->dragThreshold = kDragThreshold;
        pages->setPageTurnByDistance(true, true, 0);
        pages->setSpringDivisor(kEasingDivisor);
    }
    for (const char* arrow : {"but1", "but2"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(arrow)) c->setTouchEnabled(true);
    }
    refreshRewardMarks();
}

// Picks the group to show first. The last group with an open floor wins; a locked floor counts
// only while nothing has been found. With group 0 all locked and group 1 holding an open floor,
// start goes from -1 to 0 and then to 1. A saved page of 0 or more overrides this, and -1 comes
// back when neither state occurs.
int TOFMainGui::startPage(const TOFResponseToGlobalInfo& tower, int savedPage) {
    int start = -1;
    for (size_t g = 0; g < tower.groups.size(); ++g) {
        for (const TOFFloor& floor : tower.groups[g].floors) {
            if (floor.state == kTofOpen) start = int(g);
            if (floor.state == kTofLocked && start == -1) start = int(g);
        }
    }
    return savedPage >= 0 ? savedPage : start;
}

void TOFMainGui::fillFloor(ui::UEPFileNode* page, int slot, const TOFFloor& floor) {
    const std::string suffix = slotSuffix(slot);
    ui::UESurfaceNode::setLabelText(inPage(page, "name" + suffix), floor.name);
    if (auto* status = dynamic_cast<ui::UEPLabel*>(inPage(page, "ms" + suffix))) {
        status->alignText(kMiddleLeft);
        status->setText(floor.statusText);
        // Only these two states set a colour; any other keeps the one the label already has.
        if (floor.state == kTofLocked) status->setTextColor({1, 0, 0, 1});
        if (floor.state == kTofOpenCyan) status->setTextColor({0, 1, 1, 1});
    }
    // Lock names count from 1 even for the first slot, unlike the other names: slot 0 has "sd1"
    // beside "name" and "kuang".
    if (qv_uiedit::UEComponent* lock = inPage(page, "sd" + std::to_string(slot + 1))) {
        lock->setVisible(floor.state == kTofLocked);
    }
    auto* holder = dynamic_cast<ui::UEPCanvas*>(inPage(page, "kuang" + suffix));
    if (holder == nullptr) return;
    const std::string path = qv::formatPlaceholders("dungeon/mingyunta/{0%d}.png", floor.pictureNo);
    if (sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str())) {
        picture->setScaleY(-1);
        const sg2d::SGSize size = holder->getContentSize();
        picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        holder->addChild(picture, -1);
    }
}

void TOFMainGui::fillPages() {
    if (surface == nullptr) return;
    const TOFResponseToGlobalInfo& tower = *globalInfo;
    for (size_t g = 0; g < tower.groups.size(); ++g) {
        ui::UEPFileNode* page = surface->findFileNode(std::to_string(g + 1));
        // Pages are named from "1", so group 0 fills page "1". The first missing page ends the
        // filling, and any groups after it are not drawn.
        if (page == nullptr) break;
        const std::vector<TOFFloor>& floors = tower.groups[g].floors;
        for (size_t i = 0; i < floors.size(); ++i) fillFloor(page, int(i), floors[i]);
    }
    const int start = startPage(tower, dungeons::towerProgress());
    // A start of -1 falls back to the first page. The jump is not animated, and onPageChanged is
    // called directly so that pageIndex and the arrows are right at once.
    if (qv::UIScrollView* pages = getPages()) pages->scrollToPage(kHorizontal, start < 0 ? 0 : start, false);
    onPageChanged(0);
    if (ui::UEPLabel* count = surface->findLabel("cishu")) {
        count->setText(qv::formatPlaceholders("{0%d}/{1%d}", tower.entriesLeft, tower.entriesTotal));
        count->setTextColor(tower.entriesLeft == 0 ? qv::QVColor4F{1, 0, 0, 1} : qv::QVColor4F{1, 1, 0, 1});
    }
    showTips();
}

void TOFMainGui::showTips() {
    const bool visible = globalInfo && !globalInfo->tipFlag;
    ui::UESurfaceNode::setShown(surface, "sm1", visible);
    ui::UESurfaceNode::setShown(surface, "sm2", visible);
}

void TOFMainGui::setTipFlag(bool flag) {
    // Before the first good answer there is no flag to change. TOFCountReward calls this with
    // false, which shows both tips; true hides them.
    if (!globalInfo) return;
    globalInfo->tipFlag = flag;
    showTips();
}

void TOFMainGui::refreshRewardMarks() {
    // Exactly one of the two marks is shown, and missing user data counts as nothing waiting.
    const bool waiting = g_userData != nullptr && g_userData->getBadgeByteCount(msg::kBadge433a) != 0;
    ui::UESurfaceNode::setShown(surface, "wlqjl", waiting);
    ui::UESurfaceNode::setShown(surface, "ylqjl", !waiting);
}

void TOFMainGui::onPagesStopped(sg2d::SGNode*) { onPageChanged(0); }

// The argument is ignored; the page is always read from the scroll view. current counts from 1: on
// the last of 3 pages it is 3, "but2" is hidden and pageIndex becomes 2. With no pages it is cut
// to 0 and pageIndex becomes -1, which the range checks here and in openFloor turn away.
void TOFMainGui::onPageChanged(int) {
    qv::UIScrollView* pages = getPages();
    if (surface == nullptr || pages == nullptr) return;
    const int count = pages->getPageCount(kHorizontal);
    int current = pages->getCurrentPage(kHorizontal) + 1;
    if (current > count) current = count;
    if (current == 1) {
        ui::UESurfaceNode::setShown(surface, "but1", false);
        ui::UESurfaceNode::setShown(surface, "but2", true);
    } else if (current == count) {
        ui::UESurfaceNode::setShown(surface, "but1", true);
        ui::UESurfaceNode::setShown(surface, "but2", false);
    } else {
        ui::UESurfaceNode::setShown(surface, "but1", true);
        ui::UESurfaceNode::setShown(surface, "but2", true);
    }
    pageIndex = int16_t(current - 1);
    if (globalInfo && pageIndex >= 0 && size_t(pageIndex) < globalInfo->groups.size()) {
        surface->setLabelText("name", globalInfo->groups[size_t(pageIndex)].groupName);
    }
    if (ui::UEPCanvas* marks = surface->findCanvas("n1")) {
        sg2d::SGArray* children = marks->getChildren();
        for (uint32_t k = 0; children != nullptr && k < children->count(); ++k) {
            if (auto* mark = dynamic_cast<ui::UEPToggleButton*>(children->objectAtIndex(k))) {
                // k counts every child of "n1", not just the toggle buttons, so the buttons must
                // come first and in page order for the right one to be checked.
                mark->setChecked(int(k) == pageIndex);
            }
        }
    }
}

void TOFMainGui::openFloor(const std::string& name) {
    if (!globalInfo || pageIndex < 0 || size_t(pageIndex) >= globalInfo->groups.size()) return;
    const std::vector<TOFFloor>& floors = globalInfo->groups[size_t(pageIndex)].floors;
    for (size_t j = 0; j < floors.size(); ++j) {
        // Slot names repeat from page to page, so the name gives only the position in the group
        // and pageIndex supplies the group. "kuang2" on the second page is groups[1].floors[2].
        if (name != "kuang" + slotSuffix(int(j))) continue;
        const TOFFloor& f = floors[j];
        TOFFBDetail* detail = TOFFBDetail::create(f.id, f.state, f.pictureNo, globalInfo->entriesLeft, pageIndex);
        GameMenu* menu = GameScene::currentHud();
        if (detail != nullptr && menu != nullptr && menu->getMenuManage() != nullptr) {
            menu->getMenuManage()->addMenu(detail, 0);
        }
        return;
    }
}

void TOFMainGui::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name.rfind("kuang", 0) == 0) {
        if (insidePage(component)) openFloor(name);
        return;
    }
    qv::UIScrollView* pages = getPages();
    if (name == "but" && pages != nullptr && component != nullptr) {
        // The button's tag counts pages from 1, so tag 3 scrolls to page index 2. The arrows below
        // make no update of their own and leave it to the scroll stop callback.
        pages->scrollToPage(kHorizontal, component->getUserTag() - 1, true);
        onPageChanged(0);
    } else if (name == "but1" && pages != nullptr) {
        pages->prevPage(kHorizontal, true);
    } else if (name == "but2" && pages != nullptr) {
        pages->nextPage(kHorizontal, true);
    } else if (name == "close") {
        close();
    } else if (name == "jdjlk" || name == "b1") {
        GameMenu* menu = GameScene::currentHud();
        if (menu == nullptr) return;
        MenuOpeners::open(menu->getMenuManage(),
                          name == "jdjlk" ? towerwindows::kProgressReward : towerwindows::kRecallReward);
    }
}

}  // namespace quorvel
