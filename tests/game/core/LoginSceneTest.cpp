// The login scene's own behaviour: its layers by tag, the top-message layer
// and pop-up node, connection notices and pop-ups by login type, the back
// key, the waiting time-outs of a quick entry, and the account types.
#include "game/core/LoginScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/NetPackage.h"
#include "game/ui/UIVisibleScreen.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::LoginScene;

TEST_F(LoginSceneTest, LayersTopMessageAndPopUpNode) {
    // SetUp has chosen socket login, and no stored account is left, so the scene starts from a
    // clean record.
    openLogin();
    EXPECT_EQ(LoginScene::getInstance(), login);
    EXPECT_EQ(quorvel::MainController::getSceneFactory(quorvel::MainController::kSceneLogin), &LoginScene::scene);

    // Without a login menu the account input is the first screen.
    ASSERT_NE(login->getAccountInput(), nullptr);
    EXPECT_EQ(login->getChildByTag(LoginScene::kTagAccountInput), login->getAccountInput());
    EXPECT_EQ(login->getAccountInput()->getZOrder(), 3);
    EXPECT_TRUE(shown(LoginScene::kTagAccountInput));

    quorvel::TopMessage* top = login->getTopMessage();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getParent(), login);
    EXPECT_EQ(top->getZOrder(), LoginScene::kZTopMessage);
    // The top message is mirrored vertically, which is why its place is checked through its own
    // message top and its scale, not through a position.
    EXPECT_EQ(top->getMessageTop(), 123);
    EXPECT_FLOAT_EQ(top->getScaleY(), -1);

    // The pop-up node does not exist until getPopUpNode is first called. The second call below
    // must give back the same node and not add another.
    EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr);
    quorvel::PopUpNode* node = LoginScene::getPopUpNode(login);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), login);
    EXPECT_EQ(node->getZOrder(), LoginScene::kZPopUpNode);
    EXPECT_FLOAT_EQ(node->getScaleY(), -1);
    // The node is flipped and moved up by the design height, so its y runs downwards from the top
    // edge: a child at y 20 lands at 320 - 20 = 300 in the scene.
    EXPECT_FLOAT_EQ(node->getPositionY(), 320);
    EXPECT_EQ(LoginScene::getPopUpNode(login), node);

    // The layer is only made invisible; the account input remains a child and can be shown again.
    login->hideAllLayers();
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
}

TEST_F(LoginSceneTest, ConnectionErrorUnderSocketLoginIsOneRedNotice) {
    openLogin();
    for (int error : {1, 2, 7, 8}) {
        // The old notice is removed by its own text first. Without this the check below could be
        // met by the notice of the previous error code.
        quorvel::TopMessage::getInstance()->removeMessage(noticeText());
        frame();
        // Setting the code shows nothing by itself. The scene picks it up in the next frame, shows
        // the notice and sets the code back to -1, so one error is reported once.
        quorvel::SocketController::setLastError(error);
        frame();
        EXPECT_EQ(noticeText(), "t6/217") << error;
        EXPECT_EQ(quorvel::SocketController::getLastError(), -1) << error;
        EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr) << error;
    }
    // No error, or "connected", leaves the screen alone.
    quorvel::TopMessage::getInstance()->removeMessage(noticeText());
    quorvel::SocketController::setLastError(0);
    frame();
    EXPECT_EQ(noticeText(), "");
}

