// Deleting a role against the stand-in game server: another role's name
// shows text 206 and sends nothing; the exact name sends 0x2004 with the
// role's id in the header, the answer brings a new role list that rebuilds
// the role selection. The prompt escapes the name; the input takes 10
// characters.
#include "game/core/RoleDeleteConfirm.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/SGArray.h"

#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/RoleSelectScene.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using logintest::roleJson;
using quorvel::LoginScene;
using quorvel::RoleDeleteConfirm;

// Replaces a single text so that the prompt has a placeholder for the name. Other lookups go on to
// fixedText, whose answers look like "t1/206" and let a test see which text was asked for.
std::string promptTexts(int table, int id) {
    if (table == 1 && id == 203) return "Delete {0%s}?";
    return widgettest::fixedText(table, id);
}

quorvel::RoleListEntry listedRole(uint32_t id, const std::string& name) {
    quorvel::RoleListEntry r;
    r.roleId = id;
    r.name = name;
    return r;
}

class RoleDeleteConfirmTest : public LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        // Set after the base SetUp, so that this lookup is the one in force when a dialog is
        // built.
        quorvel::UITextLookup::set(&promptTexts);
    }
    // The scene goes under the same tag by which the tests later look for the rebuilt selection.
    quorvel::RoleSelectScene* selection(const std::vector<quorvel::RoleListEntry>& roles) {
        quorvel::RoleSelectScene* s = quorvel::RoleSelectScene::create(roles);
        login->addChild(s, LoginScene::kTagRoleSelect, LoginScene::kTagRoleSelect);
        return s;
    }
    // Gives null while there is no dialog, since a dynamic_cast of null is null.
    static RoleDeleteConfirm* dialogOf(quorvel::RoleSelectScene* s) {
        return dynamic_cast<RoleDeleteConfirm*>(s->getChildByTag(quorvel::RoleSelectScene::kTagDeleteDialog));
    }
    // Appends at the end as typing does, so the length limit of the field applies.
    static void typeInto(RoleDeleteConfirm* d, const std::string& text) {
        d->getInputField()->getTextField()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    // Ends an edit with an empty text, which replaces the content. Without it the next typeInto
    // would add to the name typed before.
    static void clearInput(RoleDeleteConfirm* d) { d->getInputField()->getTextField()->textinputControlWillOk("", 0); }
    static std::string tip(RoleDeleteConfirm* d) { return d->getTipLabel()->getText(); }
};

TEST_F(RoleDeleteConfirmTest, PromptEscapesTheNameAndTheInputTakesTenCharacters) {
    openLogin();
    quorvel::RoleSelectScene* s = selection({listedRole(5, "<b>x")});
    s->onComponentClicked("shanchujiaose", nullptr);
    RoleDeleteConfirm* d = dialogOf(s);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->getRoleId(), 5u);
    ui::UEPLabel* prompt = d->getSurface()->findLabel("tx");
    ASSERT_EQ(prompt->getChildrenCount(), 1u);
    auto* text = dynamic_cast<quorvel::TextShow*>(prompt->getChildren()->objectAtIndex(0));
    ASSERT_NE(text, nullptr);
    // The name "<b>x" looks like markup. If it went into the prompt unescaped, the tag would be
    // missing from the plain text.
    EXPECT_EQ(text->getPlainText(), "Delete <b>x?") << "the name stays text";
    EXPECT_EQ(d->getInputField()->getMaxLength(), RoleDeleteConfirm::kNameLimit);
    // Ten characters fill the field exactly, so the eleventh is dropped and the first ten stay.
    typeInto(d, "abcdefghij");
    typeInto(d, "k");
    EXPECT_EQ(d->getInputField()->getText(), "abcdefghij");
    d->onComponentClicked("close", nullptr);
    EXPECT_FALSE(d->isVisible());
    s->onComponentClicked("shanchujiaose", nullptr);
    // Closing only hides the dialog, and the next click shows the same object again.
    EXPECT_EQ(dialogOf(s), d) << "reused";
}

