/*
 * Shows a soul stone's first and second attribute lists next to each other and sends the save
 * request when "b1" is tapped. create runs init, which loads the layout, draws each attribute
 * through showAttribute and writes the size of the second list into label "3". The detail pointer
 * is borrowed: init reads it and then drops it, so later taps depend only on the stone selected in
 * SoulStoneMenu.
 */
#include "game/features/soul/SoulStoneSaveMenu.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/soul/SoulStoneDraw.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/SoulSupport.h"
#include "game/net/SendHandler.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// Slots come in counted from 1 and columns from 0, while the layout's names count both from 1:
// line("sxszk", 2, 0) gives "sxszk21".
std::string line(const char* name, int slot, int column) {
    return qv::formatPlaceholders(std::string(name) + "{0%d}{1%d}", slot, column + 1);
}

}  // namespace

SoulStoneSaveMenu* SoulStoneSaveMenu::create(const SoulStoneDetailResponse* detail) {
    auto* window = new SoulStoneSaveMenu(detail);
    window->autorelease();
    window->init();
    return window;
}

bool SoulStoneSaveMenu::init() {
    if (surface == nullptr) {
        setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulStoneSaveMenu");
        for (int n = 1; n <= soulstone::kSlots && surface != nullptr; ++n) {
            oldFrames[n - 1] = surface->findCanvas(line("sxszk", n, 0));
            newFrames[n - 1] = surface->findCanvas(line("sxszk", n, 1));
            // Hidden first, so a slot missing from a list keeps that column's frame hidden.
            if (oldFrames[n - 1] != nullptr) oldFrames[n - 1]->setVisible(false);
            if (newFrames[n - 1] != nullptr) newFrames[n - 1]->setVisible(false);
        }
    }
    const SoulStoneDetail* d = detail != nullptr ? detail->detail.get() : nullptr;
    newCount = d != nullptr ? int(d->secondAttrs.size()) : 0;
    if (d != nullptr) {
        for (const auto& attr : d->firstAttrs) showAttribute(*attr, 0);
        for (const auto& attr : d->secondAttrs) showAttribute(*attr, 1);
    }
    if (surface != nullptr) {
        surface->setLabelText("3", qv::formatPlaceholders(soul::text(UITextLookup::kMenu, kTextChanges), newCount));
    }
    // The detail is the detail window's: not read after building.
    detail = nullptr;
    return true;
}

void SoulStoneSaveMenu::showAttribute(const SoulStoneAttr& attr, int column) {
    // value1 is the slot, counted from 1; it must pass isSlot before s - 1 indexes the frame
    // arrays.
    const uint16_t s = attr.value1;
    if (!soulstone::isSlot(s) || surface == nullptr) return;
    ui::UEPCanvas* frame = column == 0 ? oldFrames[s - 1] : newFrames[s - 1];
    // Sealing affects only the frame here: drawAttribute below runs for sealed lines too.
    if (frame != nullptr) frame->setVisible(attr.value3 != soulstone::kSealed);
    soulstone::drawAttribute(
        soulstone::labelsOf(surface, line("tx", s, column), line("jh", s, column), line("sz", s, column)), attr);
}

void SoulStoneSaveMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "b1") {
        notice::startWaiting();
        // The stone is read at the tap, not when the window was opened.
        SendHandler::sendSoulStone6708(SoulStoneMenu::s_selectedStone);
        close();
    } else if (name == "b2") {
        close();
    }
}

void SoulStoneSaveMenu::close() { requestClose(); }

}  // namespace quorvel
