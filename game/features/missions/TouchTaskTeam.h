// The task and team panel at the HUD's left edge: a task tab (the mission
// tracker), a team tab and a challenge tab. It slides out to the left and
// back (a tab tap while out, or a horizontal swipe of more than 80 points)
// in body width / 200 seconds; whether it was shown survives HUD rebuilds
// in the missions' state, and some map kinds and the arena always push it
// out.
//
//   auto* panel = quorvel::TouchTaskTeam::create();    // MainUI, tag 10
//   panel->setScaleY(-1);
//   panel->setShown(!missions::state().taskPanelShown);
//
// The team heads come from the team feature's factory, made once on this
// surface and shown with the team tab; the challenge goal panel through
// ChallengeTabHost's maker (made on the first showing of the challenge
// tab). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/UECompTouchListener.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"
#include "game/ui/hud/TeamHeads.h"
#include "game/ui/hud/TeamPanel.h"
#include "game/ui/hud/ChallengeTabHost.h"

namespace sg2d {
class SGTouch;
}

namespace quorvel {

class TaskListDispatcher;
class TouchTaskTeam;

// The swipe watcher over the panel; it never takes a touch itself.
class TouchLayer : public ui::UIComponent {
public:
    enum Decision { kGoOn = 0, kStop = 1, kSlideIn = 2, kSlideOut = 3 };
    static constexpr int kSwipe = 81;
    static constexpr int kStray = 31;

    explicit TouchLayer(TouchTaskTeam* owner);
    ~TouchLayer() override;

    // What a finger dx, dy away from its start asks for.
    static Decision decide(float dx, float dy);
    void look(sg2d::SGTouch* touch);
    void update(float dt) override;
    bool isTouchInside(const qv::TouchEvent*) override { return false; }
    bool isTracking() const { return tracking; }

private:
    void stopTracking();

    TouchTaskTeam* owner;
    bool tracking = false;
    sg2d::SGPoint start{-1, -1};
    sg2d::SGTouch* followed = nullptr;
};

class TouchTaskTeam : public ui::UIComponent, public ui::UECompTouchListener, public TeamPanel, public ChallengeTabHost {
public:
    static constexpr const char* kLayout = "kuang/ui_zhujiemian_renwu.gui.xml";
    static constexpr int kTag = 10;
    static constexpr float kSlideSpeed = 200;
    enum SlideState { kOut = 0, kIn = 1, kSliding = 2 };
    static constexpr float kChallengeX = 5;
    static constexpr float kChallengeY = 88;
    static constexpr int kChallengeZ = 2;

    static TouchTaskTeam* create();
    static TouchTaskTeam* getInstance();
    ~TouchTaskTeam() override;

    void showTaskTracker();
    void showTaskTab();
    void showTeamTab() override;
    void showChallengeTab();
    void hideChallenge();
    void checkChallenge();
    void showTeamButton() override;
    void hideTeamButton() override;
    bool isTeamTabShown() const override { return teamTabShown; }
    TeamHeads* getTeamHeads() const { return heads.get(); }
    int getSlideState() const override { return slideState; }
    void switchToChallengeTab() override;
    sg2d::SGNode* getChallengePanel() const { return challengePanel; }
    // hide true: out; the map may force it out whatever was asked.
    void setShown(bool hide);
    void slideIn();
    void slideOut();
    float getBodyWidth() const;
    static bool isForcedOut();

    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;

    TaskListDispatcher* getTracker() const { return tracker; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    TouchLayer* getSwipeLayer() const { return swipe; }
    static uint8_t getRememberedTab();

    TouchTaskTeam(const TouchTaskTeam&) = delete;
    TouchTaskTeam& operator=(const TouchTaskTeam&) = delete;

private:
    TouchTaskTeam();
    bool initPanel();
    void slideTo(float x, int endState);
    void onSlideEnded();
    void setToggle(const char* name, bool on);
    float originX() const;

    ui::UEPCanvas* body = nullptr;
    TaskListDispatcher* tracker = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    int slideState = kIn;
    int slideEndState = kIn;
    TouchLayer* swipe = nullptr;
    std::unique_ptr<TeamHeads> heads;
    bool teamTabShown = false;
    sg2d::SGNode* challengePanel = nullptr;  // a child once made
};

}  // namespace quorvel
