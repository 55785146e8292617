/*
 * Runs the wishing window from server replies. The constructor starts listening and init asks for
 * the well; the open reply fills cards, milestones and counts and, the first time, builds the
 * layout. A wish button sends a request, and its reply replaces results, milestones and counts. A
 * single prize then passes through a chain: showResult starts a sparkle, update watches it,
 * startFlip brings in the card and endFlip takes it away. surface is null until the layout is
 * built, so refresh, showResult and startFlip test it first.
 */
#include "game/features/activities/TreviFountain.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include <string>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MyResourceManager.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/activities/WishRules.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

namespace mw = msg::wish;

// The message types the window registers for. Each one needs its case in onReceived as well, since
// a type without a case is dropped there.
constexpr uint16_t kListened[] = {mw::kOpenReply, mw::kWishReply, mw::kBroadcast};
constexpr uint8_t kOneWish = 0, kManyWishes = 1;
// Scale for pictures put into the layout, whose y runs downwards: without it they would stand on
// their heads.
constexpr int kYDown = -1;
constexpr int kUpright = 1;
constexpr int kAtlasFrame = 1;
constexpr int kNoTextEffect = 0;
constexpr int kAlignment = 1;
// Negative, so the bar is drawn behind siblings left at z 0.
constexpr int kBarZ = -1;
constexpr int kEffectZ = 1;
constexpr int kTenDrawZ = 2;
constexpr int kNoticeZ = 5;
constexpr int kNoticeRaise = 15;
constexpr float kNameHeight = 0.15f;
constexpr int kFirstDigit = '0';

// Layout names count from 1 while the vectors count from 0, so callers pass i + 1: cards[0]
// belongs to canvas "c1".
std::string numbered(const char* prefix, size_t i) { return prefix + std::to_string(i); }

using ui::show;

// The id itself is stored in the pointer's bits. Nothing is allocated, and the result must be cast
// back, not dereferenced; onComponentClicked does so.
void* asUserData(uint32_t itemId) { return reinterpret_cast<void*>(uintptr_t(itemId)); }

// Gives the middle in the node's own coordinates, for placing children: a node of 80 by 60 gives
// (40, 30), a null node (0, 0).
sg2d::SGPoint centreOf(sg2d::SGNode* node) {
    const sg2d::SGSize s = node != nullptr ? node->getContentSize() : sg2d::SGSize();
    return sg2d::SGPoint(s.width / 2, s.height / 2);
}

}  // namespace

// Listening begins here, before init sends the request, so the reply finds a listener. The counts
// set below last until the open reply overwrites them. Switching the item popups off is paired
// with switching them on in the destructor.
TreviFountain::TreviFountain() : listening(this, kListened) {
    counts.maxCount = 100;
    counts.currentCount = 30;
    ItemObtain::setEnabled(0);
}

TreviFountain::~TreviFountain() {
    unscheduleUpdate();
    ItemObtain::setEnabled(1);
    forgetWishEffect();
    // The bubbles were made on canvases of the layout, so they go now, while the base class still
    // has its children.
    bubbles.clear();
    if (barPlace != nullptr) barPlace->release();
    // The wait begun in init named this window as its listener. It is taken back so that a later
    // timeout does not call a deleted object.
    if (TopMessage* top = TopMessage::getInstance()) top->clearWaitingListener(this);
}

TreviFountain* TreviFountain::create() {
    return ui::SetUpMaker::setUpOrDrop(new TreviFountain(), &TreviFountain::init);
}

// Succeeds without any layout: the window stays empty until onOpened builds it, or closes when the
// wait runs out.
bool TreviFountain::init() {
    SendHandler::sendFountain7801();
    notice::startWaiting(this, 0, mw::kOpenReply);
    return true;
}

void TreviFountain::onWaitTimeout() {
    // Only a missing open reply closes the window. A timeout while some other message is awaited
    // leaves the well open.
    if (TopMessage::waitingMessageType == mw::kOpenReply) close();
}

