// One numbered field of the manor screen: a component laid over the manor
// window's layout that draws the field's state on that layout's named
// widgets (the area canvas "n", the lock canvas "nn", the lock text or
// picture "nnn", the plant name "wnnn", the countdown "wnn" and the insect
// box "czn") and on children of the area canvas with fixed tags (plant,
// ripe light, smoke, ploughing). The own field, a visited friend's field
// and the mini-game's field derive from it.
//
//   field->attachToSurface(surface);   // takes the area canvas's place
//   field->refreshView();
//   field->floatWhiteText(0.4f, "Experience 12");
//
// The manor window creates the fields on its canvas "zhuangyuan " and hands
// them touches (onClick). Field numbers are 1 to 10; a field with another
// number finds no widgets and draws nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGObject.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ManorField : public qv::UICompoment {
public:
    // Children of the area canvas.
    static constexpr int kPlantTag = 101, kLightTag = 102, kSmokeTag = 103, kPloughTag = 105;
    static constexpr float kEffectScale = 0.7f;
    static constexpr int kEffectZ = -1;
    // Fields 1 to 7 show a lock text, 8 to 10 a lock picture.
    static constexpr int kLastLockText = 7;

    ~ManorField() override;

    // Keeps the surface and takes the position and size of the area canvas.
    virtual void attachToSurface(ui::UESurfaceNode* surface);
    // Draws the field from its data; the base only clears what fields draw.
    virtual void refreshView();
    // The player touched the field.
    virtual void onClick() {}

    // Fields draw nothing per frame.
    void update(float) override {}

    uint8_t getIndex() const { return index; }
    ui::UESurfaceNode* getSurface() const { return surface; }

    // A harvest's text: 1.2 s, white, size 18.
    void floatWhiteText(float delay, const std::string& text);

    // The widget names of field n.
    static std::string areaName(int n);
    static std::string lockCanvasName(int n);
    static std::string lockName(int n);
    static std::string plantNameLabel(int n);
    static std::string countdownName(int n);
    static std::string insectName(int n);

    // The colour of a plant name by quality (0xRRGGBB); unknown ones white.
    static int qualityColour(unsigned quality);

protected:
    explicit ManorField(uint8_t index);

    // First step of every redraw: the tagged children go, the lock text or
    // picture, the name, the countdown and the insect box are hidden.
    void resetView();
    // The plant of picture code look on the area canvas, idle-playing.
    void showPlant(uint32_t look);
    // A centred effect of the field's file on the area canvas; null when it
    // is missing.
    sg2d::SGNode* addAreaEffect(const char* file, const char* sprite, int animation, int tag);
    // The floating text; end (a method of this field taking the label) runs
    // when it has faded, null removes the label.
    void floatText(float delay, float duration, const std::string& text, int rgb, float size,
                   sg2d::SEL_CallFuncN end);
    void removeLabel(sg2d::SGNode* label);

    ui::UEPCanvas* area() const;
    // Shows or hides a widget of the layout; a missing one is skipped.
    void setShown(const std::string& name, bool shown) const;

    ui::UESurfaceNode* surface = nullptr;
    uint8_t index = 0;

private:
    void replayPlant(sg2d::SGNode* plant);
    void armIdlePlay(sg2d::SGNode* plant, int number);
};

}  // namespace quorvel
