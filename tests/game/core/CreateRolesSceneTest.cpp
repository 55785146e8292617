// Role creation: an empty role list opens it and asks for the race; the
// random name, the name check when typing ends, the create request and the
// entry that follows, against the stand-in game server; the name limits,
// the class steps with their wrap and cache purge, one move at a time, and
// the portrait of a race, class and gender.
#include "game/core/CreateRolesScene.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/uiedit/UETextInput.h"
#include "game/core/RoleSelectScene.h"
#include "game/net/NetPackage.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/Player.h"
#include "game/world/SpriteExt1.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::CreateRolesScene;
using logintest::str;
using logintest::u32;
using quorvel::LoginScene;

// Gives one byte as two lowercase hex digits, padded with a zero: 31 becomes "1f". The mask keeps
// only the low byte, so two digits and the terminator fit the buffer.
std::string hexByte(unsigned v) {
    char b[4];
    std::snprintf(b, sizeof b, "%02x", v & 0xFF);
    return b;
}

class CreateRolesSceneTest : public LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        // The constants object is shared by the whole process, so an app id set in one test would
        // carry over into the next; the value kept here is put back in TearDown.
        savedAppId = quorvel::PublicConst::getInstance()->getAppId();
    }
    void TearDown() override {
        quorvel::PublicConst::getInstance()->setAppId(savedAppId);
        LoginSceneTest::TearDown();
    }
    // Leaves a failed creation as null for the caller to check, and puts a created scene under the
    // fixture's layer, so callers need not attach it themselves.
    CreateRolesScene* make() {
        CreateRolesScene* c = CreateRolesScene::create();
        if (c != nullptr) layer->addChild(c);
        return c;
    }
    // The name must belong to a text input of the layout, because the results of the lookup and
    // the cast are used at once without a check.
    static qv::SimpleTextInput* input(CreateRolesScene* c, const char* name) {
        return dynamic_cast<qv_uiedit::UETextInput*>(c->getSurface()->findComponent(name))->getTextInput();
    }
    // Inserts one character per call, as a keyboard would, so a limit can act between characters.
    // The length passed is in bytes: a Chinese character in UTF-8 counts 3.
    static void typeEach(qv::SimpleTextInput* in, const std::vector<std::string>& chars) {
        for (const std::string& ch : chars) in->getTextField()->insertText(ch.c_str(), int(ch.size()));
    }
    static void setText(qv::SimpleTextInput* in, const std::string& text) { in->getTextField()->setString(text.c_str()); }
    // Runs half a second in five frames. The tests call it wherever a carousel move must be over
    // before the next step can count.
    void finishMove() {
        for (int i = 0; i < 5; ++i) frame(0.1);
    }
    // Returns the packets the game server got, in order, with heartbeats left out because they
    // would disturb exact counts. Types are appended in step with the returned hex and the vector
    // is not cleared, so pass an empty one.
    static std::vector<std::string> sentPackets(qvtest::StandinServer& game, std::vector<uint16_t>* types) {
        std::vector<std::string> out;
        for (const qvtest::StandinFrame& f : game.frames()) {
            if (f.kind != "packet" || f.type == quorvel::SocketController::kHeartbeatType) continue;
            out.push_back(f.hex);
            types->push_back(f.type);
        }
        return out;
    }
    int32_t savedAppId = 0;
};