void TreviFountain::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mw::kOpenReply: onOpened(packet); return;
        case mw::kWishReply: onWished(packet); return;
        case mw::kBroadcast: onBroadcast(packet); return;
        default: return;
    }
}

void TreviFountain::onOpened(NetPackage* packet) {
    ReplyHolder<WishOpenReply> reply = ui::waitedAnswer<WishOpenReply>(
        packet, WishOpenReply::kTypeField, "TreviFountain", "a damaged well closes the window");
    if (!reply) {
        close();
        return;
    }
    // Marks where the new cards begin, so that canvases already filled are not given a second
    // icon, frame and bubble. With 8 cards kept and 4 arriving, buildCards starts at 8 and fills
    // "c9" to "c12".
    const size_t firstNew = cards.size();
    cards.insert(cards.end(), reply->cards.begin(), reply->cards.end());
    milestones.insert(milestones.end(), reply->milestones.begin(), reply->milestones.end());
    counts = reply->counts;
    // No surface means this is the first reply. The lists and counts must be filled before this
    // point, because buildLayout draws from them.
    if (surface == nullptr) {
        if (!buildLayout()) {
            close();
            return;
        }
        return;
    }
    // A second well only adds its cards; the rest is drawn again.
    buildCards(firstNew);
    buildMilestoneIcons();
    refresh();
}

// Builds everything once from the data already stored. The bar is made before refresh, which gives
// it its first percentage, and updates are scheduled only after the bubbles exist. False means the
// layout could not be loaded, and onOpened then closes the window.
bool TreviFountain::buildLayout() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TreviFountain");
    if (surface == nullptr) return false;
    show(surface->findImageBox("bt"), false);
    show(surface->findImageBox("btxy"), true);
    makeProgressBar();
    refresh();
    buildCards(0);
    buildMilestoneIcons();
    scheduleUpdate();
    noticeStrip = new TopMessage();
    noticeStrip->autorelease();
    noticeStrip->setPosition(sg2d::SGPoint(0, 0));
    addChild(noticeStrip, kNoticeZ);
    // Half the layout's height less the raise: a height of 640 puts the message top at 305.
    noticeStrip->setMessageTop(int(surface->getContentSize().height / 2) - kNoticeRaise);
    return true;
}

// Replaces the layout's "jdt" component with a timer bar at the same place. When the component or
// the picture is missing, progressBar stays null and refresh skips it.
void TreviFountain::makeProgressBar() {
    qv_uiedit::UEComponent* place = surface->findComponent("jdt");
    if (place == nullptr || place->getParent() == nullptr) return;
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(kBarPicture);
    progressBar = picture != nullptr ? sg2d::SGProgressTimer::create(picture) : nullptr;
    if (progressBar == nullptr) {
        sg2d::SGLogWarning("TreviFountain: no bar picture %s", kBarPicture);
        return;
    }
    progressBar->setType(sg2d::kSGProgressTimerTypeBar);
    // Midpoint y 0 with a change rate of (0, 1) makes the bar fill along its height only, starting
    // from its bottom edge.
    progressBar->setMidpoint(sg2d::SGPoint(0, 0));
    progressBar->setBarChangeRate(sg2d::SGPoint(0, 1));
    progressBar->setPercentage(0);
    const sg2d::SGPoint at = place->getPosition();
    // The negative y scale flips the bar about its anchor, so the anchor has to sit on the lower
    // edge of the place. With y 40 and height 200 it goes to 240, and the bar reaches back up to
    // 40.
    progressBar->setPosition(sg2d::SGPoint(at.x, at.y + place->getContentSize().height));
    progressBar->setAnchorPoint(sg2d::SGPoint(0, 0));
    progressBar->setScaleY(kYDown);
    place->getParent()->addChild(progressBar, kBarZ);
    // The surface still names it: kept until the window goes.
    barPlace = place;
    barPlace->retain();
    place->removeFromParentAndCleanup(true);
}

