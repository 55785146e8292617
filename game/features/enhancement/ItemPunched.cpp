/*
 * Shows the sockets of the frame's equipment and the price of opening another, drawn from one kept
 * server reply. Setting up the page loads the layout, takes the item and its location from
 * ItemMenuUI and sends a query; the materials reply then replaces the kept response and redraws
 * the page. A reply that a socket was opened sends the query again and puts up two pictures for a
 * short time. Child tags on the socket canvases carry the state from drawing to clicking, so both
 * sides must use the same numbering.
 */
#include "game/features/enhancement/ItemPunched.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kMaterialsReply = PunchMaterialResponse::kTypeField;
constexpr uint16_t kOpenedReply = msg::gems::kSocketsOpened;

}  // namespace

ItemPunched* ItemPunched::create() { return ui::SetUpMaker::setUpKept(new ItemPunched(), &ItemPunched::initPage); }

// Listening starts here, before initPage sends the first query, so the page is registered by the
// time the answer comes. The destructor must take off the same two types.
ItemPunched::ItemPunched() {
    SendHandler::addListener(kMaterialsReply, this);
    SendHandler::addListener(kOpenedReply, this);
}

ItemPunched::~ItemPunched() {
    unschedule(schedule_selector(ItemPunched::clearResult));
    // The confirm box is opened with this same cast. With several base classes the ActionListener
    // part can lie at another address than the page itself, so both places need the cast for the
    // pointers to match.
    if (PopUpNode::getInstance() != nullptr) PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    if (materials != nullptr) materials->release();
    SendHandler::removeListener(kMaterialsReply, this);
    SendHandler::removeListener(kOpenedReply, this);
}

bool ItemPunched::initPage() {
    surface = enhance::loadLayout(this, this, kLayout, "ItemPunched");
    if (surface == nullptr) return false;
    ItemMenuUI* frame = ItemMenuUI::getInstance();
    equipment = frame != nullptr ? frame->getEquipment() : nullptr;
    // Without a frame the page falls back to location 1 and no equipment, and still sends its
    // query.
    location = frame != nullptr ? frame->getLocation() : 1;
    query();
    return true;
}

void ItemPunched::query() {
    // With no item, or an item without a unit id, this default-constructed id is sent instead of
    // dereferencing a null pointer.
    static const UnitId none;
    notice::startWaiting();
    SendHandler::sendPunchMaterialQuery(location, equipment != nullptr && equipment->unitId ? *equipment->unitId : none);
}

void ItemPunched::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    // Waiting ends before the type and body are looked at, so a refused or undecodable reply lifts
    // it as well. After an opening, query() starts it again.
    notice::stopWaiting();
    if (packet->getType() == kMaterialsReply) {
        std::string reason;
        ReplyHolder<PunchMaterialResponse> next =
            decodeReply<PunchMaterialResponse>(packet, PunchMaterialResponse::kTypeField, &reason);
        if (!next) {
            if (!reason.empty()) notice::redServer(reason);
            return;
        }
        // The old response is given up after the new one has decoded; a failed decode has returned
        // above, leaving the previous data and screen in use. The holder's release() hands its
        // reference to the page, which gives it back here or in the destructor.
        if (materials != nullptr) materials->release();
        materials = next.release();
        confirmText = materials->confirmText;
        buildScreen();
    } else if (packet->getType() == kOpenedReply) {
        if (notice::refused(packet)) return;
        items::playSound("dakong");
        query();
        showResult();
    }
}

