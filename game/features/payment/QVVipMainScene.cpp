/*
 * Builds the VIP level page and routes its taps onward. A level reply is copied into VipLevelCache
 * and kept in levelReply, then the page is drawn from both: numbers from the cache, privilege and
 * reward lists from the kept reply. The cache must therefore be written before drawing. A gift
 * reply changes nothing but the claim button. Components are looked up by their layout names, and
 * one that is absent is skipped. The privilege page and the gift bag are added as children, while
 * top-up and item details go through the HUD's menu stack.
 */
#include "game/features/payment/QVVipMainScene.h"

#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/VipLevelCache.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/payment/QVVipGiftBag.h"
#include "game/features/payment/QVVipPrivilege.h"
#include "game/features/payment/RechargeSupport.h"
#include "engine/base/SGArray.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"

namespace quorvel {

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so it does not keep the
// window alive.
QVVipMainScene* s_instance = nullptr;
// Kept outside the window because the choice has to survive the window's destruction until the
// next opening.
bool s_openOnMainPage = true;

constexpr uint16_t kListened[] = {msg::vip::kLevel, msg::vip::kGifts};
// Ids inside the kVip section, which text() supplies; with another section they would select other
// texts.
constexpr int kTextMissing = 2, kTextToLevel = 3, kTextVip = 4, kTextPrivileges = 5, kTextNextPrivileges = 6,
              kTextRewards = 7, kTextNextRewards = 18, kTextNoRewards = 19, kTextNoPrivilegesTitle = 20,
              kTextNoPrivileges = 21, kTextTopLevel = 22;
constexpr int kCentred = 1;
constexpr int kLineSpacing = 5;
constexpr int kFontSize = 14;
constexpr float kBadgeRightShift = 30, kBadgeY = -5;
// The plain form has no line break and suits a lone line. The other two end in a break, so that
// lines appended one after another stack up, and the last also puts an image behind the text.
constexpr const char* kPlainLine = "<a><f>{0%s}</f></a>";
constexpr const char* kLine = "<a><f>{0%s}</f><p/><br/></a>";
constexpr const char* kBetterLine = "<a><f>{0%s}</f><p/><h img=\"{1%s}\">.</h><p/><br/></a>";

std::string text(int id) { return items::text(UITextLookup::kVip, id); }

// Joins its parts without separators: level 3 with kTextPrivileges gives text 4, then "3", then
// text 5. Any spacing has to come from the texts themselves.
std::string titled(int level, int textId) {
    return qv::formatPlaceholders("{0%s}{1%d}{2%s}", text(kTextVip), level, text(textId));
}

std::string slotName(int slot) { return qv::formatPlaceholders(QVVipMainScene::kSlotName, slot); }

// The slot number of a "lvnr<k>" name, 0 for any other.
int slotOf(const std::string& name) {
    // Compares against generated names instead of parsing the number, so just "lvnr1" to "lvnr8"
    // match; "lvnr9" or "lvnr01" gives 0 like a foreign name.
    for (int k = 1; k <= 2 * QVVipMainScene::kRewardSlots; ++k) {
        if (name == slotName(k)) return k;
    }
    return 0;
}

}  // namespace

QVVipMainScene* QVVipMainScene::getInstance(int create) {
    if (s_instance == nullptr && create == 1) {
        // The constructor registers the object in s_instance, which is why nothing is assigned
        // here. After autorelease nobody owns the window yet: the caller has to put it on a menu
        // stack or under a parent before the pool drains.
        auto* w = new QVVipMainScene();
        w->autorelease();
        (void)w->init();
    }
    return s_instance;
}

bool QVVipMainScene::getOpenOnMainPage() { return s_openOnMainPage; }
void QVVipMainScene::setOpenOnMainPage(bool levelPage) { s_openOnMainPage = levelPage; }

QVVipMainScene::QVVipMainScene() : listening(this, kListened) {
    s_instance = this;
    setMenuType(kMenuType);
}

QVVipMainScene::~QVVipMainScene() {
    if (s_instance == this) s_instance = nullptr;
}

