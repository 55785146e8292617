// The base of everything that stands on the map: players, monsters, NPCs,
// interactive objects, state icons and the transient skill visuals.
//
// A unit owns its identifier, knows the unit it targets and the units that
// target it (neither retained: leaving the map unlinks both directions), has
// a tap box, a fade value and the map layer's two listeners. On the map it
// ticks every 0.05 seconds.
//
//   Unit* u = Unit::create();
//   u->setUnitId(new UnitId(bytes));       // owned from here on
//   u->setAddSpriteListener(world);
//   u->setTarget(other);                    // other->targetedBy holds u
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SGRect.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/touch/SGTouchDelegate.h"

namespace quorvel {

class AddSpriteListener;
class BlinkSkill;
class SpriteExt1;
class SpriteTouchListener;
class UnitId;

class Unit : public qv::QVNode, public sg2d::SGTargetedTouchDelegate {
public:
    static constexpr float kTickInterval = 0.05f;
    // The tags of the name and title labels over every kind of unit.
    static constexpr int kNameTag = 19;
    static constexpr int kTitleTag = 20;

    Unit();
    ~Unit() override;
    static Unit* create();

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void reservedHook() override;

    // Deletes the held id and takes ownership of id.
    virtual void setUnitId(UnitId* id);
    virtual UnitId* getUnitId();
    // 1 when the hostility byte is 0.
    virtual int isAttackable();
    virtual void setTarget(Unit* target);
    virtual void addTargeter(Unit* unit);
    virtual Unit* getTarget();
    virtual void removeTargeter(Unit* unit);
    // Every unit targeting this one drops it.
    virtual void releaseTargeters();
    virtual void clearTarget();
    virtual void setDisplayScale(int tenths);
    virtual void showHeadInfo(int show);
    virtual int isLoaded();
    virtual void setSelected(int selected);
    virtual void fadeIn();
    virtual void fadeOut();

    void setSpriteTouchListener(SpriteTouchListener* l) { spriteTouchListener = l; }
    SpriteTouchListener* getSpriteTouchListener() const { return spriteTouchListener; }
    void setAddSpriteListener(AddSpriteListener* l) { addSpriteListener = l; }
    AddSpriteListener* getAddSpriteListener() const { return addSpriteListener; }

    void setTouchBox(int x, int y, int width, int height);
    const sg2d::SGRect& getTouchBox() const { return touchBox; }
    // Inside the touch box over the unit's feet, edges included.
    bool hitTest(const sg2d::SGPoint& p);
    void setMarker(uint8_t flag, int offset);
    // The marker byte the server set when it added the unit is 0.
    bool isMarkerClear() const { return markerFlag == 0; }
    void setSortKey(float key) { sortKey = key; }
    float getSortKey() const { return sortKey; }
    int isCombatUnit();
    // The side (1 left, 3 right, 0 up, 2 down) on which (x2, y2) lies as seen
    // from (x1, y1); ties go to the vertical rule.
    static int directionBetween(float x1, float y1, float x2, float y2);
    void showTargetRing(int show, int kind);
    // A hit spark at a random point inside the picture's extent.
    void showHitEffect(int critical);
    void stepFade();

    // The touch rules of the map layer: whether taps may pick the unit and
    // its class among the tappable kinds (-10 to -6).
    void setTouchable(uint8_t v) { touchable = v; }
    uint8_t isTouchable() const { return touchable; }
    void setTouchClass(int8_t v) { touchClass = v; }
    int8_t getTouchClass() const { return touchClass; }
    // The display-kind byte the server sets (0x9400, objects' open state).
    void setDisplayKind(int8_t v) { displayKind = v; }
    int8_t getDisplayKind() const { return displayKind; }
    // The kind value of the unit's record, which the server may change later.
    void setKindValue(uint16_t v) { kindValue = v; }
    uint16_t getKindValue() const { return kindValue; }
    void setHostility(uint8_t value) { hostility = value; }
    uint8_t getHostility() const { return hostility; }
    float getAlpha() const { return alpha; }
    float getFadeStep() const { return fadeStep; }
    SpriteExt1* getPicture() const { return picture; }
    BlinkSkill* getRing() const { return ring; }
    const std::vector<Unit*>& getTargetedBy() const { return targetedBy; }
    const qv::CCD& getPictureBounds() const { return pictureBounds; }
    uint8_t isFullQuality() const { return fullQuality; }
    void setFullQuality(uint8_t value) { fullQuality = value; }

    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

protected:
    // Replaces the main picture; the unit does not retain it (its parent does).
    void setPicture(SpriteExt1* p) { picture = p; }
    // The round shadow under the unit's feet, behind its picture; kept as
    // `shadow`. Nothing when the picture cannot be loaded.
    void addShadow();

    qv::CCD pictureBounds;
    uint8_t hostility = 0;
    std::vector<Unit*> targetedBy;
    sg2d::SGNode* shadow = nullptr;
    SpriteTouchListener* spriteTouchListener = nullptr;
    AddSpriteListener* addSpriteListener = nullptr;
    SpriteExt1* picture = nullptr;
    uint8_t fullQuality = 0;
    float alpha = 1.0f;
    uint8_t markerFlag = 0;
    BlinkSkill* ring = nullptr;
    float sortKey = 0.0f;
    UnitId* unitId = nullptr;
    sg2d::SGRect touchBox;
    Unit* target = nullptr;
    int32_t markerOffset = 0;
    float fadeStep = 0.01f;
    uint8_t touchable = 0;
    int8_t touchClass = 0;
    int8_t displayKind = 0;
    uint16_t kindValue = 0;
};

}  // namespace quorvel
