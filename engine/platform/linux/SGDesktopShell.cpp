/*
 * Checks command line options and a resource tree, opens a GL host and drives the frame loop until
 * the window closes, a signal arrives, the frames run out or the director's clock is gone. Options
 * pass from parseArguments to the second run, which picks the tree, makes the host, then the
 * controller, and launches through it. Each pass of the loop hands the host's events to the
 * controller and then fires the frame clock, either from real time or from a stepped clock that
 * the loop moves itself. Signal handlers share two flags with the loop, and an alarm bounds the
 * time a quit may take. Clean-up runs in a fixed order, since GL objects must go while their host
 * still exists.
 */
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
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/audio/SoundEngine.h"
#include "engine/platform/SGES2Renderer.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGFrameClock.h"
#include "engine/platform/SGPendingWork.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/platform/linux/SGSDLWindowHost.h"

#include <SDL2/SDL.h>

namespace sg2d {

namespace {

// Set by onSignal and tested by the frame loop; a volatile sig_atomic_t is what a handler may
// write while ordinary code reads it.
volatile std::sig_atomic_t s_interrupted = 0;
// The exit status onQuitDeadline uses, stored before the alarm is set because a signal handler
// cannot be passed it.
volatile std::sig_atomic_t s_quitStatus = 1;

// How long a quit may take once it has begun (a signal, or the process
// exiting because its X display went away, where Xlib calls exit() from
// inside the window system's call) before it is cut short. Past this the
// process is stuck in its clean-up, and a player whose desktop session
// ended must not be left with a hung client ignoring every signal.
constexpr unsigned kQuitDeadlineSeconds = 10;

// Runs on SIGALRM. _exit skips the exit handlers and static destructors, which may be the very
// code that is stuck.
void onQuitDeadline(int) {
    _exit(s_quitStatus);
}

// Only async-signal-safe calls: it runs from a signal handler and from
// inside exit().
void armQuitDeadline(int status) {
    s_quitStatus = status;
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onQuitDeadline;
    sigemptyset(&action.sa_mask);
    // The handler goes in before the alarm starts; SIGALRM's default action would end the process
    // without the chosen status.
    sigaction(SIGALRM, &action, nullptr);
    // A process has one alarm, so arming again replaces the earlier one and the full ten seconds
    // start over.
    alarm(kQuitDeadlineSeconds);
}

// The first signal only raises the flag, and the loop leaves at its next test, so saving and
// clean-up run in ordinary code. A second one caught here ends the process at once with the shell
// convention's status: SIGINT is 2, so 130.
void onSignal(int signal) {
    if (s_interrupted) {
        _exit(128 + signal);  // asked again while quitting: go now
    }
    s_interrupted = 1;
    armQuitDeadline(128 + signal);
}

// Registered once a window is open, so it runs before the clean-up that
// was registered earlier (exit handlers run last-in first-out).
void onProcessExit() {
    armQuitDeadline(1);
}

// A static inside the function is built on first use, so the setters work whatever order the
// program's static objects are initialised in.
std::vector<std::string>& requiredResources() {
    static std::vector<std::string> paths;
    return paths;
}

std::string& installedResourceDir() {
    static std::string dir;
    return dir;
}

// stat follows symbolic links, so a link to a directory counts as one. An empty path is refused
// before the call.
bool isDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Gives the folder of the running program from the kernel's link, so neither the working directory
// nor argv[0] matters: "/usr/bin/prog" gives "/usr/bin". Empty when the link cannot be read.
std::string executableDir() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) {
        return std::string();
    }
    // readlink writes no terminating zero, so the string is built from the returned length.
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The longest a stepped frame waits for the network: more than a
// transfer's connect time-out, so a refused or silent server ends the same.
constexpr double kPendingWorkLimitSeconds = 60.0;

// Headless with --frames, time is the frames drawn: each one moves the
// engine's clock by one frame period, whatever the machine's speed.
class SteppedClock : public SGClockSource {
public:
    // Time stands still between calls to advance, so everything that asks during one frame gets
    // the same value.
    double now() override { return m_now; }
    void advance(double seconds) { m_now += seconds; }

private:
    double m_now = 1000.0;
};

// The SDL video drivers that show nothing to anybody.
bool isInvisibleDriver(const char* name) {
    return name != nullptr && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0 ||
                               std::strcmp(name, "evdev") == 0);
}

// Accepts a whole decimal number within the two limits, both included, and writes `out` only on
// success. "12x" fails because `end` stops at the x; text with no digits fails because `end` never
// moves.
bool parseLong(const char* text, long minValue, long maxValue, long* out) {
    if (text == nullptr || *text == '\0') {
        return false;
    }
    // strtol clamps an overflowing number and reports it only through errno, which it does not
    // clear itself, so an old error would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < minValue || v > maxValue) {
        return false;
    }
    *out = v;
    return true;
}

