/*
 * Shows the stored team and robot mates as rows cloned from one hidden template row. Every update
 * throws the rows away and builds them again, so no row refers to a record directly. A touch
 * carries the row's position in the control's tag; that position is kept as the selection, opens
 * the popup, and is turned back into a record when the popup's command arrives.
 */
#include "game/features/social/TeamListUI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/PlayerRows.h"
#include "game/features/social/TeamMenu.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

constexpr qv::QVColor4F kOnline = {1, 1, 1, 1};
constexpr qv::QVColor4F kOffline = {0.5f, 0.5f, 0.5f, 1};
constexpr const char* kLabels[] = {"1", "2", "3", "4"};

// Looked up at each use, since the store may replace the team between calls. Null without user
// data, without a team, or when the object is of another type.
Team* storedTeam() { return g_userData != nullptr ? dynamic_cast<Team*>(g_userData->getTeam()) : nullptr; }

BotTeam* storedBots() { return g_userData != nullptr ? dynamic_cast<BotTeam*>(g_userData->getTeamExtra()) : nullptr; }

// texts[0] goes to label "1" and so on to label "4"; a label or mark the layout lacks is skipped.
void fill(ui::UEPFileNode* row, const std::string (&texts)[4], const qv::QVColor4F& colour, bool leader) {
    for (int i = 0; i < 4; ++i) {
        if (auto* label = ui::inRow<ui::UEPLabel>(row, kLabels[i])) {
            label->setText(texts[i]);
            label->setTextColor(colour);
        }
    }
    if (auto* mark = ui::inRow<qv_uiedit::UEComponent>(row, "tb")) mark->setVisible(leader);
}

}  // namespace

TeamListUI* TeamListUI::create(uint8_t mode) {
    return ui::inited(new TeamListUI(mode));
}

TeamListUI::~TeamListUI() {
    // Both slots are emptied, also when another took them meanwhile.
    BotTeam::setUpdateListener(nullptr);
    // The slots outlive the page; a pointer left in them would be called after its end.
    Team::clearUpdateListener();
}

bool TeamListUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TeamListUI");
    if (surface == nullptr) return false;
    // Touches no control takes go through to the frame below.
    ui::passTouchesThrough(surface);
    listView = ui::scrollViewOf(surface, "nrk");
    leaveButton = surface->findComponent("button1");
    // Hidden here too: with no team and no robot mates nothing rebuilds the
    // list, and the template would stand as an empty row.
    if (ui::UEPFileNode* templ = ui::rowTemplate(surface, "1")) templ->setVisible(false);
    if (storedTeam() != nullptr) {
        rebuild();
    } else {
        // Without a team there is nothing to leave, yet robot mates alone still fill the list.
        if (leaveButton != nullptr) leaveButton->setVisible(false);
        if (storedBots() != nullptr) rebuild();
    }
    // Reached only with a loaded surface, which rebuild needs for the template.
    Team::setUpdateListener(this);
    BotTeam::setUpdateListener(this);
    return true;
}

void TeamListUI::onTeamUpdate() {
    if (Team* team = storedTeam(); team != nullptr && leaveButton != nullptr) {
        // An emptied team that is still in the store hides the button; the first mate brings it
        // back.
        leaveButton->setVisible(team->getMateCount() >= 1);
    }
    rebuild();
}

void TeamListUI::onBotTeamUpdate() { rebuild(); }

ui::UEPFileNode* TeamListUI::addRow(int tag, float y) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder == nullptr || listView == nullptr) return nullptr;
    // The clone is made from the hidden template, so it has to be shown explicitly below. Null
    // stops the caller's loop.
    auto* row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "1", tag));
    if (row == nullptr) return nullptr;
    row->setPosition(sg2d::SGPoint(0, y));
    row->setVisible(true);
    listView->addContent(row);
    return row;
}

