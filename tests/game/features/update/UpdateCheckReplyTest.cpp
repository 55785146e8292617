// The version-check reply: each element into its field, what a missing or
// malformed element reads as, and the values handed on to the updater.
#include "game/features/update/UpdateCheckReply.h"

#include <gtest/gtest.h>

#include "game/core/SdkChannel.h"
#include "game/features/update/DownLoadResources.h"
#include "game/core/ResourceData.h"

using quorvel::DownLoadResources;
using quorvel::UpdateCheckReply;

namespace {

// The tests give just the child elements; the parser is handed them below a single root.
std::string wrap(const std::string& body) { return "<root>" + body + "</root>"; }

TEST(UpdateCheckReply, ReadsEveryElementIntoItsField) {
    UpdateCheckReply r = UpdateCheckReply::parse(
        wrap("<status>1</status><isupdate>2</isupdate><updateurl>http://u/x</updateurl><srvstate>1</srvstate>"
             "<starttime>9:00</starttime><endtime>10:00</endtime><bbsurl>http://b</bbsurl>"
             "<content><f size=\"20\">Hello</f></content><message>m</message><restype>1</restype>"
             "<update_version_url>http://v/</update_version_url><resckeck>1</resckeck>"),
        false);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.isupdate, 2);
    EXPECT_EQ(r.updateurl, "http://u/x");
    EXPECT_EQ(r.srvstate, 1);
    EXPECT_EQ(r.starttime, "9:00");
    EXPECT_EQ(r.endtime, "10:00");
    EXPECT_EQ(r.bbsurl, "http://b");
    // The content element holds markup of its own, so it is kept as a node and not as text. The
    // test asks only that it was found.
    ASSERT_NE(r.content, nullptr);
    EXPECT_EQ(r.message, "m");
    EXPECT_EQ(r.restype, 1);
    EXPECT_EQ(r.updateVersionUrl, "http://v/");
    EXPECT_EQ(r.resckeck, 1);
}

// An absent numeric element reads as 0, as does one with empty text, while text that is no number
// reads as -1. The caller can therefore tell a garbled isupdate from one that was not sent.
TEST(UpdateCheckReply, MissingAndMalformedElements) {
    struct Case {
        const char* name;
        std::string body;
        int status, isupdate, srvstate;
    };
    // In the row with two status elements the values differ, 1 and then 0, so the expected 1 shows
    // that the later one does not overwrite the first.
    const Case cases[] = {
        {"nothing", wrap(""), 0, 0, 0},
        {"no root element", "not xml at all", 0, 0, 0},
        {"not a number", wrap("<status>1</status><isupdate>yes</isupdate>"), 1, -1, 0},
        {"empty text", wrap("<status></status><srvstate>3</srvstate>"), 0, 0, 3},
        {"first of two counts", wrap("<status>1</status><status>0</status>"), 1, 0, 0},
    };
    for (const Case& c : cases) {
        UpdateCheckReply r = UpdateCheckReply::parse(c.body, false);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.isupdate, c.isupdate) << c.name;
        EXPECT_EQ(r.srvstate, c.srvstate) << c.name;
        EXPECT_EQ(r.content, nullptr) << c.name;
        // These two are optionals: an absent element has no value at all, which applyToUpdater
        // needs to leave the present setting alone.
        EXPECT_FALSE(r.restype.has_value()) << c.name;
        EXPECT_FALSE(r.updateVersionUrl.has_value()) << c.name;
    }
}

TEST(UpdateCheckReply, TheAdCheckNeedsTwoDecimalPiecesOnTheAppStoreEdition) {
    struct Case {
        const char* text;
        bool appStore;
        bool stored;
    };
    // A pair is stored only if the text splits into exactly two decimal numbers. "5" has one
    // piece, "1,2,3" has three, "1,x" has a piece that is no number, and "," has two empty ones.
    // The good text "3,4" is refused once the edition is another.
    const Case cases[] = {
        {"3,4", true, true},   {"0,1", true, true},  {"5", true, false}, {"1,x", true, false},
        {"1,2,3", true, false}, {"3,4", false, false}, {",", true, false},
    };
    for (const Case& c : cases) {
        UpdateCheckReply r = UpdateCheckReply::parse(wrap(std::string("<appadcheck>") + c.text + "</appadcheck>"),
                                                     c.appStore);
        EXPECT_EQ(r.appAdCheck.has_value(), c.stored) << c.text;
        // The seen mark follows the edition and not the value: "1,x" on the App Store edition is
        // seen but not stored.
        EXPECT_EQ(r.appAdCheckSeen, c.appStore) << c.text;
    }
}

TEST(UpdateCheckReply, HandsItsValuesOnAndLeavesAbsentOnesAlone) {
    quorvel::ResourceData* registry = quorvel::ResourceData::getInstance();
    // The flag starts as true, so that a reply without restype which wrongly cleared it would
    // show. The later replies then take it to false with 2 and back to true with 1.
    registry->fullResources.store(true);
    UpdateCheckReply::parse(wrap("<status>1</status>"), false).applyToUpdater();
    EXPECT_TRUE(registry->fullResources.load()) << "no restype keeps the flag";
    UpdateCheckReply::parse(wrap("<restype>2</restype>"), false).applyToUpdater();
    EXPECT_FALSE(registry->fullResources.load());
    UpdateCheckReply::parse(wrap("<restype>1</restype>"), false).applyToUpdater();
    EXPECT_TRUE(registry->fullResources.load());

    // The first piece goes to the loading value and the second to the contact value. Different
    // numbers, 0 and 7, would reveal a swap.
    UpdateCheckReply::parse(wrap("<appadcheck>0,7</appadcheck>"), true).applyToUpdater();
    EXPECT_EQ(quorvel::SdkChannel::getAppAdCheckLoading(), 0);
    EXPECT_EQ(quorvel::SdkChannel::getAppAdCheckContact(), 7);
    UpdateCheckReply::parse(wrap("<appadcheck>bad</appadcheck>"), true).applyToUpdater();
    EXPECT_EQ(quorvel::SdkChannel::getAppAdCheckContact(), 7) << "a malformed value stores nothing";
    // Both values are static and outlive the test, so they are set to 1 and later tests do not
    // meet the 0 and 7 from here.
    quorvel::SdkChannel::setAppAdCheckLoading(1);
    quorvel::SdkChannel::setAppAdCheckContact(1);
}

}  // namespace
