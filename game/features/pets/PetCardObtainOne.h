// One summoned card of the ten-result window: its back until `flip` turns
// it over (two quarter turns of half a second each, with the flip effect)
// to a face with the card's icon, name, level and tag; the large card of a
// valuable draw shows its face at once (`showFace`, made without a back).
// The summon window's own single card uses the same pictures.
//
//   PetCardObtainOne* card = PetCardObtainOne::create(cellWidth, rowHeight);
//   card->flip(response->cards[i].get());   // the record stays the response's
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

struct PetCardBrief;

class PetCardObtainOne : public ui::UIContainer {
public:
    static constexpr const char* kBack = "ui_edit/res/big_picture/fb2.png";
    static constexpr const char* kFace = "ui_edit/res/big_picture/xhs2.png";
    static constexpr const char* kFlipEffect = "uieffect/fanpai/fanpai.xml";
    static constexpr const char* kFlipSprite = "texiao";
    static constexpr const char* kTopGradeEffect = "uieffect/huanshou/effect_jipin/output/effect.xml";
    static constexpr const char* kTopGradeSprite = "001101";
    static constexpr float kQuarterTurnSeconds = 0.5f;
    static constexpr int kIconTag = 1, kTopGradeTag = 2;

    // A card of width x height with its back shown; `withBack` false leaves
    // it bare (the large card).
    static PetCardObtainOne* create(int width, int height, bool withBack = true);

    bool init() override;
    // Turns the card over to the record's face.
    void flip(const PetCardBrief* brief);
    // The face at once, under the looping flip effect.
    void showFace(const PetCardBrief* brief);

    // The face picture with the record's icon and texts on it; the top-grade
    // effect when asked and the record earns it.
    static sg2d::SGSprite* facePicture(const char* path, const sg2d::SGSize& size, const PetCardBrief& brief,
                                       bool topGrade);
    // Quality class 3 with a grade outside 15 to 17 shines.
    static bool isTopGrade(const PetCardBrief& brief);
    // Quality class 3 or more, grade outside 15 to 17: the turning stops on it.
    static bool isValuable(const PetCardBrief& brief);

    const PetCardBrief* getBrief() const { return brief; }
    sg2d::SGSprite* getBack() const { return cardBack; }
    sg2d::SGSprite* getFace() const { return cardFace; }

private:
    PetCardObtainOne() = default;
    void buildFace();
    void onFlipHalf();
    void addFlipEffect(bool forever);

    const PetCardBrief* brief = nullptr;  // the response's
    sg2d::SGSprite* cardBack = nullptr;
    sg2d::SGSprite* cardFace = nullptr;
};

}  // namespace quorvel