bool QVVipMainScene::init() {
    // Asked before the layout exists. A reply is handled even without a surface, because
    // refreshLevelPage, updateExpBar and setGiftButton test for it first.
    VipLevelCache::requestVipInfo();
    if (!MenuController::init()) return false;
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "QVVipMainScene", 0, kLayoutTag);
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    // Stays hidden until a reply has been handled, since a player at level 0 is not shown the gift
    // button.
    setShown("lq", false);
    if (qv_uiedit::UEComponent* lq = surface->findComponent("lq")) {
        if (BackLog* badge = BackLog::create(kBadgeKind)) {
            // With a button 100 wide and a badge 40 wide, x is 100 - 40 + 30 = 90.
            badge->setPosition(sg2d::SGPoint(
                lq->getContentSize().width - badge->getContentSize().width + kBadgeRightShift, kBadgeY));
            lq->addChild(badge);
        }
    }
    selectLevelTab();
    // Slots 1 to 8 start hidden; fillRewards shows the ones that get an item.
    for (int k = 1; k <= 2 * kRewardSlots; ++k) setShown(slotName(k).c_str(), false);
    // The full width must be taken before updateExpBar, which resizes this same component. Read
    // afterwards, an already shortened bar would count as full.
    if (qv_uiedit::UEComponent* bar = surface->findComponent("vipexp1")) barWidth = bar->getContentSize().width;
    updateExpBar();
    return true;
}

void QVVipMainScene::setShown(const char* name, bool shown) {
    if (qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr) c->setVisible(shown);
}

void QVVipMainScene::setLabel(const char* name, const std::string& line) {
    if (surface != nullptr) surface->setLabelText(name, line);
}

// Runs at init and again from QVVipPrivilege::backToLevelPage, where this same surface comes back
// into view and its tabs must show the level page as chosen.
void QVVipMainScene::selectLevelTab() {
    if (surface == nullptr) return;
    const std::pair<const char*, bool> tabs[] = {{"vip", true}, {"tq", false}};
    for (const auto& [name, on] : tabs) {
        if (ui::UEPToggleButton* t = surface->findToggleButton(name)) {
            t->setChecked(on);
            t->setKeepChecked(true);
        }
    }
}

void QVVipMainScene::onChildClosed(int, int) { VipLevelCache::requestVipInfo(); }

// ---- Replies

void QVVipMainScene::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::vip::kLevel: onLevel(packet); break;
        case msg::vip::kGifts: onGifts(packet); break;
        default: break;
    }
}

void QVVipMainScene::onLevel(NetPackage* packet) {
    ReplyHolder<QVVIPLevelResponse> page =
        ui::answer<QVVIPLevelResponse>(packet, msg::vip::kLevel, "QVVipMainScene", "a damaged VIP level page");
    // A reply that yields no page leaves the cache, the kept page and the drawing as they were.
    if (!page) return;
    // These four go first because refreshLevelPage and updateExpBar read them from the cache, not
    // from the reply. They also have to precede the move below, after which page may no longer be
    // read.
    VipLevelCache::setVipLevel(page->level);
    VipLevelCache::setVipMaxLevel(page->maxLevel);
    VipLevelCache::setVipExp(page->exp);
    VipLevelCache::setVipExpNext(page->expNext);
    levelReply = std::move(page);
    refreshLevelPage();
    updateExpBar();
}

void QVVipMainScene::onGifts(NetPackage* packet) {
    ReplyHolder<QVVIPGiftBagResponse> gifts = decodeReply<QVVIPGiftBagResponse>(packet, msg::vip::kGifts);
    if (!gifts) return;
    // Reset before the scan, so an empty list means nothing to claim. One bag with a nonzero state
    // is enough to set it; a list that fails to decode keeps the earlier answer.
    hasClaimableGift = false;
    for (const QVVIPGiftBagResponse::GiftBagDetaild& g : gifts->bags) {
        if (g.state != 0) hasClaimableGift = true;
    }
    setGiftButton();
}

void QVVipMainScene::setGiftButton() {
    ui::UEPToggleButton* lq = surface != nullptr ? surface->findToggleButton("lq") : nullptr;
    if (lq == nullptr) return;
    // Checked and dead without a gift to claim.
    lq->setChecked(!hasClaimableGift);
    lq->setTouchEnabled(hasClaimableGift);
    // The level comes from the cache, so a gift reply that arrives before the level reply goes by
    // whatever level the cache holds then.
    lq->setVisible(VipLevelCache::getVipLevel() != 0);
}

// ---- The level page

