/*
 * Shows the VIP functions as a two-column grid and opens the one tapped, or tells which VIP level
 * it needs. The page asks for its list while being made; the reply is kept and the whole grid is
 * rebuilt from it. An entry's index ties everything together: it is the position in the kept list,
 * the position in cells and the tag on the cell's frame, so these must change together. Most
 * functions open at once through a table, but the battlefield list is first fetched and opens when
 * its reply arrives. The page lives as a child of QVVipMainScene, whose layout it uncovers on the
 * way back.
 */
#include "game/features/payment/QVVipPrivilege.h"

#include "engine/labels/SGLabelAtlas.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/SdkChannel.h"
#include "game/core/VipLevelCache.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/net/ActivityMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

// Not an owner: set by the constructor, cleared by the destructor and also by an initPage that
// fails.
QVVipPrivilege* s_instance = nullptr;

constexpr uint16_t kListened[] = {msg::vip::kPrivileges, msg::activities::kBattlefieldListReply};
// These two cells come from the layout and serve entries 0 and 1; later entries get clones of the
// first, named by kCellName.
constexpr const char* kFirstCell = "gnwk";
constexpr const char* kSecondCell = "gnwk1";
constexpr const char* kCellName = "kuang{0%d}";

// Passes a null cell through as null, so callers need to test just the result. The search goes
// below the direct children too.
qv_uiedit::UEComponent* inCell(qv_uiedit::UEComponent* cell, const char* name) {
    return cell != nullptr ? cell->findChildByName(name, true) : nullptr;
}

void setShownIn(qv_uiedit::UEComponent* cell, const char* name, bool shown) {
    if (qv_uiedit::UEComponent* c = inCell(cell, name)) c->setVisible(shown);
}

}  // namespace

// The NPC services open for a zero NPC id (from afar) under their own
// opener names (NpcMenu's).
const QVVipPrivilege::Service QVVipPrivilege::kServices[] = {
    {kShop, "NpcTrade", 0, 0, Stack::kVipWindow},
    {kDepot, "NpcDepot", 0, -1, Stack::kHud},
    {kMarket, "NpcMarket", 0, -1, Stack::kHud},
    {kSupply, "NpcSupply", 0, -1, Stack::kHud},
    {kCoinExchange, "CoinExchange", 0, -1, Stack::kHud},
    {kSpecialShopA, "NpcTrade", 4, 1, Stack::kHud},
    {kSpecialShopB, "NpcTrade", 3, 1, Stack::kHud},
};
const size_t QVVipPrivilege::kServiceCount = sizeof kServices / sizeof kServices[0];

QVVipPrivilege* QVVipPrivilege::create(int create) {
    if (s_instance == nullptr && create == 1) {
        auto* page = new QVVipPrivilege();
        page->autorelease();
        // initPage has already cleared s_instance at this point, so a later create(1) starts
        // afresh, while the failed page is left to the autorelease pool.
        if (!page->initPage()) return nullptr;
    }
    return s_instance;
}

QVVipPrivilege* QVVipPrivilege::getCurrent() { return s_instance; }

bool QVVipPrivilege::offersCoinExchange() {
    // One nonzero answer is enough to withdraw the exchange; buildGrid then leaves its entry out.
    return SdkChannel::isTw() == 0 && SdkChannel::isAppStore() == 0 && SdkChannel::isAltTitleChannel() == 0;
}

QVVipPrivilege::QVVipPrivilege() : listening(this, kListened) { s_instance = this; }

QVVipPrivilege::~QVVipPrivilege() {
    // After a failed initPage a newer page may be registered before the old one is destroyed. The
    // test keeps the old one from clearing the newer one's pointer.
    if (s_instance == this) s_instance = nullptr;
}

bool QVVipPrivilege::initPage() {
    QVVIPPrivilegeRequest ask;
    SendHandler::sendRequest(&ask);
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "QVVipPrivilege", 0, kTag);
    if (surface == nullptr) {
        s_instance = nullptr;
        return false;
    }
    ui::hideWorldBehind(surface);
    // The second template takes another name once used: both are kept.
    firstCell = surface->findComponent(kFirstCell);
    secondCell = surface->findComponent(kSecondCell);
    for (qv_uiedit::UEComponent* c : {firstCell, secondCell}) {
        // Hidden until a list arrives, so that the bare templates do not show; buildGrid makes
        // visible what the list needs.
        if (c != nullptr) c->setVisible(false);
    }
    // The mirror image of QVVipMainScene::selectLevelTab: this layout has the same two tabs, with
    // "tq" as the chosen one.
    const std::pair<const char*, bool> tabs[] = {{"vip", false}, {"tq", true}};
    for (const auto& [name, on] : tabs) {
        if (ui::UEPToggleButton* t = surface->findToggleButton(name)) {
            t->setChecked(on);
            t->setKeepChecked(true);
        }
    }
    if (qv_uiedit::UEComponent* area = surface->findComponent("tqgn")) area->setChildrenTouchEnabled(true);
    return true;
}

