// What the channel changes in the settings window (layout, the community
// and contact buttons) and the two panels it opens: the contact panel's
// lines and the guide-link panel's web pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/features/settings/AppExtendUI.h"
#include "game/features/settings/CContact.h"
#include "game/features/payment/SdkCenterMenu.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "tests/game/features/settings/SettingsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::AppExtendUI;
using quorvel::CContact;
using settingstest::SettingsTest;

// The app and channel numbers the client runs under, with a label that names the case in a failure
// message.
struct Channel {
    const char* what;
    int32_t app;
    int16_t channel;
};
const Channel kOrdinary{"ordinary", 7, 5};
const Channel kStore{"store edition", 18, 819};
// Both groups and the plain regional case share app 29, so the channel number alone tells them
// apart. The ordinary and community cases share app 7 in the same way.
const Channel kGroupA{"regional group A", 29, 1180};
const Channel kGroupB{"regional group B", 29, 1170};
const Channel kRegional{"regional, neither group", 29, 1591};
const Channel kCommunity{"community centre and platform login", 7, 499};

class SettingsChannelsTest : public SettingsTest {
protected:
    void use(const Channel& c) { setChannel(c.app, c.channel); }
    template <class T>
    T* current() {
        // Null when the stack is empty as well as when the top window is of another type.
        return dynamic_cast<T*>(hudStack()->getCurrentMenu());
    }
    // The texts shown in a canvas of the contact panel, in child order.
    static std::vector<std::string> lines(CContact* panel, const char* canvasName) {
        std::vector<std::string> out;
        ui::UEPCanvas* canvas = panel->getSurface()->findCanvas(canvasName);
        // A missing canvas and one without children both give an empty list, so an expected empty
        // list does not prove that the canvas exists.
        if (canvas == nullptr || canvas->getChildren() == nullptr) return out;
        for (unsigned i = 0; i < canvas->getChildren()->count(); ++i) {
            sg2d::SGObject* child = canvas->getChildren()->objectAtIndex(i);
            if (auto* label = dynamic_cast<sg2d::SGLabelTTF*>(child)) out.push_back(label->getString());
            if (auto* text = dynamic_cast<quorvel::TextShow*>(child)) {
                std::string plain = text->getPlainText();
                // Takes off one line break at the end, so that a text of "t16/2" plus a break
                // compares equal to "t16/2".
                if (!plain.empty() && plain.back() == '\n') plain.pop_back();
                out.push_back(plain);
            }
        }
        return out;
    }
    void writeLinks(const std::string& ini) {
        // ASSERT_TRUE needs a function returning void, and a failure here ends this helper, not
        // the test that called it.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("system.ini"), ini));
    }
};

TEST_F(SettingsChannelsTest, TheStoreEditionLoadsItsOwnLayout) {
    for (const Channel& c : {kOrdinary, kStore}) {
        SCOPED_TRACE(c.what);
        use(c);
        ASSERT_NE(openWindow(), nullptr);
        // The layout is compared after each fresh opening: channel 819 must load the file under
        // ui_app, channel 5 the common one.
        EXPECT_EQ(window->getSurface()->getLayoutName(),
                  c.channel == kStore.channel ? "ui_app/ui_app_xitongshezhi.gui.xml" : "xitongshezhi/ui_xitongshezhi.gui.xml");
        click("close");
        frame();
    }
}

TEST_F(SettingsChannelsTest, TheCommunityButtonShowsOnlyWhereThereIsACommunity) {
    struct Case {
        Channel channel;
        bool sq;
        bool qh;
    };
    // The ordinary channel is the one case where the two buttons differ. Group B and the plain
    // regional channel hide both, although they share their app number with group A, which shows
    // both.
    for (const Case& c : {Case{kOrdinary, false, true}, Case{kStore, true, true}, Case{kGroupA, true, true},
                          Case{kCommunity, true, true}, Case{kGroupB, false, false}, Case{kRegional, false, false}}) {
        SCOPED_TRACE(c.channel.what);
        use(c.channel);
        ASSERT_NE(openWindow(), nullptr);
        EXPECT_EQ(shown("sq"), c.sq);
        EXPECT_EQ(shown("qh"), c.qh);
        click("close");
        frame();
    }
}

