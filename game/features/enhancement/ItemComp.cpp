/*
 * Keeps one set of composition terms and a chosen count, and derives all shown amounts from the
 * two. A reply is first sorted by readReply into a kind, then onReceived acts on it: new terms
 * replace the old ones and reset the count, a finished composition asks for terms again. Button
 * clicks and number input change the count or send the request, and a change of count ends in
 * redraw. Until the first terms arrive info is null, and the drawing and the buttons other than
 * close do nothing.
 */
#include "game/features/enhancement/ItemComp.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// One list serves both registering and removing, so the two stay paired when a type is added.
const uint16_t kListened[] = {msg::gems::kCompInfo, msg::gems::kComposed};

// An icon shows at most what its count field holds.
int16_t iconCount(uint64_t n) { return int16_t(std::min<uint64_t>(n, uint64_t(INT16_MAX))); }

std::string number(uint64_t n) { return qv::formatPlaceholders("{0%d}", n); }

}  // namespace

// Sorts a packet without touching the window. The kind starts as kBroken, so each early return
// that sets nothing reports an unusable reply. Only kTerms carries an info, and the caller then
// has to release it.
ItemComp::Reply ItemComp::readReply(NetPackage* packet) {
    Reply out;
    if (packet == nullptr) return out;
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    // Has to come before the general flag test: this flag is non-zero too and would otherwise be
    // read as a refusal with a reason text.
    if (type == msg::gems::kCompInfo && flag == kFlagUsedUp) {
        out.kind = Reply::kUsedUp;
        return out;
    }
    if (flag != 0) {
        out.reason = packet->readString();
        // Validity is asked after the read, so a reason that could not be read whole counts as
        // broken and is not shown.
        out.kind = packet->isValid() ? Reply::kRefused : Reply::kBroken;
        return out;
    }
    if (type == msg::gems::kComposed) {
        out.kind = Reply::kComposed;
        return out;
    }
    if (type != msg::gems::kCompInfo) return out;
    ReplyHolder<GemCompInfoResponse> terms =
        decodeReply<GemCompInfoResponse>(packet, GemCompInfoResponse::kTypeField);
    // The drawing code and askTerms follow these three records without a null check, so terms
    // lacking one of them are turned away here.
    if (!terms || terms->sourceGem == nullptr || terms->extraMaterial == nullptr || terms->resultGem == nullptr) {
        return out;
    }
    out.kind = Reply::kTerms;
    // Takes the object out of the holder, which would otherwise let go of it on return.
    out.info = terms.release();
    return out;
}

ItemComp* ItemComp::create(const Source& from) {
    return ui::inited(new ItemComp(from));
}

ItemComp::ItemComp(const Source& source) : from(source) {}

