// A manor panel: the part of the manor window that belongs to one view of
// a manor (the own, a friend's, the mini-game). It lists the view's field
// components (children of the layout's canvas "zhuangyuan ", not of the
// panel), writes the own manor's record into the layout's shared labels,
// shows the view's buttons and groups, and every half second counts down
// the restore time of the mini-game plays (asking the server for the plays
// when it runs out) and the cooldown of the friends' list renewal.
//
//   quorvel::ManorSelf* own = quorvel::ManorSelf::create();
//   own->getFields()->addObject(field);
//   own->bind(record, surface);      // the layout's texts, the view, the timer
//
// The window owns one panel at a time; removing it ends its timer. A panel
// draws nothing itself. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/ui/UiForward.h"

namespace sg2d {
class SGArray;
}

namespace quorvel {

class ManorBaseData;

class Manor : public qv::UICompoment {
public:
    static constexpr const char* kFieldCanvas = "zhuangyuan ";
    static constexpr const char* kBar = "tutiao";
    static constexpr float kTickSeconds = 0.5f;

    ~Manor() override;

    virtual sg2d::SGArray* getFields() const { return fields; }
    virtual void setFields(sg2d::SGArray* list);
    virtual float getCooldown() const { return cooldown; }
    virtual void setCooldown(float seconds) { cooldown = seconds; }
    // Keeps the record and the layout, takes the field canvas's place and
    // writes the record.
    virtual void bind(ManorBaseData* record, ui::UESurfaceNode* surface);
    virtual void refresh();
    virtual void applyLayout() {}
    virtual void onTick(float elapsed);

    ManorBaseData* getRecord() const { return record; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    // The experience bar's width for exp of expMax over the full width; an
    // empty bar when the level needs nothing (expMax 0).
    static int barWidth(uint32_t exp, uint32_t expMax, int fullWidth);

protected:
    Manor();
    // The panels' shared visibility switch: a missing widget is skipped.
    void show(const char* name, bool visible);
    void startTimer();

    sg2d::SGArray* fields = nullptr;
    float cooldown = 0;
    ui::UESurfaceNode* surface = nullptr;
    ManorBaseData* record = nullptr;

private:
    void showRestoreClock(float seconds);
};

}  // namespace quorvel