TEST_F(LoginSceneTest, ConnectionPopUpTextsUnderAccountService) {
    // The account service has to be chosen before the scene is opened, as SetUp left socket login
    // in place.
    quorvel::PublicConst::getInstance()->setLoginType(0);
    openLogin();
    // With the account input on screen most errors raise no pop-up, so it is hidden for the table
    // and shown again for the second half of the test.
    login->getAccountInput()->setVisible(false);
    struct Case {
        int error;
        uint16_t closedBy;  // message type that closed the link first, 0 none
        const char* text;
    };
    // Error 2 has three texts, chosen by what closed the link: t6/196 with no message before it,
    // t6/194 after 0x2028 and t6/217 after 0x1114. Code 5 has no text of its own here and shares
    // t6/196.
    const Case cases[] = {
        {1, 0, "t6/217"}, {2, 0, "t6/196"}, {2, 0x2028, "t6/194"}, {2, 0x1114, "t6/217"},
        {7, 0, "t6/195"}, {8, 0, "t9/39"},  {5, 0, "t6/196"},
    };
    for (const Case& c : cases) {
        if (c.closedBy != 0) {
            quorvel::SocketController::queueReceived(nettest::receivedPacket(c.closedBy, 0, {}));
        }
        // The packet queued above and this error are both handled within the single frame that
        // follows.
        quorvel::SocketController::setLastError(c.error);
        frame();
        if (c.closedBy != 0) {
            // The closing message itself set error 2 under the account service.
            EXPECT_EQ(c.error, 2);
        }
        EXPECT_EQ(popUpText(), c.text) << c.error << " after " << c.closedBy;
        EXPECT_EQ(quorvel::SocketController::getLastError(), -1);
        // Both marks must be clear, as the sum is 0 only then. A mark left by the 0x2028 row could
        // otherwise choose the text of a later error 2.
        EXPECT_EQ(login->isClosedBy2028() + login->isClosedBy1114(), 0) << "the popup clears both marks";
    }

    // While the account input is on screen only "no network" is shown;
    // other errors close the connection quietly and forget the server.
    quorvel::PopUpNode::removeInstance();
    frame();
    login->getAccountInput()->setVisible(true);
    // Values other than 0 are needed here, or the reset to 0 checked below would prove nothing.
    quorvel::g_loginInfo->serverId = 4;
    quorvel::g_loginInfo->serverNumber = 3;
    quorvel::SocketController::setLastError(1);
    frame();
    EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr);
    EXPECT_EQ(quorvel::g_loginInfo->serverId, 0u);
    EXPECT_EQ(quorvel::g_loginInfo->serverNumber, 0u);
    // Error 8 is the one that gets through while the input is visible, with the same text as in
    // the table.
    quorvel::SocketController::setLastError(8);
    frame();
    EXPECT_EQ(popUpText(), "t9/39");
}

TEST_F(LoginSceneTest, BackKeyReplacesAnOpenPopUpByTheExitConfirmation) {
    openLogin();
    // Opens an ordinary pop-up for the back key to replace. The key must leave one pop-up and not
    // stack the exit question on top of it.
    quorvel::PopUpNode::addPopUp(LoginScene::getPopUpNode(login), "weifu_ok", "", "other", login, 0, 0, 0, 0, false,
                                 0xFFFFFF);
    frame();
    ASSERT_EQ(popUpText(), "other");
    login->keyBackClicked();
    frame();
    EXPECT_EQ(popUpText(), "t6/145");
    EXPECT_EQ(quorvel::PopUpNode::getInstance()->getPopUpCount(), 1);
    quorvel::PopUpUI* shownPopUp = quorvel::PopUpNode::getInstance()->getShownPopUp();
    EXPECT_NE(shownPopUp->getOkButton(), nullptr);
    EXPECT_NE(shownPopUp->getCancelButton(), nullptr);
    // The menu key must not add or close anything while the exit question is open, so the count
    // stays 1.
    login->keyMenuClicked();
    frame();
    EXPECT_EQ(quorvel::PopUpNode::getInstance()->getPopUpCount(), 1);
}

