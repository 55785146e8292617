// Shared pieces of the unit tests: a recording fake world (the units' add-
// sprite listener), a concrete animated unit, effect resources with a chosen
// number of animations written under res://z2u/effect/, the digit atlases
// and word pictures under res://num/, and the map layer's movement pass for
// projectiles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/LineEffectHost.h"
#include "game/world/Unit.h"
#include "game/world/UnitSprite.h"
#include "support/qv/CellFixtureWriter.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/resource/FakeResourceServices.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace sg2d {
class SGNode;
}

class MyResourceManager;

namespace quorvel {
class FlySkill;
}

namespace unittest {

// One step of the units' own clock.
constexpr float kTick = quorvel::Unit::kTickInterval;

// Part tiles of the effect pictures: 0 red, 1 green, 2 blue, 3 white (8 x 8 each).
enum Tile { kRed = 0, kGreen = 1, kBlue = 2, kWhite = 3 };

// One sprite `name` with `animations` animations of `frames` frames. Every
// frame shows one 8 x 8 part of `tile` at (x, y), plus a second part of
// `secondTile` at (x + 8, y) when that is 0 or more.
qvtest::CellFixture effectProject(const std::string& name, int animations, int frames, int tile = kRed,
                                  int secondTile = kGreen, int x = -8, int y = -8);
// Writes res://<dir>/effect.bin and its picture; dir ends with "/".
bool writeEffect(const qvtest::QVTestRoots& roots, const std::string& dir, const qvtest::CellFixture& f);
// The numbered skill effect z2u/effect/effect_<%06d>/output/.
bool writeNumberedEffect(const qvtest::QVTestRoots& roots, int effectId, int animations, int frames);
// The named effect z2u/effect/<name>/output/ (sprite id = name).
bool writeNamedEffect(const qvtest::QVTestRoots& roots, const std::string& name, int animations, int frames,
                      int tile = kRed, int secondTile = kGreen, int x = -8, int y = -8);

// A PNG of width x height RGBA pixels, top row first.
std::string pngOf(int w, int h, const std::vector<uint8_t>& rgba);
// A PNG of one colour.
std::string solidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// num/1.png ... num/4.png (16 x 19 glyphs, '0' to '9') and the word
// pictures num/t1.png ... num/t5.png, num/m1.png ... num/m5.png.
bool writeNumberPictures(const qvtest::QVTestRoots& roots);

// Pixel projection over a w x h target.
void setPixelProjection(int w, int h);

// A copy of what the unit showed (the record is deleted after the step).
struct DamageShown {
    uint8_t kind;
    uint32_t value1;
    int32_t stackIndex;
    sg2d::SGPoint at;
    float halfWidth;
    float halfHeight;
};

class RecordingWorld : public quorvel::AddSpriteListener, public quorvel::LineEffectHost {
public:
    void addUnit(sg2d::SGNode* node, int ignored, int enterList, int subLayer) override;
    void showDamage(quorvel::DamagedData* record, const sg2d::SGPoint& point) override;
    void removeUnit(quorvel::Unit* unit) override;
    void placeUnit(quorvel::Unit* unit, const sg2d::SGPoint& point) override;
    quorvel::Unit* findUnit(const quorvel::UnitId* id) override;
    void launchProjectile(quorvel::Unit* caster, quorvel::Unit* target, int32_t key, int effectId,
                          int soundId) override;
    void actOnReachedTarget(quorvel::Unit* player, quorvel::Unit* target) override;
    quorvel::UnitSprite* getLocalPlayer() override { return localPlayer; }
    void removeLineEffect() override { ++lineEffectRemovals; }

    // Where removeUnit takes units from (when set).
    sg2d::SGNode* map = nullptr;
    std::vector<quorvel::Unit*> units;
    quorvel::UnitSprite* localPlayer = nullptr;
    std::vector<DamageShown> damages;
    std::vector<quorvel::Unit*> removed;
    std::vector<std::pair<quorvel::Unit*, sg2d::SGPoint>> placed;
    int lineEffectRemovals = 0;
    int finds = 0;
};

// An animated unit that records what the base asks of it. Its tick runs the
// cast tick and then the base's.
class TestUnit : public quorvel::UnitSprite {
public:
    static TestUnit* create();
    void update(float dt) override;
    void playIdle() override { ++idles; }
    void fireSkill(int kind) override { fired.push_back(kind); }
    void setDirection(int d) override { direction = int16_t(d); }
    void playAttack() override {}
    void onHit(int reaction) override { reactions.push_back(reaction); }
    void cancelSkill() override { ++cancels; }
    void setNodeBounds(float x, float y, float w, float h);
    void setPictureForTest(quorvel::SpriteExt1* p) { setPicture(p); }

    int idles = 0;
    int cancels = 0;
    std::vector<int> fired;
    std::vector<int> reactions;
};

// The map layer's movement pass over one projectile for dt seconds (dt
// capped at 0.2): it arrives instead of moving when its step crosses the
// target.
void moveProjectile(quorvel::FlySkill* f, float dt);

// A GL test with fresh resource roots, its own resource manager, a running
// root node standing for the map (the fake world's map) and the random
// source seeded with 1.
class UnitFixture : public sg2dtest::GLTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // One scheduler step: unit ticks, actions and deferred removals.
    void frame(float dt = quorvel::Unit::kTickInterval);
    void frames(int count, float dt = quorvel::Unit::kTickInterval) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Keeps a reference until the end of the test.
    template <class T>
    T* keep(T* object) {
        object->retain();
        kept.push_back(object);
        return object;
    }

    qvtest::QVTestRoots roots;
    quorveltest::FakeResourceServices services;
    MyResourceManager* manager = nullptr;
    sg2d::SGNode* root = nullptr;
    RecordingWorld world;
    std::vector<sg2d::SGObject*> kept;
};

}  // namespace unittest
