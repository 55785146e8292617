/*
 * Builds a prompt from a layout and closes it on either of two buttons. create hands its arguments
 * to build, which writes the player's own power into one label, then composes a sentence as markup
 * and centres it in a second label. Only a missing layout fails the build; either label may be
 * absent.
 */
#include "game/features/dungeons/UndercityGSUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kCentred = 1;

}  // namespace

UndercityGSUI* UndercityGSUI::create(int requiredPower, int combatPower, const std::string& name) {
    return ui::SetUpMaker::setUpOrDrop(new UndercityGSUI(), &UndercityGSUI::build, requiredPower, combatPower, name);
}

bool UndercityGSUI::build(int requiredPower, int combatPower, const std::string& name) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UndercityGSUI");
    if (surface == nullptr) return false;
    if (ui::UEPLabel* own = surface->findLabel("shilizhi")) own->setText(qv::formatPlaceholders("{0%d}", combatPower));
    // Goes into the sentence as ready markup, so unlike the name it must stay unescaped for its
    // colour to work.
    const std::string required = qv::formatPlaceholders("<f color=\"ffffff00\">{0%d}</f>", requiredPower);
    // The table's text is markup; the dungeon's name is the server's text.
    const std::string text = qv::formatPlaceholders(items::text(UITextLookup::kWarning, dungeons::kTextLowPower),
                                                    qv::escapeMarkup(name), required);
    markup = dungeons::asDocument(text);
    ui::UEPLabel* holder = surface->findLabel("ts1");
    // Still a success: the prompt opens without its sentence, getMessage stays null and getMarkup
    // holds the text.
    if (holder == nullptr) return true;
    message = TextShow::create(0, 0, nullptr);
    const int alignment = kCentred;
    message->appendXml(markup.c_str(), &alignment);
    message->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // Half the holder's size: in a 300 by 40 label the message's middle lands on (150, 20).
    message->setPosition(sg2d::SGPoint(float(holder->getWidth()) / 2, float(holder->getHeight()) / 2));
    holder->addChild(message);
    return true;
}

void UndercityGSUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "b1") close();
}

}  // namespace quorvel
