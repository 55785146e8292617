/*
 * Holds a single maker pointer and passes make()'s two arguments straight to it, so the caller
 * owns whatever the last registered maker returns and must test it for null.
 */
#include "game/ui/MissionDetailPanel.h"

namespace quorvel {

namespace {
MissionDetailPanel::Maker s_maker = nullptr;
}  // namespace

void MissionDetailPanel::setMaker(Maker maker) { s_maker = maker; }

std::unique_ptr<MissionDetailPanel> MissionDetailPanel::make(MissionDetailDataLisener* listener,
                                                             sg2d::SGNode* rewardPopupParent) {
    return s_maker != nullptr ? s_maker(listener, rewardPopupParent) : nullptr;
}

}  // namespace quorvel
