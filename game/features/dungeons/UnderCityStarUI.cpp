/*
 * Plays a timed chain of actions in which each step starts the next from its closing callback.
 * init places the enlarged board above the screen and runs its flight; showNextStar then calls
 * itself after each pop until nextStar reaches starCount, and a last rest leads to close. Three
 * stars take 0.3 s for the board, 1.2 s for the pops and 3 s of rest, 4.5 s in all. A click can
 * close the window in mid-chain, so showNextStar first checks for that.
 */
#include "game/features/dungeons/UnderCityStarUI.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

// The order here is the order of the pops.
const char* const kPlaceNames[UnderCityStarUI::kPlaces] = {"tz1", "tz2", "tz3"};

}  // namespace

UnderCityStarUI* UnderCityStarUI::create(int stars) {
    return ui::SetUpMaker::setUpOrDrop(new UnderCityStarUI(stars), &UnderCityStarUI::init);
}

// The count is limited to the board's places: 5 becomes 3, and -1 becomes 0. With 0 no star pops
// and the board goes straight to its rest.
UnderCityStarUI::UnderCityStarUI(int stars) : starCount(std::clamp(stars, 0, kPlaces)) {}

UnderCityStarUI::~UnderCityStarUI() = default;

bool UnderCityStarUI::init() {
    // The window's middle: where the director centres a smaller viewport
    // in the window, the window's left edge lies at a negative design x.
    const float middle = ui::getVisibleOrigin().x + ui::getVisibleSize().width / 2;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "UnderCityStarUI");
    if (surface == nullptr) return false;
    ui::frameTakesNoTouch(surface);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    board = decoder != nullptr ? decoder->cloneComponent(surface, "tztg", kBoardTag) : nullptr;
    if (board == nullptr) {
        // Nothing to show: the window still rests and closes.
        sg2d::SGLogWarning("UnderCityStarUI: the layout has no star board \"tztg\"");
        runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(kRest),
                                           sg2d::SGCallFunc::create(this, callfunc_selector(UnderCityStarUI::close)),
                                           nullptr));
        return true;
    }
    for (int i = 0; i < kPlaces; ++i) {
        // Places start hidden and appear in their turn. One missing from the layout stays null,
        // which showNextStar allows for.
        places[i] = board->findChildByName(kPlaceNames[i], true);
        dungeons::show(places[i], false);
    }
    // The layout's own height is where the flight ends, so it must be read before the position is
    // overwritten with kStartY.
    const float y = board->getPosition().y;
    board->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    board->setPosition(sg2d::SGPoint(middle, kStartY));
    board->setScale(kStartScale);
    board->setVisible(true);
    board->setOpacityModified(true);
    board->setTag(kBoardTag);
    addChild(board);
    // The shrink begins only when the move is over, so the first star comes 0.3 s after the start.
    board->runAction(sg2d::SGSequence::create(
        sg2d::SGMoveTo::create(kFlyIn, sg2d::SGPoint(middle, y)), sg2d::SGScaleTo::create(kShrink, 1.0f),
        sg2d::SGCallFunc::create(this, callfunc_selector(UnderCityStarUI::showNextStar)), nullptr));
    return true;
}

void UnderCityStarUI::showNextStar() {
    if (isClosing()) return;
    if (nextStar >= starCount) {
        runAction(sg2d::SGSequence::create(sg2d::SGDelayTime::create(kRest),
                                           sg2d::SGCallFunc::create(this, callfunc_selector(UnderCityStarUI::close)),
                                           nullptr));
        return;
    }
    qv_uiedit::UEComponent* place = places[nextStar];
    // The index moves on before the pop or the skip. Both continue through showNextStar, which
    // would otherwise meet the same place again without end.
    ++nextStar;
    if (place == nullptr) {
        // A missing place takes its turn without a pop.
        showNextStar();
        return;
    }
    place->setVisible(true);
    place->setOpacityModified(true);
    place->runAction(sg2d::SGSequence::create(
        sg2d::SGScaleTo::create(kPopGrow, kPopScale), sg2d::SGScaleTo::create(kPopShrink, 1.0f),
        sg2d::SGCallFunc::create(this, callfunc_selector(UnderCityStarUI::showNextStar)), nullptr));
}

void UnderCityStarUI::close() {
    requestClose();
}

void UnderCityStarUI::onComponentClicked(const std::string&, qv_uiedit::UEComponent*) { close(); }

}  // namespace quorvel
