// The developer's measuring scene (scene code 6): TestMain runs its list of
// test cases one after the other, each as its only child. A UI case
// (TestUICase) draws a texture many times a frame and logs how long each
// frame took; a memory case (TestMemCase) takes memory in 10 MB blocks up
// to a ceiling and logs how far it got. Results go to the log only.
//
//   MainController::getInstance()->changeScene(MainController::kSceneTest);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/quorvelsoft/ui/UICompoment.h"

namespace sg2d {
class SGScene;
}
namespace qv {
class QVTexture2D;
}

namespace quorvel {

class TestMain : public sg2d::SGLayer {
public:
    struct CaseEntry {
        int32_t kind = 0;  // 0 memory case, 1 UI case
        std::string image;
        int32_t drawsPerPass = 0;
    };
    static constexpr int32_t kMemoryCase = 0;
    static constexpr int32_t kUICase = 1;

    // The factory of scene code 6.
    static sg2d::SGScene* scene();
    // Autoreleased; null when init fails.
    static TestMain* create();

    bool init() override;
    void runNextCase();

    const std::vector<CaseEntry>& getCases() const { return cases; }
    size_t getNextCase() const { return nextCase; }

private:
    TestMain() = default;

    std::vector<CaseEntry> cases;
    size_t nextCase = 0;
};

class TestUICase : public qv::UICompoment {
public:
    // A component of the given size with two textures of the picture.
    TestUICase(const std::string& image, int drawsPerPass, int width, int height, TestMain* owner);
    ~TestUICase() override;

    void draw() override;
    void update(float dt) override;

    int32_t getPassCounter() const { return passCounter; }
    uint32_t getLastFrameMs() const { return lastFrameMs; }
    bool isFinished() const { return finished; }
    bool hasTextures() const { return first != nullptr && second != nullptr; }

private:
    qv::QVTexture2D* first = nullptr;
    qv::QVTexture2D* second = nullptr;
    int32_t drawsPerPass = 0;
    uint32_t lastFrameMs = 0;
    int32_t passCounter = 0;
    std::clock_t previousClock = 0;
    bool finished = false;
    TestMain* owner = nullptr;
};

class TestMemCase : public sg2d::SGLayer {
public:
    static constexpr size_t kBlockBytes = 10485760;
    static constexpr int kBlockMB = 10;

    // Takes blocks up to the memory budget of the client constants; the
    // ceiling can be set lower (or higher) afterwards.
    TestMemCase();
    ~TestMemCase() override;

    void update(float dt) override;

    void setCeilingMB(uint64_t mb) { ceilingMB = mb; }
    uint64_t getCeilingMB() const { return ceilingMB; }
    int getAllocatedMB() const { return allocatedMB; }
    const std::vector<unsigned char*>& getBlocks() const { return blocks; }
    bool isAllocating() const { return running; }

private:
    void stop();

    std::vector<unsigned char*> blocks;
    int allocatedMB = 0;
    uint64_t ceilingMB = 0;
    bool running = false;
};

}  // namespace quorvel