TEST_F(CreateRolesSceneTest, EmptyRoleListCreatesARoleAndEnters) {
    // The scripted answers fix the values checked further down: race 2 for 0xd064, the name
    // "randy" for 0xd050 and role id 55 for 0x2000.
    qvtest::StandinServer game(R"({"replies":{"0xd064":[{"do":"success","body":[{"u32":2}]}],)"
                               R"("0xd050":[{"do":"success","body":[{"str":"randy"}]}],)"
                               R"("0x2026":[{"do":"success"}],)"
                               R"("0x2000":[{"do":"success","body":[{"u32":55}]}],"0x2006":[{"do":"success"}]}})");
    ASSERT_TRUE(game.ok());
    quorvel::PublicConst::getInstance()->setAppId(7);  // the channel that sends the second input
    openLogin();
    quorvel::SocketController::connect("127.0.0.1", game.port(), 0);
    quorvel::g_loginInfo->account = "abc123";
    quorvel::g_loginInfo->serverId = 4;
    quorvel::g_loginInfo->serverTicket = "tk";
    // The body is two zero bytes, a role count of 0. It is handed straight to the login scene
    // instead of coming over the connection.
    nettest::PacketPtr empty(nettest::receivedPacket(0x2003, 0, {0, 0}));
    login->processData(empty.get());
    auto* c = dynamic_cast<CreateRolesScene*>(login->getChildByTag(LoginScene::kTagRoleCreation));
    ASSERT_NE(c, nullptr) << "an empty list opens role creation";
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(shown(LoginScene::kTagRoleSelect));

    ASSERT_TRUE(runUntil([&] { return c->getRace() == 2; })) << "0xd065 picks the race";
    // The script fixes the race but not the class or gender, so the test only asks that the two
    // form one of the known pairs.
    EXPECT_LT(CreateRolesScene::pairIndexOf(c->getProfession(), c->getGender()), CreateRolesScene::kPairCount);
    // The toggles work the other way round from what one expects: with race 2 chosen, "mozu" is
    // the unchecked one and "renzu" is checked.
    EXPECT_TRUE(c->getSurface()->findToggleButton("renzu")->isChecked()) << "the chosen race's toggle is unchecked";
    EXPECT_FALSE(c->getSurface()->findToggleButton("mozu")->isChecked());
    EXPECT_TRUE(c->getSurface()->findComponent("beijing2")->isVisible());
    EXPECT_FALSE(c->getSurface()->findComponent("beijing1")->isVisible());
    ASSERT_NE(c->getCarousel(), nullptr);
    EXPECT_EQ(c->getCarousel()->getChildrenCount(), 8u);
    ASSERT_NE(c->getPreview(), nullptr);
    EXPECT_EQ(c->getPreview()->getProfession(), c->getProfession());

    c->onComponentClicked("suiji", nullptr);
    qv::SimpleTextInput* name = input(c, "kuang");
    // The random name comes back over the connection, so the input is filled some frames after the
    // click, not during it.
    ASSERT_TRUE(runUntil([&] { return name->getText() == "randy"; }));
    EXPECT_EQ(c->isNameFromServer(), 1);

    c->onIMEDetached(name);  // leaving the input checks the name
    setText(name, "");
    c->onIMEDetached(name);  // an empty name sends nothing
    // Entering the input clears the mark that the name came from the server, since from here on
    // the player may change it.
    c->onIMEAttached(name);
    EXPECT_EQ(c->isNameFromServer(), 0);
    setText(name, "hero");
    setText(input(c, "nkk1"), "code9");
    // Class and gender are set by hand because the scene's own choice is not known here; the
    // create request below must carry exactly these two as "1f" and "01".
    c->setProfession(31);
    c->setGender(1);
    c->onComponentClicked("button1", nullptr);
    // Sending and receiving take several frames. Each poll collects into a fresh vector, as types
    // kept from an earlier poll would be counted twice and end the wait too early.
    ASSERT_TRUE(runUntil([&] {
        std::vector<uint16_t> types;
        sentPackets(game, &types);
        return types.size() >= 5;
    })) << noticeText();

    std::vector<uint16_t> types;
    std::vector<std::string> frames = sentPackets(game, &types);
    // A single 0x2026 shows that the second detach, with the empty name, sent nothing. Entering
    // with 0x2006 has to come last, since it needs the id from the answer to 0x2000.
    EXPECT_EQ(types, (std::vector<uint16_t>{0xd064, 0xd050, 0x2026, 0x2000, 0x2006}));
    ASSERT_EQ(frames.size(), 5u);
    // The check carries the server id and "randy", the name in the input when typing ended; "hero"
    // was set later and is never checked.
    EXPECT_EQ(frames[2], nettest::clientFrame(0x2026, u32(4) + str("randy"), "00000000"));
    // The body holds server id 4, account, name, race 02, class 1f and gender 01, and ends with
    // the text of the second input, "code9".
    EXPECT_EQ(frames[3], nettest::clientFrame(0x2000,
                                              u32(4) + str("abc123") + str("hero") + "02" + hexByte(31) + "01" +
                                                  u32(0) + u32(0) + "00" + u32(0) + "00" + str("code9"),
                                              "00000000"));
    // The frame is hex text, two digits a byte: skipping 12 digits passes six bytes, and the next
    // 8 digits are the four bytes of the role id.
    EXPECT_EQ(frames[4].substr(12, 8), u32(55)) << "the new role enters";
    EXPECT_EQ(quorvel::g_loginInfo->roleId, 55u);
}