// ---- Replies

void QVVipPrivilege::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::vip::kPrivileges: onList(packet); break;
        case msg::activities::kBattlefieldListReply: onBattlefieldList(packet); break;
        default: break;
    }
}

void QVVipPrivilege::onList(NetPackage* packet) {
    ReplyHolder<QVVIPPrivilegeResponse> list =
        ui::answer<QVVIPPrivilegeResponse>(packet, msg::vip::kPrivileges, "QVVipPrivilege", "a damaged privilege list");
    if (!list) return;
    // Stored before building, because buildGrid and later taps read the kept list. When no list
    // could be read, the old list and its grid stay in use together.
    privilegeReply = std::move(list);
    buildGrid();
}

void QVVipPrivilege::onBattlefieldList(NetPackage* packet) {
    // The activity list under the VIP window asks for the same list: only a
    // reply to this panel's own question opens one here.
    if (!battlefieldsAsked) return;
    // Flag and waiting notice are cleared ahead of the checks below, so a refused or damaged reply
    // also ends the wait and the player can ask again.
    battlefieldsAsked = false;
    notice::stopWaiting();
    if (!PvpMenuRecord::isSuccessFlag(packet->getFlag())) {
        notice::redServer(Response::readServerMessage(packet));
        return;
    }
    ReplyHolder<BattlefieldListResponse> list(new BattlefieldListResponse());
    if (!list->decode(packet)) {
        sg2d::SGLogWarning("QVVipPrivilege: a damaged battlefield list dropped");
        return;
    }
    // The record travels whole to the list opened by name, on the HUD's
    // stack.
    MenuArgs args({0, MenuOpeners::kListFromVip});
    args.reply = list->toArgs();
    MenuOpeners::open(items::hudStack(), MenuOpeners::kBattlefieldList, args);
}

// ---- The grid

void QVVipPrivilege::dropCells() {
    qv::UIScrollView* view = ui::scrollViewOf(surface, "gngd");
    // Starts at 2 because cells 0 and 1 are the layout's templates, which have to survive for the
    // next list. Clones are removed from the view; entries may be null where no cell was made.
    for (size_t i = 2; i < cells.size(); ++i) {
        if (cells[i] != nullptr && view != nullptr && cells[i]->getParent() != nullptr) {
            view->removeContent(cells[i], true);
        }
    }
    cells.clear();
    for (qv_uiedit::UEComponent* cell : {firstCell, secondCell}) {
        if (cell == nullptr) continue;
        cell->setVisible(false);
        for (const char* part : {"icon", "gongneng", "vip2"}) {
            // The templates are reused, so just the children added under kAddedTag go and the
            // layout's own art stays. Without this, icons, captions and level numbers would pile
            // up with each list.
            if (qv_uiedit::UEComponent* c = inCell(cell, part)) c->removeChildByTag(kAddedTag, true);
        }
    }
}

void QVVipPrivilege::buildGrid() {
    // Runs before the empty test, so an empty list clears the grid instead of leaving the former
    // one on screen.
    dropCells();
    if (!privilegeReply || privilegeReply->privileges.empty()) return;
    qv_uiedit::UEComponent* first = firstCell;
    qv_uiedit::UEComponent* second = secondCell;
    if (first == nullptr) return;
    if (ui::UEPScrollPan* pane = surface->findScrollPan("gngd")) {
        if (pane->getScrollView() != nullptr) pane->getScrollView()->scrollY = true;
    }
    first->setVisible(true);
    setShownIn(first, "root", true);
    // Positions are cut to whole units, 12.7 to 12. Without a second template both columns share
    // x0.
    const float x0 = float(int(first->getPositionX())), y0 = float(int(first->getPositionY()));
    const float x1 = second != nullptr ? float(int(second->getPositionX())) : x0;
    const float h = first->getContentSize().height;
    const bool coinExchange = offersCoinExchange();
    for (size_t i = 0; i < privilegeReply->privileges.size(); ++i) {
        // Skipping leaves cell null but keeps the index running: if entry 2 is skipped, entry 3
        // still stands in the right column of its row and still carries tag 3.
        const bool skipped = !coinExchange && privilegeReply->privileges[i].functionId == kCoinExchange;
        qv_uiedit::UEComponent* cell = skipped ? nullptr : cellFor(i, x0, x1, y0, h);
        // A skipped entry leaves its place empty.
        if (skipped && i == 0) first->setVisible(false);
        // Pushed even when null, so that cells[i] keeps matching entry i of the list; onCellTap
        // depends on it.
        cells.push_back(cell);
        if (cell != nullptr) fillCell(cell, i);
    }
    // The scroll range has to be measured again once the clones are in the view.
    if (qv::UIScrollView* view = ui::scrollViewOf(surface, "gngd")) view->updateContentBounds();
}

