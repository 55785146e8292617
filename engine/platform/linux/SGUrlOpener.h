// The one way the program opens a web address: only http:// and https://
// addresses with a host part and no control characters or spaces are
// accepted, and the desktop's opener (xdg-open) is started with fork and
// exec, never through a shell, so the address can never become a command.
//
//   if (!sg2d::SGUrlOpener::openURL("https://example.org/help")) { /* refused or not started */ }
//
// Tests put a launcher of their own in place of the real one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sg2d {

class SGUrlOpener {
public:
    // argv[0] is the program; true when it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static bool openURL(const std::string& url);
    static bool isAllowedURL(const std::string& url);
    // Null restores the real launcher.
    static void setLauncher(Launcher launcher);

    // Starts argv without a shell, detached (the opener is not waited for);
    // false when the program cannot be found or started.
    static bool spawnDetached(const std::vector<std::string>& argv);

    static constexpr size_t kMaxURLLength = 8192;
};

}  // namespace sg2d
