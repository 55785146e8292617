/*
 * Fills one constellation's layout from a star information reply and answers taps on its stars.
 * init loads the layout and refresh sets each star's three buttons, leaving in their user tags
 * what a tap needs later: a list index for a locked star, the star's id for an opened one.
 * onComponentClicked reads those tags back and either explains the lock through tapLocked or opens
 * a StarDetail on the HUD's stack. The reply is borrowed from the constellation screen, which must
 * close this panel before it replaces or frees it.
 */
#include "game/features/soul/StarDescInfo.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/soul/StarDetail.h"
#include "game/net/SoulStoneMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kLeft = 0;
constexpr float kBlack[4] = {0, 0, 0, 1};
constexpr qv::QVColor4F kGreen = {0, 1, 0, 1};
constexpr qv::QVColor4F kYellow = {1, 1, 0, 1};
constexpr int kTowerPage = 0;

using ui::show;

// A control of a star's node: an embedded layout's names, else its children.
template <class T>
T* inNode(ui::UEPFileNode* node, const std::string& name) {
    // The embedded layout's names win: a component found there with another type gives null, and
    // the children are not searched. Callers must therefore expect null.
    if (qv_uiedit::UEComponent* c = node->findComponent(name)) return dynamic_cast<T*>(c);
    return dynamic_cast<T*>(node->findChildByName(name, true));
}

}  // namespace

StarDescInfo* StarDescInfo::create(int constellation, const StarInfoResponse* info) {
    auto* panel = new StarDescInfo(constellation, info);
    panel->init();
    panel->autorelease();
    return panel;
}

// Pop-ups from tapLocked hold this panel as their listener, so they have to close before it is
// gone.
StarDescInfo::~StarDescInfo() { PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this)); }

// Constellation 3 gives "shierxingzuo/ui_12xingzuo3.gui.xml".
std::string StarDescInfo::layoutOf(int constellation) {
    return qv::formatPlaceholders("{0%s}{1%d}.gui.xml", kLayoutStem, constellation);
}

bool StarDescInfo::init() {
    // Only the twelve constellations have a layout of their own.
    if (surface == nullptr && constellation >= 1 && constellation <= 12) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, layoutOf(constellation), "StarDescInfo");
        if (surface != nullptr) {
            // The root and these two containers take no touches themselves.
            if (surface->getRoot() != nullptr) surface->getRoot()->setTouchEnabled(false);
            for (const char* canvas : {"totalcontainers", "dabj"}) {
                if (qv_uiedit::UEComponent* c = surface->findComponent(canvas)) c->setTouchEnabled(false);
            }
        }
    }
    refresh();
    return true;
}

void StarDescInfo::refresh() {
    // Without a layout or a reply nothing is drawn; past this check showDescription can use both
    // without testing them again.
    if (surface == nullptr || info == nullptr) return;
    for (size_t i = 0; i < info->items.size(); ++i) {
        const StarItem& star = *info->items[i];
        // Stars are numbered from 1 in the layout but from 0 in the list: items[0] of
        // constellation 3 goes into "xz3xx1".
        ui::UEPFileNode* node = surface->findFileNode(qv::formatPlaceholders("xz{0%d}xx{1%d}", constellation, int(i + 1)));
        if (node == nullptr) continue;
        auto* locked = inNode<ui::UEPButton>(node, "1");
        auto* unlit = inNode<ui::UEPButton>(node, "2");
        auto* lit = inNode<ui::UEPButton>(node, "3");
        if (star.kind == kOpened) {
            // number is the star's level: at 0 button "2" shows, above 0 button "3". Only one of
            // them is visible at a time.
            show(unlit, star.number == 0);
            show(lit, star.number != 0);
            for (ui::UEPButton* b : {unlit, lit}) {
                // Here the tag is the star's id, which StarDetail sends to the server; the locked
                // button's tag below is an index into the list.
                if (b != nullptr) b->setUserTag(int(star.id));
            }
            show(locked, false);
            if (auto* level = inNode<ui::UEPLabel>(node, "lv")) {
                level->setText(qv::formatPlaceholders("{0%d}/{1%d}", star.number, info->value6));
                // value6 is the highest level: with value6 at 5, level 3 reads "3/5" in green and
                // level 5 reads "5/5" in yellow.
                level->setTextColor(star.number < info->value6 ? kGreen : kYellow);
            }
        } else if (star.kind == kLockedWithJump || star.kind == kLockedWithNotice) {
            show(locked, true);
            if (locked != nullptr) locked->setUserTag(int(i));
            show(unlit, false);
            show(lit, false);
        }
    }
    // The layout has more places than the info may have stars: in a
    // constellation not opened they stand locked and tell why; elsewhere
    // there is no star to show. Left as laid out, they showed a lit star
    // whose tap asked the server about a star that is not there.
    const bool opened = info->result != 0;
    // The places are numbered without gaps, so the first name not found ends the loop. With 7
    // stars in the list it starts at place 8.
    for (int i = int(info->items.size()) + 1;; ++i) {
        ui::UEPFileNode* node = surface->findFileNode(qv::formatPlaceholders("xz{0%d}xx{1%d}", constellation, i));
        if (node == nullptr) break;
        node->setVisible(!opened);
        auto* locked = inNode<ui::UEPButton>(node, "1");
        show(locked, true);
        // kNoStar is -1, which fails tapLocked's range check and so leads to the constellation's
        // own reason.
        if (locked != nullptr) locked->setUserTag(kNoStar);
        show(inNode<ui::UEPButton>(node, "2"), false);
        show(inNode<ui::UEPButton>(node, "3"), false);
    }
    showDescription();
}

