/*
 * Shows three server values on a HUD panel and passes countdown messages to the trial's countdown
 * line. A values message is decoded, stored in the file-wide s_values and written to the labels by
 * setInfo. init calls setInfo with the stored values too, so a panel built later starts from the
 * last ones received.
 */
#include "game/features/dungeons/SealBattleInfoUI.h"

#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/net/EndlessTrialMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SealBattleMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::seal::kValues, msg::seal::kCountdown, msg::seal::kCountdownAgain};
const qv::QVColor4F kWhite{1, 1, 1, 1};
const qv::QVColor4F kYellow{1, 1, 0, 1};
const qv::QVColor4F kRed{1, 0, 0, 1};
const qv::QVColor4F kGreen{0, 1, 0, 1};
const qv::QVColor4F kCyan{0, 1, 1, 1};

// Belongs to no panel, so destroying one leaves it intact; only a fully decoded values message or
// forgetValues changes it.
SealBattleValues s_values;

}  // namespace

SealBattleInfoUI::SealBattleInfoUI() : listening(this, kListened) {}

SealBattleInfoUI::~SealBattleInfoUI() = default;

bool SealBattleInfoUI::init() {
    if (!ui::UIComponent::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SealBattleInfoUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    text1Label = surface->findLabel("text1");
    text2Label = surface->findLabel("text2");
    text4Label = surface->findLabel("text4");
    // Of these three colours only text2's yellow lasts: the setInfo call below turns text1 cyan
    // and colours text4 by the balance's sign.
    if (text1Label != nullptr) text1Label->setTextColor(kWhite);
    if (text2Label != nullptr) text2Label->setTextColor(kYellow);
    if (text4Label != nullptr) text4Label->setTextColor(kRed);
    setInfo(s_values.text1Value, s_values.text2Value, s_values.balance);
    return true;
}

// Leaves the labels of a panel on show as they are; the zeros appear when the next one runs init.
void SealBattleInfoUI::forgetValues() { s_values = SealBattleValues(); }

// The sign of balance picks text and colour: 0 gives the kEven text in white, 5 the kGain text
// with 5 in green, and -5 the kLoss text with 5 in red, without the minus.
void SealBattleInfoUI::setInfo(int text1Value, int text2Value, int balance) {
    if (text1Label != nullptr) {
        text1Label->setTextColor(kCyan);
        text1Label->setText(qv::intToString(text1Value));
    }
    if (text2Label != nullptr) {
        text2Label->setText(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil, kText2), text2Value));
    }
    if (text4Label == nullptr) return;
    if (balance == 0) {
        text4Label->setText(UITextLookup::get(UITextLookup::kUtil, kEven));
        text4Label->setTextColor(kWhite);
    } else if (balance > 0) {
        text4Label->setText(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil, kGain), balance));
        text4Label->setTextColor(kGreen);
    } else {
        // The magnitude, kept in range for the most negative value.
        const int64_t magnitude = -int64_t(balance);
        // Negating in 64 bits avoids overflow: -2147483648 becomes 2147483648, which an int can't
        // hold, so 2147483647 is shown.
        const int shown = int(magnitude > INT32_MAX ? INT32_MAX : magnitude);
        text4Label->setText(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kUtil, kLoss), shown));
        text4Label->setTextColor(kRed);
    }
}

// A handled message returns inside its case and an unknown type returns by default, so only a
// failed decode breaks out to the warning at the end.
void SealBattleInfoUI::onReceived(NetPackage* packet) {
    GameMenu::stopWaiting();
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::seal::kCountdown:
        case msg::seal::kCountdownAgain: {
            TimedText t;
            if (!t.decode(packet)) break;
            const TimedText::Parts parts = t.split();
            showTrialCountdown(parts.message, float(t.seconds), parts.title);
            return;
        }
        case msg::seal::kValues: {
            // Decoding into a local leaves s_values and the labels at the last good values when
            // the message is damaged.
            SealBattleValues v;
            if (!v.decode(packet)) break;
            s_values = v;
            setInfo(v.text1Value, v.text2Value, v.balance);
            return;
        }
        default: return;
    }
    sg2d::SGLogWarning("SealBattleInfoUI: a damaged message 0x%04x dropped", packet->getType());
}

}  // namespace quorvel