TEST_F(RoleDeleteConfirmTest, OnlyTheExactNameDeletesAndTheNewListRebuildsTheSelection) {
    const std::string left = "[{\"u16\":1}," + roleJson(77, "mine") + "]";
    // Two scripted answers make up the whole path: 0x2004 confirms the deletion, then 0x2002
    // delivers the list with only role 77 in it.
    qvtest::StandinServer game(R"({"replies":{"0x2004":[{"do":"success","body":[{"str":"gone"}]}],)"
                               R"("0x2002":[{"do":"success","body":)" + left + "}]}}");
    ASSERT_TRUE(game.ok());
    openLogin();
    quorvel::SocketController::connect("127.0.0.1", game.port(), 0);
    quorvel::g_loginInfo->account = "abc123";
    quorvel::g_loginInfo->serverId = 4;
    quorvel::RoleSelectScene* s = selection({listedRole(12, "alpha"), listedRole(77, "mine")});
    s->onComponentClicked("shanchujiaose", nullptr);
    RoleDeleteConfirm* d = dialogOf(s);
    ASSERT_NE(d, nullptr);
    // Heartbeats are left out because they depend on time and would make the exact comparison
    // below unstable. The other packets keep the order in which they arrived.
    auto sentTypes = [&] {
        std::vector<uint16_t> out;
        for (const qvtest::StandinFrame& f : game.frames())
            if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) out.push_back(f.type);
        return out;
    };

    // "mine" is a real role but not the one shown, "Alpha" differs in case and "alpha " has a
    // blank too many. Each must fail, so the comparison neither folds case nor trims.
    for (const char* wrong : {"mine", "Alpha", "alpha "}) {
        clearInput(d);
        typeInto(d, wrong);
        d->onComponentClicked("button1", nullptr);
        EXPECT_EQ(tip(d), "t1/206") << wrong;
    }
    clearInput(d);
    typeInto(d, "alpha");
    d->onComponentClicked("button1", nullptr);
    // The rebuilt selection may take the old one's address: look at its roles.
    ASSERT_TRUE(runUntil([&] {
        // Looked up anew in each pass, since the answer replaces the scene. The old selection has
        // two roles and the new one has one, which tells them apart.
        auto* now = dynamic_cast<quorvel::RoleSelectScene*>(login->getChildByTag(LoginScene::kTagRoleSelect));
        return now != nullptr && now->getRoleCount() == 1;
    })) << noticeText();
    EXPECT_EQ(sentTypes(), (std::vector<uint16_t>{0x2004, 0x2002})) << "nothing before the exact name";
    std::string deletion;
    for (const qvtest::StandinFrame& f : game.frames())
        if (f.type == 0x2004) deletion = f.hex;
    // Numbers are 32 bits with the low byte first: role 12 becomes 0c000000 and server id 4
    // becomes 04000000.
    EXPECT_EQ(deletion, nettest::clientFrame(0x2004, "0c000000" "04000000", "0c000000")) << "id in header and body";
    auto* rebuilt = dynamic_cast<quorvel::RoleSelectScene*>(login->getChildByTag(LoginScene::kTagRoleSelect));
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_EQ(rebuilt->getRoles().size(), 1u);
    EXPECT_EQ(rebuilt->getRoles()[0].name, "mine");
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "the dialog stopped the indicator";
}

TEST_F(RoleDeleteConfirmTest, RefusalPutsTheServerTextIntoTheTip) {
    openLogin();
    quorvel::RoleSelectScene* s = selection({listedRole(12, "alpha")});
    s->onComponentClicked("shanchujiaose", nullptr);
    RoleDeleteConfirm* d = dialogOf(s);
    // The text starts with its length in two bytes, here 2, followed by "no". PacketPtr keeps the
    // packet, and onReceived only borrows it.
    nettest::PacketPtr refused(nettest::receivedPacket(0x2005, 1, {2, 0, 'n', 'o', 0x45}));
    d->onReceived(refused.get());
    EXPECT_EQ(tip(d), "no");
    EXPECT_TRUE(d->isVisible());
    // The length promises 9 bytes but one follows, so no text can be read. The tip is then emptied
    // and does not keep the "no" from before.
    nettest::PacketPtr cut(nettest::receivedPacket(0x2005, 0, {9, 0, 'n'}));
    d->onReceived(cut.get());
    EXPECT_EQ(tip(d), "") << "a short answer is a failed one";
}

}  // namespace