// Redraws what depends on the counts: the bar, the number of wishes, the info line and the
// milestone numbers. It can run again at will, because the parts that add children clear the old
// ones first. Icons are not touched.
void TreviFountain::refresh() {
    if (surface == nullptr) return;
    if (progressBar != nullptr) {
        progressBar->setPercentage(wish::progressPercent(milestones, counts.currentCount, counts.maxCount));
    }
    surface->setLabelText("dqcsnum", qv::formatPlaceholders("{0%d}", int(counts.currentCount)));
    showInfoLine();
    showMilestoneNumbers();
}

void TreviFountain::showInfoLine() {
    ui::UEPLabel* label = surface->findLabel("cishudi");
    if (label == nullptr) return;
    // The text is a child of the label, so the previous one goes first or the lines would pile up.
    label->removeAllChildrenWithCleanup(true);
    // One element round the table's text: the markup reader takes a document.
    const std::string line = "<f color=\"ffffffff\">" +
                             qv::formatPlaceholders(items::text(UITextLookup::kWarning, kInfoText),
                                                    qv::escapeMarkup(counts.infoText), int(counts.infoA),
                                                    int(counts.infoB)) +
                             "</f>";
    const sg2d::SGSize size = label->getContentSize();
    TextShow* text = TextShow::create(int(size.width), kNoTextEffect, nullptr);
    if (text == nullptr) return;
    text->appendXml(line.c_str(), &kAlignment);
    text->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    // Within the label: its left edge, half its height down.
    text->setPosition(sg2d::SGPoint(0, size.height / 2));
    label->addChild(text);
}

// Fills the canvases from the given index on. A card whose canvas the layout lacks is skipped, and
// the later cards keep their own numbers. Tag and user data are what a click reads later.
void TreviFountain::buildCards(size_t from) {
    for (size_t i = from; i < cards.size(); ++i) {
        ui::UEPCanvas* canvas = surface->findCanvas(numbered("c", i + 1));
        if (canvas == nullptr) continue;
        const WishItem& c = cards[i];
        canvas->setTag(kPrizeTag);
        canvas->setUserData(asUserData(c.itemId));
        bubbles.push_back(std::make_unique<BubbleShow>(canvas));
        rewards::placeIcon(canvas, uint32_t(c.icon), c.count, 0);
        if (sg2d::SGSprite* frame = ui::UIResourcesManage::createSprite(c.special == 0 ? kPlainFrame : kSpecialFrame)) {
            frame->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            frame->setScaleY(kYDown);
            frame->setPosition(centreOf(canvas));
            canvas->addChild(frame);
        }
    }
}

void TreviFountain::buildMilestoneIcons() {
    for (size_t k = 0; k < milestones.size(); ++k) {
        ui::UEPCanvas* canvas = surface->findCanvas(numbered("j", k + 1));
        if (canvas == nullptr) continue;
        canvas->setTag(kPrizeTag);
        canvas->setUserData(asUserData(milestones[k].itemId));
        // This runs again after a further open reply, so the old icon is cleared before the new
        // one is placed.
        rewards::emptySlot(canvas);
        rewards::placeIcon(canvas, uint32_t(milestones[k].icon), milestones[k].count, 0);
    }
}

void TreviFountain::showMilestoneNumbers() {
    for (size_t k = 0; k < milestones.size(); ++k) {
        const WishItem& m = milestones[k];
        if (ui::UEPLabel* label = surface->findLabel(numbered("s", k + 1))) {
            label->removeAllChildrenWithCleanup(true);
            // Reaching the threshold exactly counts as reached: for a threshold of 50, 49 wishes
            // use the one digit picture and 50 the other.
            const char* font = counts.currentCount < m.threshold ? kDigitsBelow : kDigitsReached;
            const std::string digits = std::to_string(m.threshold);
            if (auto* atlas = sg2d::SGLabelAtlas::create(digits.c_str(), font, kDigitW, kDigitH, kFirstDigit)) {
                atlas->setScaleY(kYDown);
                atlas->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                const sg2d::SGSize s = label->getContentSize();
                // The integer halves keep the digits on whole pixels: a label 35 wide gives 17,
                // not 17.5.
                atlas->setPosition(sg2d::SGPoint(float(int(s.width) / 2), float(int(s.height) / 2)));
                label->addChild(atlas);
            }
        }
        // This image follows the server's reached flag, not the comparison of counts above.
        show(surface->findImageBox(numbered("f", k + 1)), m.reached);
    }
}

