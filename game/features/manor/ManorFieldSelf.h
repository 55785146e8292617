// A field of the player's own manor: locked (a lock text or picture), open
// and empty, growing (plant, name, countdown) or ripe (plant, name, the
// ripe caption and a light). It counts the plant's time down every half
// second, asks the server for its state when the plant passes half of its
// growth and when it is ripe, and turns a touch into a request: the seed
// chooser on an empty field, the immediate-harvest price on a growing one,
// the harvest on a ripe one, the opening price on a locked one.
//
//   quorvel::ManorFieldSelf* f = quorvel::ManorFieldSelf::create();
//   if (f->readFromPackage(surface, packet)) { f->refreshView(); canvas->addChild(f); }
//
// The manor window creates the fields from its replies and applies the
// later field replies (plant, applyUpdate, plough, setPlanted,
// showTimeReduction). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/features/manor/ManorField.h"

namespace quorvel {

class ManorSeed;
class NetPackage;
struct ManorOwnFieldRecord;

class ManorFieldSelf : public ManorField {
public:
    static constexpr float kTickSeconds = 0.5f;
    // Field update kinds: 1 redraws, 2 makes the plant ripe.
    static constexpr uint8_t kUpdateRedraw = 1, kUpdateRipe = 2;
    // Effects and texts.
    static constexpr float kReductionSeconds = 2.0f;
    static constexpr float kReductionSize = 18.0f;
    static constexpr int kReductionColour = 0x00FF00;

    static ManorFieldSelf* create();
    ~ManorFieldSelf() override;

    // Reads an own field record and attaches the field to the surface. The
    // record is read whole either way; false (and nothing attached) when
    // it names no field the layout has (1 to 10): the caller drops the
    // field.
    virtual bool readFromPackage(ui::UESurfaceNode* surface, NetPackage* packet);
    bool applyRecord(ui::UESurfaceNode* surface, const ManorOwnFieldRecord& record);

    ManorSeed* getSeed() const { return seed; }
    // Retains the new record, releases the old one.
    void setSeed(ManorSeed* s);

    void refreshView() override;
    void onClick() override;

    // A sown plant: the growth tick starts with the first plant.
    void plant(ManorSeed* s);
    void setPlanted(bool p) { planted = p; }
    bool isPlanted() const { return planted; }
    // A field update; ignored while the field holds no plant record.
    void applyUpdate(uint8_t kind, uint32_t plantLook, uint32_t auxValue);
    // The paid opening: the lock goes and the ploughing plays.
    void plough();
    // The mini-game's reduction: a green text, then the countdown shortened.
    void showTimeReduction(uint32_t seconds);

    const std::string& getLockText() const { return lockText; }
    bool isHalfQueried() const { return halfQueried; }
    bool isRipeQueried() const { return ripeQueried; }
    uint32_t getPendingReduction() const { return pendingReduction; }

    void onGrowTick(float dt);

private:
    ManorFieldSelf();

    void startGrowTick();
    void updateQueryFlags();
    void showCountdown();
    void showRipeLight();
    void openSeedChooser();
    void onReductionDone(sg2d::SGNode* label);

    std::string lockText;
    bool planted = false;
    ManorSeed* seed = nullptr;
    bool halfQueried = false;
    bool ripeQueried = false;
    bool ticking = false;
    uint32_t pendingReduction = 0;
};

}  // namespace quorvel
