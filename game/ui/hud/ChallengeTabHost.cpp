/*
 * Joins the two panels through one stored function pointer and a fresh lookup by tag.
 */
#include "game/ui/hud/ChallengeTabHost.h"

#include "game/ui/hud/MainUI.h"

namespace quorvel {

namespace {

ChallengeTabHost::PanelFactory s_panelFactory = nullptr;

}  // namespace

void ChallengeTabHost::setPanelFactory(PanelFactory factory) { s_panelFactory = factory; }

sg2d::SGNode* ChallengeTabHost::makePanel() { return s_panelFactory != nullptr ? s_panelFactory() : nullptr; }

// dynamic_cast crosses from node to host, so a missing or unrelated child gives null.
ChallengeTabHost* ChallengeTabHost::ofHud() {
    MainUI* hud = MainUI::getInstance();
    return hud != nullptr ? dynamic_cast<ChallengeTabHost*>(hud->getChildByTag(MainUI::kTaskPanelTag)) : nullptr;
}

}  // namespace quorvel
