// A field of the manor's kill-insects mini-game, in place of an own field
// while the game runs: it shows the game's plant, carries at most one
// insect at a time for a limited lifetime (in the layout's image box
// "czn"), and on a touch on its insect hides it, flies the insect's score
// to the score label "xxxs" and tells its listener (the game).
//
//   quorvel::ManorFieldGame* f = quorvel::ManorFieldGame::create(3);
//   f->setPlantLook(52);
//   f->attachToSurface(surface);
//   f->refreshView();
//   f->setTouchListener(game);
//   f->showInsect(insect, 2.0f);
//
// Insect pictures ("chongzi_<id>.png") are loaded once and cached for all
// game fields until the game empties the cache; a picture that does not
// load stays missing and its insects are never shown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/manor/ManorField.h"
#include "game/net/ManorGameMessages.h"

namespace qv {
class IImage;
class UILayerRect;
}  // namespace qv

namespace quorvel {

class TouchFieldListener;

class ManorFieldGame : public ManorField {
public:
    static constexpr int kScoreColour = 0x00FF00;
    static constexpr float kScoreSize = 24.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr const char* kScoreLabel = "xxxs";

    static ManorFieldGame* create(uint8_t index);
    ~ManorFieldGame() override;

    // The base placement, then an empty picture layer behind the insect box.
    void attachToSurface(ui::UESurfaceNode* surface) override;
    // The reset, the lock canvas hidden, the game's plant.
    void refreshView() override;
    // The kill of the insect shown, if any.
    void onClick() override;

    uint32_t getPlantLook() const { return plantLook; }
    void setPlantLook(uint32_t look) { plantLook = look; }
    TouchFieldListener* getTouchListener() const { return touchListener; }
    void setTouchListener(TouchFieldListener* l) { touchListener = l; }

    // Keeps a copy of the insect; shows it when lifetime > 0 and its
    // picture loads, else the field keeps its state.
    void showInsect(const ManorGameSprite& insect, float lifetime);
    void clearInsect();
    bool hasInsect() const;
    const ManorGameSprite& getInsect() const { return insect; }
    float getElapsed() const { return elapsed; }
    float getLifetime() const { return lifetime; }

    // Lets go of the cached picture the insect box shows (before the cache
    // is emptied).
    void dropInsectPicture();

    void onInsectTick(float dt);

    // The picture cache (kept per picture number, a failure included).
    static qv::IImage* insectImage(uint32_t imageId);
    static void clearInsectImages();
    // Picture files read since the cache was last emptied.
    static size_t insectImageLoads();

private:
    explicit ManorFieldGame(uint8_t index);
    void flyScoreText(const std::string& text, int rgb, float size);
    void onScoreArrived(sg2d::SGNode* label);

    uint32_t plantLook = 0;
    TouchFieldListener* touchListener = nullptr;
    float elapsed = 0;
    float lifetime = 0;
    ManorGameSprite insect;
    qv::UILayerRect* insectLayer = nullptr;  // owned by the insect box
};

}  // namespace quorvel
