/*
 * Fills a scroll view with one row per goal in the store and opens the goal window for the rows
 * and for button actions. create records the panel as the current one and runs init, which loads
 * the picture, makes the view and then calls refresh; refresh needs the view and takes the row
 * height from the picture. Later calls to refresh bring in a new list, and the destructor
 * withdraws the current panel.
 */
#include "game/features/dungeons/ChallengeShow.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/ChallengeGoalofUI.h"
#include "game/features/dungeons/ChallengeMissionNode.h"
#include "game/features/dungeons/RewardIcons.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CodeScrolledView.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UIScrollViewExt.h"

namespace quorvel {

namespace {

ChallengeShow* s_current = nullptr;
constexpr int kRowMode = 1;

}  // namespace

ChallengeShow* ChallengeShow::create() {
    auto* panel = new ChallengeShow();
    s_current = panel;
    return ui::SetUpMaker::setUpOrDrop(panel, &ChallengeShow::init);
}

ChallengeShow* ChallengeShow::getInstance() { return s_current; }

ChallengeShow::~ChallengeShow() {
    // A newer panel may already have taken the place, and deleting the older one must not clear
    // it.
    if (s_current == this) s_current = nullptr;
    // The rows go with the node's children, after this: they never draw again.
    delete rowImage;
}

bool ChallengeShow::init() {
    if (!qv::UIStage::init()) return false;
    rowImage = dungeons::loadPicture(kRowImage);
    // A missing picture is only logged: init goes on with a view of width 0.
    if (rowImage == nullptr || rowImage->getTexture() == nullptr || rowHeight() <= 0) {
        sg2d::SGLogWarning("ChallengeShow: no row picture %s, the goals list without it", kRowImage);
    }
    const int width = rowImage != nullptr && rowImage->getTexture() != nullptr
                          ? int(uint16_t(rowImage->getTexture()->getContentWidth()))
                          : 0;
    scrollView = ui::codeScrolledView(width, kViewHeight);
    addChild(scrollView);
    refresh(false);
    return true;
}

void ChallengeShow::onExit() { sg2d::SGNode::onExit(); }

int ChallengeShow::rowHeight() const {
    return rowImage != nullptr && rowImage->getTexture() != nullptr ? int(rowImage->getTexture()->getContentHeight())
                                                                     : 0;
}

int ChallengeShow::getRowCount() const { return scrollView != nullptr ? int(scrollView->getContentCount()) : 0; }

void ChallengeShow::refresh(bool resetScroll) {
    if (scrollView == nullptr) return;
    // Positions start again at 0 on each call, so old rows that are kept would lie under the new
    // ones; init can pass false because its view is still empty.
    if (resetScroll) scrollView->removeAllContent(true);
    const size_t count = g_userData != nullptr ? g_userData->getChallengeGoals().size() : 0;
    float y = 0;
    for (size_t i = 0; i < count; ++i) {
        auto* row = new ChallengeMissionNode(rowImage, int(i), kRowMode);
        row->setPosition(sg2d::SGPoint(0, y));
        row->setTag(g_userData->getChallengeGoals()[i].id);
        scrollView->addContent(row);
        // This gives up the reference from new. The row is used again on the next line, so the
        // view must hold its own by now.
        row->release();
        y += row->getContentSize().height;
    }
    // Without the picture's height no row count fits a view: no scrolling.
    const int height = rowHeight();
    // With rows 50 high, 233 / 50 gives 4: four rows stay still and a fifth turns scrolling on.
    // The height test also keeps the division from a zero.
    scrollView->scrollY = height > 0 && int(count) > kScrollSpan / height;
    scrollView->updateContentBounds();
    scrollView->scrollTo(0, 0, false);
}

void ChallengeShow::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    const ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action != nullptr && action->getValue() == kOpenValue) openGoalWindow();
}

void ChallengeShow::openGoalWindow() {
    // The sound comes first, so it is played even when there is no stack to open the window on.
    if (SoundController* sound = SoundController::getInstance(0)) sound->playEffectByKind(kButtonSound);
    MenuManage* stack = items::hudStack();
    if (stack == nullptr) return;
    if (ChallengeGoalofUI* window = ChallengeGoalofUI::create()) stack->addMenu(window, 0);
}

}  // namespace quorvel
