/*
 * Keeps the local mask and the toggles in step in both directions, with bitOf() as the one mapping
 * between them. The reply to the request made in create() goes through onReceived() into the mask
 * and from there to the toggles; a click goes from the toggle into the mask and out to the server.
 */
#include "game/features/chat/ChannelSetting.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "game/features/chat/ChatDialogMaker.h"
#include "game/net/ChatChannelMaskResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kMaskReply = ChatChannelMaskResponse::kTypeField;
constexpr uint16_t kStoreReply = ChatChannelMaskResponse::kStoreReply;

// Visits the direct content children of the "framebody" canvas and skips those that are not
// toggles. When the surface, the canvas or its child list is missing, f is not called at all.
template <class F>
void forEachToggle(ui::UESurfaceNode* surface, F f) {
    ui::UEPCanvas* body = surface != nullptr ? surface->findCanvas("framebody") : nullptr;
    sg2d::SGArray* children = body != nullptr ? body->getContentChildren() : nullptr;
    if (children == nullptr) return;
    for (unsigned i = 0; i < children->count(); ++i) {
        if (auto* t = dynamic_cast<ui::UEPToggleButton*>(children->objectAtIndex(i))) f(t);
    }
}

}  // namespace

// Tag 0 gives 0x80000000 and tag 31 gives 1. The range check keeps the shift between 0 and 31; a
// tag outside it gives 0, which changes nothing in the mask and shows as unchecked.
uint32_t ChannelSetting::bitOf(int tag) { return tag >= 0 && tag <= 31 ? uint32_t(1) << (31 - tag) : 0; }

ChannelSetting* ChannelSetting::create() {
    return chat::DialogMaker::make(new ChannelSetting(), kLayout, "ChannelSetting", [](ChannelSetting* d) {
        SendHandler::sendChatChannel4402();
        SendHandler::addListener(kMaskReply, d);
        SendHandler::addListener(kStoreReply, d);
    });
}

ChannelSetting::~ChannelSetting() {
    SendHandler::removeListener(kMaskReply, this);
    SendHandler::removeListener(kStoreReply, this);
}

ui::UEPToggleButton* ChannelSetting::findToggle(int tag) const {
    ui::UEPToggleButton* found = nullptr;
    // The walk cannot be stopped early, so the null test keeps the first match when two toggles
    // share a tag.
    forEachToggle(surface, [&](ui::UEPToggleButton* t) {
        if (found == nullptr && t->getUserTag() == tag) found = t;
    });
    return found;
}

void ChannelSetting::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
        return;
    }
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (name != "button" || toggle == nullptr) return;
    if (!maskKnown) {
        // Sending now would overwrite the stored mask with this one bit.
        sg2d::SGLogWarning("ChannelSetting: the channel mask has not arrived, nothing sent");
        return;
    }
    const uint32_t bit = bitOf(toggle->getUserTag());
    // The toggle's state is read as the one after the click. With mask 0x80000000, checking tag 1
    // gives 0xC0000000; unchecking tag 0 after that leaves 0x40000000.
    mask = toggle->isChecked() ? (mask | bit) : (mask & ~bit);
    SendHandler::sendChatChannel4400(mask);
}

void ChannelSetting::applyMask() {
    forEachToggle(surface, [&](ui::UEPToggleButton* t) { t->setChecked((mask & bitOf(t->getUserTag())) != 0); });
}

void ChannelSetting::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kMaskReply) {
        ChatChannelMaskResponse reply;
        if (!reply.decode(packet)) {
            notice::unreadable();
            return;
        }
        // The mask is set before applyMask(), which reads it. A reply that fails to decode returns
        // above and leaves mask and maskKnown as they were.
        mask = reply.mask;
        maskKnown = true;
        applyMask();
    } else if (packet->getType() == kStoreReply) {
        const int outcome = packet->getFlag() != 0 ? kTextStoreFailed : kTextStoreDone;
        notice::redOwn(UITextLookup::get(UITextLookup::kMenu, kTextStored) +
                       UITextLookup::get(UITextLookup::kMenu, outcome));
    }
}

}  // namespace quorvel
