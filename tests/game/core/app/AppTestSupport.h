// Support for the application tests: a headless GL host with the desktop
// application delegate, the shell's teardown afterwards, the engine hooks
// and texture manager put back, and game services that record what the
// application asked of them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGFrameClock.h"
#include "engine/platform/SGImage.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "engine/support/SGResourceLoader.h"
#include "engine/textures/SGTexture2D.h"
#include "game/core/AppDelegate.h"
#include "support/qv/QVTestRoots.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/sg2d/SGTestLaunchedShell.h"

namespace apptest {

// Sound plays into OpenAL-soft's null output here: no device needed.
[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

inline bool writeFile(const std::string& path, const std::string& bytes) {
    return qvtest::QVTestTempDir::writeFile(path, bytes);
}

class RecordingServices : public AppDelegate::GameServices {
public:
    sg2d::SGScene* createFirstScene() override {
        ++firstScenes;
        scene = sg2d::SGScene::create();
        return scene;
    }
    void setSvn(int number) override {
        svn = number;
        ++svnCalls;
    }
    int getFreeMemoryMB() override { return 120; }
    int getUsedMemoryMB() override { return 80; }
    bool isMusicOn() override { return musicOn; }
    void purgeLayoutResources() override { ++layoutPurges; }

    sg2d::SGScene* scene = nullptr;
    int firstScenes = 0;
    int svn = -1;
    int svnCalls = 0;
    bool musicOn = true;
    int layoutPurges = 0;
};

// Everything the launch changes process-wide goes back at the end.
class EngineHooksGuard {
public:
    EngineHooksGuard()
        : m_loader(sg2d::SGResourceLoader::getDataLoader()),
          m_manager(qv::QVTexture2DManager::getInstance()) {}
    ~EngineHooksGuard() {
        sg2d::SGResourceLoader::setDataLoader(m_loader);
        sg2d::SGTexture2D::setPathResolver(nullptr);
        sg2d::SGDirector::setGLCapabilityProbe(nullptr);
        qv::QVTexture2DManager::setInstance(m_manager);
        sg2d::setFontNameOverride("");
        sg2d::AppController::setMemoryWarningHandler(nullptr);
    }

private:
    sg2d::SGResourceLoader::DataLoader m_loader;
    qv::QVTexture2DManager* m_manager;
};

// The engine hooks guard is the first base, so it puts the hooks back after
// the shell is torn down.
class LaunchedApp : private EngineHooksGuard, public LaunchedShell {
public:
    using LaunchedShell::LaunchedShell;
};

}  // namespace apptest
