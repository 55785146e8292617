/*
 * Shows the five numbers handed to create() in a window and, on "but1", notifies the server and
 * closes. The numbers go into members first, because init() writes them into the labels; nothing
 * updates them afterwards.
 */
#include "game/features/legion/LegionBattleResult.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/SendHandler.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

LegionBattleResult* LegionBattleResult::create(int tx1Value, int tx22Count, int tx2Value, int tx3Value,
                                               int tx4Value) {
    auto* w = new LegionBattleResult();
    w->tx1Value = tx1Value;
    w->tx22Count = tx22Count;
    w->tx2Value = tx2Value;
    w->tx3Value = tx3Value;
    w->tx4Value = tx4Value;
    // The members must be set by now: init() reads them.
    return ui::inited(w);
}

bool LegionBattleResult::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionBattleResult");
    if (surface == nullptr) return false;
    // A count of 3 fills {0} of text 238; 0 or a negative count takes text 239, which has no
    // number to fill in.
    const std::string wins = tx22Count >= 1
                                 ? qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil, kTextWins), tx22Count)
                                 : UITextLookup::get(UITextLookup::kUtil, kTextNoWins);
    surface->setLabelText("tx11", UITextLookup::get(UITextLookup::kUtil, kTextLead));
    surface->setLabelText("tx1", qv::intToString(tx1Value));
    surface->setLabelText("tx22", wins);
    surface->setLabelText("tx2", qv::intToString(tx2Value));
    surface->setLabelText("tx3", qv::intToString(tx3Value));
    surface->setLabelText("tx4", qv::intToString(tx4Value));
    return true;
}

void LegionBattleResult::close() {
    requestClose();
}

void LegionBattleResult::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    // The isClosing() test drops a second tap while the window goes, so 0x6b03 is not sent twice.
    if (name != "but1" || isClosing()) return;
    // 0x6b03 has no reply: a wait here would only end in the time-out notice.
    SendHandler::sendLegionBattle6B03();
    close();
}

}  // namespace quorvel
