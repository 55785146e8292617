// The picture of a unit and of every unit-borne effect: one sprite (id) of
// one editor cell resource (key, its path), played by a CCellSprite child.
// Negative animation indices mirror the picture. The sprite definition's
// "scale" setting scales it and its "shield" setting goes to the listener.
// While drawn it keeps its resource in the game resource manager's cache
// with its keep flag, priority and keep time.
//
//   quorvel::SpriteExt1* p = quorvel::SpriteExt1::create(listener);  // autoreleased
//   p->loadResource("z2u/actor/hero/output/actor.bin", "hero", 0, 1, 100.0f);
//   p->setAnimation(-3, 1);      // animation 3, mirrored, from frame 0
//
// A missing resource or sprite leaves it empty (neutral answers everywhere);
// a missing sprite also shows a "Not Find" message box. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/graphics/CCD.h"

namespace qv {
class CCellSprite;
class CellResource;
class CSpriteMeta;
template <typename T>
class AtomicReference;
}  // namespace qv

namespace quorvel {

class LoadResutlListener;

class SpriteExt1 : public qv::QVNode {
public:
    explicit SpriteExt1(LoadResutlListener* listener);
    ~SpriteExt1() override;
    static SpriteExt1* create(LoadResutlListener* listener);

    void onEnter() override;
    void onExit() override;
    void visit() override;

    // Steps one frame, back to 0 after the last.
    virtual void nextFrameLooping();
    virtual void setCellSprite(qv::CCellSprite* sprite);
    // Schedulable form of nextFrameLooping.
    void stepFrame(float dt);

    void loadResource(const char* key, const char* id, int ignored, uint8_t keep, float priority);
    void clear();
    int setAnimation(int index, int restart);
    // 1 when it already stood on the last frame.
    int nextFrame();
    int isLastFrame();
    int syncTo(int signedAnimation, int frame);
    void setShown(uint8_t value);
    void setFrame(int frame);
    int getFrame();
    int getAnimation();
    int getSignedAnimation();
    float getSpriteScaleX();
    int getFrameCount();
    const qv::CCD& getBoundsRecord() const { return boundsRecord; }
    int isResourceReady(int apply);

    qv::CCellSprite* getCellSprite() const { return cellSprite; }
    qv::CellResource* getResource() const { return resource; }
    const std::string& getKey() const { return key; }
    const std::string& getId() const { return id; }
    qv::AtomicReference<qv::CellResource*>* getHandle() const { return handle; }
    // Set by a loader that fills the handle later.
    void setPending(uint8_t value) { pending = value; }
    uint8_t hasRequestedAnimation() const { return hasAnimation; }

    float opacity = 1.0f;
    int32_t blendSrc = 770;
    int32_t blendDst = 771;
    float keepSeconds = 20.0f;
    // When above 0, nextFrameLooping runs at this interval while the picture
    // is in a running scene.
    float frameStepInterval = 0.0f;

private:
    void applyResource(qv::CellResource* res);
    void applySettings();

    uint8_t pending = 0;
    qv::AtomicReference<qv::CellResource*>* handle = nullptr;
    qv::CellResource* resource = nullptr;
    LoadResutlListener* listener = nullptr;
    qv::CSpriteMeta* spriteMeta = nullptr;
    qv::CCellSprite* cellSprite = nullptr;
    std::string key;
    std::string id;
    qv::CCD boundsRecord;
    float priority = 100.0f;
    uint8_t keep = 1;
    uint8_t hasAnimation = 1;
    uint8_t shown = 1;
};

}  // namespace quorvel
