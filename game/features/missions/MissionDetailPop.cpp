/*
 * Builds the window for one mission, hangs it on the HUD or on the scene's root layer, and leaves
 * the requests to a MissionDetail controller it owns. A click on "js" goes to that controller, and
 * replies come back through onMissionData, which either fills the surface or ends the window. Once
 * closeSoon has set the closing flag, later clicks, replies and back presses have no effect. A
 * window that switched the automatic seeking off switches it on again in its destructor.
 */
#include "game/features/missions/MissionDetailPop.h"

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/MissionRequests.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/CloseChild.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/OnHookAI.h"

#include "engine/base/SGArray.h"
#include "engine/layers_scenes/SGLayer.h"

namespace quorvel {

namespace {

// The secondState value that selects the smaller layout and the fillBrief path; that path never
// touches the "kuangmove" frame.
constexpr uint8_t kDaily = 3;
constexpr int kRootZ = 2;

}  // namespace

MissionDetailPop* MissionDetailPop::create(const TaskListNotifyMission* record) {
    if (record == nullptr || TaskListLayer::getInstance() != nullptr) return nullptr;
    auto* pop = ui::SetUpMaker::setUpOrDrop(new MissionDetailPop(), &MissionDetailPop::initPop, record);
    if (pop == nullptr) return nullptr;
    // Done only after the setup succeeded, and pausedFight is set in the same step, so the
    // destructor restarts seeking only for a pop-up that stopped it.
    if (OnHookAI* ai = g_userData != nullptr ? g_userData->getOnHookAI() : nullptr) {
        ai->setAutoSeek(0);
        pop->pausedFight = true;
    }
    GameMenu* hud = missions::hud();
    MenuManage* stack = missions::hudStack();
    GameScene* scene = GameScene::getInstance();
    // The HUD takes the pop-up only while no menu is stacked on it; a missing stack counts as
    // empty. With a menu open the root layer is used instead.
    if (hud != nullptr && (stack == nullptr || stack->isEmpty())) {
        // Has to run before addChild: the new pop-up has the same tag and mission id, so a search
        // made afterwards would close it too.
        replaceSameMission(hud, pop->missionId);
        // Undoes the flip that initPop set, which only the root layer branch needs.
        pop->setScaleY(1);
        hud->addChild(pop, 0, kTag);
    } else if (scene != nullptr && scene->getRootLayer() != nullptr) {
        replaceSameMission(scene->getRootLayer(), pop->missionId);
        // The root layer's y axis points up: the pop-up keeps its flip and
        // hangs from the top edge, as the HUD's own panels do, or it would
        // be drawn below the screen while its surface still took every tap.
        pop->setPositionY(sg2d::SGDirector::sharedDirector()->getWinSize().height);
        pop->setVisible(false);
        scene->getRootLayer()->addChild(pop, kRootZ, kTag);
    }
    return pop;
}

// Closes pop-ups of the same mission under this parent. One for another mission stays, and one
// already closing is passed over. A parent without a child array ends the loop at once.
void MissionDetailPop::replaceSameMission(sg2d::SGNode* parent, uint32_t id) {
    sg2d::SGArray* children = parent->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* other = dynamic_cast<MissionDetailPop*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        if (other != nullptr && other->getTag() == kTag && other->missionId == id && !other->closing) {
            other->closeSoon();
        }
    }
}

MissionDetailPop::~MissionDetailPop() {
    if (pausedFight) {
        if (OnHookAI* ai = g_userData != nullptr ? g_userData->getOnHookAI() : nullptr) ai->setAutoSeek(1);
    }
}