void QVVipMainScene::refreshLevelPage() {
    if (!levelReply || surface == nullptr) return;
    const QVVIPLevelResponse& page = *levelReply;
    const int level = VipLevelCache::getVipLevel();
    // With a maximum of 10, level 10 is top and level 9 is not. Where top is false, level + 1 is a
    // level that exists, which the next-level texts below rely on.
    const bool top = level >= int(VipLevelCache::getVipMaxLevel());
    const uint32_t exp = VipLevelCache::getVipExp(), next = VipLevelCache::getVipExpNext();
    drawLevelNumber(level);
    setLabel("cztx", top ? text(kTextTopLevel)
                         : qv::formatPlaceholders("{0%s}{1%u}{2%s}{3%d}", text(kTextMissing),
                                                  payment::missingExp(exp, next), text(kTextToLevel), level + 1));
    setLabel("vipexp2", qv::formatPlaceholders("{0%u} / {1%u}", exp, next));
    setLabel("btqtitle", level == 0 ? text(kTextNoPrivilegesTitle) : titled(level, kTextPrivileges));
    if (TextShow* now = privilegeText("nr1")) {
        // Level 0 has no privileges of its own: one fixed line stands in for the reply's list.
        if (level == 0) {
            appendLine(now, qv::formatPlaceholders(kPlainLine, text(kTextNoPrivileges)));
        } else {
            for (const std::string& line : page.privileges) appendLine(now, privilegeLine(line, false));
        }
        finishPrivileges("nr1");
    }
    if (!top) setLabel("atqtitle", titled(level + 1, kTextNextPrivileges));
    if (TextShow* later = privilegeText("nr2")) {
        if (top) {
            later->setText(text(kTextTopLevel), ui::kWhite, kCentred, nullptr);
        } else {
            for (const VipLevelText& line : page.nextPrivileges) {
                // Just the lines marked kBetter get the image; other marks are drawn as ordinary
                // text.
                appendLine(later, privilegeLine(line.text, line.mark == VipLevelText::kBetter));
            }
        }
        finishPrivileges("nr2");
    }
    setLabel("lbtitle1", level == 0 ? text(kTextNoRewards) : titled(level, kTextRewards));
    setShown("lq", level != 0);
    if (ui::UEPToggleButton* lq = level == 0 ? surface->findToggleButton("lq") : nullptr) lq->setChecked(true);
    fillRewards(1, page.levelRewards);
    if (!top) setLabel("lbtitle2", titled(level + 1, kTextNextRewards));
    // Starts at slot 5. At the top level an empty list is passed, which clears slots 5 to 8
    // whatever the reply holds for a next level.
    fillRewards(1 + kRewardSlots, top ? std::vector<VipLevelItem>() : page.nextLevelRewards);
}