TEST_F(SettingsChannelsTest, TheTutorialWithoutAChosenCharacterHidesRoleSelection) {
    // Single mode is on but no character choice has been set, and that hides "qh". With a choice
    // set through setSingleChoice() the button shows even in single mode.
    quorvel::g_userData->setSingleMode(1);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(shown("qh"));
    EXPECT_TRUE(shown("tc"));
}

TEST_F(SettingsChannelsTest, TheCommunityButtonOpensThePanelOfTheChannel) {
    use(kStore);
    ASSERT_NE(openWindow(), nullptr);
    click("sq");
    frame();
    EXPECT_NE(current<AppExtendUI>(), nullptr);

    // The channel changes while the window stays open, and the next click already follows the new
    // one: the button looks the channel up when pressed, not when the window is built.
    use(kCommunity);
    click("sq");
    frame();
    ASSERT_NE(current<quorvel::SdkCenterMenu>(), nullptr);
    EXPECT_EQ(current<quorvel::SdkCenterMenu>()->getOutsideFlag(), 0) << "a window of the stack";

    // Group A hands its address to the platform's community page instead.
    quorvel::SdkCenterMenu* centre = current<quorvel::SdkCenterMenu>();
    use(kGroupA);
    click("sq");
    frame();
    // Group A adds no window, so the centre opened by the step before is still on top.
    EXPECT_EQ(hudStack()->getCurrentMenu(), centre);
}

TEST_F(SettingsChannelsTest, TheContactButtonStacksThePanelOnTheWindow) {
    ASSERT_NE(openWindow(), nullptr);
    click("lx");
    frame();
    CContact* panel = current<CContact>();
    ASSERT_NE(panel, nullptr);
    // The panel remembers the window below it, and closing the panel brings that window back to
    // the top.
    EXPECT_EQ(panel->getPreviousMenu(), window);
    panel->onComponentClicked("close", nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), window);
    EXPECT_TRUE(opened.empty());
}

