// A stand-in's reply script longer than the kernel lets one command-line
// argument be (128 KiB), as the sample world with all its features makes:
// the stand-ins start with it and answer from it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"

namespace {

constexpr size_t kOneArgument = 128 * 1024;

// A game server script of many answered types, longer than one argument.
std::string longGameScript() {
    std::string replies;
    for (int t = 0x3000; replies.size() < kOneArgument + 4096; ++t) {
        char type[16];
        std::snprintf(type, sizeof type, "0x%04x", t);
        if (!replies.empty()) replies += ", ";
        replies += std::string("\"") + type + "\": [{\"type\": \"" + type + "\", \"body\": [{\"str\": \"" +
                   std::string(40, 'a') + "\"}]}]";
    }
    return "{\"replies\": {" + replies + "}}";
}

TEST(StandinScriptFileTest, AGameServerScriptLongerThanOneArgumentStartsTheServer) {
    const std::string script = longGameScript();
    ASSERT_GT(script.size(), kOneArgument);
    qvtest::StandinServer server(script);
    ASSERT_TRUE(server.ok());
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(server.frames().empty());
}

TEST(StandinScriptFileTest, AnAccountScriptLongerThanOneArgumentServesItsPaths) {
    std::string paths;
    for (int i = 0; paths.size() < kOneArgument + 4096; ++i) {
        if (!paths.empty()) paths += ", ";
        paths += "\"/page" + std::to_string(i) + "\": {\"do\": \"reply\", \"status\": 1, \"message\": \"" +
                 std::string(40, 'b') + "\"}";
    }
    const std::string script = "{\"paths\": {" + paths + "}}";
    qvtest::AccountStandin service(script);
    ASSERT_TRUE(service.ok());
    EXPECT_TRUE(service.setScript("{}"));
    EXPECT_TRUE(service.requests().empty());
}

}  // namespace
