/*
 * Shows the challenge goals as a scrolling list with the details of one goal beside it. init()
 * takes the goals from the user data once and builds a row for each, with the first selected; a
 * click on a row's toggle selects it and passes its tag to showGoal() as the index into the same
 * list. Reward icons report back through actionPerformed().
 */
#include "game/features/dungeons/ChallengeGoalofUI.h"
#include "game/ui/SetUpMaker.h"

#include <iterator>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/RewardIcons.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WholeScreenWindow.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace quorvel {

ChallengeGoalofUI* ChallengeGoalofUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new ChallengeGoalofUI(), &ChallengeGoalofUI::init);
}

ChallengeGoalofUI::~ChallengeGoalofUI() = default;

bool ChallengeGoalofUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ChallengeGoalofUI");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    if (g_userData != nullptr) goals = g_userData->getChallengeGoals();
    buildGoalList(0);
    return true;
}

void ChallengeGoalofUI::close() {
    requestClose();
}

void ChallengeGoalofUI::buildGoalList(int selectedIndex) {
    ui::UEPFileNode* row = dungeons::templateRow(surface, kRow);
    qv::UIScrollView* view = ui::scrollViewOf(surface, "libiao");
    if (row == nullptr) {
        sg2d::SGLogWarning("ChallengeGoalofUI: the layout has no goal row \"1\"");
        return;
    }
    const float x = row->getPositionX();
    const float h = row->getContentSize().height;
    if (view != nullptr) view->scrollX = false;
    // Hidden until the loop reaches it, so an empty goal list does not leave the bare template on
    // screen.
    row->setVisible(false);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (size_t i = 0; i < goals.size(); ++i) {
        // The first goal uses the template row itself; later ones are clones of it.
        qv_uiedit::UEComponent* r = row;
        if (i > 0) {
            r = decoder != nullptr ? decoder->cloneComponent(surface, kRow, int(i)) : nullptr;
            if (r == nullptr || view == nullptr) break;
            // Rows are stacked by the template's height: at 40 high, the third row (i = 2) sits at
            // y = 80.
            r->setPosition(sg2d::SGPoint(x, float(i) * h));
            view->addContent(r);
        }
        r->setVisible(true);
        ++rowCount;
        std::string name = goals[i].name;
        if (goals[i].completed == 1) name += items::text(UITextLookup::kTaskList, kReachedText);
        ui::UESurfaceNode::setLabelText(dungeons::inRow<ui::UEPLabel>(r, "2"), name);
        if (int(i) == selectedIndex) {
            showGoal(int(i));
            if (auto* toggle = dungeons::inRow<ui::UEPToggleButton>(r, "1")) {
                // A click finds its goal through the toggle's tag, so the tag has to equal the
                // row's index in goals.
                toggle->setTag(int(i));
                select(toggle);
            }
        }
    }
    // Comes after the loop so that the scroll range covers the rows just added.
    if (view != nullptr) view->updateContentBounds();
}

// Keeps one row checked at a time. Clicking the row already selected skips the uncheck and checks
// it again, so a second click cannot leave the list without a selection.
void ChallengeGoalofUI::select(ui::UEPToggleButton* toggle) {
    if (selected != nullptr && selected != toggle) selected->setChecked(false);
    selected = toggle;
    toggle->setKeepChecked(true);
    toggle->setChecked(true);
}

// An index outside the list changes nothing: with three goals, -1 and 3 both leave the shown goal
// in place.
void ChallengeGoalofUI::showGoal(int index) {
    if (index < 0 || size_t(index) >= goals.size()) return;
    const ChallengeGoalRecord& goal = goals[size_t(index)];
    // The label table sets the count, so a goal's values must hold at least as many entries as
    // kValueLabels.
    for (size_t k = 0; k < std::size(kValueLabels); ++k) {
        surface->setLabelText(kValueLabels[k], std::to_string(goal.values[k]));
    }
    dungeons::show(surface->findImageBox("tzcg"), goal.completed != 0);
    surface->setLabelText("miaoshu", goal.description);
    // Every canvas is emptied, so a goal with fewer rewards keeps none of
    // the goal shown before.
    for (size_t k = 0; k < std::size(kRewardCanvases); ++k) {
        ui::UEPCanvas* canvas = surface->findCanvas(kRewardCanvases[k]);
        dungeons::clearCanvas(canvas);
        // Rewards beyond the number of canvases are not drawn. The icon gets this window as its
        // listener and kGoalItemDetail as the mark that actionPerformed() checks for.
        if (k < goal.rewards.size()) dungeons::addRewardIcon(canvas, goal.rewards[k], this, dungeons::kGoalItemDetail);
    }
}

void ChallengeGoalofUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (isClosing()) return;
    if (name == "close") {
        close();
        return;
    }
    // Clicks on anything but a toggle end here; a toggle is taken for a goal row, so another
    // toggle in this layout would need its own case before this.
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component);
    if (toggle == nullptr) return;
    select(toggle);
    showGoal(toggle->getTag());
}

// Events without the goal mark are ignored, and so are those that arrive once the window is
// closing, so no detail opens over a window on its way out.
void ChallengeGoalofUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (!isClosing() && dungeons::isRewardDetail(event, dungeons::kGoalItemDetail)) dungeons::openRewardDetail(event);
}

}  // namespace quorvel
