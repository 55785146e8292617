#include "support/home/TestHome.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qvtest {

namespace {

namespace fs = std::filesystem;

std::string tmpDir() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

// A death test's child is this program started again with the parent's
// environment: it keeps the parent's home, which the parent removes, and
// the parent's TMPDIR in it.
bool inheritedHome() {
    const char* h = std::getenv("HOME");
    const char* t = std::getenv("TMPDIR");
    if (h == nullptr || t == nullptr) return false;
    const fs::path home(h);
    std::error_code ec;
    return home.filename().string().rfind("qv-home-", 0) == 0 && std::string(t) == home.string() + "/tmp" &&
           fs::is_directory(home, ec);
}

std::string makeHome(const std::string& tmp) {
    std::string pattern = tmp + "/qv-home-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    std::error_code ec;
    if (mkdtemp(buffer.data()) == nullptr || !fs::create_directory(std::string(buffer.data()) + "/tmp", ec)) {
        // No private home: an unwritable one still keeps the user's untouched.
        return "/nonexistent/qv-home";
    }
    return buffer.data();
}

// Tests that left the default save root behind; reported once all have run.
std::vector<std::string>& offenders() {
    static std::vector<std::string> s_names;
    return s_names;
}

class SaveRootWatch : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (takeDefaultSaveRoot()) offenders().push_back(std::string(info.test_suite_name()) + "." + info.name());
    }
};

class HomeEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        if (takeDefaultSaveRoot()) offenders().push_back("(outside any test)");
        for (const std::string& name : offenders())
            ADD_FAILURE() << name << " wrote into the default save root; give it a save root of its own";
        offenders().clear();
    }
};

struct Home {
    Home() {
        enter();
        ::testing::UnitTest::GetInstance()->listeners().Append(new SaveRootWatch());
        ::testing::AddGlobalTestEnvironment(new HomeEnvironment());
    }
    void enter() {
        owned = !inheritedHome();
        owner = ::getpid();
        enterPath(owned ? makeHome(tmpDir()) : std::string(std::getenv("HOME")));
    }
    void enterPath(const std::string& p) {
        path = p;
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/.local/share").c_str(), 1);
        // A test's temporary folders too: one whose owner never ran its
        // destructor (a death test's child, a process ended by a signal)
        // goes with the home instead of staying in the real /tmp.
        setenv("TMPDIR", (path + "/tmp").c_str(), 1);
    }
    // A fast death test's child is a fork that runs these destructors when
    // it exits: the home stays for the parent that made it.
    ~Home() {
        std::error_code ec;
        if (owned && owner == ::getpid() && path.rfind("/nonexistent", 0) != 0) fs::remove_all(path, ec);
    }
    bool owned = false;
    pid_t owner = 0;
    std::string path;
};

Home& home() {
    static Home s_home;
    return s_home;
}

[[maybe_unused]] const bool s_installed = (home(), true);

}  // namespace

const std::string& testHome() { return home().path; }

void startFreshHome() { home().enter(); }

void leaveHome() {
    Home& h = home();
    std::error_code ec;
    if (h.owned && h.owner == ::getpid() && h.path.rfind("/nonexistent", 0) != 0) fs::remove_all(h.path, ec);
    h.owned = false;
}

std::string makeHomeFor(const char* tmp) {
    const std::string home = makeHome(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp");
    return home.rfind("/nonexistent", 0) == 0 ? std::string() : home;
}

void enterHome(const std::string& path) {
    home().owned = false;
    home().enterPath(path);
}

void removeHome(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
}

// Both HOME and XDG_DATA_HOME lead here. A fixed path, so that a test
// which moved XDG_DATA_HOME elsewhere can never make us remove that place.
std::string defaultSaveRoot() { return testHome() + "/.local/share/quorvel"; }

bool takeDefaultSaveRoot() {
    std::error_code ec;
    const std::string root = defaultSaveRoot();
    if (!fs::exists(root, ec)) return false;
    fs::remove_all(root, ec);
    return true;
}

}  // namespace qvtest