void TreviFountain::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Covers every button, "close" included, from the start of the sparkle until endFlip clears
    // the card.
    if (isRevealing()) return;
    if (name == "b1" || name == "b2") {
        SendHandler::sendFountain7803(name == "b1" ? kOneWish : kManyWishes);
        notice::startWaiting();
        return;
    }
    if (name == "close") {
        close();
        return;
    }
    // What is left are prize canvases, known by their tag. Other components carry no item id in
    // their user data and must not be read as if they did.
    if (component == nullptr || component->getTag() != kPrizeTag) return;
    const auto itemId = uint32_t(reinterpret_cast<uintptr_t>(component->getUserData()));
    MenuManage* hud = items::hudStack();
    if (ItemDetail* detail = ItemDetail::createWithWishItemDetail(itemId)) {
        if (hud != nullptr) hud->addMenu(detail, 0);
    }
}

void TreviFountain::onWished(NetPackage* packet) {
    ReplyHolder<WishReply> reply = ui::waitedAnswer<WishReply>(
        packet, WishReply::kTypeField, "TreviFountain", "a damaged wish reply, the well stays");
    if (!reply) return;
    // The results are copied into the window because the flip reads them some frames later, when
    // the sparkle has reached its frame.
    results = reply->results;
    milestones = reply->milestones;
    counts = reply->counts;
    refresh();
    // Ownership moves from the holder to a shared pointer whose deleter gives up the reference.
    // The ten-draw window can thus keep the reply after this method returns.
    showResult(std::shared_ptr<WishReply>(reply.release(), [](WishReply* r) { r->release(); }));
}

// Several prizes go to the ten-draw window, one prize to the sparkle and card, and an empty result
// shows nothing.
void TreviFountain::showResult(const std::shared_ptr<WishReply>& reply) {
    if (results.empty() || surface == nullptr) return;
    if (results.size() > 1) {
        MenuArgs args;
        args.reply = reply;
        if (MenuController* ten = MenuOpeners::make(kTenDraw, args)) addChild(ten, kTenDrawZ);
        return;
    }
    ui::UEPCanvas* stage = surface->findCanvas("kuang");
    if (stage == nullptr) return;
    // Drops the reference to an earlier sparkle, which would be lost when the pointer is
    // overwritten below.
    forgetWishEffect();
    MyResourceManager* resources = MyResourceManager::getInstance(1);
    wishEffect = resources != nullptr ? ui::SimpleAnimat::create(resources, kSparkleFile, kSparkleSprite) : nullptr;
    if (wishEffect == nullptr) {
        // No sparkle to wait for: the card shows at once.
        startFlip();
        return;
    }
    // Our own reference keeps the pointer good even if the effect leaves the stage, so update can
    // still ask for its frame and parent.
    wishEffect->retain();
    wishEffect->play(false);
    wishEffect->setPosition(centreOf(stage));
    stage->addChild(wishEffect, kEffectZ);
}

// Gives up only our reference and the pointer. The effect stays on the stage if it is still there,
// and may play on behind the card.
void TreviFountain::forgetWishEffect() {
    if (wishEffect == nullptr) return;
    wishEffect->release();
    wishEffect = nullptr;
}

void TreviFountain::update(float) {
    if (wishEffect != nullptr) {
        // A sparkle that ends, or leaves, before its flip frame flips at once.
        const bool atFlip = wishEffect->getCurrentFrame() == kFlipFrame;
        if (atFlip || !wishEffect->isPlaying() || wishEffect->getParent() == nullptr) {
            // Cleared before the flip starts, otherwise the next update would find the sparkle
            // again and start a second flip.
            forgetWishEffect();
            startFlip();
        }
    }
    for (const std::unique_ptr<BubbleShow>& b : bubbles) b->step();
}