// Splits at the first x: "1024x768" gives "1024" and "768". With "10x20x30" the second part would
// be "20x30", which parseLong refuses. Both sides are parsed before either output is written, so a
// failure leaves them as they were.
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
           "[--screenshot FILE] [--log-level LEVEL] [-v] [--help]";
}

std::string SGDesktopShell::helpText() {
    std::string text = usage();
    text +=
        "\n"
        "\n"
        "Options:\n"
        "  --res DIR          resource tree to run on (default: res/ beside the program's\n"
        "                     project, else the installed copy";
    // The text so far ends inside an open bracket, which the next piece closes; without an
    // installed directory it simply reads "else the installed copy)".
    if (!installedResourceDir().empty()) {
        text += " in " + installedResourceDir();
    }
    text +=
        ")\n"
        "  --save DIR         where settings and saves go (default: $XDG_DATA_HOME/quorvel,\n"
        "                     else ~/.local/share/quorvel)\n"
        "  --size WxH         window or drawing size in pixels, 16 to 8192 (default: 1024x768)\n"
        "  --headless         draw off-screen, without a window (default: open a window)\n"
        "  --frames N         stop after N frames; headless, each frame is one animation\n"
        "                     step, so equal flags draw equal frames (default: run until\n"
        "                     the window closes or Ctrl+C)\n"
        "  --screenshot FILE  write the last frame as a PNG when the run ends (default: none)\n"
        "  --log-level LEVEL  error, warning, info or debug (default: info)\n"
        "  -v, --verbose      the same as --log-level debug\n"
        "  -h, --help         show this text and exit\n"
        "\n"
        "Environment:\n"
        "  DISPLAY, WAYLAND_DISPLAY  the display the window opens on\n"
        "  XDG_DATA_HOME, HOME       the default --save directory\n"
        "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language the game picks\n"
        "  SG2D_GL_NO_EXTENSIONS=1   draw without OpenGL ES extensions\n"
        "  PATH                      where xdg-open is found to open links\n"
        "  SDL_VIDEODRIVER           SDL's own choice of window system\n"
        "\n"
        "Exit status: 0 success, 1 failure at run time, 2 bad arguments.";
    return text;
}

void SGDesktopShell::setRequiredResources(const std::vector<std::string>& paths) {
    requiredResources() = paths;
}

void SGDesktopShell::setInstalledResourceDir(const std::string& dir) {
    installedResourceDir() = dir;
}

// Stops at the first missing file, so the reason names one path even when several are absent. With
// no required files set, any existing directory passes.
std::string SGDesktopShell::checkResourceDir(const std::string& dir) {
    if (!isDirectory(dir)) {
        return "resource tree " + dir + " is not a directory";
    }
    for (const std::string& rel : requiredResources()) {
        const std::string path = dir + "/" + rel;
        if (!isFile(path)) {
            return "resource tree " + dir + " lacks " + rel + ", which the first scene loads";
        }
    }
    return std::string();
}

std::string SGDesktopShell::findDefaultResourceDir(const std::string& exeDir) {
    // build/app/quorvel finds the project's res/ two folders up.
    std::string dir = exeDir;
    // Tries at most four folders, the program's own first. From "/p/build/app" these are
    // /p/build/app, /p/build, /p and the root, each with "/res" added. A folder that fails the
    // check does not end the search.
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        const std::string candidate = dir + "/res";
        if (checkResourceDir(candidate).empty()) {
            return candidate;
        }
        const size_t slash = dir.rfind('/');
        if (slash == std::string::npos) {
            break;
        }
        // The root needs its own case because cutting at its slash would leave nothing: "/p"
        // becomes "/", and "/" becomes empty, which ends the loop.
        dir = slash == 0 ? (dir == "/" ? std::string() : std::string("/")) : dir.substr(0, slash);
    }
    const std::string& installed = installedResourceDir();
    if (!installed.empty() && checkResourceDir(installed).empty()) {
        return installed;
    }
    return std::string();
}

// Fills a local copy and assigns it only at the end, so a bad argument leaves the caller's options
// untouched. A repeated option takes its last value. `error` may be null, `options` may not.
bool SGDesktopShell::parseArguments(int argc, const char* const* argv, SGDesktopOptions* options,
                                    std::string* error) {
    SGDesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        // Fetches the value that follows an option and moves `i` past it, so the loop does not
        // read it again as an option. A value is taken even if it starts with a dash.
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
        } else if (arg == "-v" || arg == "--verbose") {
            o.logLevel = kSGLogDebug;
        } else if (arg == "--log-level") {
            if (!value(&v)) return false;
            SGLogLevel level = kSGLogInfo;
            if (!SGParseLogLevel(v, &level)) {
                if (error) *error = std::string("bad log level (error, warning, info, debug): ") + v;
                return false;
            }
            o.logLevel = level;
        } else if (arg == "--res") {
            if (!value(&v)) return false;
            // An empty directory is refused here because an empty resDir means "search for a tree"
            // in run; it would silently turn the option into the default.
            if (*v == '\0') {
                if (error) *error = "--res needs a directory";
                return false;
            }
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
            // The lower limit of 1 keeps 0 and negative counts out, so "no limit" can only come
            // from leaving the option off.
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
    *options = o;
    return true;
}

