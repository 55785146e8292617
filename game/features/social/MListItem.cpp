/*
 * Draws one mail entry and writes the read mark back into it when the row is selected. Icon and
 * colour are worked out from the entry at each redraw, so a row selected before it has any content
 * still comes out right when fill() makes its copy. The row keeps plain pointers to the entry and
 * the layout, and both must stay alive as long as it does.
 */
#include "game/features/social/MListItem.h"

#include "engine/platform/SGCommon.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "game/features/items/ItemShow.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kCaptionTemplate = 196;
constexpr int kIconStyle = 10, kIconCorner = 8;
constexpr int kKindMail = 1;

// The row's controls take no touch: the row itself is what is tapped.
void untouchable(qv_uiedit::UEComponent* c) {
    // Also ends the recursion: a child that is not a UEComponent casts to null and is passed over
    // along with anything beneath it.
    if (c == nullptr) return;
    c->setTouchEnabled(false);
    sg2d::SGArray* kids = c->getContentChildren();
    for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
        untouchable(dynamic_cast<qv_uiedit::UEComponent*>(kids->objectAtIndex(i)));
    }
}

}  // namespace

int MListItem::iconOf(const MailListReponse::Entry& e) {
    // The kind is tested first, so the read mark counts only for mail. Kind 1 with mark 0 gives
    // icon 7, kind 1 with mark 1 gives 10, and kind 2 gives 6 whatever its mark. colourOf()
    // decides in the same order.
    if (e.thirdByte != kKindMail) return kOtherIcon;
    return e.secondByte == 0 ? kUnreadIcon : kReadIcon;
}

uint32_t MListItem::colourOf(const MailListReponse::Entry& e) {
    if (e.thirdByte != kKindMail) return kOtherRgb;
    return e.secondByte == 0 ? kUnreadRgb : kReadRgb;
}

MListItem* MListItem::create(MailListReponse::Entry* entry, ui::UESurfaceNode* surface) {
    if (entry == nullptr || surface == nullptr) return nullptr;
    MListItem* row = ui::inited(new MListItem(entry));
    // The surface arrives only after initialisation, so nothing run during init may rely on it;
    // fill() is its first user.
    if (row != nullptr) row->surface = surface;
    return row;
}

bool MListItem::fill() {
    // The copy itself is the sign that the row is filled, so calling this again as the row scrolls
    // back costs nothing.
    if (content != nullptr) return true;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    content = decoder != nullptr && surface != nullptr ? decoder->cloneComponent(surface, kTemplate, 0) : nullptr;
    if (content == nullptr) {
        sg2d::SGLogWarning("MListItem: no row template %s", kTemplate);
        return false;
    }
    content->setVisible(true);
    untouchable(content);
    // These three point into the copy and stay null if the template lacks the part or it has
    // another type; later code tests each before use.
    toggle = dynamic_cast<ui::UEPToggleButton*>(content->findChildByName("1", true));
    icon = content->findChildByName("3", true);
    caption = content->findChildByName("4", true);
    redraw();
    // Catches up with a selection made while there was no toggle to show it.
    if (toggle != nullptr) toggle->setChecked(selected);
    content->setPosition(sg2d::SGPoint(0, 0));
    addChild(content);
    return true;
}

void MListItem::setItemSize(const sg2d::SGSize& size) { setContentSize(size); }

void MListItem::redraw() {
    // Recorded even when there is no icon or caption to draw on, so the getters follow a selection
    // made before fill().
    shownIcon = iconOf(*entry);
    shownColour = colourOf(*entry);
    if (icon != nullptr) {
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        qv::UILayerRect* layer = decoder != nullptr
                                     ? decoder->makeAtlasLayerRect(ItemShow::kAtlas, kIconImage, shownIcon, kIconStyle,
                                                                   kIconCorner, nullptr)
                                     : nullptr;
        if (layer != nullptr) {
            icon->setBackground(layer);
        } else {
            sg2d::SGLogWarning("MListItem: no mail icon %d", shownIcon);
        }
    }
    // An entry with an empty second text keeps the template's own wording and colour.
    if (auto* label = dynamic_cast<qv_uiedit::UELabel*>(caption); label != nullptr && !entry->secondText.empty()) {
        label->setText(
            qv::formatPlaceholders(UITextLookup::get(UITextLookup::kMenu, kCaptionTemplate), entry->secondText));
        label->setTextColor(ui::rgbColour(shownColour));
    }
}

void MListItem::setSelected(bool on, bool quiet) {
    // Compares with the state before this call, so it must run ahead of the base class call below.
    // Selecting a row that is already selected therefore sends nothing.
    if (on && !selected) {
        // Written before redraw(), which reads it to switch to the read icon and colour.
        entry->secondByte = 1;
        if (entry->mailId) SendHandler::sendMail4806(*entry->mailId);
        notice::startWaiting();
        redraw();
    }
    UIListBaseItem::setSelected(on, quiet);
    if (toggle != nullptr) toggle->setChecked(on);
}

}  // namespace quorvel
