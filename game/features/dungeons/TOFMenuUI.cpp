/*
 * Loads the frame's layout, then keeps one page at a time in a window stack of its own. The first
 * opening and each tab click take the same path, showPage: it empties the stack, turns the index
 * into a window name, checks the tab and has MenuOpeners build the page. A file-level pointer to
 * the frame is set when create returns and cleared by the destructor.
 */
#include "game/features/dungeons/TOFMenuUI.h"

#include "engine/platform/SGCommon.h"
#include "game/features/dungeons/TOFContentTip.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/BackLog.h"

namespace quorvel {

namespace {

TOFMenuUI* s_frame = nullptr;

constexpr const char* kTabNames[TOFMenuUI::kTabs] = {"num1", "num2", "num3"};

// The features that own the pages make them; a page not registered is
// logged by the openers and leaves the frame empty.
const char* pageName(int p) {
    switch (p) {
        case TOFMenuUI::kTowerPage: return TOFMainGui::kName;
        case TOFMenuUI::kStonePage: return skillwindows::kSoulStoneMenu;
        case TOFMenuUI::kStarPage: return skillwindows::kStarMainUI;
        default: return nullptr;
    }
}

}  // namespace

TOFMenuUI::TOFMenuUI(int page) : pages(std::make_unique<MenuManage>(this)), page(page) {}

TOFMenuUI* TOFMenuUI::create(int page) {
    s_frame = ui::SetUpMaker::setUpKept(new TOFMenuUI(page), &TOFMenuUI::init);
    return s_frame;
}

TOFMenuUI* TOFMenuUI::getInstance() { return s_frame; }

TOFMenuUI::~TOFMenuUI() {
    // A newer frame may already have taken the pointer; then it must stay when the older one dies.
    if (s_frame == this) s_frame = nullptr;
    pages->closeMenu();
    pages.reset();
    if (TOFContentTip* tip = TOFContentTip::getInstance()) tip->close();
}

bool TOFMenuUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TOFMenuUI");
    // Without a layout init still succeeds and shows the page; the tab pointers stay null, which
    // is why checkTab and addBadges test them.
    if (surface != nullptr) {
        ui::hideWorldBehind(surface);
        for (int n = 0; n < kTabs; ++n) {
            tabs[n] = surface->findToggleButton(kTabNames[n]);
            if (tabs[n] != nullptr) tabs[n]->setKeepChecked(true);
        }
        addBadges();
    }
    showPage(page);
    return true;
}

void TOFMenuUI::addBadges() {
    ui::UEPToggleButton* tab = tabs[kTowerPage];
    if (tab == nullptr) return;
    for (int kind : kBadgeKinds) {
        BackLog* badge = BackLog::create(kind);
        if (badge == nullptr) continue;
        // For a tab 100 wide and a badge 30 wide, x is 100 - 30 + 8 = 78 and y is -8.
        badge->setPosition(sg2d::SGPoint(tab->getContentSize().width - badge->getContentSize().width + kBadgeOverhang,
                                         -kBadgeOverhang));
        tab->addChild(badge);
    }
}

MenuController* TOFMenuUI::getShownPage() const { return pages ? pages->getCurrentMenu() : nullptr; }

void TOFMenuUI::checkTab(int p) {
    for (int n = 0; n < kTabs; ++n) {
        if (tabs[n] != nullptr) tabs[n]->setChecked(n == p);
    }
}

void TOFMenuUI::showPage(int p) {
    page = p;
    // The old page goes before the new one is made, so a click on the tab already shown rebuilds
    // its page too.
    pages->closeMenu();
    // 256 gives 0 and shows the tower page, while -1 gives 255 and shows none; getPage still
    // returns the full value.
    const int which = p & 0xff;
    const char* name = pageName(which);
    if (name == nullptr) return;
    checkTab(which);
    MenuController* shown = MenuOpeners::make(name);
    if (shown == nullptr) {
        sg2d::SGLogWarning("TOFMenuUI: no page %d (%s)", which, name);
        return;
    }
    pages->addMenu(shown, 0);
}

void TOFMenuUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
        return;
    }
    for (int n = 0; n < kTabs; ++n) {
        if (name == kTabNames[n]) {
            showPage(n);
            return;
        }
    }
}

}  // namespace quorvel