void TeamListUI::rebuild() {
    ui::UEPFileNode* templ = ui::rowTemplate(surface, "1");
    if (templ != nullptr) templ->setVisible(false);
    if (listView != nullptr) listView->removeAllContent(true);
    // The position belonged to the old order; keeping it could aim a later kick or transfer at
    // another member.
    selected = -1;
    if (templ == nullptr || listView == nullptr) return;
    // The fraction is cut off so rows sit at whole units: a height of 40.5 gives rows at 0, 40 and
    // 80.
    const float h = float(int(templ->getContentSize().height));
    float y = 0;
    if (Team* team = storedTeam()) {
        ui::UEPFileNode* last = nullptr;
        // A copy of the pointers, not of the records, which stay owned by the team.
        const std::vector<TeamMate*> mates = team->getMates();
        for (size_t i = 0; i < mates.size(); ++i, y += h) {
            ui::UEPFileNode* row = addRow(int(i), y);
            if (row == nullptr) break;
            fillMate(row, *mates[i]);
            // The touched control, and not the row, is what the click handler receives, so it
            // carries the index as well.
            if (auto* select = ui::inRow<qv_uiedit::UEComponent>(row, "xuanzhong")) select->setTag(int(i));
            last = row;
        }
        // A line under the group's last row too.
        social::closeRows(last);
    }
    // y runs on from the members: after three rows of height 40 the first robot mate stands at
    // 120. Row tags start at 0 again.
    if (BotTeam* bots = storedBots()) {
        ui::UEPFileNode* last = nullptr;
        const std::vector<BotTeamMate*> mates = bots->getMates();
        for (size_t i = 0; i < mates.size(); ++i, y += h) {
            ui::UEPFileNode* row = addRow(int(i), y);
            if (row == nullptr) break;
            fillBot(row, *mates[i]);
            // One shared tag marks all robot rows, so a touch on them cannot be taken for a
            // member's index.
            if (auto* select = ui::inRow<qv_uiedit::UEComponent>(row, "xuanzhong")) select->setTag(kRobotTag);
            last = row;
        }
        social::closeRows(last);
    }
}

void TeamListUI::fillMate(ui::UEPFileNode* row, const TeamMate& m) {
    const std::string texts[4] = {m.name, PublicConst::getInstance()->getProfessionName(m.profession),
                                  qv::formatPlaceholders("{0%d}", int(m.level)), m.mapName};
    // Offline members are drawn in half grey; robot mates below always get the online colour and
    // no leader mark.
    fill(row, texts, m.isOnline ? kOnline : kOffline, m.leader);
}

void TeamListUI::fillBot(ui::UEPFileNode* row, const BotTeamMate& b) {
    const std::string texts[4] = {b.name, PublicConst::getInstance()->getProfessionName(b.profession),
                                  qv::formatPlaceholders("{0%d}", int(b.level)), b.mapName};
    fill(row, texts, kOnline, false);
}

std::vector<ui::UEPFileNode*> TeamListUI::getRows() const {
    return social::listedRows(listView);
}

void TeamListUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "button1") {
        SendHandler::sendTeamListQuery();
        return;
    }
    if (name != "xuanzhong" || component == nullptr) return;
    const int t = component->getTag();
    // Robot mates have no popup, and the earlier selection stays.
    if (t == kRobotTag) return;
    selected = t;
    const Team* team = storedTeam();
    // The tag is checked against the team as it is now, before it is used as an index.
    if (team == nullptr || t < 0 || t >= team->getMateCount()) return;
    // The touch is local to the control, while the popup is placed in world coordinates.
    const sg2d::SGPoint point =
        component->convertToWorldSpace(sg2d::SGPoint(component->getTouchX(), component->getTouchY()));
    openMateMenu(*team->getMates()[size_t(t)], point);
}

void TeamListUI::openMateMenu(const TeamMate& m, const sg2d::SGPoint& at) {
    MenuManage* stack = getMenuManage();
    if (stack == nullptr) return;
    // Null for the player's own row, so touching it selects the row but opens nothing.
    FunctionMenu* menu = teammenu::makeMenu(m.roleId, m.name, m.isOnline, m.limitedMenu, this);
    if (menu == nullptr) return;
    menu->placeAtPoint(at);
    stack->addMenu(menu, 0);
}

const TeamMate* TeamListUI::selectedMate() const {
    const Team* team = storedTeam();
    // Checked again because the popup can stay open while the team changes: position 3 is no
    // longer valid once only three mates are left.
    if (team == nullptr || selected < 0 || selected >= team->getMateCount()) return nullptr;
    return team->getMates()[size_t(selected)];
}

void TeamListUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    const ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    const bool kick = action->getCommand() == teammenu::kKick;
    // The popup's other options carry an empty command and end here.
    if (!kick && action->getCommand() != teammenu::kTransfer) return;
    // A rebuild since the touch cleared the selection: nothing is sent.
    const TeamMate* m = selectedMate();
    if (m == nullptr) return;
    if (kick) {
        SendHandler::sendTeamKick(m->roleId);
    } else {
        SendHandler::sendTeamTransferLeader(m->roleId);
    }
}

}  // namespace quorvel
