// The star board at a dungeon run's end: the board flies in from above the
// screen, shrinks to its size, pops the earned stars one after another
// ("tz1", "tz2", "tz3", 0.4 s apart), rests three seconds and closes. Any
// click closes it at once. The world opens it on 0x4379 by name:
//
//   quorvel::MenuOpeners::open(stack, "UnderCityStarUI", quorvel::MenuArgs({stars}));
//
// The board has three places: a larger count shows three. Sends nothing.
// Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class UnderCityStarUI : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "fuben/ui_fb_jieshuxingxing.gui.xml";
    static constexpr int kBoardTag = 51;
    static constexpr int kPlaces = 3;
    // Where the board starts, above the top edge in the HUD's y-down space.
    static constexpr float kStartY = -800;
    static constexpr float kStartScale = 3.0f;
    static constexpr float kFlyIn = 0.1f, kShrink = 0.2f;
    static constexpr float kPopGrow = 0.3f, kPopShrink = 0.1f, kPopScale = 1.5f;
    static constexpr float kRest = 3.0f;

    static UnderCityStarUI* create(int stars);
    ~UnderCityStarUI() override;

    bool init() override;
    void close() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    // The star step: pops the next place, or rests and closes after the last.
    void showNextStar();

    int getStarCount() const { return starCount; }
    int getNextStar() const { return nextStar; }
    qv_uiedit::UEComponent* getBoard() const { return board; }
    qv_uiedit::UEComponent* getPlace(int i) const { return i >= 0 && i < kPlaces ? places[i] : nullptr; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit UnderCityStarUI(int stars);

    qv_uiedit::UEComponent* places[kPlaces] = {};
    ui::UESurfaceNode* surface = nullptr;
    qv_uiedit::UEComponent* board = nullptr;
    int starCount = 0;
    int nextStar = 0;
};

}  // namespace quorvel
