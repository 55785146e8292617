// One buff's icon on the hero and target panels: the picture of the buff's
// icon number with its count (above 1) and its time left (whole minutes in
// green from a minute up, else seconds in white; none for timeless buffs).
//
//   if (BufferIcon* icon = BufferIcon::create(state)) row->addChild(icon);
//
// The icon keeps a counted reference to its buff and a copy of its id, by
// which the panel finds it again. Main thread only.
#pragma once

#include "game/net/UnitId.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class State;

class BufferIcon : public ui::UIComponent {
public:
    static constexpr float kStep = 20;
    static constexpr const char* kPicture = "skilliconbuff/%d.png";

    // Null for a buff without an icon number or whose picture is missing.
    static BufferIcon* create(State* buff);
    ~BufferIcon() override;

    void update(float dt) override;

    const UnitId& getBuffId() const { return buffId; }
    sg2d::SGLabelTTF* getCountLabel() const { return countLabel; }
    sg2d::SGLabelTTF* getTimeLabel() const { return timeLabel; }

    BufferIcon(const BufferIcon&) = delete;
    BufferIcon& operator=(const BufferIcon&) = delete;

private:
    BufferIcon() = default;
    bool build(State* buff);

    UnitId buffId;
    State* buff = nullptr;
    sg2d::SGLabelTTF* countLabel = nullptr;
    sg2d::SGLabelTTF* timeLabel = nullptr;
    // What the labels show, so a frame that changes nothing draws no text.
    int shownCount = -1;
    int shownTime = -1;
    bool shownMinutes = false;
};

namespace hud {
// The panels' row rules: an icon for each buff in order, n x 20 apart (x
// mirrored on the target panels); a removed buff's icon goes and the row
// closes up.
void addBuffIcon(sg2d::SGNode* row, State* buff, bool mirrored);
void removeBuffIcon(sg2d::SGNode* row, const UnitId* id);
}  // namespace hud

}  // namespace quorvel
