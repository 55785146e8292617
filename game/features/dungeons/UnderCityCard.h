// One of the twelve cards of the card-flip reward: face down (its back)
// until the server names its content, then it turns over once (two quarter
// turns) to a face with the item's icon, the caption and the item's name.
// The face is the own one when the local player flipped it, else another
// player's.
//
//   UnderCityCard* card = UnderCityCard::create(w, h);
//   card->showContent(reply.release());   // takes the reference
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class UnderCityCard : public ui::UIContainer {
public:
    static constexpr const char* kBack = "ui_edit/res/big_picture/fb2.png";
    static constexpr const char* kOwnFace = "ui_edit/res/big_picture/fb1.png";
    static constexpr const char* kOtherFace = "ui_edit/res/big_picture/fb3.png";
    static constexpr const char* kFlipEffect = "uieffect/fanpai/fanpai.xml";
    static constexpr float kQuarterTurnSeconds = 0.5f;

    static UnderCityCard* create(int width, int height);

    // Takes the reference; a card turns once (a second content is refused
    // and released).
    void showContent(UnderCityCardResponse* content);

    // The item name's colour of a quality (0xRRGGBB); white outside 0 to 5.
    static int qualityColour(int quality);

    bool isFlipped() const { return bool(content); }
    bool isMine() const { return mine; }
    const UnderCityCardResponse* getContent() const { return content.get(); }
    sg2d::SGSprite* getBack() const { return back; }
    sg2d::SGSprite* getFace() const { return face; }

private:
    UnderCityCard() = default;
    bool build(int width, int height);
    void buildFace();
    void onHalfTurn();

    ReplyHolder<UnderCityCardResponse> content;
    bool mine = false;
    sg2d::SGSprite* back = nullptr;
    sg2d::SGSprite* face = nullptr;
};

}  // namespace quorvel