qv_uiedit::UEComponent* QVVipPrivilege::cellFor(size_t i, float x0, float x1, float y0, float h) {
    if (i == 0) return firstCell;
    if (i == 1) {
        qv_uiedit::UEComponent* second = secondCell;
        if (second != nullptr) {
            // From here on a search for "gnwk1" would miss this cell, so the code goes through the
            // secondCell pointer.
            second->setName(qv::formatPlaceholders(kCellName, 1));
            second->setVisible(true);
            setShownIn(second, "root", true);
        }
        return second;
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UIScrollView* view = ui::scrollViewOf(surface, "gngd");
    if (decoder == nullptr || view == nullptr) return nullptr;
    // Looks the template up by name, which is why the first cell, unlike the second, must keep its
    // name.
    qv_uiedit::UEComponent* cell = decoder->cloneComponent(surface, kFirstCell, int(i));
    if (cell == nullptr) return nullptr;
    cell->setName(qv::formatPlaceholders(kCellName, int(i)));
    // Both cells of a row use the even index. With h = 100, entries 2 and 3 lie 2 * (50 + kRowGap)
    // = 100 + 2 * kRowGap below y0, entries 4 and 5 twice that; even entries stand at x0, odd ones
    // at x1.
    const float row = float(i % 2 == 0 ? i : i - 1) * (h / 2 + kRowGap);
    cell->setPosition(sg2d::SGPoint(i % 2 == 0 ? x0 : x1, y0 + row));
    cell->setVisible(true);
    setShownIn(cell, "root", true);
    view->addContent(cell);
    return cell;
}

void QVVipPrivilege::fillCell(qv_uiedit::UEComponent* cell, size_t i) {
    const QVVIPPrivilegeResponse::PrivilegeFunctionDetaild& p = privilegeReply->privileges[i];
    if (qv_uiedit::UEComponent* frame = inCell(cell, "kuang0")) {
        // The tag carries the entry's index to onCellTap, the one link from a tapped frame back to
        // the list.
        frame->setTag(int(i));
        frame->setTouchEnabled(true);
    }
    if (qv_uiedit::UEComponent* box = inCell(cell, "icon")) {
        if (ItemShow* icon = ItemShow::create(-1, 0, box->getContentSize(), true)) {
            icon->setIconDirectory(kIconDirectory);
            // The function id doubles as the icon number, looked up in the directory set just
            // before.
            icon->setItemData(int16_t(p.functionId), 1, 0, 0);
            box->addChild(icon, 0, kAddedTag);
        }
    }
    if (qv_uiedit::UEComponent* box = inCell(cell, "gongneng")) {
        const std::string path = qv::formatPlaceholders(kCaption, int(p.captionImage));
        if (sg2d::SGSprite* caption = ui::UIResourcesManage::createSprite(path.c_str())) {
            // Anchored in the middle so that the vertical flip leaves the caption centred in its
            // box.
            caption->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            caption->setScaleY(-1);
            caption->setPosition(sg2d::SGPoint(box->getContentSize().width / 2, box->getContentSize().height / 2));
            box->addChild(caption, 0, kAddedTag);
        }
    }
    for (const char* name : {"vip1", "vip2"}) {
        // Keeps the lock marks from taking taps meant for "kuang0", the cell part whose name
        // onComponentClicked handles.
        if (qv_uiedit::UEComponent* c = inCell(cell, name)) c->setTouchEnabled(false);
    }
    const bool locked = p.available == 0;
    // A cell shows either "vip1" or "jinru", depending on whether the entry is locked.
    setShownIn(cell, "vip1", locked);
    setShownIn(cell, "jinru", !locked);
    qv_uiedit::UEComponent* holder = inCell(cell, "vip2");
    // An open entry needs no level number. One left from an earlier list is already gone, as
    // dropCells cleared "vip2".
    if (!locked || holder == nullptr) return;
    const std::string digits = qv::formatPlaceholders("{0%d}", int(p.requiredLevel));
    if (sg2d::SGLabelAtlas* level =
            sg2d::SGLabelAtlas::create(digits.c_str(), kLevelFont, kLevelGlyphWidth, kLevelGlyphHeight, '0')) {
        level->ignoreAnchorPointForPosition(true);
        level->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        level->setScaleY(-1);
        // A quarter of the way in: a holder 80 wide puts the number at x = 20.
        level->setPosition(sg2d::SGPoint(holder->getContentSize().width / 4, 0));
        holder->addChild(level, 0, kAddedTag);
    }
}

// ---- Taps

void QVVipPrivilege::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        closeAll();
    } else if (name == "vip") {
        backToLevelPage();
    } else if (name == "kuang0") {
        onCellTap(component);
    }
}