bool ItemComp::init() {
    setupWindow(true, ui::getVisibleSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ItemComp");
    if (surface == nullptr) return false;
    ui::UESurfaceNode::setShown(surface, "none", false);
    // Without a gem the window still opens, but it registers for no replies and asks nothing, so
    // info stays null.
    if (!from.hasGem) return true;
    // Listening starts before the request goes out, so its answer has a receiver.
    for (uint16_t type : kListened) SendHandler::addListener(type, this);
    notice::startWaiting();
    askTerms();
    return true;
}

// Closes the hidden popup before giving up the reference that keeps it valid. The inlay page is
// asked to reload only if it is open, something was composed and the equipment's id is known.
ItemComp::~ItemComp() {
    if (opener != nullptr) {
        opener->requestClose();
        opener->release();
    }
    if (ItemSet::getInstance() != nullptr && composed && from.equipmentId) {
        SendHandler::sendInlayMaterialQuery(from.location, *from.equipmentId);
        notice::startWaiting();
    }
    if (info != nullptr) info->release();
    if (from.hasGem) {
        for (uint16_t type : kListened) SendHandler::removeListener(type, this);
    }
}

void ItemComp::close() { requestClose(); }

// The new popup is retained before the old one is released, and passing the popup already held
// changes no reference count.
void ItemComp::takePopup(ItemDetail* popup) {
    if (popup == opener) return;
    if (popup != nullptr) popup->retain();
    if (opener != nullptr) opener->release();
    opener = popup;
}

void ItemComp::askTerms() {
    const UnitId none;
    if (from.mode == kModeSocket) {
        SendHandler::sendGemCompInfoQueryByUnit(kModeSocket, from.location, from.equipmentId ? *from.equipmentId : none,
                                                uint8_t(from.holeIndex));
        return;
    }
    // After the first terms the server's own source gem names the query; before that only the
    // template id given at creation is known.
    const uint32_t templateId = info != nullptr ? info->sourceGem->templateId : from.templateId;
    SendHandler::sendGemCompInfoQueryById(from.mode, templateId);
}

// For a gem outside a socket this reads info, so it may run only once terms are present;
// onComponentClicked checks that before calling. Nothing shown is altered here: the window changes
// when the reply comes.
void ItemComp::compose() {
    const UnitId none;
    if (from.mode == kModeSocket) {
        SendHandler::sendCompose5F02ByUnit(kModeSocket, from.location, from.equipmentId ? *from.equipmentId : none,
                                           uint8_t(from.holeIndex), count);
        return;
    }
    SendHandler::sendCompose5F02ById(from.mode, info->sourceGem->templateId, count);
}

void ItemComp::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    const uint16_t type = packet->getType();
    // Other packet types leave before stopWaiting, so they do not end the wait for this window's
    // own reply.
    if (type != msg::gems::kCompInfo && type != msg::gems::kComposed) return;
    notice::stopWaiting();
    Reply reply = readReply(packet);
    switch (reply.kind) {
        case Reply::kTerms:
            // The window owns one reply at a time: the old one is released, then ownership passes
            // from the local reply to the member.
            if (info != nullptr) info->release();
            info = reply.info;
            count = 1;
            redraw();
            break;
        case Reply::kUsedUp:
            // The old terms stay and only the owned count drops to 0, so names and icons remain.
            // With 3 gems per composition and a count of 1 the line reads 0/3 in red.
            if (info != nullptr) {
                info->sourceGem->count = 0;
                redraw();
            }
            break;
        case Reply::kComposed:
            composed = true;
            items::playFeedback(kComposedEffect);
            items::playSound("dakong");
            // The terms on display still hold the amounts from before the composition. The fresh
            // reply brings the new ones and sets the count back to 1.
            askTerms();
            break;
        case Reply::kRefused:
            notice::redServer(reply.reason);
            break;
        case Reply::kBroken:
            sg2d::SGLogWarning("ItemComp: reply 0x%x did not decode, nothing changed", unsigned(type));
            break;
    }
}

void ItemComp::redraw() {
    if (info == nullptr) return;
    const PropItemDisplay& result = *info->resultGem;
    if (ui::UEPCanvas* canvas = surface->findCanvas("baoshi1")) {
        auto* icon = dynamic_cast<ItemShow*>(canvas->getChildByTag(kIconTag));
        // The result icon is made once and then found again by its tag, while the two material
        // icons are rebuilt on each redraw.
        if (icon == nullptr && (icon = enhance::icon(canvas)) != nullptr) canvas->addChild(icon, 0, kIconTag);
        if (icon != nullptr) {
            icon->setItemData(int16_t(result.iconId), int16_t(count), int8_t(result.quality), int16_t(result.refineLevel));
        }
    }
    ui::setText(surface, "bsxy1", result.name);
    ui::setText(surface, "bssy1", qv::formatPlaceholders("X {0%d}", count));
    ui::setText(surface, "shuru", number(count));
    showSource();
    showExtra();
    showGold();
}