// The limit counts characters, not bytes: "kuang" keeps six letters and also six Chinese
// characters, which take 18 bytes, and drops the seventh. "nkk1" keeps nine.
TEST_F(CreateRolesSceneTest, NameLimitsCountCharacters) {
    quorvel::PublicConst::getInstance()->setAppId(7);
    CreateRolesScene* c = make();
    ASSERT_NE(c, nullptr);
    struct Case {
        const char* input;
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {"kuang", {"a", "b", "c", "d", "e", "f", "g"}, "abcdef"},
        {"kuang", {"\xe5\xad\x97", "\xe5\xad\x97", "\xe5\xad\x97", "\xe5\xad\x97", "\xe5\xad\x97", "\xe5\xad\x97", "x"},
         "\xe5\xad\x97\xe5\xad\x97\xe5\xad\x97\xe5\xad\x97\xe5\xad\x97\xe5\xad\x97"},
        {"nkk1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}, "123456789"},
    };
    for (const Case& k : cases) {
        qv::SimpleTextInput* in = input(c, k.input);
        // Two cases share "kuang". Without clearing, the second would start with "abcdef" already
        // at the limit, and nothing typed would fit.
        setText(in, "");
        typeEach(in, k.typed);
        EXPECT_EQ(in->getText(), k.expected) << k.input;
    }
}

TEST_F(CreateRolesSceneTest, ClassStepsWrapPurgeEveryThirdAndMoveOnceAtATime) {
    CreateRolesScene* c = make();
    ASSERT_NE(c, nullptr);
    nettest::PacketPtr race(nettest::receivedPacket(0xd065, 0, {1, 0, 0, 0}));
    c->onReceived(race.get());
    ASSERT_NE(c->getCarousel(), nullptr);
    // Class 21 with gender 1 is the last pair, so one step forward has to wrap round to class 1
    // with gender 0.
    c->setProfession(21);
    c->setGender(1);
    c->onComponentClicked("button2", nullptr);
    EXPECT_EQ(c->getProfession(), 1);
    EXPECT_EQ(c->getGender(), 0) << "from the last pair to the first";
    EXPECT_EQ(c->getPurgeCounter(), 1);
    EXPECT_TRUE(c->isRotating());
    // The first step is still moving, so this click must be dropped entirely, leaving the purge
    // counter alone too: it reads 2, not 3, after the next step.
    c->onComponentClicked("button2", nullptr);
    EXPECT_EQ(c->getProfession(), 1) << "a second step while the carousel moves changes nothing";
    finishMove();
    EXPECT_FALSE(c->isRotating());
    c->onComponentClicked("button2", nullptr);
    EXPECT_EQ(c->getGender(), 1);
    EXPECT_EQ(c->getPurgeCounter(), 2);
    finishMove();
    // "button" steps backwards, from gender 1 to gender 0 of class 1, and counts towards the purge
    // just as forward steps do. The counter goes 1, 2 and then back to 0.
    c->onComponentClicked("button", nullptr);
    EXPECT_EQ(c->getPurgeCounter(), 0) << "the third step purges";
    EXPECT_EQ(c->getGender(), 0);
    finishMove();

    // One long swipe moves once; a swipe of 30 points not at all.
    const int before = CreateRolesScene::pairIndexOf(c->getProfession(), c->getGender());
    // Ending a touch sets the point from which the next swipe is measured, here x = 0. A drag to
    // 30 is then too short, while one to 40 makes a step.
    c->onScrollTouchEnded(nullptr, sg2d::SGPoint(0, 0));  // a new touch
    c->onScrollTouchMoved(nullptr, sg2d::SGPoint(30, 0));
    EXPECT_FALSE(c->isRotating());
    c->onScrollTouchMoved(nullptr, sg2d::SGPoint(40, 0));
    finishMove();
    // The carousel has stopped by now, so if 90 makes no second step it is because this touch has
    // already used its one step, not because a move is running.
    c->onScrollTouchMoved(nullptr, sg2d::SGPoint(90, 0));
    finishMove();
    EXPECT_EQ(CreateRolesScene::pairIndexOf(c->getProfession(), c->getGender()), (before + 1) % 8);
    c->onScrollTouchEnded(nullptr, sg2d::SGPoint(90, 0));
    // Measured from the last touch end at 90, this is 130 points to the left, which steps back by
    // one. The pair changes at once, so no frames are needed before the check.
    c->onScrollTouchMoved(nullptr, sg2d::SGPoint(-40, 0));
    EXPECT_EQ(CreateRolesScene::pairIndexOf(c->getProfession(), c->getGender()), before);
}

TEST_F(CreateRolesSceneTest, ThePreviewIsAFullQualityFigureWithItsFamilysWeapon) {
    CreateRolesScene* c = make();
    ASSERT_NE(c, nullptr);
    struct Case {
        uint8_t profession;
        int weapon;
        int kind;
    } cases[] = {{1, 11, 2}, {11, 4, 3}, {31, 16, 7}, {21, 8, 5}};
    // Each class brings its own weapon and kind. The number in the item path is 4000 plus the
    // weapon, so class 1 with weapon 11 gives item_004011.
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.profession));
        c->setProfession(k.profession);
        c->setGender(1);
        // From the second case on the race is already 2, so choosing it again must still bring the
        // preview to the class and gender just set.
        c->onComponentClicked("mozu", nullptr);
        quorvel::Player* figure = c->getPreview();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->isFullQuality(), 1);
        EXPECT_EQ(figure->getNation(), 2);
        EXPECT_EQ(figure->getGender(), 1);
        EXPECT_EQ(figure->getWeaponKind(), k.kind) << "rebuilding the avatar keeps the family's kind";
        char key[64];
        std::snprintf(key, sizeof key, "z2u/avatar/item_%06d/output/item.bin", 4000 + k.weapon);
        ASSERT_NE(figure->getLayer(5), nullptr);
        EXPECT_EQ(figure->getLayer(5)->getKey(), key);
    }
}