void QVVipMainScene::drawLevelNumber(int level) {
    ui::UEPLabel* holder = surface->findLabel("dqdj1");
    if (holder == nullptr) return;
    // Without this the digits of successive replies would pile up, and levelDigits, which reads
    // child 0, would return the oldest ones.
    holder->removeAllChildrenWithCleanup(true);
    const std::string digits = qv::formatPlaceholders("{0%d}", level);
    sg2d::SGLabelAtlas* atlas =
        sg2d::SGLabelAtlas::create(digits.c_str(), kLevelFont, kLevelGlyphWidth, kLevelGlyphHeight, '0');
    if (atlas == nullptr) return;
    atlas->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // Flips the digits vertically. The anchor in the middle keeps the flip in place, so the number
    // stays centred in its holder.
    atlas->setScaleY(-1);
    atlas->setPosition(sg2d::SGPoint(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
    holder->addChild(atlas);
}

// Reads the number back from the drawn atlas rather than from the cache, so it tells what is on
// screen. Gives "" without a surface, a holder or a drawn number.
std::string QVVipMainScene::levelDigits() const {
    ui::UEPLabel* holder = surface != nullptr ? surface->findLabel("dqdj1") : nullptr;
    if (holder == nullptr || holder->getChildrenCount() == 0) return "";
    auto* atlas = dynamic_cast<sg2d::SGLabelAtlas*>(static_cast<sg2d::SGNode*>(holder->getChildren()->objectAtIndex(0)));
    return atlas != nullptr && atlas->getString() != nullptr ? std::string(atlas->getString()) : std::string();
}

TextShow* QVVipMainScene::privilegeText(const char* paneName) {
    ui::UEPScrollPan* pane = surface->findScrollPan(paneName);
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    if (view == nullptr) return nullptr;
    pane->setElasticity(false);
    // The tag set below lets the next refresh find this text again and reuse it; untagged, another
    // one would be added with each reply. A null result tells the caller to leave the pane alone.
    auto* show = dynamic_cast<TextShow*>(view->getContentByTag(kTextShowTag));
    if (show == nullptr) {
        const float black[4] = {0, 0, 0, 1};
        show = TextShow::create(int(view->getContentSize().width), 0, black);
        if (show == nullptr) return nullptr;
        view->addContent(show);
    }
    show->clear();
    show->setTag(kTextShowTag);
    if (show->getTextLayer() != nullptr) show->getTextLayer()->setLineSpacing(kLineSpacing);
    show->setFont(kFontSize, "Arial");
    return show;
}

void QVVipMainScene::finishPrivileges(const char* paneName) {
    ui::UEPScrollPan* pane = surface->findScrollPan(paneName);
    // Has to follow the appended lines, since the scroll range depends on how tall the text has
    // become.
    if (pane != nullptr && pane->getScrollView() != nullptr) pane->getScrollView()->updateContentBounds();
}

std::string QVVipMainScene::privilegeLine(const std::string& serverText, bool better) {
    // The server's texts never open a tag of their own.
    return better ? qv::formatPlaceholders(kBetterLine, qv::escapeMarkup(serverText), kBetterMark)
                  : qv::formatPlaceholders(kLine, qv::escapeMarkup(serverText));
}

void QVVipMainScene::appendLine(TextShow* show, const std::string& markup) {
    const int alignment = 0;
    show->appendXml(markup.c_str(), &alignment);
}

// Covers one level's row: firstSlot 5 with two items fills slots 5 and 6 and hides 7 and 8. Items
// beyond the fourth are not shown.
void QVVipMainScene::fillRewards(int firstSlot, const std::vector<VipLevelItem>& items) {
    // At most four per level; slots an earlier page filled go empty.
    for (int i = 0; i < kRewardSlots; ++i) {
        qv_uiedit::UEComponent* slot = surface->findComponent(slotName(firstSlot + i));
        if (slot == nullptr) continue;
        // Removes the previous page's icon before a new one is added, also from a slot that now
        // stays empty.
        slot->removeAllChildrenWithCleanup(true);
        const bool filled = size_t(i) < items.size();
        slot->setVisible(filled);
        if (!filled) continue;
        slot->setChildrenTouchEnabled(true);
        const VipLevelItem& item = items[size_t(i)];
        if (ItemShow* icon = ItemShow::create(-1, 0, slot->getContentSize(), true)) {
            icon->setItemData(int16_t(item.icon), int16_t(item.count), int8_t(item.quality), 0);
            slot->addChild(icon);
        }
    }
}

void QVVipMainScene::updateExpBar() {
    qv_uiedit::UEComponent* bar = surface != nullptr ? surface->findComponent("vipexp1") : nullptr;
    if (bar == nullptr) return;
    bar->setClipChildren(true);
    // Scales from the remembered full width, not the current one; otherwise repeated updates would
    // shrink the bar further each time.
    const float w = payment::levelBarWidth(barWidth, VipLevelCache::getVipExp(), VipLevelCache::getVipExpNext());
    bar->setContentSize(sg2d::SGSize(w, bar->getContentSize().height));
}

// ---- Taps and commands

void QVVipMainScene::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        // Set ahead of closing because close() itself leaves the remembered page alone; the
        // privilege page relies on that when it stores false.
        setOpenOnMainPage(true);
        close();
    } else if (name == "cz") {
        MenuOpeners::open(items::hudStack(), MenuOpeners::kTopUp, MenuArgs{{0}, {}});
    } else if (name == "tq") {
        showPrivilegePage();
    } else if (name == "lq") {
        // create(1) may hand back a bag that is already open and has a parent; a node must not be
        // added to a second one.
        if (QVVipGiftBag* bag = QVVipGiftBag::create(1); bag != nullptr && bag->getParent() == nullptr) addChild(bag);
        // Brings the button back in line with hasClaimableGift, as the tap may have changed its
        // checked state.
        setGiftButton();
    } else if (const int slot = slotOf(name); slot != 0) {
        openReward(slot);
    }
}

void QVVipMainScene::showPrivilegePage() {
    // Hidden, not removed: QVVipPrivilege::backToLevelPage finds this surface by kLayoutTag and
    // shows it again.
    if (surface != nullptr) surface->setVisible(false);
    if (QVVipPrivilege* page = QVVipPrivilege::create(1); page != nullptr && page->getParent() == nullptr) {
        addChild(page);
    }
}

void QVVipMainScene::openReward(int slot) {
    if (!levelReply) return;
    const bool next = slot > kRewardSlots;
    const std::vector<VipLevelItem>& items = next ? levelReply->nextLevelRewards : levelReply->levelRewards;
    // Turns a slot number into an index: slot 3 is entry 2 of this level, slot 6 is 6 - 1 - 4 =
    // entry 1 of the next.
    const size_t i = size_t(next ? slot - 1 - kRewardSlots : slot - 1);
    // A slot left from an earlier page names nothing in this one.
    if (i >= items.size()) return;
    MenuManage* stack = items::hudStack();
    ItemDetail* detail = ItemDetail::createWithGoodsDetail(items[i].goodsId);
    if (stack != nullptr && detail != nullptr) stack->addMenu(detail, 0);
}

void QVVipMainScene::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // Closes without touching the remembered page, unlike a tap on "close".
    if (action != nullptr && action->getCommand() == "cancel") requestClose();
}

}  // namespace quorvel
