/*
 * Builds a demonstration scene in one pass and then animates two progress timers frame by frame.
 * Creation loads four textures first and fails as a whole if one is missing, so the building steps
 * can use them without further checks. The nodes built from them become children of the scene, or
 * of the batch node in the case of the tiles. The per-frame update then turns accumulated time
 * into a repeating phase that drives both timers in opposite directions.
 */
#include "engine/misc_nodes/SGShowcaseScene.h"

#include <cmath>

#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGRotateBy.h"
#include "engine/base/SGDirector.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/particles/SGParticleGalaxy.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteBatchNode.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"

namespace sg2d {

namespace {

// A texture object whose GL name is 0 has no usable GL texture behind it, so it counts as a
// failure just like null.
SGTexture2D* loadPicture(const char* path) {
    SGTexture2D* t = SGTextureCache::sharedTextureCache()->addImage(path);
    if (!t || t->getName() == 0) {
        SGLog("SGShowcaseScene: cannot load %s", path);
        return nullptr;
    }
    return t;
}

}  // namespace

SGShowcaseScene::SGShowcaseScene() : m_pRadial(nullptr), m_pBar(nullptr), m_fTime(0.f) {}

SGShowcaseScene::~SGShowcaseScene() = default;

SGShowcaseScene* SGShowcaseScene::create() {
    SGShowcaseScene* scene = new SGShowcaseScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool SGShowcaseScene::init() {
    if (!SGScene::init()) return false;
    SGTexture2D* star = loadPicture(kStarPath);
    SGTexture2D* tiles = loadPicture(kTilesPath);
    SGTexture2D* bar = loadPicture(kBarPath);
    SGTexture2D* fire = loadPicture(kFirePath);
    if (!star || !tiles || !bar || !fire) return false;

    const SGSize win = SGDirector::sharedDirector()->getWinSize();
    const float w = win.width > 0 ? win.width : 1024.f;
    const float h = win.height > 0 ? win.height : 768.f;

    // Self-drawing sprites: plain, tinted, half transparent, scaled and turning.
    const sgColor3B tints[4] = {sgWHITE, sgc3(120, 200, 255), sgc3(255, 120, 160), sgc3(160, 255, 120)};
    // Position, scale, start angle and turning time grow with the index: for i = 3 the sprite sits
    // at 0.44 of the width, scaled 1.75, tilted 45 degrees and turning once in 7 seconds.
    for (int i = 0; i < 4; ++i) {
        SGSprite* s = SGSprite::createWithTexture(star);
        s->setPosition(SGPoint(w * (0.14f + 0.1f * i), h * 0.78f));
        s->setColor(tints[i]);
        if (i == 2) s->setOpacity(128);
        s->setScale(1.0f + 0.25f * i);
        s->setRotation(15.f * i);
        s->runAction(SGRepeatForever::create(SGRotateBy::create(4.f + i, 360.f)));
        addChild(s, 1);
    }

    // One batch node: a wave of tiles cut from the four cells of one picture.
    SGSpriteBatchNode* batch = SGSpriteBatchNode::createWithTexture(tiles, 64);
    batch->setPosition(SGPoint(w * 0.08f, h * 0.18f));
    addChild(batch, 0);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 14; ++col) {
            // Neighbouring tiles step through the 2 by 2 cells diagonally: row 1, column 2 gives
            // cell 3, cut at (32, 32). The 4 by 14 loop makes 56 tiles, within the 64 asked for
            // above.
            const int cell = (row + col) % 4;
            SGSprite* t = SGSprite::createWithTexture(tiles, SGRect((cell % 2) * 32.f, (cell / 2) * 32.f, 32, 32));
            t->setPosition(SGPoint(col * 34.f + 16.f, row * 34.f + 16.f + 10.f * std::sin(col * 0.7f)));
            t->setRotation(col * 6.f);
            batch->addChild(t, row);
        }
    }

    // Progress timers: a radial sweep and a bar filling from the left.
    m_pRadial = SGProgressTimer::create(SGSprite::createWithTexture(star));
    m_pRadial->setScale(2.0f);
    m_pRadial->setPosition(SGPoint(w * 0.72f, h * 0.72f));
    m_pRadial->setPercentage(65);
    addChild(m_pRadial, 1);

    m_pBar = SGProgressTimer::create(SGSprite::createWithTexture(bar));
    m_pBar->setType(kSGProgressTimerTypeBarFromLeft);
    m_pBar->setScale(2.0f);
    m_pBar->setPosition(SGPoint(w * 0.72f, h * 0.52f));
    m_pBar->setPercentage(40);
    addChild(m_pBar, 1);

    // The galaxy emitter, warmed up so the very first frame shows it.
    SGParticleGalaxy* galaxy = SGParticleGalaxy::create();
    if (galaxy) {
        galaxy->setTexture(fire);
        galaxy->setPosition(SGPoint(w * 0.78f, h * 0.25f));
        // Ninety steps of 1/30 second advance the emitter by three seconds before it is first
        // drawn.
        for (int i = 0; i < 90; ++i) galaxy->update(1.f / 30);
        addChild(galaxy, 2);
    }

    scheduleUpdate();
    return true;
}

void SGShowcaseScene::update(float dt) {
    SGScene::update(dt);
    m_fTime += dt;
    // Keep the timers moving; both stay well inside 0..100.
    // Starts two thirds of the way round so the first frames show a wide pie.
    const float phase = std::fmod(m_fTime + 4.f, 6.f) / 6.f;
    // The phase runs from 0 up to but not including 1 every six seconds, then jumps back. At time
    // 0 it is 4/6, which puts the pie at about 63.3 and the bar at about 36.7.
    if (m_pRadial) m_pRadial->setPercentage(10.f + 80.f * phase);
    if (m_pBar) m_pBar->setPercentage(90.f - 80.f * phase);
}

}  // namespace sg2d