// The number follows class and race, the letter follows gender: class 31 is 5 for race 1 and 6 for
// race 2, with "a" for gender 0 and "b" for gender 1.
TEST_F(CreateRolesSceneTest, PortraitOfRaceClassAndGender) {
    EXPECT_EQ(CreateRolesScene::portraitPath(2, 31, 1), "ui_edit/res/big_picture/create/create6b.png");
    EXPECT_EQ(CreateRolesScene::portraitPath(1, 1, 0), "ui_edit/res/big_picture/create/create1a.png");
    EXPECT_EQ(CreateRolesScene::portraitPath(1, 21, 0), "ui_edit/res/big_picture/create/create7a.png");
    // Class 99 is not known, and the result falls back to the first picture even though race 2 was
    // asked for.
    EXPECT_EQ(CreateRolesScene::portraitPath(2, 99, 0), "ui_edit/res/big_picture/create/create1a.png");
    CreateRolesScene* c = make();
    c->setProfession(31);
    c->setGender(1);
    c->onComponentClicked("mozu", nullptr);
    EXPECT_EQ(c->getRace(), 2);
    EXPECT_EQ(c->getPortrait(), "ui_edit/res/big_picture/create/create6b.png");
    c->onComponentClicked("renzu", nullptr);
    EXPECT_EQ(c->getPortrait(), "ui_edit/res/big_picture/create/create5b.png");
}

TEST_F(CreateRolesSceneTest, EmptyNameIsRefusedAndShortRepliesAreFailures) {
    openLogin();
    CreateRolesScene* c = make();
    quorvel::g_loginInfo->serverId = 4;
    c->onComponentClicked("button1", nullptr);
    EXPECT_EQ(noticeText(), "t6/136");
    // Two bytes where the race needs four. The first byte is a 2, so a reader that took what was
    // there would switch to race 2; the race must stay 1.
    nettest::PacketPtr cut(nettest::receivedPacket(0xd065, 0, {2, 0}));
    c->onReceived(cut.get());
    EXPECT_EQ(c->getRace(), 1) << "a race answer without its u32 changes nothing";
    // The text has a two-byte length, low byte first: 4, then the four characters "<b>x". The last
    // byte, 0x45, lies beyond that length and must not appear in the notice.
    nettest::PacketPtr refused(nettest::receivedPacket(0xd051, 1, {4, 0, '<', 'b', '>', 'x', 0x45}));
    c->onReceived(refused.get());
    EXPECT_EQ(noticeText(), "<b>x") << "shown as text";
}

TEST_F(CreateRolesSceneTest, CloseGoesBackToTheRolesOrToTheAreaList) {
    quorvel::PublicConst::getInstance()->setLoginType(0);
    openLogin();
    for (int roles : {0, 2}) {
        SCOPED_TRACE(roles);
        std::vector<quorvel::RoleListEntry> list(static_cast<size_t>(roles));
        quorvel::RoleSelectScene* selection = quorvel::RoleSelectScene::create(list);
        // The scene is looked up by its tag, so the selection of the round before has to go first,
        // or two children would share the tag.
        login->removeChildByTag(LoginScene::kTagRoleSelect, true);
        login->addChild(selection, LoginScene::kTagRoleSelect, LoginScene::kTagRoleSelect);
        // Index 1 and hidden are the opposite of what closing should leave, so the checks for
        // index 0 and visible cannot pass by accident.
        selection->setSelectedIndex(1);
        selection->setVisible(false);
        CreateRolesScene* c = make();
        c->onComponentClicked("close", nullptr);
        EXPECT_FALSE(c->isVisible());
        if (roles == 0) {
            EXPECT_TRUE(shown(LoginScene::kTagServerList)) << "no role: the area list again";
        } else {
            EXPECT_TRUE(selection->isVisible());
            EXPECT_EQ(selection->getSelectedIndex(), 0);
        }
        c->removeFromParentAndCleanup(true);
    }
}

}  // namespace
