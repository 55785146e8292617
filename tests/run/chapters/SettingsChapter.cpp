// The play-through's chapter: the settings window of the store edition
// (the client run as channel 819 of app 18, as `--channel 819:18` does),
// its contact panel with the contact texts, and its community button's
// guide-link panel, whose two buttons hand the guide page and the forum of
// res://system.ini to the browser while the panel stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "game/core/ChannelChoice.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/features/settings/AppExtendUI.h"
#include "game/features/settings/CContact.h"
#include "game/features/settings/CSystem.h"
#include "game/features/settings/SettingsSupport.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

// The store edition for the chapter's client, and the browser replaced by
// a list of what it was handed; both undone when the chapter ends.
class StoreEdition {
public:
    StoreEdition() {
        quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
        savedChannel = pc->getChannelId();
        savedApp = pc->getAppId();
        quorvel::ChannelChoice c;
        ok = quorvel::parseChannelChoice("819:18", &c, nullptr);
        if (ok) quorvel::setChannelChoice(c);
        sg2d::SGUrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.empty() ? std::string() : argv.back());
            return true;
        });
    }
    ~StoreEdition() {
        sg2d::SGUrlOpener::setLauncher(nullptr);
        quorvel::clearChannelChoice();
        quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
        pc->setChannelId(static_cast<int16_t>(savedChannel));
        pc->setAppId(savedApp);
    }
    StoreEdition(const StoreEdition&) = delete;
    StoreEdition& operator=(const StoreEdition&) = delete;

    bool ok = false;
    std::vector<std::string> opened;

private:
    int savedChannel = 0;
    int savedApp = 0;
};

// The one child a canvas of the contact panel holds, as a T, or null.
template <class T>
T* onlyChild(quorvel::CContact* panel, const char* name) {
    ui::UEPCanvas* canvas = panel->getSurface()->findCanvas(name);
    sg2d::SGArray* childs = canvas != nullptr ? canvas->getChildren() : nullptr;
    return childs != nullptr && childs->count() == 1 ? dynamic_cast<T*>(childs->objectAtIndex(0)) : nullptr;
}

TEST_F(PlayThroughRunTest, TheStoreEditionsSettingsTheContactPanelAndTheGuideLinks) {
    StoreEdition edition;
    ASSERT_TRUE(edition.ok);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_EQ(quorvel::SdkChannel::isAppStore(), 1) << "the client plays the store edition";

    // SETUP from the hero panel's menu: the store edition's own layout.
    constexpr int kSettingsEntry = 10;
    ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
    ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
    play->tapAt(PlaySession::viewPointOf(withUserTag(hudWindow(), kSettingsEntry)));
    ASSERT_TRUE(answered([] { return top<quorvel::CSystem>() != nullptr; })) << "settings";
    quorvel::CSystem* settings = top<quorvel::CSystem>();
    EXPECT_EQ(settings->getSurface()->getLayoutName(), quorvel::CSystem::kAppStoreLayout);

    // Contact: the contact line and the platform line of the contact texts.
    ASSERT_TRUE(play->tap("lx", settings)) << "Contact";
    ASSERT_TRUE(answered([] { return top<quorvel::CContact>() != nullptr; })) << "the contact panel";
    quorvel::CContact* contact = top<quorvel::CContact>();
    auto* line = onlyChild<sg2d::SGLabelTTF>(contact, "dianhua");
    ASSERT_NE(line, nullptr) << "the contact line";
    EXPECT_EQ(line->getString(), quorvel::settingsText(16, 1));
    EXPECT_FALSE(quorvel::settingsText(16, 1).empty()) << "the sample's contact line";
    auto* platform = onlyChild<quorvel::TextShow>(contact, "sdk");
    ASSERT_NE(platform, nullptr) << "the platform line";
    EXPECT_EQ(platform->getPlainText().find(quorvel::settingsText(16, 2)), 0u);
    still(30);
    shot("settings-contact");
    ASSERT_TRUE(play->tap("close", contact));
    ASSERT_TRUE(answered([settings] { return hudWindow() == settings; })) << "back on the settings";

    // Community: the guide-link panel; its buttons open the pages and it stays.
    ASSERT_TRUE(play->tap("sq", settings)) << "Community";
    ASSERT_TRUE(answered([] { return top<quorvel::AppExtendUI>() != nullptr; })) << "the guide-link panel";
    quorvel::AppExtendUI* links = top<quorvel::AppExtendUI>();
    still(30);
    shot("settings-guide-links");
    ASSERT_TRUE(play->tap("bt1", links)) << "Guide";
    ASSERT_TRUE(play->tap("bt2", links)) << "Forum";
    play->frames(10);
    EXPECT_EQ(edition.opened,
              (std::vector<std::string>{quorvel::guideSiteAddress() + quorvel::AppExtendUI::kGuidePage,
                                        quorvel::forumAddress()}));
    EXPECT_EQ(top<quorvel::AppExtendUI>(), links) << "the panel stays";
    ASSERT_TRUE(play->tap("close", links));
    ASSERT_TRUE(answered([settings] { return hudWindow() == settings; })) << "back on the settings";

    ASSERT_TRUE(play->tap("close", settings));
    ASSERT_TRUE(answered([] { return top<quorvel::CSystem>() == nullptr; })) << "the settings closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(answered([] { return hudWindow() == nullptr; })) << "the main menu closed";
    }
    still(20);
}

}  // namespace
