#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"

using qv::QVCredentialStore;

namespace {

class CredentialStoreTest : public ::testing::Test {
protected:
    // A developer's own keyring is never touched: the service is asked only
    // by the test that says so, and with no session bus to reach.
    void SetUp() override {
        QVCredentialStore::setInMemory(false);
        QVCredentialStore::setSecretServiceEnabled(false);
    }
    void TearDown() override {
        QVCredentialStore::setInMemory(false);
        QVCredentialStore::setSecretServiceEnabled(true);
    }
    qvtest::QVTestRoots roots;
};

TEST_F(CredentialStoreTest, SecretsSurviveInAUserOnlyFile) {
    ASSERT_TRUE(QVCredentialStore::store("a", "first secret"));
    ASSERT_TRUE(QVCredentialStore::store("b", std::string("\0\t\n\xff", 4)));
    ASSERT_TRUE(QVCredentialStore::store("a", "second"));
    std::string out;
    ASSERT_TRUE(QVCredentialStore::load("a", out));
    EXPECT_EQ(out, "second");
    ASSERT_TRUE(QVCredentialStore::load("b", out));
    EXPECT_EQ(out, std::string("\0\t\n\xff", 4));
    EXPECT_FALSE(QVCredentialStore::load("c", out));
    EXPECT_TRUE(out.empty());

    std::string path = roots.save(QVCredentialStore::kFileName);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(::access((path + ".tmp").c_str(), F_OK), 0) << "the temporary file is renamed away";

    EXPECT_TRUE(QVCredentialStore::remove("a"));
    EXPECT_FALSE(QVCredentialStore::load("a", out));
    EXPECT_TRUE(QVCredentialStore::load("b", out));
}

TEST_F(CredentialStoreTest, WithoutASecretServiceTheUserOnlyFileIsUsed) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string saved = bus != nullptr ? bus : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    QVCredentialStore::setSecretServiceEnabled(true);
    EXPECT_STREQ(QVCredentialStore::backendName(), "file");
    ASSERT_TRUE(QVCredentialStore::store("userLogin.password", "pw"));
    std::string out;
    ASSERT_TRUE(QVCredentialStore::load("userLogin.password", out));
    EXPECT_EQ(out, "pw");
    struct stat st;
    ASSERT_EQ(::stat(roots.save(QVCredentialStore::kFileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    if (bus != nullptr) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

// A session bus of our own on which no Secret Service is registered: the
// store must find that out at once and keep to the file.
TEST_F(CredentialStoreTest, ABusWithoutASecretServiceLeavesTheFileInUse) {
    if (::access("/usr/bin/dbus-daemon", X_OK) != 0) GTEST_SKIP() << "no dbus-daemon to start";
    FILE* daemon = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    ASSERT_NE(daemon, nullptr);
    char address[512] = {0};
    char pid[32] = {0};
    const bool read = std::fgets(address, sizeof address, daemon) != nullptr &&
                      std::fgets(pid, sizeof pid, daemon) != nullptr;
    ::pclose(daemon);
    ASSERT_TRUE(read);
    address[std::strcspn(address, "\n")] = 0;
    // In a child: GLib keeps its bus connection for the process and ends a
    // process whose session bus goes away.
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
        QVCredentialStore::setSecretServiceEnabled(true);
        const auto start = std::chrono::steady_clock::now();
        const bool file = std::strcmp(QVCredentialStore::backendName(), "file") == 0;
        const bool quick = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < 10.0;
        std::string out;
        const bool kept = QVCredentialStore::store("k", "v") && QVCredentialStore::load("k", out) && out == "v";
        _exit(file && quick && kept ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    waitpid(child, &status, 0);
    ::kill(static_cast<pid_t>(std::atoi(pid)), SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat st;
    ASSERT_EQ(::stat(roots.save(QVCredentialStore::kFileName).c_str(), &st), 0) << "the file took the secret";
}

TEST_F(CredentialStoreTest, DamagedLinesAreSkippedAndBadKeysRefused) {
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save(QVCredentialStore::kFileName),
                                                 "good\t6869\nbroken\t6\nnotab\n\t6869\nodd\tzz\n"));
    std::string out;
    ASSERT_TRUE(QVCredentialStore::load("good", out));
    EXPECT_EQ(out, "hi");
    EXPECT_FALSE(QVCredentialStore::load("broken", out));
    EXPECT_FALSE(QVCredentialStore::load("odd", out));
    EXPECT_FALSE(QVCredentialStore::store("", "x"));
    EXPECT_FALSE(QVCredentialStore::store("two\tparts", "x"));
    EXPECT_FALSE(QVCredentialStore::store(std::string(200, 'k'), "x"));
}

TEST_F(CredentialStoreTest, InMemoryTouchesNoFile) {
    QVCredentialStore::setInMemory(true);
    ASSERT_TRUE(QVCredentialStore::store("a", "secret"));
    std::string out;
    ASSERT_TRUE(QVCredentialStore::load("a", out));
    EXPECT_EQ(out, "secret");
    EXPECT_NE(::access(roots.save(QVCredentialStore::kFileName).c_str(), F_OK), 0);
}

}  // namespace
