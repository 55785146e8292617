/*
 * Hands web addresses to the desktop's xdg-open. openURL filters the address through isAllowedURL,
 * then gives an argument list to the launcher set with setLauncher or, without one, to
 * spawnDetached. No shell takes part here: the address travels as a single argument. spawnDetached
 * forks twice, so the started program needs no waiting for, and still learns whether exec worked.
 */
#include "engine/platform/linux/SGUrlOpener.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <strings.h>

#include "engine/platform/SGCommon.h"

namespace sg2d {

namespace {
// One launcher for the whole process, constructed on the first call.
SGUrlOpener::Launcher& launcher() {
    static SGUrlOpener::Launcher l;
    return l;
}

// The program's full path from PATH, found before fork so the child only
// has to exec.
std::string findProgram(const std::string& name) {
    // A name with a slash is taken as a path and PATH is not searched.
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr && path[0] != 0 ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t pos = 0;
    // For "/usr/bin:/bin" pos runs 0, 9, 14; 14 is past the size of 13 and ends the loop.
    while (pos <= dirs.size()) {
        size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(pos, end - pos);
        // Empty and relative entries are skipped, so the current directory is not searched through
        // them.
        if (!dir.empty() && dir[0] == '/') {
            std::string full = dir + "/" + name;
            struct stat st;
            if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(full.c_str(), X_OK) == 0) return full;
        }
        pos = end + 1;
    }
    return std::string();
}
}  // namespace

bool SGUrlOpener::isAllowedURL(const std::string& url) {
    if (url.empty() || url.size() > kMaxURLLength) return false;
    size_t schemeLen = 0;
    if (strncasecmp(url.c_str(), "http://", 7) == 0) schemeLen = 7;
    else if (strncasecmp(url.c_str(), "https://", 8) == 0) schemeLen = 8;
    else return false;
    for (unsigned char c : url) {
        // Refuses control characters, space and DEL. The unsigned type matters: as negative
        // values, bytes from 0x80 up would be refused too.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    // A host must follow the scheme.
    size_t hostEnd = url.find_first_of("/?#", schemeLen);
    std::string authority = url.substr(schemeLen, hostEnd == std::string::npos ? std::string::npos : hostEnd - schemeLen);
    size_t at = authority.rfind('@');
    std::string hostPort = at == std::string::npos ? authority : authority.substr(at + 1);
    return !hostPort.empty() && hostPort[0] != ':';
}

void SGUrlOpener::setLauncher(Launcher l) { launcher() = std::move(l); }

bool SGUrlOpener::spawnDetached(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    std::string program = findProgram(args[0]);
    if (program.empty()) {
        SGLog("SGUrlOpener: %s not found", args[0].c_str());
        return false;
    }
    // Built before the fork, so the child allocates nothing. The pointers lead into args, which
    // must not change until exec.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The grandchild reports a failed exec through a close-on-exec pipe.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        // A new session cuts the tie to the controlling terminal.
        setsid();
        pid_t grandchild = fork();
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        if (grandchild < 0) _exit(1);
        if (grandchild == 0) {
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                // Only standard input is replaced; output still goes where the host's does.
                dup2(devnull, 0);
                if (devnull > 2) close(devnull);
            }
            execv(program.c_str(), argv.data());
            int err = errno;
            ssize_t w = write(fds[1], &err, sizeof(err));
            (void)w;
            _exit(127);
        }
        // The grandchild is adopted by init, so it never lingers as a zombie.
        _exit(0);
    }
    // While the parent held its own write end, the read below would never see end of file after a
    // successful exec.
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    do {
        n = read(fds[0], &err, sizeof(err));
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    // A successful exec closes the pipe and n is 0; a failed one sends errno, so n is positive.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || n > 0) {
        SGLog("SGUrlOpener: could not start %s", program.c_str());
        return false;
    }
    return true;
}

bool SGUrlOpener::openURL(const std::string& url) {
    if (!isAllowedURL(url)) {
        SGLog("SGUrlOpener: refused an address that is not a plain http or https URL");
        return false;
    }
    std::vector<std::string> argv = {"xdg-open", url};
    if (launcher()) return launcher()(argv);
    return spawnDetached(argv);
}

}  // namespace sg2d
