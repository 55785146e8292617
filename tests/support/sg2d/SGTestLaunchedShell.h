// A launched application for the lifecycle tests of the engine and the game:
// a headless GL host, the application delegate launched on it, and the shell's
// teardown afterwards.
#pragma once

#include <memory>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/audio/SoundEngine.h"
#include "engine/platform/SGFrameClock.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace apptest {

class LaunchedShell {
public:
    LaunchedShell(int width, int height) : LaunchedShell(std::unique_ptr<sg2d::SGGLHost>(sg2d::SGHeadlessGLHost::create(width, height)), width, height) {}
    // On a host of the caller's (a window); null fails ok().
    LaunchedShell(std::unique_ptr<sg2d::SGGLHost> host, int width, int height) : m_host(std::move(host)) {
        if (m_host) {
            sg2d::SGGLHost::setCurrent(m_host.get());
            m_controller.reset(new sg2d::AppController());
            m_options.width = width;
            m_options.height = height;
            m_options.headless = m_host->isHeadless();
        }
    }
    ~LaunchedShell() {
        m_controller.reset();
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) {
            d->purgeDirector();
        }
        sg2d::SGDirectorCaller::destroy();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sgaudio::SoundEngine::end();
        sg2d::SGGLHost::setCurrent(nullptr);
        m_host.reset();
        sg2dtest::ensureGLContext();
    }
    bool ok() const { return m_host != nullptr; }
    bool launch(sg2d::SGDesktopShell::Launch fn = nullptr) {
        return m_controller && m_controller->applicationDidFinishLaunching(m_host.get(), m_options, fn);
    }
    // One frame as the shell's loop draws it.
    void frame() {
        if (sg2d::SGFrameClock* clock = sg2d::SGFrameClock::current()) {
            clock->fire();
        }
    }
    sg2d::AppController* controller() { return m_controller.get(); }
    sg2d::SGHeadlessGLHost* host() { return dynamic_cast<sg2d::SGHeadlessGLHost*>(m_host.get()); }

private:
    std::unique_ptr<sg2d::SGGLHost> m_host;
    std::unique_ptr<sg2d::AppController> m_controller;
    sg2d::SGDesktopOptions m_options;
};

}  // namespace apptest
