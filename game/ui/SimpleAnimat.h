// One sprite of an editor cell resource played as a frame animation inside
// the UI: fixed frame interval, a loop count (or forever), an optional fixed
// or random wait between loops, callbacks and delegates at the start of each
// cycle, the end of each loop and the finish, and optional removal from its
// parent when done. Fades through the colour/opacity protocol.
//
//   ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile("res://fx/star.xml", "star");
//   a->setLoopCallback(screen, simpleanimat_selector(Screen::onLoop));
//   a->setRemoveOnFinish(true);
//   parent->addChild(a);
//   a->play(true);
//
// Main thread only.
#pragma once

#include <string>

#include "engine/nodes/SGRGBAProtocol.h"
#include "engine/nodes/SGTypes.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/script/CMultiDelegate1.h"

namespace qv {
class CellResource;
class ResourceManager;
}  // namespace qv

namespace ui {

class SimpleAnimat;
typedef void (sg2d::SGObject::*SEL_SimpleAnimatCallback)(SimpleAnimat*);
#define simpleanimat_selector(_SELECTOR) (ui::SEL_SimpleAnimatCallback)(&_SELECTOR)

class SimpleAnimat : public qv::CCellSprite, public sg2d::SGRGBAProtocol {
public:
    SimpleAnimat(qv::CSpriteMeta* meta, qv::CellResource* resource, qv::ResourceManager* manager, bool ownsResource);
    ~SimpleAnimat() override;

    // The resource stays the manager's.
    static SimpleAnimat* create(qv::ResourceManager* manager, const std::string& resourcePath,
                                const std::string& spriteName);
    // The animation owns the resource it loads.
    static SimpleAnimat* createFromFile(const std::string& path, const std::string& spriteName);
    // The file's sprite playing its first animation over and over from now
    // on; null, and a warning under `who`'s name, when it is missing.
    static SimpleAnimat* createLooping(const std::string& path, const std::string& spriteName, const char* who);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    virtual void resetDefaults();
    virtual void stepFrame();
    virtual void finish();
    virtual bool isAtEnd();
    // Animation number abs(index).
    virtual void setAnimation(int index);

    void setColor(const sg2d::sgColor3B& color) override;
    const sg2d::sgColor3B& getColor() override;
    uint8_t getOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;
    const sg2d::sgColor3B& getDisplayedColor() override;
    uint8_t getDisplayedOpacity() override;
    bool isCascadeColorEnabled() override;
    void setCascadeColorEnabled(bool enabled) override;
    void updateDisplayedColor(const sg2d::sgColor3B& parentColor) override;
    bool isCascadeOpacityEnabled() override;
    void setCascadeOpacityEnabled(bool enabled) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    // Always true.
    bool play(bool restart);
    void stop();
    void setFrameInterval(float seconds) { m_fFrameInterval = seconds; }
    void setLoopForever(bool forever) { m_bLoopForever = forever; }
    void setLoopCount(int count) { m_nLoopCount = count; }
    void setPlayBackwards(bool backwards) { m_bBackwards = backwards; }
    void setRestartDelay(float seconds) { m_fRestartDelay = seconds; }
    void setRandomRestartDelay(int minimum, int maximum);
    void setRemoveOnFinish(bool remove) { m_bRemoveOnFinish = remove; }
    // Targets are not retained.
    void setLoopCallback(sg2d::SGObject* target, SEL_SimpleAnimatCallback callback);
    void setCycleStartCallback(sg2d::SGObject* target, SEL_SimpleAnimatCallback callback);
    void setFinishCallback(sg2d::SGObject* target, SEL_SimpleAnimatCallback callback);

    qv::CellResource* getResource() const { return m_pResource; }
    bool isPlaying() const { return m_bPlaying; }
    int getLoopCounter() const { return m_nLoopCounter; }
    float getRestartDelay() const { return m_fRestartDelay; }

    quorvel::delegates::CMultiDelegate1<SimpleAnimat*> loopDelegates;
    quorvel::delegates::CMultiDelegate1<SimpleAnimat*> cycleDelegates;
    quorvel::delegates::CMultiDelegate1<SimpleAnimat*> finishDelegates;

private:
    void drawRestartDelay();
    void advance(float dt);

    bool m_bOwnsResource = false;
    float m_fStepTimer = 0;
    float m_fPauseTimer = 0;
    int m_nLoopCounter = 0;
    sg2d::SGObject* m_pLoopTarget = nullptr;
    SEL_SimpleAnimatCallback m_loopCallback = nullptr;
    sg2d::SGObject* m_pFinishTarget = nullptr;
    SEL_SimpleAnimatCallback m_finishCallback = nullptr;
    sg2d::SGObject* m_pCycleTarget = nullptr;
    SEL_SimpleAnimatCallback m_cycleCallback = nullptr;
    bool m_bLoopEndHandled = false;
    qv::ResourceManager* m_pManager = nullptr;
    qv::CellResource* m_pResource = nullptr;
    float m_fFrameInterval = 0.05f;
    bool m_bLoopForever = false;
    float m_fRestartDelay = 0;
    int m_nRandomMin = 0;
    int m_nRandomMax = 0;
    int m_nLoopCount = 1;
    bool m_bRemoveOnFinish = false;
    bool m_bPlaying = false;
    bool m_bBackwards = false;
};

}  // namespace ui