// A quick entry that times out shows the layer it skipped.
TEST_F(LoginSceneTest, WaitTimeoutsOfAQuickEntryShowTheFallbackLayer) {
    openLogin();
    struct Case {
        int waitTag;
        uint8_t fallback;
        int expectShown;  // tag shown afterwards, 3 when the input stays
    };
    // A wait for 0x2003 falls back only to layer 7, so with fallback 6 the input stays. A wait for
    // 0x2007 falls back to either layer. In the last row there is no target to call back, so the
    // fallback is left unused even though it is set.
    const Case cases[] = {
        {0x2003, 7, 7}, {0x2003, 6, 3}, {0x2007, 6, 6}, {0x2007, 7, 7}, {-1, 7, 3},
    };
    for (const Case& c : cases) {
        // Plain hidden layers take tags 6 and 7 and are made anew for each row, so a layer shown
        // by one row cannot pass the check of the next.
        for (int tag : {6, 7}) {
            login->removeChildByTag(tag, true);
            sg2d::SGLayer* stand = sg2d::SGLayer::create();
            stand->setVisible(false);
            login->addChild(stand, tag, tag);
        }
        login->getAccountInput()->setVisible(true);
        quorvel::g_loginInfo->switchingServer = 1;
        quorvel::entryFallbackTag = c.fallback;
        // The wait tag says which reply is awaited, and the target is the node told about the
        // time-out. With a null target the indicator still runs and shows its own notice.
        login->getTopMessage()->startWaiting(c.waitTag == -1 ? nullptr : login, 0, c.waitTag);
        // 205 frames of 0.1 s carry the wait past its limit, without waiting that long in real
        // time.
        runSeconds(20.5);
        EXPECT_TRUE(shown(c.expectShown)) << c.waitTag << "/" << int(c.fallback);
        // When the fallback layer appears, the input must give way, and both the switching mark
        // and the fallback tag are used up, so a later time-out cannot act on them again.
        if (c.expectShown != 3) {
            EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
            EXPECT_EQ(quorvel::g_loginInfo->switchingServer, 0);
            EXPECT_EQ(quorvel::entryFallbackTag, 0);
        }
        // The indicator's own red notice.
        EXPECT_NE(noticeText(), "");
    }
}

// accountTypeOf is static, so this test needs neither the fixture nor a running scene. The results
// match those of login::accountTypeOf with the flag off.
TEST(LoginSceneAccountType, ChannelTextsOfAccounts) {
    const std::pair<const char*, int> cases[] = {
        {"joe.pps", 10}, {"joe.pptv", 13}, {"joe.pp", 5}, {"joe.bddk", 6}, {"joe.bd", 25},
        {"joe", 0},      {"", 0xFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoginScene::accountTypeOf(c.first), c.second) << c.first;
    }
}

TEST_F(LoginSceneTest, StartLoginWithoutAnAccountSendsNothing) {
    openLogin();
    // 0xFF is the type of an empty account. The login must stop before a transport is opened, and
    // before the waiting indicator starts, as no reply would come to end it.
    login->startLogin(0xFF);
    EXPECT_EQ(quorvel::SocketController::getTransport(), nullptr);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(LoginSceneTest, ServerTextsAreEscapedInNotices) {
    openLogin();
    const std::string text = "<f color=\"ff00ff00\">x</f>";
    // A string in a packet is a two-byte length with the low byte first, the text, then 0x45. The
    // text here has 25 bytes, so the length is 25, 0; with a fixed high byte of 0 this form holds
    // up to 255 bytes.
    std::vector<uint8_t> body = {uint8_t(text.size()), 0};
    body.insert(body.end(), text.begin(), text.end());
    body.push_back(0x45);
    quorvel::SocketController::queueReceived(nettest::receivedPacket(0x1007, 1, body));
    // If the scene passed the text on unescaped, the markup would be taken as a colour and only
    // "x" would be left of it.
    frame();
    // Markup in the server's text shows as it was sent.
    EXPECT_EQ(noticeText(), text);
}

}  // namespace

namespace {

TEST_F(LoginSceneTest, AccountServiceLoginReplies) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    openLogin();
    // Records hold the service's reply inside "<root>", as the account
    // service's controller makes them.
    quorvel::HttpResponseRecord refused(2, "<root><status>0</status><message>no &lt;b&gt;</message></root>");
    // The message is unescaped once when the reply is parsed, so &lt;b&gt; arrives as <b>, and it
    // must then survive the notice's own markup as plain text.
    login->processHttpData(&refused);
    EXPECT_EQ(noticeText(), "no <b>");

    struct Case {
        const char* position;
        int32_t first, second;
    };
    // A position needs two numbers. "5" and "1,2,3" are refused and leave both values at 0, while
    // the rest of the login still goes through.
    const Case cases[] = {{"3,4", 3, 4}, {"5", 0, 0}, {"1,2,3", 0, 0}};
    for (const Case& c : cases) {
        // The record is kept between rows, so without this reset the 3 and 4 of the first row
        // would still be there when the refused texts are checked.
        quorvel::g_loginInfo->positionFirst = 0;
        quorvel::g_loginInfo->positionSecond = 0;
        quorvel::HttpResponseRecord ok(2, std::string("<root><status>1</status><message>m</message><username>abc123"
                                                      "</username><sign>sg</sign><time>42</time><position>") +
                                              c.position + "</position><recom>r</recom></root>");
        login->processHttpData(&ok);
        EXPECT_EQ(quorvel::g_loginInfo->positionFirst, c.first) << c.position;
        EXPECT_EQ(quorvel::g_loginInfo->positionSecond, c.second) << c.position;
        EXPECT_EQ(quorvel::g_loginInfo->account, "abc123");
        EXPECT_EQ(quorvel::g_loginInfo->sign, "sg");
        EXPECT_EQ(quorvel::g_loginInfo->loginTime, 42u);
        EXPECT_EQ(quorvel::g_loginInfo->recommendedServers, "r");
    }
}

