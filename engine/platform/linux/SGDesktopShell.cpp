#include "engine/platform/linux/SGDesktopShell.h"

#include <GLES2/gl2.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGES2Renderer.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGFrameClock.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/platform/linux/SGSDLWindowHost.h"

namespace sg2d {

namespace {

volatile std::sig_atomic_t s_interrupted = 0;

void onSignal(int) {
    s_interrupted = 1;
}

bool parseLong(const char* text, long minValue, long maxValue, long* out) {
    if (text == nullptr || *text == '\0') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < minValue || v > maxValue) {
        return false;
    }
    *out = v;
    return true;
}

bool parseSize(const char* text, int* w, int* h) {
    if (text == nullptr) {
        return false;
    }
    const char* x = std::strchr(text, 'x');
    if (x == nullptr) {
        x = std::strchr(text, 'X');
    }
    if (x == nullptr) {
        return false;
    }
    const std::string ws(text, static_cast<size_t>(x - text));
    long wl = 0;
    long hl = 0;
    if (!parseLong(ws.c_str(), 16, 8192, &wl) || !parseLong(x + 1, 16, 8192, &hl)) {
        return false;
    }
    *w = static_cast<int>(wl);
    *h = static_cast<int>(hl);
    return true;
}

}  // namespace

const char* SGDesktopShell::usage() {
    return "usage: quorvel [--res DIR] [--save DIR] [--size WxH] [--headless] [--frames N] "
           "[--screenshot FILE]";
}

bool SGDesktopShell::parseArguments(int argc, const char* const* argv, SGDesktopOptions* options,
                                    std::string* error) {
    SGDesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        auto value = [&](const char** out) {
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                if (error) *error = arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--res") {
            if (!value(&v)) return false;
            o.resDir = v;
        } else if (arg == "--save") {
            if (!value(&v)) return false;
            o.saveDir = v;
        } else if (arg == "--screenshot") {
            if (!value(&v)) return false;
            o.screenshot = v;
        } else if (arg == "--frames") {
            if (!value(&v)) return false;
            long n = 0;
            if (!parseLong(v, 1, 100000000L, &n)) {
                if (error) *error = std::string("bad frame count: ") + v;
                return false;
            }
            o.frames = n;
        } else if (arg == "--size") {
            if (!value(&v)) return false;
            if (!parseSize(v, &o.width, &o.height)) {
                if (error) *error = std::string("bad size (WxH, 16 to 8192): ") + v;
                return false;
            }
        } else {
            if (error) *error = "unknown option: " + arg;
            return false;
        }
    }
    if (o.resDir.empty()) {
        if (error) *error = "--res needs a directory";
        return false;
    }
    *options = o;
    return true;
}

int SGDesktopShell::run(int argc, char** argv, Launch launch) {
    SGDesktopOptions options;
    std::string error;
    if (!parseArguments(argc, argv, &options, &error)) {
        std::fprintf(stderr, "quorvel: %s\n%s\n", error.c_str(), usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", usage());
        return 0;
    }
    return run(options, launch);
}

int SGDesktopShell::run(const SGDesktopOptions& options, Launch launch) {
    SGFileUtilsIOS::setResourceRoot(options.resDir);
    if (!options.saveDir.empty()) {
        SGFileUtilsIOS::setSaveRoot(options.saveDir);
    }

    std::unique_ptr<SGGLHost> host;
    if (!options.headless && SGGLHost::hasDisplay()) {
        host.reset(SGSDLWindowHost::create("quorvel", options.width, options.height));
        if (!host) {
            SGLog("shell: no window, running headless");
        }
    }
    if (!host) {
        host.reset(SGHeadlessGLHost::create(options.width, options.height));
    }
    if (!host) {
        SGLog("shell: no OpenGL ES 2.0 context could be created");
        return 1;
    }
    SGGLHost::setCurrent(host.get());
    const bool headless = host->isHeadless();

    std::unique_ptr<AppController> controller(new AppController());
    // Everything GL goes before the host does: the view (and with it the
    // renderer) is released and the autorelease pool drained first.
    auto tearDown = [&]() {
        controller.reset();
        if (SGDirector* d = SGDirector::peekSharedDirector()) {
            d->purgeDirector();
        }
        SGDirectorCaller::destroy();
        SGPoolManager::sharedPoolManager()->pop();
        SGGLHost::setCurrent(nullptr);
    };
    if (!controller->applicationDidFinishLaunching(host.get(), options, launch)) {
        SGLog("shell: launch failed");
        tearDown();
        return 1;
    }
    EAGLView* view = controller->getView();
    SGDirector* director = SGDirector::sharedDirector();

    s_interrupted = 0;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    long drawn = 0;
    const long firesBefore = static_cast<long>(director->getTotalFrames());
    while (!s_interrupted) {
        if (!host->pumpEvents(controller.get())) {
            break;
        }
        view->layoutIfNeeded();
        SGFrameClock* clock = SGFrameClock::current();
        if (clock == nullptr) {
            break;  // the director ended and took its clock with it
        }
        if (headless && options.frames > 0) {
            clock->fire();  // stepped: as fast as frames can be drawn
        } else {
            const double now = SGTime::nowSeconds();
            if (!clock->pollAt(now)) {
                const double wait = clock->secondsUntilDue(now);
                std::this_thread::sleep_for(std::chrono::duration<double>(wait > 0.05 ? 0.05 : wait));
                continue;
            }
        }
        ++drawn;
        if (options.frames > 0 && drawn >= options.frames) {
            break;
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    int status = 0;
    if (!options.screenshot.empty()) {
        int w = 0;
        int h = 0;
        host->getDrawableSize(&w, &h);
        if (SGES2Renderer* r = view->renderer()) {
            const SGSize backing = r->backingSize();
            w = static_cast<int>(backing.width);
            h = static_cast<int>(backing.height);
            glBindFramebuffer(GL_FRAMEBUFFER, r->defaultFramebuffer());
        }
        if (SGPngWriter::writeFramebuffer(options.screenshot, w, h)) {
            SGLog("shell: wrote %s (%dx%d, %ld frames)", options.screenshot.c_str(), w, h,
                  static_cast<long>(director->getTotalFrames()) - firesBefore);
        } else {
            status = 1;
        }
    }

    tearDown();
    return status;
}

}  // namespace sg2d