// Help is looked at only after the whole line has parsed, so a bad option beside --help still ends
// with status 2. Errors go to stderr and the help text to stdout.
int SGDesktopShell::run(int argc, char** argv, Launch launch) {
    SGDesktopOptions options;
    std::string error;
    if (!parseArguments(argc, argv, &options, &error)) {
        std::fprintf(stderr, "quorvel: %s\n%s\n", error.c_str(), usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", helpText().c_str());
        return 0;
    }
    return run(options, launch);
}

// Failures up to the host's creation return directly, since nothing needs undoing yet; once the
// controller exists, each way out goes through tearDown.
int SGDesktopShell::run(const SGDesktopOptions& options, Launch launch) {
    SGSetLogLevel(static_cast<SGLogLevel>(options.logLevel));
    std::string resDir = options.resDir;
    if (resDir.empty()) {
        const std::string exeDir = executableDir();
        resDir = findDefaultResourceDir(exeDir);
        if (resDir.empty()) {
            SGLogError("shell: no resource tree found (looked for res/ beside %s%s%s); "
                       "name one with --res DIR",
                       exeDir.c_str(), installedResourceDir().empty() ? "" : " and in ",
                       installedResourceDir().c_str());
            return 1;
        }
    } else {
        // A tree named by the user is checked but never replaced by a default, so a mistyped path
        // is reported instead of hidden.
        const std::string problem = checkResourceDir(resDir);
        if (!problem.empty()) {
            SGLogError("shell: %s (--res)", problem.c_str());
            return 1;
        }
    }
    SGLogDebug("shell: resource tree %s", resDir.c_str());
    SGFileUtilsIOS::setResourceRoot(resDir);
    if (!options.saveDir.empty()) {
        SGFileUtilsIOS::setSaveRoot(options.saveDir);
    }

    std::unique_ptr<SGGLHost> host;
    if (!options.headless) {
        if (!SGGLHost::hasDisplay()) {
            SGLogError("shell: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                       "use --headless to draw off-screen");
            return 1;
        }
        std::string why;
        host.reset(SGSDLWindowHost::create("quorvel", options.width, options.height, &why));
        if (!host) {
            // For the message only: names DISPLAY if it is set and not empty, else
            // WAYLAND_DISPLAY, else an empty name.
            const char* x = std::getenv("DISPLAY");
            const char* w = std::getenv("WAYLAND_DISPLAY");
            SGLogError("shell: cannot open a window on display \"%s\" (%s); "
                       "use --headless to draw off-screen",
                       (x && *x) ? x : (w ? w : ""), why.c_str());
            return 1;
        }
        // SDL may settle on a driver without any visible output, for instance through
        // SDL_VIDEODRIVER. Creation then succeeds, so the driver has to be asked for by name, or
        // the program would run on unseen.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (isInvisibleDriver(driver)) {
            SGLogError("shell: the video driver \"%s\" shows no window; "
                       "use --headless to draw off-screen",
                       driver);
            return 1;
        }
        SGLogDebug("shell: window on the %s video driver", driver ? driver : "?");
    } else {
        host.reset(SGHeadlessGLHost::create(options.width, options.height));
    }
    // Only the headless branch can arrive here without a host; the window branch has already
    // returned with its own message.
    if (!host) {
        SGLogError("shell: no OpenGL ES 2.0 context could be created");
        return 1;
    }
    SGGLHost::setCurrent(host.get());
    const bool headless = host->isHeadless();

    // Installed before the launch so that the director's first time stamp
    // comes from it too.
    SteppedClock stepped;
    // Both conditions are needed: a headless run without a frame limit keeps real time, as a
    // window does.
    const bool steppedTime = headless && options.frames > 0;
    // Kept so tearDown can put it back. `stepped` lives on this function's stack, and a clock
    // source still pointing to it after the return would dangle.
    SGClockSource* previousClock = SGTime::getClockSource();
    if (steppedTime) {
        SGTime::setClockSource(&stepped);
    }

    // Declared after `host`, so even on an unplanned way out of the function the controller is
    // destroyed first.
    std::unique_ptr<AppController> controller(new AppController());
    // Everything GL goes before the host does: the view (and with it the
    // renderer) is released and the autorelease pool drained first.
    auto tearDown = [&]() {
        controller.reset();
        if (SGDirector* d = SGDirector::peekSharedDirector()) {
            d->purgeDirector();
        }
        SGDirectorCaller::destroy();
        // Window closed, interrupted, or the frames ran out: the game saves
        // and lets its session go once no scene can reach it any more.
        SGDirector::notifyApplicationWillTerminate();
        SGPoolManager::sharedPoolManager()->pop();
        // An audio device still open at exit races OpenAL's own clean-up
        // with its mixer thread, which can abort the process as it ends.
        sgaudio::SoundEngine::end();
        // Cleared before `host` goes out of scope, so the current-host pointer does not outlive
        // the object.
        SGGLHost::setCurrent(nullptr);
        if (steppedTime) {
            SGTime::setClockSource(previousClock);
        }
    };
    // A failed launch may have built part of the view or director, so it takes the same clean-up
    // as a normal end.
    if (!controller->applicationDidFinishLaunching(host.get(), options, launch)) {
        SGLogError("shell: launch failed");
        tearDown();
        return 1;
    }
    EAGLView* view = controller->getView();
    SGDirector* director = SGDirector::sharedDirector();

    // Needed for a window only, as the headless host has no display connection to lose. The static
    // flag stops a second run in the same process from registering the handler twice; a failed
    // registration leaves it false, so the next run tries again.
    if (!headless) {
        static bool exitDeadlineRegistered = false;
        if (!exitDeadlineRegistered) {
            exitDeadlineRegistered = std::atexit(onProcessExit) == 0;
        }
    }
    // Cleared before the handlers go in. A flag left from an earlier run would end this loop at
    // once, and would make onSignal treat the first signal as the second.
    s_interrupted = 0;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    long drawn = 0;
    // The director's count may not start at zero here, so the log line at the end reports the
    // difference.
    const long firesBefore = static_cast<long>(director->getTotalFrames());
    while (!s_interrupted) {
        if (!host->pumpEvents(controller.get())) {
            break;
        }
        view->layoutIfNeeded();
        // Fetched anew on each pass, because events or the last frame may have ended the director;
        // a kept pointer could be stale.
        SGFrameClock* clock = SGFrameClock::current();
        if (clock == nullptr) {
            break;  // the director ended and took its clock with it
        }
        if (steppedTime) {
            // What the network answers reaches the frame after it was asked
            // for, however long the answer takes.
            if (!SGPendingWork::waitUntilIdle(kPendingWorkLimitSeconds)) {
                // Running out of time is only logged; the frame is still drawn, so a stuck
                // transfer slows a run but does not stop it.
                SGLogWarning("shell: %d network operations still pending after %g s", SGPendingWork::count(),
                             kPendingWorkLimitSeconds);
            }
            // Time moves before the clock fires, so the frame already sees the new time.
            stepped.advance(clock->getPeriod());
            clock->fire();  // as fast as frames can be drawn
        } else {
            const double now = SGTime::nowSeconds();
            // When no frame is due, sleeps until it is, but at most 50 ms so window events and
            // signals are still noticed: a wait of 0.2 s sleeps 0.05, one of 0.01 s sleeps 0.01.
            // `continue` keeps such passes out of the frame count.
            if (!clock->pollAt(now)) {
                const double wait = clock->secondsUntilDue(now);
                std::this_thread::sleep_for(std::chrono::duration<double>(wait > 0.05 ? 0.05 : wait));
                continue;
            }
        }
        ++drawn;
        // Leaves straight after the last frame, before events are pumped again: with a limit of 3
        // the screenshot shows the third frame.
        if (options.frames > 0 && drawn >= options.frames) {
            break;
        }
    }
    // From here another Ctrl+C ends the process by the default action. An alarm armed by the first
    // signal keeps running and bounds the clean-up below.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    int status = 0;
    // Must come before tearDown, which releases the view and the GL objects the pixels are read
    // from.
    if (!options.screenshot.empty()) {
        int w = 0;
        int h = 0;
        host->getDrawableSize(&w, &h);
        // The renderer's backing size replaces the host's drawable size where there is a renderer,
        // since that is the size of the framebuffer bound next. OpenGL ES 2.0 reads pixels from
        // whichever framebuffer is bound.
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
            // A failed write changes only the exit status; the clean-up, with the game's chance to
            // save, still runs.
            status = 1;
        }
    }

    tearDown();
    // A signalled run that gets this far returns the ordinary status, so 0 after a tidy Ctrl+C;
    // 128 plus the signal appears only when the quit is cut short.
    alarm(0);  // the quit finished within its deadline
    return status;
}

}  // namespace sg2d