void StarDescInfo::showDescription() {
    ui::UEPLabel* label = surface->findLabel(qv::formatPlaceholders("dljc{0%d}", constellation));
    if (label == nullptr) return;
    // refresh may run again on the same label, so the earlier text is removed before the new one
    // is added.
    label->removeAllChildrenWithCleanup(true);
    // The reply's text is escaped, so characters in it that look like markup are shown as text and
    // cannot break the XML around it.
    const std::string description = "<a>" + qv::escapeMarkup(info->secondText) + "</a>";
    // Our own table's text keeps its markup.
    const std::string state = items::text(UITextLookup::kWarning, info->value10 == 1 ? kBonusOn : kBonusOff);
    TextShow* text = TextShow::create(0, 0, kBlack);
    if (text == nullptr) return;
    // One root around the two, so the state follows the description.
    text->appendXml(qv::formatPlaceholders("<a>{0%s}{1%s}</a>", description, state).c_str(), &kLeft);
    label->addChild(text);
}

// index comes from a locked button's tag. Inside the list it picks the star's own notice or
// pop-up; outside it, the reply's general reason is shown, and only while the constellation is not
// opened. An empty text shows nothing.
void StarDescInfo::tapLocked(int index) {
    if (info == nullptr) return;
    if (index < 0 || size_t(index) >= info->items.size()) {
        // A place without a star: the constellation's own reason.
        if (info->result == 0 && !info->text.empty()) notice::redServer(info->text);
        return;
    }
    const StarItem& star = *info->items[size_t(index)];
    if (star.kind == kLockedWithNotice) {
        if (!star.textB.empty()) notice::redServer(star.textB);
    } else if (star.kind == kLockedWithJump && !star.textA.empty()) {
        PopUpUI* popUp = PopUpNode::addPopUp(items::popUpNode(), kOpenCommand, kBackCommand,
                                             qv::escapeMarkup(star.textA), this, 0, 0, 0, 0, false, ui::kWhite);
        // The owner key ties the pop-up to this panel. Its answer comes back through
        // actionPerformed.
        if (popUp != nullptr) popUp->setOwnerKey(intptr_t(this));
    }
}

// The button's name tells how to read its tag: "1" carries a list index or kNoStar, "2" and "3"
// carry a star id. Swapping the two would open the wrong star or explain the wrong lock.
void StarDescInfo::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "1" && component != nullptr) {
        tapLocked(component->getUserTag());
    } else if ((name == "2" || name == "3") && component != nullptr) {
        MenuManage* stack = items::hudStack();
        // The detail is given only numbers, so it does not depend on this panel or its reply once
        // opened.
        StarDetail* detail = StarDetail::create(constellation, component->getUserTag());
        if (stack != nullptr && detail != nullptr) stack->addMenu(detail, 0);
    }
}

void StarDescInfo::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    // The pop-up's "back" command ends here too: only "star_open" leads on to the tower's page.
    if (action == nullptr || action->getCommand() != kOpenCommand) return;
    // Replaces the constellation page, and with it this panel.
    if (const auto showPage = towerFrameHooks().showPage) showPage(kTowerPage);
}

}  // namespace quorvel
