// The stand-in download service's rate limit: a body goes out no faster
// than --rate KB/s, whole, and a rate it cannot keep is refused at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/cli/CommandRun.h"

namespace {

using clitest::CommandResult;
using clitest::runCommand;

const std::string kService = std::string(QV_STANDIN_DIR) + "/download_service.py";

// Serves 24 KiB at the given rate on a kernel-chosen port, fetches it once
// and prints "<bytes> <seconds>".
CommandResult fetchAt(const std::string& rate) {
    const std::string driver = R"PY(
import os, subprocess, sys, tempfile, time, urllib.request
root = tempfile.mkdtemp()
with open(os.path.join(root, "pack.bin"), "wb") as f:
    f.write(bytes(range(256)) * 96)
p = subprocess.Popen([sys.executable, sys.argv[1], "--root", root, "--rate", sys.argv[2]],
                     stdout=subprocess.PIPE, text=True)
try:
    port = int(p.stdout.readline().split()[1])
    start = time.monotonic()
    data = urllib.request.urlopen("http://127.0.0.1:%d/pack.bin" % port).read()
    print(len(data) if data == bytes(range(256)) * 96 else -1, time.monotonic() - start)
finally:
    p.kill()
    p.wait()
)PY";
    return runCommand({"python3", "-c", driver, kService, rate}, {}, 60);
}

double secondsOf(const CommandResult& r, long* bytes) {
    double seconds = -1;
    *bytes = -1;
    if (std::sscanf(r.output.c_str(), "%ld %lf", bytes, &seconds) != 2) return -1;
    return seconds;
}

TEST(DownloadServiceRateTest, TheBodyArrivesWholeAtTheRateAsked) {
    long bytes = 0;
    const CommandResult paced = fetchAt("32");
    ASSERT_EQ(paced.status, 0) << paced.output;
    const double pacedSeconds = secondsOf(paced, &bytes);
    EXPECT_EQ(bytes, 24 * 1024) << paced.output;
    // 24 KiB at 32 KiB/s: three quarters of a second, less the first slice.
    EXPECT_GE(pacedSeconds, 0.6) << paced.output;
    EXPECT_LT(pacedSeconds, 5.0) << paced.output;

    const CommandResult free = fetchAt("0");
    ASSERT_EQ(free.status, 0) << free.output;
    EXPECT_LT(secondsOf(free, &bytes), 0.5) << "0 is no limit: " << free.output;
    EXPECT_EQ(bytes, 24 * 1024);
}

TEST(DownloadServiceRateTest, ARateItCannotKeepIsRefusedBeforeListening) {
    for (const char* rate : {"-1", "fast", "inf", "nan"}) {
        const CommandResult r = runCommand({"python3", kService, "--root", "/tmp", "--rate", rate}, {}, 30);
        EXPECT_EQ(r.status, 2) << rate << ": " << r.output;
        EXPECT_NE(r.output.find("--rate"), std::string::npos) << rate << ": " << r.output;
        EXPECT_EQ(r.output.find("READY"), std::string::npos) << rate;
        EXPECT_EQ(r.output.find("Traceback"), std::string::npos) << rate << ": " << r.output;
    }
}

}  // namespace