void QVVipPrivilege::closeAll() {
    // Makes the next opening start on this page. It holds because QVVipMainScene::close leaves the
    // flag alone; going through that window's "close" tap would set it back to true.
    QVVipMainScene::setOpenOnMainPage(false);
    CloseChild::closeLater(this, 0, nullptr, true);
    if (QVVipMainScene* vip = QVVipMainScene::getInstance(0)) vip->close();
}

void QVVipPrivilege::backToLevelPage() {
    CloseChild::closeLater(this, 0, nullptr, true);
    QVVipMainScene* vip = QVVipMainScene::getInstance(0);
    if (vip == nullptr) return;
    // Undoes the hiding done by showPrivilegePage; without it the VIP window would stay blank once
    // this page is gone.
    if (sg2d::SGNode* page = vip->getChildByTag(QVVipMainScene::kLayoutTag)) page->setVisible(true);
    vip->selectLevelTab();
}

void QVVipPrivilege::onCellTap(qv_uiedit::UEComponent* frame) {
    if (frame == nullptr || !privilegeReply) return;
    const int tag = frame->getTag();
    // The tag must name an entry of the kept list with a cell of its own.
    if (tag < 0 || size_t(tag) >= privilegeReply->privileges.size() || size_t(tag) >= cells.size() ||
        cells[size_t(tag)] == nullptr) {
        return;
    }
    const QVVIPPrivilegeResponse::PrivilegeFunctionDetaild& p = privilegeReply->privileges[size_t(tag)];
    // Goes by the kept list, so a level gained since it arrived counts once a new list has been
    // received.
    if (p.available != 0) {
        openService(p.functionId);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    // The pop-up is given the game world as its listener, not this page; it is null while there is
    // no scene.
    ui::ActionListener* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    const std::string line =
        qv::formatPlaceholders(items::text(UITextLookup::kWarning, kTextLocked), int(p.requiredLevel));
    PopUpNode::addPopUp(items::popUpNode(), "p_two_ok", "p_cancel", line, world, kPopUpPriority, 0, 0, 0, false,
                        ui::kWhite);
}

void QVVipPrivilege::openService(uint16_t functionId) {
    MenuManage* hud = items::hudStack();
    switch (functionId) {
        case kBattlefield:
            // Set before the query goes out, since onBattlefieldList ignores a reply that arrives
            // while the flag is down.
            battlefieldsAsked = true;
            SendHandler::sendBattlefieldListQuery();
            notice::startWaiting();
            return;
        case kRepair:
            MenuOpeners::open(hud, MenuOpeners::kRepair, MenuArgs{{kRepairAll}, {}});
            notice::startWaiting();
            return;
        case kDepot:
            // The depot has a second condition: at cached level 0 it is refused with a notice even
            // if the list marks it available. Otherwise it goes on to the table below.
            if (VipLevelCache::getVipLevel() == 0) {
                notice::red(UITextLookup::kDownload, kTextNoDepot);
                return;
            }
            break;
        default: break;
    }
    // The first row with this id decides; an id without a row opens nothing.
    for (const Service& s : kServices) {
        if (s.functionId != functionId) continue;
        QVVipMainScene* vip = QVVipMainScene::getInstance(0);
        // A service meant for the VIP window's own stack falls back to the HUD's when that window
        // is gone.
        MenuManage* stack = s.stack == Stack::kVipWindow && vip != nullptr ? vip->getMenuManage() : hud;
        if (stack == nullptr) return;
        MenuArgs args{{s.npc}, {}};
        // A negative shop kind means the opener gets no second number: the depot is opened with
        // {0}, the shop with {0, 0}.
        if (s.shopKind >= 0) args.numbers.push_back(s.shopKind);
        MenuOpeners::open(stack, s.opener, args);
        return;
    }
}

}  // namespace quorvel
