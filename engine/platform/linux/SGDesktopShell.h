// The desktop process shell: reads the command line, finds and checks the
// resource tree, opens the GL host (an SDL2 window, or the off-screen
// context with --headless), has the application delegate (AppController)
// build the GL view and launch the application object (or the caller's
// launch function), then runs the frame loop, feeding the window's focus,
// minimise and low-memory events to the delegate.
//
//   quorvel [--res DIR] [--save DIR] [--size WxH] [--headless] [--frames N]
//           [--screenshot FILE] [--log-level LEVEL] [-v] [--help]
//
// Without --res the tree is "res" beside the executable's project (the
// executable's folder or one of its parents), else the installed one. A
// tree that is missing, or lacks what the application said its first scene
// loads, stops the process with one line naming the path and status 1, as
// does a display that cannot be opened when --headless was not asked.
//
// --frames N stops after N drawn frames. Headless, each frame advances the
// engine's clock by one animation interval (the same flags draw the same
// pictures); a window keeps real time. --screenshot writes the last frame
// as a PNG.
//
//   MyApplication app;   // the single sg2d::SGApplication
//   int main(int argc, char** argv) { return sg2d::SGDesktopShell::run(argc, argv); }
#pragma once

#include <string>
#include <vector>

namespace sg2d {

struct SGDesktopOptions {
    std::string resDir;   // empty: found as described above
    std::string saveDir;  // empty: the default save root
    std::string screenshot;
    int width = 1024;
    int height = 768;
    bool headless = false;
    long frames = -1;  // -1: no limit
    bool help = false;
    int logLevel = 2;  // an SGLogLevel: info
};

class SGDesktopShell {
public:
    // A launch in place of the application object's: runs once the
    // director has its view; false stops the process with status 1.
    typedef bool (*Launch)(const SGDesktopOptions& options);

    // False (with `error` set) for an unknown option or a bad value.
    static bool parseArguments(int argc, const char* const* argv, SGDesktopOptions* options,
                               std::string* error);
    static const char* usage();
    // The full --help text: every option, its default, the environment read.
    static std::string helpText();

    // Files (relative to the tree) the application's first scene loads;
    // a tree without one of them is refused before anything is drawn.
    static void setRequiredResources(const std::vector<std::string>& paths);
    // The tree of an installed copy, tried after the project's own.
    static void setInstalledResourceDir(const std::string& dir);
    // The tree to use without --res, looked for from `exeDir` upwards, then
    // the installed one; empty when none has the required files.
    static std::string findDefaultResourceDir(const std::string& exeDir);
    // Empty when `dir` is a usable tree, else the reason, naming the path.
    static std::string checkResourceDir(const std::string& dir);

    // The whole process: 0 success, 1 failure at run time, 2 bad arguments.
    // Without `launch`, the single SGApplication is launched.
    static int run(int argc, char** argv, Launch launch = nullptr);
    static int run(const SGDesktopOptions& options, Launch launch = nullptr);
};

}  // namespace sg2d
