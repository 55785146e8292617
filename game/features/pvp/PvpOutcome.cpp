/*
 * Maps a fight's result to a row of one fixed table, then uses that row to pick the board's
 * picture and to play the effect. A caller gets the row from outcome and hands the same pointer to
 * showOutcomePicture and the row itself to playOutcomeEffect. showChange stands apart and only
 * writes a label.
 */
#include "game/features/pvp/PvpOutcome.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel::pvp {

namespace {

constexpr float kFrameSeconds = 0.1f;
const qv::QVColor4F kRed{1, 0, 0, 1};
const qv::QVColor4F kGreen{0, 1, 0, 1};

constexpr Outcome kOutcomes[] = {
    {"zhankuang", "uieffect/pvp/effect_004068/effect.xml", "effect_004068"},
    {"zhankuang1", "uieffect/pvp/effect_004069/effect.xml", "effect_004069"},
    {"zhankuang2", "uieffect/pvp/effect_004070/effect.xml", "effect"},
};

}  // namespace

const Outcome* outcome(int result) { return result >= 1 && result <= 3 ? &kOutcomes[result - 1] : nullptr; }

void showOutcomePicture(ui::UESurfaceNode* board, const Outcome* shown) {
    if (board == nullptr) return;
    for (const Outcome& o : kOutcomes) {
        // Compares addresses, so shown must point into kOutcomes; a copy of an entry with equal
        // strings would hide all three pictures.
        if (qv_uiedit::UEComponent* c = board->findComponent(o.picture)) c->setVisible(&o == shown);
    }
}

ui::SimpleAnimat* playOutcomeEffect(sg2d::SGNode* parent, const Outcome& shown, int tag, int z,
                                    sg2d::SGObject* target, ui::SEL_SimpleAnimatCallback atEnd, bool restart) {
    ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(shown.effect, shown.sprite);
    if (effect == nullptr) return nullptr;
    effect->setLoopForever(false);
    effect->setLoopCallback(target, atEnd);
    effect->setFrameInterval(kFrameSeconds);
    effect->play(restart);
    const sg2d::SGSize win = sg2d::SGDirector::sharedDirector()->getWinSize();
    effect->setPosition(sg2d::SGPoint(win.width / 2, win.height / 2));
    // Reached only once the new effect exists, so a failed load leaves the old child in place.
    // Removing before adding keeps the two from sharing the tag.
    parent->removeChildByTag(tag, true);
    parent->addChild(effect, z, tag);
    return effect;
}

void showChange(ui::UEPLabel* label, int32_t change) {
    if (label == nullptr) return;
    if (change == 0) {
        label->setText("");
        return;
    }
    label->setTextColor(change < 0 ? kRed : kGreen);
    // A negative number brings its own minus: -5 gives "-5", while 5 gives "+5".
    label->setText(qv::formatPlaceholders(change < 0 ? "{0%d}" : "+{0%d}", int(change)));
}

}  // namespace quorvel::pvp