TEST_F(LoginSceneTest, AnAccountReplyThatDoesNotParseIsAnErrorNeverALogin) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    openLogin();
    // This value must survive the replies below: a reply that breaks off may hold a username, but
    // nothing of it may reach the record.
    quorvel::g_loginInfo->account = "before";
    // The first body has a good status and username ahead of a broken end tag, the second has a
    // whole root followed by a cut page, and the third closes a tag that was not opened. Reading
    // fields before the whole text has parsed would accept the first two.
    for (const char* body : {"<root><status>1</status><username>abc</username><srvlist>1,a</srv</root>",
                             "<root><status>1</status></root><html>Sign in to the Wi-Fi</html",
                             "<root>\x01\x02</broken></root>"}) {
        quorvel::TopMessage::getInstance()->removeMessage(noticeText());
        // Replies with codes 2, 3 and 8 are treated alike here: the fault is noticed before the
        // code decides what the fields mean.
        for (int code : {2, 3, 8}) {
            quorvel::HttpResponseRecord garbled(code, body);
            login->processHttpData(&garbled);
            EXPECT_EQ(noticeText(), "t6/901") << code << " " << body;
        }
        EXPECT_EQ(quorvel::g_loginInfo->account, "before") << body;
    }
    // An empty login reply, or a refusal without its message, says so too;
    // a refusal's own message is shown as it came.
    struct Case {
        const char* body;
        const char* shown;
    } cases[] = {{"", "t6/901"}, {"<root><status>0</status></root>", "t6/901"},
                 {"<root><status>0</status><message>No &amp; more</message></root>", "No & more"}};
    // An empty body and a refusal without a message both end in the general text t6/901, so the
    // player is not left with a blank notice.
    for (const Case& c : cases) {
        quorvel::TopMessage::getInstance()->removeMessage(noticeText());
        quorvel::HttpResponseRecord refused(2, c.body);
        login->processHttpData(&refused);
        EXPECT_EQ(noticeText(), c.shown) << c.body;
    }
}

}  // namespace

namespace {

TEST_F(LoginSceneTest, CloudBandsDriftRightKeepingOnePictureWidthApart) {
    std::string png;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/sprites/quadrants.png", png));
    // The pictures have to be in place before the scene is opened, because the cloud sprites are
    // made from them at that point.
    for (int band = 0; band < LoginScene::kCloudBands; ++band) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            layouts.roots->res("maininterface/cloud" + std::to_string(band) + ".png"), png));
    }
    openLogin();
    // Speeds are in units per second, one for each band. The ten frames of 0.1 s below make one
    // second, so band 3 must have moved by about 30.
    const float speeds[] = {20, 10, 20, 30};
    float startA[4], startB[4];
    for (int band = 0; band < 4; ++band) {
        ASSERT_NE(login->getCloud(band, 0), nullptr) << band;
        ASSERT_NE(login->getCloud(band, 1), nullptr) << band;
        // The bands lie far behind the other layers, from -100 for band 0 to -97 for band 3, which
        // also fixes the order among them.
        EXPECT_EQ(login->getCloud(band, 0)->getZOrder(), -100 + band);
        startA[band] = login->getCloud(band, 0)->getPositionX();
        startB[band] = login->getCloud(band, 1)->getPositionX();
    }
    for (int i = 0; i < 10; ++i) frame(0.1);
    for (int band = 0; band < 4; ++band) {
        const float a = login->getCloud(band, 0)->getPositionX();
        const float b = login->getCloud(band, 1)->getPositionX();
        EXPECT_NEAR(a - startA[band], speeds[band], 0.5f) << band;
        EXPECT_NEAR(b - startB[band], speeds[band], 0.5f) << band;
        // Sprite 0 lies to the right of sprite 1 by exactly the drawn width, content width times
        // scale, so the two pictures join without a gap or an overlap.
        EXPECT_NEAR(a - b, login->getCloud(band, 0)->getContentSize().width * login->getCloud(band, 0)->getScaleX(),
                    0.5f)
            << band;
    }
}

