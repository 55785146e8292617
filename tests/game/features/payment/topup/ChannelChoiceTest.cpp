// --channel CODE:APPID[:LABEL]: what parses and what is refused, the option
// taken out of the command line with the rest kept in order, and a kept
// choice standing over every read of the channel configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ChannelChoice.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"

namespace {

using quorvel::ChannelChoice;

// The tests parse channel texts, take the option out of a command line, and load the channel
// configuration with and without a kept choice. parseChannelChoice fills a ChannelChoice,
// setChannelChoice or takeChannelOption keeps one, and loadChannelConfigFrom lays it over the
// defaults. The kept choice and PublicConst outlive a test, so TearDown clears the one and resets
// the other. Without that, the 1170 kept by the command-line test could break the next, which
// starts by expecting channel 0.
class ChannelChoiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        quorvel::clearChannelChoice();
        quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
        pc->setChannelId(0);
        pc->setAppId(7);
        pc->setRkLabel("");
    }
};

TEST_F(ChannelChoiceTest, GoodValuesParseAndBadOnesGiveTheirReason) {
    struct Case {
        const char* text;
        bool ok;
        int code, appId;
        const char* label;
    };
    // The rows mark the limits: a code from 0 to 32767, an app id of at most 999999999, and a
    // label that, once its colon is there, may not be empty, hold a space or a further colon, or
    // run to 33 characters. In "8l9" the middle character is a letter, so a number has to be
    // digits throughout.
    const Case cases[] = {
        {"819:18", true, 819, 18, nullptr},
        {"1170:29:1170_2", true, 1170, 29, "1170_2"},
        {"0:7", true, 0, 7, nullptr},
        {"32767:999999999", true, 32767, 999999999, nullptr},
        {"851:7:a.b-c_d", true, 851, 7, "a.b-c_d"},
        {"819", false, 0, 0, nullptr},
        {":18", false, 0, 0, nullptr},
        {"819:", false, 0, 0, nullptr},
        {"32768:18", false, 0, 0, nullptr},
        {"-1:18", false, 0, 0, nullptr},
        {"819:1000000000", false, 0, 0, nullptr},
        {"819:18:", false, 0, 0, nullptr},
        {"819:18:a:b", false, 0, 0, nullptr},
        {"819:18:has space", false, 0, 0, nullptr},
        {"819:18:abcdefghijklmnopqrstuvwxyz0123456", false, 0, 0, nullptr},
        {"8l9:18", false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        ChannelChoice out;
        // No valid text gives -5, so finding it again after a refusal proves that the output was
        // not touched.
        out.code = -5;
        std::string why;
        EXPECT_EQ(quorvel::parseChannelChoice(c.text, &out, &why), c.ok) << c.text << ": " << why;
        if (c.ok) {
            EXPECT_EQ(out.code, c.code) << c.text;
            EXPECT_EQ(out.appId, c.appId) << c.text;
            EXPECT_EQ(out.hasLabel, c.label != nullptr) << c.text;
            if (c.label != nullptr) {
                EXPECT_EQ(out.label, c.label) << c.text;
            }
        } else {
            EXPECT_EQ(out.code, -5) << "a refusal leaves the choice: " << c.text;
            EXPECT_NE(why.find("CODE:APPID"), std::string::npos) << c.text << ": " << why;
        }
    }
}

TEST_F(ChannelChoiceTest, TheOptionLeavesTheCommandLineAndTheLastOneCounts) {
    std::vector<std::string> words = {"quorvel", "--headless", "--channel", "819:18", "--frames",
                                      "3",       "--channel",  "1170:29:1170_2"};
    // argv points into the buffers of `words`, so those strings must not be changed or moved while
    // it is in use.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    int argc = int(argv.size());
    std::string why;
    ASSERT_TRUE(quorvel::takeChannelOption(&argc, argv.data(), &why)) << why;
    // Eight words went in and two options of two words each came out, which leaves four.
    ASSERT_EQ(argc, 4);
    EXPECT_STREQ(argv[1], "--headless");
    EXPECT_STREQ(argv[2], "--frames");
    EXPECT_STREQ(argv[3], "3");
    const ChannelChoice* kept = quorvel::getChannelChoice();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->code, 1170);
    EXPECT_EQ(kept->label, "1170_2");

    // The first line ends where the value should follow; the second has a value without an app id.
    for (std::vector<std::string> bad : {std::vector<std::string>{"quorvel", "--channel"},
                                         {"quorvel", "--channel", "1170"}}) {
        std::vector<char*> v;
        for (std::string& w : bad) v.push_back(w.data());
        int n = int(v.size());
        why.clear();
        EXPECT_FALSE(quorvel::takeChannelOption(&n, v.data(), &why));
        // rfind from position 0 gives 0 just when the text begins with the option's name.
        EXPECT_EQ(why.rfind("--channel", 0), 0u) << why;
    }
}

TEST_F(ChannelChoiceTest, AKeptChoiceStandsOverTheConfigurationsDefaults) {
    quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
    // The path names an absent file, so false is the expected answer throughout this test; the
    // defaults are written all the same.
    EXPECT_FALSE(quorvel::loadChannelConfigFrom("res://absent-gs.xml"));
    EXPECT_EQ(pc->getChannelId(), 0);
    EXPECT_EQ(quorvel::SdkChannel::isDefaultApp(), 1);

    ChannelChoice c;
    ASSERT_TRUE(quorvel::parseChannelChoice("819:18", &c, nullptr));
    quorvel::setChannelChoice(c);
    pc->setRkLabel("1170_1");
    EXPECT_FALSE(quorvel::loadChannelConfigFrom("res://absent-gs.xml")) << "no file: defaults, then the choice";
    EXPECT_EQ(pc->getChannelId(), 819);
    EXPECT_EQ(quorvel::SdkChannel::isAppStore(), 1);
    EXPECT_EQ(pc->getRkLabel(), "1170_1") << "no label given: the one there stays";

    ASSERT_TRUE(quorvel::parseChannelChoice("1170:29:1170_2", &c, nullptr));
    quorvel::setChannelChoice(c);
    EXPECT_FALSE(quorvel::loadChannelConfigFrom("res://absent-gs.xml"));
    EXPECT_EQ(quorvel::SdkChannel::isTw(), 1);
    EXPECT_EQ(pc->getRkLabel(), "1170_2");

    quorvel::clearChannelChoice();
    EXPECT_FALSE(quorvel::loadChannelConfigFrom("res://absent-gs.xml"));
    // Clearing the choice is followed by a new read, and that read brings back channel 0 and app
    // id 7.
    EXPECT_EQ(pc->getChannelId(), 0);
    EXPECT_EQ(pc->getAppId(), 7);
}

}  // namespace