void ItemPunched::buildScreen() {
    if (equipment != nullptr) {
        ItemRefining::showEquipmentHeader(surface->findCanvas("equipname"), surface->findLabel("zbname"),
                                          materials->refineLevel);
    }
    // Sockets count from 1 to match the names eq1 to eq4. Emptying each canvas drops the locks and
    // gems of the previous reply. With openSockets at 2, sockets 3 and 4 get a lock, tagged with
    // the socket number so that a click can find it.
    for (int n = 1; n <= kSockets; ++n) {
        ui::UEPCanvas* socket = surface->findCanvas(qv::formatPlaceholders("eq{0%d}", n));
        if (socket == nullptr) continue;
        socket->setTag(n);
        socket->removeAllChildrenWithCleanup(true);
        if (n > materials->openSockets) {
            if (sg2d::SGSprite* lock = sg2d::SGSprite::create(ItemShow::kLockImage)) {
                lock->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
                lock->setScaleY(-1);
                const sg2d::SGSize& size = socket->getContentSize();
                lock->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
                socket->addChild(lock, 1, n);
            }
        }
    }
    // With 4 sockets open this is false: there is no next opening to price.
    const bool more = materials->openSockets < kSockets;
    ui::UESurfaceNode::setShown(surface, "materialposition ", more);
    if (!more) ui::UESurfaceNode::setShown(surface, "mkts", true);
    const PropItemDisplay* material = materials->material;
    if (ui::UEPCanvas* cell = surface->findCanvas("dj")) {
        cell->removeAllChildrenWithCleanup(true);
        if (ItemShow* icon = enhance::icon(cell)) {
            icon->setItemData(int16_t(material->iconId), 0, int8_t(material->quality), int16_t(material->refineLevel));
            cell->addChild(icon, 0, 1);
        }
    }
    if (ui::UEPLabel* label = surface->findLabel("cailiao1")) {
        label->removeAllChildrenWithCleanup(true);
        const sg2d::SGSize& size = label->getContentSize();
        if (TextShow* t = TextShow::create(int(size.width), 4, enhance::kBlack)) {
            t->setText(material->name, int(enhance::qualityRgb(material->quality)), 1, nullptr);
            t->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            t->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            label->addChild(t);
        }
    }
    ui::setText(surface, "shuliang", qv::formatPlaceholders("{0%d}/{1%d}", int(materials->owned),
                                                                 int(material->count)));
    // Exactly enough counts as enough: 3/5 is red, 5/5 is white.
    enhance::setTextColour(surface, "shuliang", material->count > materials->owned ? ui::kRed : ui::kWhite);
    const int gold = g_userData != nullptr ? g_userData->getGold() : 0;
    ui::setText(surface, "qian", qv::formatPlaceholders("{0%d}", int(materials->money)));
    // Both amounts are widened to 64 bits so that differing integer types cannot distort the
    // comparison. Without user data the gold counts as 0, which turns a price above 0 red.
    enhance::setTextColour(surface, "qian", int64_t(gold) < int64_t(materials->money) ? ui::kRed : ui::kWhite);
    ui::setText(surface, "jinbi3", qv::formatPlaceholders("{0%d}", gold));
    showGems();
}

// Must run after buildScreen has emptied the canvases, or icons would pile up on those of the last
// reply. A gem without item data, or whose number has no canvas, is skipped.
void ItemPunched::showGems() {
    for (const ItemPunchedInfo::Gem& gem : materials->info.gems) {
        ui::UEPCanvas* socket = surface->findCanvas(qv::formatPlaceholders("eq{0%d}", int(gem.socket)));
        if (socket == nullptr || gem.item == nullptr) continue;
        ItemShow* icon = enhance::icon(socket);
        if (icon == nullptr) continue;
        icon->setItemData(int16_t(gem.item->iconId), int16_t(gem.item->count), int8_t(gem.item->quality), 0);
        icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        const sg2d::SGSize& size = socket->getContentSize();
        icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        // Gem tags sit 100 above the socket number, clear of the lock tags: a gem in socket 3 gets
        // 103, while a lock there has 3.
        socket->addChild(icon, 1, gem.socket + kGemTagBase);
    }
}

void ItemPunched::showResult() {
    const struct {
        const char* box;
        const char* picture;
    } pictures[] = {{"jieguo", kResultPicture}, {"jieguo1", kResultPicture1}};
    for (const auto& p : pictures) {
        ui::UEPImageBox* box = surface->findImageBox(p.box);
        sg2d::SGSprite* sprite = box != nullptr ? sg2d::SGSprite::create(p.picture) : nullptr;
        if (sprite == nullptr) continue;
        sprite->setScaleY(-1);
        sprite->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        const sg2d::SGSize& size = box->getContentSize();
        sprite->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        box->addChild(sprite);
    }
    // A second opening restarts the timer for the newest pair.
    unschedule(schedule_selector(ItemPunched::clearResult));
    schedule(schedule_selector(ItemPunched::clearResult), kResultSeconds);
}

void ItemPunched::clearResult(float) {
    enhance::clearResultPictures(surface);
    unschedule(schedule_selector(ItemPunched::clearResult));
}

// The exact test for "equipname" must stay ahead of the "eq" prefix test, since that name begins
// with the same two letters and would otherwise be handled as a socket.
void ItemPunched::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    ItemMenuUI* frame = ItemMenuUI::getInstance();
    if (name == "jl") {
        if (!confirmText.empty()) {
            enhance::box("ok", "cancel", qv::escapeMarkup(confirmText), static_cast<ui::ActionListener*>(this));
        }
    } else if (name == "equipname") {
        if (frame != nullptr) frame->showItemDetail();
    } else if (name == "dj") {
        if (frame != nullptr && materials != nullptr) frame->showGoodsDetail(materials->material->templateId);
    } else if (name.compare(0, 2, "eq") == 0 && component != nullptr) {
        if (materials == nullptr) return;
        // The tag is the socket number set in buildScreen. For socket 3, a child tagged 3 means
        // locked, and no child tagged 103 means open but empty; a socket holding a gem gives no
        // notice.
        const int i = component->getTag();
        if (component->getChildByTag(i) != nullptr) {
            notice::red(UITextLookup::kWarning, kTextLocked);
        } else if (component->getChildByTag(i + kGemTagBase) == nullptr) {
            notice::red(UITextLookup::kWarning, kTextEmpty);
        }
    }
}

}  // namespace quorvel