void TreviFountain::startFlip() {
    ui::UEPCanvas* stage = surface != nullptr ? surface->findCanvas("kuang") : nullptr;
    if (stage == nullptr || results.empty()) return;
    if (card != nullptr) {
        // Removal with cleanup also stops the old card's sequence, so its endFlip cannot take away
        // the new card.
        card->removeFromParentAndCleanup(true);
        card = nullptr;
    }
    card = ui::UIResourcesManage::createSprite(kCardPicture);
    if (card == nullptr) {
        sg2d::SGLogWarning("TreviFountain: no card picture %s", kCardPicture);
        return;
    }
    const WishItem& won = results.front();
    card->setScaleY(kYDown);
    card->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    card->setPosition(centreOf(stage));
    stage->addChild(card);
    const sg2d::SGSize cs = card->getContentSize();
    if (ItemShow* icon = ItemShow::create(kUpright, kAtlasFrame, sg2d::SGSize(), true)) {
        icon->setItemData(int16_t(won.icon), int16_t(won.count), int8_t(won.quality), 0);
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        icon->setPosition(sg2d::SGPoint(cs.width / 2, cs.height / 2));
        card->addChild(icon);
    }
    if (TextShow* name = TextShow::create(int(cs.width), kNoTextEffect, nullptr)) {
        const std::string markup =
            "<f color=\"" + items::qualityColour(won.quality) + "\">" + qv::escapeMarkup(won.name) + "</f>";
        name->appendXml(markup.c_str(), &kAlignment);
        name->setScaleY(kYDown);
        name->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        name->setPosition(sg2d::SGPoint(0, kNameHeight * cs.height));
        card->addChild(name);
    }
    card->setVisible(true);
    // The card starts at nothing and gets its upright direction back from the negative y targets
    // of the scale actions below.
    card->setScale(0);
    // Grows to 1.1 in 0.3 seconds, settles at 1.0 in 0.01, stands for 3 and then calls endFlip,
    // 3.31 seconds in all. The list must end with nullptr.
    card->runAction(sg2d::SGSequence::create(sg2d::SGScaleTo::create(kGrowSeconds, 1.1f, -1.1f),
                                             sg2d::SGScaleTo::create(kSettleSeconds, 1.0f, -1.0f),
                                             sg2d::SGDelayTime::create(kShowSeconds),
                                             sg2d::SGCallFunc::create(this, callfunc_selector(TreviFountain::endFlip)),
                                             nullptr));
    MyResourceManager* resources = MyResourceManager::getInstance(1);
    flipEffect = resources != nullptr ? ui::SimpleAnimat::create(resources, kFlipFile, kFlipSprite) : nullptr;
    if (flipEffect != nullptr) {
        flipEffect->setPosition(centreOf(stage));
        flipEffect->play(false);
        stage->addChild(flipEffect, kEffectZ);
    }
}

// Both pointers are cleared along with the nodes. A null card makes isRevealing false, so clicks
// work again.
void TreviFountain::endFlip() {
    if (card != nullptr) card->removeFromParentAndCleanup(true);
    if (flipEffect != nullptr) flipEffect->removeFromParentAndCleanup(true);
    card = nullptr;
    flipEffect = nullptr;
}

void TreviFountain::onBroadcast(NetPackage* packet) {
    ReplyHolder<WishBroadcast> line = decodeReply<WishBroadcast>(packet, WishBroadcast::kTypeField);
    // Before the layout there is no strip to show it on.
    if (!line || noticeStrip == nullptr) return;
    // The line is escaped so that characters of the markup in the server's text are shown as they
    // are.
    noticeStrip->addMessage(qv::escapeMarkup(line->text), ui::kYellow, 0);
}

}  // namespace quorvel
