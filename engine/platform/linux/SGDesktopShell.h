// The desktop process shell: reads the command line, opens the GL host (an
// SDL2 window when a display is present and --headless is not given, the
// off-screen context otherwise), has the application delegate
// (AppController) build the GL view and launch the application object (or
// the caller's launch function), then runs the frame loop, feeding the
// window's focus, minimise and low-memory events to the delegate.
//
//   quorvel [--res DIR] [--save DIR] [--size WxH] [--headless] [--frames N]
//           [--screenshot FILE]
//
// --frames N stops after N drawn frames (headless: as fast as they can be
// drawn); without it the loop runs until the window closes, the process is
// interrupted or the director ends. --screenshot writes the last frame as
// a PNG.
//
//   MyApplication app;   // the single sg2d::SGApplication
//   int main(int argc, char** argv) { return sg2d::SGDesktopShell::run(argc, argv); }
#pragma once

#include <string>

namespace sg2d {

struct SGDesktopOptions {
    std::string resDir = "res";
    std::string saveDir;  // empty: the default save root
    std::string screenshot;
    int width = 1024;
    int height = 768;
    bool headless = false;
    long frames = -1;  // -1: no limit
    bool help = false;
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

    // The whole process: 0 success, 1 failure at run time, 2 bad arguments.
    // Without `launch`, the single SGApplication is launched.
    static int run(int argc, char** argv, Launch launch = nullptr);
    static int run(const SGDesktopOptions& options, Launch launch = nullptr);
};

}  // namespace sg2d
