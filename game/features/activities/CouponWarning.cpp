/*
 * Builds the popup from its layout, hides the texts its variant does not use, and turns taps into
 * other windows. Taps reach press by component name, and a name it does not know does nothing.
 * Each window is asked for on the HUD's stack, which is looked up anew on each press.
 */
#include "game/features/activities/CouponWarning.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/RewardHubCloser.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/GoElsewhere.h"

namespace quorvel {

namespace {

constexpr int kLevelText = 287;
constexpr int kHubOpenText = 561;
constexpr const char* kDailyTasks = "DailyTaskUI";
constexpr const char* kActivityList = "CHuoDong";

struct Category {
    const char* button;
    int nameId;
};
// Button name and the text id passed on as the second window argument: "b5" opens the activity
// list with {2, 241}.
constexpr Category kCategories[] = {{"b4", 242}, {"b5", 241}, {"b6", 243}};

using ui::show;

}  // namespace

CouponWarning* CouponWarning::create(int variant) {
    return ui::SetUpMaker::setUpOrDrop(new CouponWarning(), &CouponWarning::initWithVariant, variant);
}

CouponWarning::~CouponWarning() = default;

bool CouponWarning::initWithVariant(int variant) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "CouponWarning");
    if (surface == nullptr) return false;
    qv_uiedit::UEComponent* plain = surface->findComponent("shilit");
    qv_uiedit::UEComponent* plainToo = surface->findComponent("shilit1");
    qv_uiedit::UEComponent* heading = surface->findComponent("biaot");
    // Non-zero leaves "shilit" and the heading "biaot" visible; zero leaves only "shilit1".
    if (variant != 0) {
        show(plainToo, false);
    } else {
        show(plain, false);
        show(heading, false);
    }
    return true;
}

void CouponWarning::onSurfaceComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    if (component != nullptr) press(component->getName());
}

void CouponWarning::press(const std::string& name) {
    MenuManage* hud = items::hudStack();
    if (name == "close") {
        removeFromParentLater(true);
    } else if (name == "b1") {
        // Building a hub makes it the tracked one at once, so with one already open the tap ends
        // in a notice.
        if (RewardHubCloser::isOpen()) {
            notice::red(UITextLookup::kWarning, kHubOpenText);
        } else if (hud != nullptr) {
            // The value 1 is an OpeningTab here, not a tab index: it opens the activity page,
            // though tab index 1 is the rewards tab.
            if (GetRewardMainUI* hub = GetRewardMainUI::createOnTab(kRewardTab)) hud->addMenu(hub, 0);
        }
    } else if (name == "b2") {
        items::openWindow(hud, kDailyTasks, MenuArgs({1}));
    } else if (name == "b3") {
        openCaravan();
    } else {
        for (const Category& c : kCategories) {
            if (name == c.button) items::openWindow(hud, kActivityList, MenuArgs({kActivityMode, c.nameId}));
        }
    }
}

// The level is checked first, so a player at 33 gets the notice and mayGoElsewhere is not asked;
// 34 passes.
void CouponWarning::openCaravan() {
    if (items::playerLevel() < kCaravanLevel) {
        notice::red(UITextLookup::kWarning, kLevelText);
        return;
    }
    if (!mayGoElsewhere()) return;
    MenuManage* hud = items::hudStack();
    if (hud == nullptr) return;
    if (RunBusiness* road = RunBusiness::create()) hud->addMenu(road, 0);
}

}  // namespace quorvel