void ItemComp::showSource() {
    const PropItemDisplay& gem = *info->sourceGem;
    // Multiplied in 64 bits so a large count does not overflow. A count of 4 at 3 gems each needs
    // 12; with 10 owned the text is 10/12 in red.
    const uint64_t needed = uint64_t(count) * info->sourcePerComposition;
    if (ui::UEPCanvas* canvas = surface->findCanvas("baoshi2")) {
        // The old icon goes first, or each redraw would stack another one under the same tag.
        canvas->removeChildByTag(kIconTag, true);
        if (ItemShow* icon = enhance::icon(canvas)) {
            icon->setItemData(int16_t(gem.iconId), iconCount(needed), int8_t(gem.quality), 0);
            canvas->addChild(icon, 0, kIconTag);
        }
    }
    ui::setText(surface, "bsxy2", gem.name);
    ui::setText(surface, "bssy2", qv::formatPlaceholders("{0%d}/{1%d}", gem.count, needed));
    enhance::setTextColour(surface, "bssy2", gem.count < needed ? ui::kRed : ui::kWhite);
}

void ItemComp::showExtra() {
    // Zero per composition means no second material is used: the "none" element is shown and
    // nothing else is drawn. The click on "baoshi3" tests the same field.
    if (info->extraPerComposition == 0) {
        ui::UESurfaceNode::setShown(surface, "none", true);
        return;
    }
    ui::UESurfaceNode::setShown(surface, "none", false);
    const PropItemDisplay& extra = *info->extraMaterial;
    const uint64_t needed = uint64_t(count) * info->extraPerComposition;
    if (ui::UEPCanvas* canvas = surface->findCanvas("baoshi3")) {
        canvas->removeChildByTag(kIconTag, true);
        if (ItemShow* icon = enhance::icon(canvas)) {
            icon->setItemData(int16_t(extra.iconId), iconCount(needed), int8_t(extra.quality),
                              int16_t(extra.refineLevel));
            canvas->addChild(icon, 0, kIconTag);
        }
    }
    ui::setText(surface, "bsxy3", extra.name);
    ui::setText(surface, "bssy3", qv::formatPlaceholders("{0%d}/{1%d}", extra.count, needed));
    enhance::setTextColour(surface, "bssy3", extra.count < needed ? ui::kRed : ui::kWhite);
}

void ItemComp::showGold() {
    const uint64_t gold = uint64_t(count) * info->goldPerComposition;
    // Missing user data counts as no gold, so any cost above 0 then shows red.
    const int owned = g_userData != nullptr ? g_userData->getGold() : 0;
    ui::setText(surface, "feiyong1", number(gold));
    // The sign is tested before the cast, since a negative amount turned unsigned would look like
    // a huge fortune.
    enhance::setTextColour(surface, "feiyong1", owned < 0 || uint64_t(owned) < gold ? ui::kRed : ui::kWhite);
}

void ItemComp::openTemplate(const PropItemDisplay* record) {
    MenuManage* stack = getMenuManage();
    ItemDetail* popup = record != nullptr ? ItemDetail::createWithGemDetail(record->templateId) : nullptr;
    if (stack != nullptr && popup != nullptr) stack->addMenu(popup, 0);
}

void ItemComp::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    // Every branch below reads info, so only closing works before the first terms.
    if (info == nullptr) return;
    if (name == "hc") {
        compose();
    } else if (name == "shuru") {
        if (info->maxCount == 0) {
            notice::red(6, kNoCountText);
            return;
        }
        MenuManage* stack = getMenuManage();
        if (stack != nullptr) stack->addMenu(NumInput::create(this, 0, info->maxCount, 1), 0);
    } else if (name == "zuidazhi") {
        // Rounds down: 10 owned gems give a count of 3. With fewer than 3 the division would give
        // 0, so the count is left as it was.
        if (info->sourceGem->count >= kMostDivisor) {
            count = uint16_t(info->sourceGem->count / kMostDivisor);
            redraw();
        }
    } else if (name == "baoshi1") {
        openTemplate(info->resultGem);
    } else if (name == "baoshi2") {
        openTemplate(info->sourceGem);
    } else if (name == "baoshi3") {
        if (info->extraPerComposition != 0) openTemplate(info->extraMaterial);
    }
}

void ItemComp::onNumInput(int value, int) {
    if (value <= 0 || info == nullptr) return;
    // Clamped before narrowing: 70000 becomes 65535, where a bare cast would wrap it to 4464.
    count = uint16_t(std::min(value, int(UINT16_MAX)));
    redraw();
}

}  // namespace quorvel
