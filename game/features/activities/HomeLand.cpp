/*
 * Loads a full-screen menu, hangs count badges on some of its entries and maps each entry's name
 * to a window, a notice or a prompt. A tap goes from the surface callback to press, which checks
 * the level where an entry needs one and then opens the window by name. Most windows go on the
 * stack that holds this hub, while the trade run and the mystery shop go on the HUD's stack.
 * Nothing is remembered between taps.
 */
#include "game/features/activities/HomeLand.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"
#include "game/ui/hud/GoElsewhere.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

// The windows the hub opens by name; those not built answer as absent.
constexpr const char* kQuiz = "ActivityAnswer";
constexpr const char* kWheel = "RouletteUI";
constexpr const char* kDailyTasks = "DailyTaskUI";
constexpr const char* kShop = "NpcTrade";
constexpr int kHubShopUnit = 1;

struct Badge {
    const char* box;
    int kind;
};
// Image box name and the badge kind it shows; a box missing from the layout is skipped and the
// others still get theirs.
constexpr Badge kBoxBadges[] = {{"zpjb", 10}, {"zyjb", 3}, {"yldjb", 12}, {"myztjb", 4}, {"dtjb", 16}};

}  // namespace

HomeLand* HomeLand::create() {
    return ui::SetUpMaker::setUpOrDrop(new HomeLand(), &HomeLand::init);
}

bool HomeLand::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "HomeLand");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    addBadges();
    return true;
}

void HomeLand::addBadges() {
    for (const Badge& b : kBoxBadges) {
        ui::UEPImageBox* box = surface->findImageBox(b.box);
        BackLog* badge = box != nullptr ? BackLog::create(b.kind) : nullptr;
        if (badge == nullptr) continue;
        // Anchored at its middle and placed at half the box's size, so the badge is centred
        // whatever its own size.
        badge->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        badge->setPosition(sg2d::SGPoint(box->getContentSize().width / 2, box->getContentSize().height / 2));
        box->addChild(badge);
    }
    // These two entries are buttons, not image boxes, so they are looked up differently and each
    // has its own height for the badge.
    const struct {
        const char* button;
        int kind;
        float y;
    } onButtons[] = {{"ps", 17, 175}, {"gc", 18, 95}};
    for (const auto& b : onButtons) {
        ui::UEPButton* button = surface->findButton(b.button);
        BackLog* badge = button != nullptr ? BackLog::create(b.kind) : nullptr;
        if (badge == nullptr) continue;
        // Leaves 30 units between the badge and the button's right edge: with a button 200 wide
        // and a badge 40 wide, x is 200 - 40 - 30 = 130.
        badge->setPosition(
            sg2d::SGPoint(button->getContentSize().width - badge->getContentSize().width - 30, b.y));
        button->addChild(badge);
    }
}

// The first argument is the pop-up's confirm command. The listener is null, so confirming reports
// back to nobody and the pop-up only informs.
void HomeLand::refuse(const char* ok, int textId) {
    PopUpNode::addPopUp(items::popUpNode(), ok, "", items::text(UITextLookup::kWarning, textId), nullptr, 0, 0, 0, 0,
                        false, ui::kWhite);
}

void HomeLand::onSurfaceComponentClicked(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    if (component != nullptr) press(component->getName());
}

void HomeLand::press(const std::string& name) {
    const int level = items::playerLevel();
    MenuManage* own = getMenuManage();
    if (name == "close") {
        close();
    } else if (name == "zy") {
        items::openWindow(own, MenuOpeners::kManor, {});
    } else if (name == "dt") {
        items::openWindow(own, kQuiz, MenuArgs({1}));
    } else if (name == "cbg") {
        notice::red(UITextLookup::kWarning, 77);
    } else if (name == "ps") {
        // The level comes before mayGoElsewhere, so a player at 33 sees only the level pop-up; 34
        // goes on to the second check.
        if (level < kTradeRunLevel) {
            refuse("paoshang_ok", 287);
            return;
        }
        if (!mayGoElsewhere()) return;
        items::openWindow(items::hudStack(), MenuOpeners::kRunBusiness, {});
    } else if (name == "zp") {
        if (level < kWheelLevel) {
            refuse("paoshang_ok", 290);
            return;
        }
        items::openWindow(own, kWheel, MenuArgs({0}));
    } else if (name == "myzt") {
        items::openWindow(own, kDailyTasks, MenuArgs({1}));
    } else if (name == "lqsd") {
        items::openWindow(own, kShop, MenuArgs({kHubShopUnit, kHubShopKind}));
    } else if (name == "yld") {
        MailRepair::showPkRobotPrompt();
    } else if (name == "gc") {
        // A minimum that is not a number never blocks.
        int minimum = -1;
        // The minimum level is itself a string table entry. With "30" there, level 29 is refused
        // and 30 passes. A failed parse sets -1 again, so nothing the parser may have left in the
        // variable counts.
        if (!qv::parseInt(items::text(UITextLookup::kWarning, 552), minimum)) minimum = -1;
        if (level < minimum) {
            refuse("yld", 553);
            return;
        }
        items::openWindow(items::hudStack(), MenuOpeners::kMysteryShop, {});
    }
}

}  // namespace quorvel