// Pictures wider than the screen: every band stays one picture width
// between its two sprites after each turn back, so no stretch of the top
// holds the band twice.
TEST_F(LoginSceneTest, CloudPairsWiderThanTheScreenStayOneWidthApartAfterTheirTurns) {
    const std::string wide = unittest::solidPng(2048, 4, 255, 255, 255);
    for (int band = 0; band < LoginScene::kCloudBands; ++band) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            layouts.roots->res("maininterface/cloud" + std::to_string(band) + ".png"), wide));
    }
    openLogin();
    const float visible = ui::getVisibleSize().width;
    // 16 steps of 10 s give 160 s. At speeds of 10 to 30 units per second the bands travel 1600 to
    // 4800 units, and the distance is checked after every step, not only at the end.
    for (int step = 0; step < 16; ++step) {
        runSeconds(10);
        for (int band = 0; band < LoginScene::kCloudBands; ++band) {
            sg2d::SGSprite* a = login->getCloud(band, 0);
            sg2d::SGSprite* b = login->getCloud(band, 1);
            ASSERT_NE(a, nullptr) << band;
            ASSERT_NE(b, nullptr) << band;
            const float w = a->getContentSize().width * a->getScaleX();
            // The case is only worth testing while the drawn picture is wider than the visible
            // screen, so the scale must not bring it below that.
            ASSERT_GT(w, visible) << band;
            // The absolute value is needed because a sprite that has turned back changes sides
            // with its partner. Which one leads does not matter, only that they stay one width
            // apart.
            EXPECT_NEAR(std::fabs(a->getPositionX() - b->getPositionX()), w, 1.0f)
                << "band " << band << " after " << (step + 1) * 10 << " s";
        }
    }
}

}  // namespace

namespace {

// The map of the entry needs parts that are not on the device: the scene
// stays and offers the download, in words (the store's notice, else the
// download text's line), never the parts' codes.
TEST_F(LoginSceneTest, MapWithMissingPartsOffersTheDownloadAndStays) {
    openLogin();
    // The user data exists once the scene is open; the map message below stores its prompt there.
    ASSERT_NE(quorvel::g_userData, nullptr);
    std::vector<uint8_t> body = {1,  1, 1,  1, 1, 1, 1, 1, 10,  0,   20,  0,   0,   1,   0, 0, 5, 0, 5,
                                 0,  0, 0,  5, 0, 'f', 'i', 'e', 'l', 'd', 0x45, 0, 0, 0, 0, 0, 0,
                                 0,  0, 0,  0, 0, 0,  1,   0,   0,   0};
    quorvel::SocketController::queueReceived(nettest::receivedPacket(0x9001, 0, body));
    frame();
    EXPECT_TRUE(quorvel::SocketController::isPackageDispatchEnabled()) << "no scene change";
    ASSERT_FALSE(quorvel::g_userData->getPartsPrompt().empty()) << "the map's level asks for the high-level parts";
    // The pop-up must carry the same words that the user data keeps as its prompt, so the text is
    // compared with that and not with a fixed string.
    EXPECT_EQ(popUpText(), quorvel::g_userData->getPartsPrompt());
    EXPECT_EQ(popUpText().find("all"), std::string::npos) << popUpText();
    EXPECT_EQ(LoginScene::getInstance(), login);

    // A body cut short is refused without a pop-up.
    quorvel::PopUpNode::removeInstance();
    // The earlier pop-up and its node are gone before the short body arrives, so a null instance
    // at the end means that the message raised nothing new.
    frame();
    // Only the first 10 bytes remain, so the reader runs out of data and has to give up before it
    // can offer a download.
    body.resize(10);
    quorvel::SocketController::queueReceived(nettest::receivedPacket(0x9001, 0, body));
    frame();
    EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr);
}

}  // namespace