// Copies the category and id out of the record, so the pop-up itself keeps no pointer to it.
// Returning false makes create answer null. The surface must be loaded before setMission, which
// needs its "js" button.
bool MissionDetailPop::initPop(const TaskListNotifyMission* record) {
    setScaleY(-1);
    category = record->secondState;
    missionId = record->missionId;
    const char* layout = category == kDaily ? kDailyLayout : kLayout;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layout, "MissionDetailPop", 0, kSurfaceTag);
    if (surface == nullptr) return false;
    if (category != kDaily) {
        // The frame's y as laid out, read before any detail moves it; fill works from this value
        // each time.
        if (ui::UEPCanvas* frame = surface->findCanvas("kuangmove")) frameY = frame->getPositionY();
    }
    missionDetail = std::make_unique<MissionDetail>(this, this);
    missionDetail->setMission(surface->findButton("js"), record);
    return true;
}

void MissionDetailPop::closeSoon() {
    if (closing) return;
    closing = true;
    CloseChild::closeLater(this, 0, nullptr, true);
}

bool MissionDetailPop::closeOnBack() {
    if (closing) return false;
    closeSoon();
    return true;
}

void MissionDetailPop::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (closing) return;
    if (name == "close") {
        closeSoon();
    } else if (name == "js" && component != nullptr) {
        // The button's tag is the action mode, so what a click does follows whatever tag the
        // controller last gave the button.
        missionDetail->doAction(component->getTag());
        // Lets the next task list or change batch open a follow-up mission through
        // openPendingMission.
        if (missions::taskList() != nullptr) missions::state().pickPending = true;
    }
}

// Task list, change batch and guide tag messages leave the window as it is. A detail reply fills
// it only with flag 0 and a detail present.
void MissionDetailPop::onMissionData(int type, int flag, const MissionDetailCom* detail) {
    if (closing) return;
    if (type == TaskListNotifify::kTypeField || type == MissionChangeNotify::kTypeField || type == kGuideTagReply) return;
    const bool isDetail = type == kMissionOfferedDetailReply || type == kMissionTakenDetailReply;
    if (isDetail && flag == 0 && detail != nullptr) {
        fill(detail);
        if (ui::UEPButton* js = surface->findButton("js")) js->setTouchEnabled(true);
        return;
    }
    // Any other reply (and a refused detail) ends the popup.
    if (ui::UEEditDecode* decoder = ui::UEEditDecode::shared()) decoder->closeSurface(surface);
    closeSoon();
}

void MissionDetailPop::fill(const MissionDetailCom* d) {
    if (category == kDaily) {
        missionDetail->fillBrief(d, surface);
        return;
    }
    ui::UEPCanvas* frame = surface->findCanvas("kuangmove");
    const bool noRewards = d->firstRewards == nullptr || d->firstRewards->count() == 0;
    // Without first rewards the frame sits 65 below its laid-out y value; a later detail that has
    // rewards puts it back at frameY, so repeated fills do not add up.
    if (frame != nullptr) frame->setPositionY(frameY - (noRewards ? kNoRewardRise : 0));
    ui::UEPCanvas* description = surface->findCanvas("miaoshu1");
    // Measured before fillDetail changes the text, so that only the difference is passed on to the
    // frame. If the description goes from 40 to 100 high, a frame of 200 becomes 260; a second
    // fill with the same text adds 0.
    const float before = description != nullptr ? description->getContentSize().height : 0;
    missionDetail->fillDetail(d, surface->findLabel("renwumingcheng"), surface->findLabel("miaoshu"),
                              surface->findCanvas("jl1"), surface->findCanvas("jl2"), surface->findComponent("jl3"),
                              surface->findLabel("jl5"), surface->findComponent("jl4"), surface->findLabel("jl6"),
                              description, surface->findComponent("jl7"), surface->findLabel("jl8"));
    if (frame != nullptr && description != nullptr) {
        const float grown = description->getContentSize().height - before;
        // The cast to uint16_t drops the fraction, so 260.5 becomes 260.
        frame->setContentSize(sg2d::SGSize(frame->getContentSize().width,
                                           float(uint16_t(frame->getContentSize().height + grown))));
    }
}

}  // namespace quorvel