// Addresses from the text tables open only through the http/https opener.
TEST_F(SettingsChannelsTest, RegionalAddressesOpenOnlyAsWebPages) {
    const std::string fine = "https://community.example/page?x=1";
    const std::string contact = "http://contact.example/";
    std::string community = fine;
    std::string contactPage = contact;
    // The lookup captures nothing and reaches the test's strings through these static pointers. It
    // reads them afresh at each call, so assigning a new text to community or contactPage changes
    // what the next click finds.
    static std::string* s_community = nullptr;
    static std::string* s_contact = nullptr;
    s_community = &community;
    s_contact = &contactPage;
    quorvel::UITextLookup::set([](int table, int id) {
        if (table == 16 && id == 31) return *s_community;
        if (table == 16 && id == 32) return *s_contact;
        return settingstest::texts(table, id);
    });
    use(kGroupA);
    ASSERT_NE(openWindow(), nullptr);
    click("sq");
    click("lx");
    frame();
    // The order is that of the clicks: the community page first, then the contact page.
    EXPECT_EQ(opened, (std::vector<std::string>{fine, contact}));
    EXPECT_EQ(hudStack()->getCurrentMenu(), window) << "group A opens pages, no panel";

    opened.clear();
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-x https://a.example", "", "ftp://a.example/"}) {
        SCOPED_TRACE(bad);
        // Both addresses are replaced, so the community button and the contact button are each
        // tried with every entry of the list.
        community = bad;
        contactPage = bad;
        click("sq");
        click("lx");
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(SettingsChannelsTest, TheContactPanelShowsThePlatformLinesOnlyWithoutPlatformLogin) {
    struct Case {
        Channel channel;
        std::vector<std::string> sdk;
    };
    // The ordinary channel and group B show a single platform line, the plain regional channel
    // shows three in the order 5, 2, 4, and the platform login channel shows none. The "dianhua"
    // line is the same for all four.
    for (const Case& c : {Case{kOrdinary, {"t16/2"}}, Case{kCommunity, {}}, Case{kGroupB, {"t16/2"}},
                          Case{kRegional, {"t16/5", "t16/2", "t16/4"}}}) {
        SCOPED_TRACE(c.channel.what);
        use(c.channel);
        CContact* panel = CContact::create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(lines(panel, "dianhua"), std::vector<std::string>{"t16/1"});
        EXPECT_EQ(lines(panel, "sdk"), c.sdk);
    }
}

TEST_F(SettingsChannelsTest, TheContactLineIsDrawnWhiteInsideItsCanvas) {
    ASSERT_NE(openWindow(), nullptr);
    click("lx");
    frame();
    CContact* panel = current<CContact>();
    ASSERT_NE(panel, nullptr);
    ui::UEPCanvas* canvas = panel->getSurface()->findCanvas("dianhua");
    // Two opposite corners are converted, and the minimum and absolute difference below make a
    // rectangle of them whichever way they lie: corners (300, 60) and (100, 40) give x0 100, y0
    // 40, width 200 and height 20.
    const sg2d::SGPoint a = canvas->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b = canvas->convertToWorldSpace(sg2d::SGPoint(canvas->getWidth(), canvas->getHeight()));
    const int x0 = int(std::min(a.x, b.x)), y0 = int(std::min(a.y, b.y));
    const int w = int(std::abs(b.x - a.x)), h = int(std::abs(b.y - a.y));
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // Draws the settled scene once more before its pixels are read back.
    frame();
    int white = 0;
    for (const sg2dtest::RGBA& px : sg2dtest::readPixels(x0, y0, w, h)) {
        // A pixel counts as white when red, green and blue are all above 200, so the darker
        // blended edges of the glyphs are left out.
        white += px.r > 200 && px.g > 200 && px.b > 200 ? 1 : 0;
    }
    EXPECT_GT(white, 10) << "the label's glyphs";
    int outside = 0;
    // Reads a strip eight pixels high that starts right where the canvas ends, to catch glyphs
    // that stick out of it.
    for (const sg2dtest::RGBA& px : sg2dtest::readPixels(x0, y0 + h, w, 8)) {
        outside += px.r > 200 && px.g > 200 && px.b > 200 ? 1 : 0;
    }
    EXPECT_EQ(outside, 0) << "nothing of it above the canvas";
}

TEST_F(SettingsChannelsTest, RegionalPlatformLinesStackThreeUnitsApart) {
    use(kRegional);
    CContact* panel = CContact::create();
    ui::UEPCanvas* canvas = panel->getSurface()->findCanvas("sdk");
    ASSERT_EQ(canvas->getChildren()->count(), 3u);
    float y = 0;
    for (unsigned i = 0; i < 3; ++i) {
        auto* line = dynamic_cast<quorvel::TextShow*>(canvas->getChildren()->objectAtIndex(i));
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(line->getPositionX(), 0);
        EXPECT_FLOAT_EQ(line->getPositionY(), y);
        // A height of zero would let the lines lie almost on top of each other and still pass the
        // position check.
        EXPECT_GT(line->getContentSize().height, 0);
        EXPECT_EQ(line->getContentSize().width, canvas->getWidth());
        y += line->getContentSize().height + CContact::kLineGap;
    }
}

TEST_F(SettingsChannelsTest, TheGuideLinksOpenTheirPagesAndThePanelStays) {
    writeLinks("[Links]\nguide = https://guide.example/\nforum = https://forum.example/board\n");
    use(kStore);
    ASSERT_NE(openWindow(), nullptr);
    click("sq");
    frame();
    AppExtendUI* panel = current<AppExtendUI>();
    ASSERT_NE(panel, nullptr);
    panel->onComponentClicked("bt1", nullptr);
    panel->onComponentClicked("bt2", nullptr);
    // A name the panel does not know opens nothing: the list below holds just the two pages.
    panel->onComponentClicked("other", nullptr);
    frame();
    // The guide button adds mobile/index.html to the address from the file, while the forum
    // address is opened exactly as written.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://guide.example/mobile/index.html", "https://forum.example/board"}));
    EXPECT_FALSE(panel->isClosing());
    EXPECT_EQ(current<AppExtendUI>(), panel);

    panel->onComponentClicked("close", nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), window);
}

TEST_F(SettingsChannelsTest, WithoutAddressesTheGuideLinksOpenNothing) {
    // The file exists but has no Links section, so both buttons find no address.
    writeLinks("[IP]\naddress = 127.0.0.1\n");
    AppExtendUI* panel = AppExtendUI::create();
    ASSERT_NE(panel, nullptr);
    panel->onComponentClicked("bt1", nullptr);
    panel->onComponentClicked("bt2", nullptr);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
