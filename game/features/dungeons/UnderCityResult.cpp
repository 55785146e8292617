/*
 * Shows a dungeon or tower score and closes itself when its time is up. The constructor takes the
 * score, loads the layout for the mode and schedules updates. The first update fills the labels
 * and pictures; the later ones add up the elapsed time, redraw the countdown and at last request
 * the close. If the layout or score is missing the drawing is skipped, but the countdown still
 * runs to the close.
 */
#include "game/features/dungeons/UnderCityResult.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

// The grade is the index: 0 gives fbs.png and 5 gives fbe.png.
constexpr const char* kGradeFiles[] = {"fbs.png", "fba.png", "fbb.png", "fbc.png", "fbd.png", "fbe.png"};
constexpr int kGrades = 6;

std::string percent(int16_t bonus) { return qv::formatPlaceholders("+{0%d}%", int(bonus)); }

}  // namespace

UnderCityResult* UnderCityResult::create(UnderCityScoreResponse* given, int mode) {
    auto* window = new UnderCityResult(given, mode);
    window->autorelease();
    return window;
}

UnderCityResult::UnderCityResult(UnderCityScoreResponse* given, int mode) : score(given), towerMode(mode) {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, mode == 0 ? kDungeonLayout : kTowerLayout,
                                                 "UnderCityResult");
    scheduleUpdate();
}

std::string UnderCityResult::gradePicturePath(int grade) {
    // The empty path tells showGrade to leave the canvas as the layout has it.
    if (grade < 0 || grade >= kGrades) return std::string();
    return qv::formatPlaceholders("ui_edit/res/big_picture/{0%s}", kGradeFiles[grade]);
}

int UnderCityResult::countdownShown(int seconds, float elapsed) {
    // The cast cuts the fraction and the return adds one: of 10 seconds, 0.5 elapsed gives 9 + 1 =
    // 10, and 9.2 elapsed gives 0 + 1 = 1. The result never falls below 1.
    int r = int(float(seconds) - elapsed);
    if (r > seconds) r = seconds;
    if (r < 0) r = 0;
    return r + 1;
}

void UnderCityResult::update(float dt) {
    // The first call's dt is not counted, so the time spent before the score appears does not
    // shorten the countdown.
    if (!started) {
        showScore();
        started = true;
        elapsed = 0;
        return;
    }
    const int seconds = score ? score->seconds : UnderCityScoreResponse::kSeconds;
    // The test sees the time before this step is added. The update that passes the limit still
    // draws a 1, and the close follows on the next one.
    if (elapsed < float(seconds)) {
        elapsed += dt;
        refreshCountdown();
        return;
    }
    requestClose();
}

void UnderCityResult::showGrade(int grade, const char* canvas) {
    const std::string path = gradePicturePath(grade);
    // The surface is used unchecked here; showScore has tested it before calling.
    ui::UEPCanvas* holder = surface->findCanvas(canvas);
    if (path.empty() || holder == nullptr) return;
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) return;
    // Anchored at its top edge and then flipped, the picture reaches from y 0 up to its own height
    // instead of lying below the canvas origin.
    picture->setScaleY(-1);
    picture->setAnchorPoint(sg2d::SGPoint(0, 1));
    picture->setPosition(sg2d::SGPoint(0, 0));
    holder->addChild(picture);
}

void UnderCityResult::showScore() {
    if (surface == nullptr || !score) return;
    const UnderCityScoreResponse& s = *score;
    surface->setLabelText("tx", qv::formatPlaceholders("{0%d}", s.valueA));
    showGrade(s.gradeA, "jb");
    showGrade(s.gradeB, "jb1");
    surface->setLabelText("tx1", qv::formatPlaceholders("{0%d}", s.valueB));
    struct Bonus {
        int16_t value;
        const char* first;
        const char* second;  // "" when it has one label
    };
    // The label numbers do not follow the bonus order: bonus4 fills tx14 and tx15, while bonus8
    // fills tx8 and tx9.
    const Bonus bonuses[] = {
        {s.bonus1, "tx2", "tx3"}, {s.bonus2, "tx4", "tx5"}, {s.bonus3, "tx6", "tx7"}, {s.bonus4, "tx14", "tx15"},
        {s.bonus5, "tx12", ""},   {s.bonus6, "tx13", ""},   {s.bonus7, "tx10", "tx11"}, {s.bonus8, "tx8", "tx9"},
    };
    // An index into the table above, so that row must stay at 2 if rows are added or moved.
    constexpr int kThirdBonus = 2;
    for (int i = 0; i < int(sizeof bonuses / sizeof bonuses[0]); ++i) {
        // A tower score has no third bonus: its labels keep the layout's text.
        if (s.towerScore && i == kThirdBonus) continue;
        surface->setLabelText(bonuses[i].first, percent(bonuses[i].value));
        if (*bonuses[i].second != '\0') surface->setLabelText(bonuses[i].second, percent(bonuses[i].value));
    }
    surface->setLabelText("tx16", qv::formatPlaceholders("{0%d}", s.valueC));
    surface->setLabelText("tx17", qv::formatPlaceholders("{0%d}", s.valueD));
    refreshCountdown();
}

void UnderCityResult::refreshCountdown() {
    if (surface == nullptr) return;
    const int seconds = score ? score->seconds : UnderCityScoreResponse::kSeconds;
    surface->setLabelText("miaoshu", qv::formatPlaceholders("{0%d}", countdownShown(seconds, elapsed)));
}

}  // namespace quorvel
