// The score of a finished dungeon run, or of a cleared tower-of-fate floor:
// two totals, two grade pictures, eight bonus percentages and two further
// numbers, with a countdown. It stays five seconds and then closes itself;
// the player cannot dismiss it. The world opens it by name when a score
// arrives; the card-flip reward, when it comes, takes its place.
//
//   stack->addMenu(quorvel::UnderCityResult::create(score.release(), 0), 0);
//
// Main thread only.
#pragma once

#include <string>

#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class UnderCityResult : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kDungeonLayout = "fuben/ui_fb_zhanji.gui.xml";
    static constexpr const char* kTowerLayout = "mingyunzhita/ui_myzt_tongguan.gui.xml";

    // Takes the score's reference; towerMode 0 is a dungeon's score, any
    // other value a tower floor's. Never null.
    static UnderCityResult* create(UnderCityScoreResponse* score, int towerMode);

    void update(float dt) override;
    // Only its own timer closes it.
    void close() override {}
    void onComponentClicked(const std::string&, qv_uiedit::UEComponent*) override {}

    // "ui_edit/res/big_picture/<file>" of a stored grade 0 (best) to 5;
    // empty for any other.
    static std::string gradePicturePath(int grade);
    // What the countdown label shows after `elapsed` of `seconds`.
    static int countdownShown(int seconds, float elapsed);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const UnderCityScoreResponse* getScore() const { return score.get(); }
    bool isStarted() const { return started; }
    int getTowerMode() const { return towerMode; }

private:
    UnderCityResult(UnderCityScoreResponse* score, int towerMode);
    void showScore();
    void showGrade(int grade, const char* canvas);
    void refreshCountdown();

    ui::UESurfaceNode* surface = nullptr;
    ReplyHolder<UnderCityScoreResponse> score;
    float elapsed = 0;
    bool started = false;
    int towerMode = 0;
};

}  // namespace quorvel
