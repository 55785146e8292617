// The layer of scene code 0: a title label over one centred picture
// ("1.png"). It can show test pictures one at a time: selectFolder8 or
// selectFolder24 picks a folder, and the next once-a-second update shows
// picture 0 of it ("test/png<folder>/0.png") and names it in the title.
// It leads nowhere by itself.
//
//   MainController::getInstance()->changeScene(MainController::kSceneLogo);
//
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/layers_scenes/SGLayer.h"

namespace sg2d {
class SGScene;
}

namespace quorvel {

class LogoScene : public sg2d::SGLayer {
public:
    static constexpr int kTitleTag = 10;
    static constexpr float kUpdateSeconds = 1.0f;

    // A scene holding a new logo layer (none when it cannot be made).
    static sg2d::SGScene* scene();
    // Autoreleased; null when init fails (no "1.png").
    static LogoScene* create();
    ~LogoScene() override;

    virtual void reserved() {}
    // Each picks its folder only while none is picked.
    virtual void selectFolder8();
    virtual void selectFolder24();

    void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void draw() override {}

    int32_t getFrameIndex() const { return frameIndex; }
    int32_t getFolderNumber() const { return folderNumber; }

private:
    LogoScene() = default;

    int32_t frameIndex = 0;
    int32_t folderNumber = 0;
};

}  // namespace quorvel
