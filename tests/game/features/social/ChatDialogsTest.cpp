// The chat window's dialogs on the sample layouts: the channel choice with
// the partner name entry, the channel settings and their mask, the item and
// pet picker, the face grid and the voice settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/features/chat/ChannelSetting.h"
#include "game/features/chat/ChatVoice.h"
#include "game/features/chat/EnterName.h"
#include "game/features/chat/SelectChannel.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/features/chat/SelectFace.h"
#include "game/features/chat/SelectItem.h"
#include "game/features/chat/VoiceSetting.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/social/SocialTestSupport.h"

namespace {

using quorvel::ChatRoomUI;

// The friend list as a picker: a window that only closes.
class FakeFriendList : public quorvel::MenuController {
public:
    void close() override { requestClose(); }
};

// Stands in as the opener for the friend list. It keeps the arguments it was called with, so that
// a test can check what the caller asked for, and returns the list autoreleased: whoever shows it
// has to retain it.
quorvel::MenuController* openFriendList(const quorvel::MenuArgs& args) {
    socialtest::opened().push_back(args);
    auto* list = new FakeFriendList();
    list->autorelease();
    return list;
}

// Counts what the settings ask of the voice player.
struct CountingChain : quorvel::VoiceChain {
    // The recording calls are stubs with fixed answers and no effect; only the two calls that drop
    // queued or pending playback leave a trace in the counters.
    bool startRecording(const std::string&) override { return true; }
    void stopRecording(bool) override {}
    int getRecordingLevel() override { return 0; }
    void setRecordingChannel(int) override {}
    void openRecordingScreen(quorvel::MenuManage*) override {}
    void closeRecordingScreen() override {}
    bool hasRecordingScreen() override { return false; }
    void setCancelState(bool) override {}
    bool isCancelState() override { return false; }
    void setCountdownText(const std::string&) override {}
    void setLevel(int) override {}
    // The count only grows, and one chain serves all rounds of the voice settings test, so a round
    // has to compare it with the value it had at its own start.
    void stopAndClearQueue() override { ++resets; }
    void clearPendingFiles() override { ++forgets; }
    int resets = 0, forgets = 0;
};

// Fixture for the dialogs opened from the chat window. A test opens a dialog with openFrom, drives
// it by component name or toggle, and calls settle before it looks at what a close or a
// confirmation left behind.
class ChatDialogsTest : public socialtest::SocialTest {
protected:
    // Clicks the chat window's button, runs one frame so that the new dialog is on the stack, and
    // casts the top menu. The result is null when another kind of menu is on top, which is why
    // callers assert on it before use.
    template <class T>
    T* openFrom(ChatRoomUI* w, const char* button) {
        w->onComponentClicked(button, nullptr);
        frame();
        return dynamic_cast<T*>(top());
    }
    // Closing is only requested by a dialog and carried out by later frames, and a confirmation
    // can take two dialogs off at once. Reading top() or the listener counts without these frames
    // could still see the old stack.
    void settle() {
        frame();
        frame();
    }
    // Puts the text straight into the field and then reports the end of the input to the dialog,
    // so no keyboard is needed. The string alone would not tell the dialog that editing has
    // finished.
    static void type(quorvel::EnterName* e, const std::string& text) {
        e->getInput()->getTextField()->setString(text.c_str());
        e->onIMEDetached(nullptr);
    }
    // Outlives the chat window, which stops playback when it goes.
    CountingChain chain;
};

TEST_F(ChatDialogsTest, TheChannelChoiceSetsTheChannelAndPrivateChatWaitsForAName) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    // Gives the test a known start: the pressed button and the later checks for channel 0 all
    // depend on it.
    w->setChannel(0, 0);
    auto* choice = openFrom<quorvel::SelectChannel>(w, "channel0");
    ASSERT_NE(choice, nullptr);
    // The chosen channel's button stands pressed, no other.
    for (const char* name : {"pindao", "pindao1", "pindao2", "pindao3", "pindao4", "pindao5"}) {
        ui::UEPButton* b = choice->getSurface()->findButton(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->isPressed(), std::string(name) == "pindao") << name;
    }
    choice->onComponentClicked("pindao", nullptr);
    settle();
    EXPECT_EQ(w->getSendChannel(), 0);
    EXPECT_EQ(top(), w) << "channel 0 again closes without change";

    choice = openFrom<quorvel::SelectChannel>(w, "channel0");
    ASSERT_NE(choice, nullptr);
    // Private chat is not set by this click. It opens the name entry on top of the choice, and the
    // channel stays 0 until a name is confirmed there.
    choice->onComponentClicked("pindao2", nullptr);
    frame();
    auto* entry = dynamic_cast<quorvel::EnterName*>(top());
    ASSERT_NE(entry, nullptr);
    // Nothing has been typed and no partner was stored in this test, so this confirms an empty
    // name.
    entry->onComponentClicked("queding", nullptr);
    settle();
    EXPECT_EQ(top(), choice) << "an empty name returns to the choice";
    EXPECT_EQ(w->getSendChannel(), 0);

    // The same choice dialog is used again, which is valid because the check above found it still
    // on top of the stack.
    choice->onComponentClicked("pindao2", nullptr);
    frame();
    entry = dynamic_cast<quorvel::EnterName*>(top());
    ASSERT_NE(entry, nullptr);
    type(entry, "Mira");
    entry->onComponentClicked("queding", nullptr);
    settle();
    EXPECT_EQ(store()->getPrivateTarget(), "Mira");
    EXPECT_EQ(w->getSendChannel(), 2);
    EXPECT_EQ(top(), w) << "a confirmed name closes both dialogs";

    // Private chat whose partner went: closing the choice falls back to 0.
    store()->setPrivateTarget("");
    choice = openFrom<quorvel::SelectChannel>(w, "channel2");
    ASSERT_NE(choice, nullptr);
    // This click leaves the dialog without picking a channel. The window stood on channel 2 until
    // now, so the 0 expected below can only come from the fallback.
    choice->onComponentClicked("totalcontainers", nullptr);
    settle();
    EXPECT_EQ(w->getSendChannel(), 0);
    EXPECT_EQ(top(), w);
}

// The back key takes the whole chain, the chat window first, without the
// choice's close: private chat without a partner still falls back to 0, and
// the next chat window starts there.
TEST_F(ChatDialogsTest, TheChoiceTakenOffWithItsChainStillLeavesPrivateChatWithoutAPartner) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    // The order matters: the partner is there while channel 2 is set and is removed afterwards,
    // which leaves the window on private chat with nobody to talk to.
    store()->setPrivateTarget("Mira");
    w->setChannel(2, 0);
    store()->setPrivateTarget("");
    ASSERT_NE(openFrom<quorvel::SelectChannel>(w, "channel2"), nullptr);
    hudStack()->closeMenu();
    settle();
    // The chat window is gone here and w must not be used until it is assigned again, so the
    // channel is read from the store, which outlives the window.
    EXPECT_EQ(ChatRoomUI::getInstance(), nullptr);
    EXPECT_EQ(store()->getSendChannel(), 0);
    w = openWindow(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getSendChannel(), 0);
}

TEST_F(ChatDialogsTest, TheChannelSettingsShowTheMaskAndSendItWholeOnceItArrived) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    // Drops what opening the chat window sent, so that the next check sees only the dialog's own
    // request for the mask.
    forget();
    auto* d = openFrom<quorvel::ChannelSetting>(w, "setup");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"4402:"});

    // Before the mask arrives a touched toggle would store just its own bit.
    forget();
    flip(d, d->findToggle(2));
    EXPECT_TRUE(sent().empty());

    // Channels count from the top bit down: the toggle with tag n shows bit 31 - n. 0xE0000000 has
    // bits 31, 30 and 29 set and so ticks tags 0, 1 and 2. In 0xFFFFFFFF the bits below the sixth
    // have no toggle and change nothing on screen. The last case also sets the mask for the flip
    // after the loop, so it has to stay last.
    const struct {
        uint32_t mask;
        std::vector<int> checked;
    } cases[] = {{0x80000000, {0}}, {0xFFFFFFFF, {0, 1, 2, 3, 4, 5}}, {0xE0000000, {0, 1, 2}}};
    for (const auto& c : cases) {
        deliver(0x4403, nettest::Body().u32(c.mask));
        std::vector<int> shown;
        for (int tag = 0; tag < 6; ++tag) {
            ASSERT_NE(d->findToggle(tag), nullptr) << tag;
            if (d->findToggle(tag)->isChecked()) shown.push_back(tag);
        }
        EXPECT_EQ(shown, c.checked) << std::hex << c.mask;
    }
    forget();
    // Tag 2 is bit 29, so unticking it turns 0xE0000000 into 0xC0000000. The message carries the
    // complete mask, not just the changed bit.
    flip(d, d->findToggle(2));
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"4400:" + nettest::Body().u32(0xC0000000).hex()});

    // The last argument is the reply's flag: 0 reports success and 3 a refusal. Both notices share
    // their first text and differ in the second.
    deliver(0x4401, nettest::Body(), 0);
    EXPECT_EQ(noticeText(), "t0/57t0/58");
    deliver(0x4401, nettest::Body(), 3);
    EXPECT_EQ(noticeText(), "t0/57t0/59");
    EXPECT_EQ(d->getMask(), 0xC0000000u) << "a refusal puts nothing back";

    d->onComponentClicked("close", nullptr);
    settle();
    // A closed dialog has to take its listeners off, or a late reply would be handed to an object
    // that no longer exists.
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x4403), 0u);
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x4401), 0u);
}

TEST_F(ChatDialogsTest, TheNameEntryShowsThePartnerAndStoresOnlyOnConfirm) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    // The partner has to be stored before the entry opens, since the entry fills its input from
    // the store at that point.
    store()->setPrivateTarget("Mira");
    auto* choice = openFrom<quorvel::SelectChannel>(w, "channel1");
    ASSERT_NE(choice, nullptr);
    choice->onComponentClicked("pindao2", nullptr);
    frame();
    auto* entry = dynamic_cast<quorvel::EnterName*>(top());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getInput()->getText(), "Mira");
    EXPECT_FALSE(entry->isHintShown());
    type(entry, "");
    EXPECT_TRUE(entry->isHintShown());
    EXPECT_EQ(entry->getName(), "");

    // A friend picked fills the input; both dialogs hide while the list is up.
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFriendList, &openFriendList);
    // Runs the opener registered above, which puts the fake list on the stack and records its
    // arguments.
    entry->onComponentClicked("xuanze", nullptr);
    frame();
    ASSERT_EQ(socialtest::opened().size(), 1u);
    EXPECT_EQ(socialtest::opened()[0].numbers, (std::vector<int64_t>{0, 1, 0})) << "the friend list picking for the chat";
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(choice->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(quorvel::FriendNameCallBack::getReceiver(), entry);
    // The name arrives while the list is still open and the entry hidden. The entry takes it as
    // the registered receiver, and its input already holds the name when it shows again.
    quorvel::FriendNameCallBack::deliver("Bryn");
    top()->close();
    settle();
    EXPECT_EQ(top(), entry);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(choice->isVisible());
    EXPECT_EQ(entry->getInput()->getText(), "Bryn");
    EXPECT_EQ(store()->getPrivateTarget(), "Mira") << "not stored before queding";
    entry->onComponentClicked("queding", nullptr);
    settle();
    EXPECT_EQ(store()->getPrivateTarget(), "Bryn");

    // An entry that goes without a pick leaves the callback slot empty.
    store()->setPrivateTarget("");
    choice = openFrom<quorvel::SelectChannel>(w, "channel2");
    ASSERT_NE(choice, nullptr);
    choice->onComponentClicked("pindao2", nullptr);
    frame();
    entry = dynamic_cast<quorvel::EnterName*>(top());
    ASSERT_NE(entry, nullptr);
    entry->onComponentClicked("xuanze", nullptr);
    frame();
    // Takes the list, the entry and the choice off together without any name picked. The pointers
    // to them are not valid after the frames that follow.
    hudStack()->requestCloseAll();
    settle();
    EXPECT_EQ(quorvel::FriendNameCallBack::getReceiver(), nullptr);
    // Has to do nothing: with the entry still registered, this would call into a deleted dialog.
    quorvel::FriendNameCallBack::deliver("Late");
}

TEST_F(ChatDialogsTest, ThePetPageWaitsForTheListOnceAndALateAnswerReachesNoClosedPicker) {
    // The factory is static and outlives the test's dialogs, so it is set back to null at the end.
    // A bare node is enough, as the test only asks whether a pet page exists.
    quorvel::SelectItem::setPetPageFactory([]() -> sg2d::SGNode* { return sg2d::SGNode::create(); });
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    auto* d = openFrom<quorvel::SelectItem>(w, "insert");
    ASSERT_NE(d, nullptr);
    ui::UEPToggleButton* bag = d->getSurface()->findToggleButton("bagbutton");
    ui::UEPToggleButton* pets = d->getSurface()->findToggleButton("huanshoubutton");
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(d->getTab(), quorvel::SelectItem::kBagTab);
    EXPECT_NE(d->getBagPage(), nullptr);
    EXPECT_TRUE(bag->isChecked());
    EXPECT_TRUE(bag->isKeepChecked());

    forget();
    flip(d, pets);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"6600:"});
    EXPECT_EQ(d->getTab(), quorvel::SelectItem::kBagTab) << "nothing changes before the answer";
    EXPECT_TRUE(bag->isChecked());
    EXPECT_FALSE(pets->isChecked());

    // A reply with flag 1 carries a message instead of a list. The message becomes the notice and
    // no list is kept, so the next flip has to ask again.
    deliver(0x6601, nettest::Body().str("No pets here"), 1);
    EXPECT_EQ(noticeText(), "No pets here");
    EXPECT_EQ(d->getTab(), quorvel::SelectItem::kBagTab);
    EXPECT_EQ(w->getPetList(), nullptr);

    flip(d, pets);
    // A list of zero pets is still an answer: the page changes and the window then holds a list
    // that is empty but not null. Null means that none has arrived yet.
    deliver(0x6601, nettest::Body().u16(0));
    EXPECT_EQ(d->getTab(), quorvel::SelectItem::kPetTab);
    EXPECT_NE(d->getPetPage(), nullptr);
    EXPECT_EQ(d->getBagPage(), nullptr);
    EXPECT_TRUE(pets->isChecked());
    EXPECT_FALSE(bag->isChecked());
    ASSERT_NE(w->getPetList(), nullptr);

    d->close();
    settle();
    // The list belongs to the chat window, not to the picker, so a second picker from the same
    // window finds it and sends no request.
    d = openFrom<quorvel::SelectItem>(w, "insert");
    ASSERT_NE(d, nullptr);
    forget();
    flip(d, d->getSurface()->findToggleButton("huanshoubutton"));
    EXPECT_EQ(d->getTab(), quorvel::SelectItem::kPetTab) << "the kept list, at once";
    EXPECT_TRUE(sent().empty());
    d->close();
    settle();

    // A new chat window has no list: the picker asks, then closes first.
    closeWindow();
    w = openWindow(0);
    ASSERT_NE(w, nullptr);
    d = openFrom<quorvel::SelectItem>(w, "insert");
    ASSERT_NE(d, nullptr);
    flip(d, d->getSurface()->findToggleButton("huanshoubutton"));
    // One listener shows that the request is waiting for its answer. Closing the picker has to
    // remove it, so that the answer delivered later changes nothing, not even the window's list.
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x6601), 1u);
    d->close();
    settle();
    EXPECT_EQ(quorvel::SendHandler::listenerCount(0x6601), 0u);
    deliver(0x6601, nettest::Body().u16(0));
    EXPECT_EQ(w->getPetList(), nullptr);
    quorvel::SelectItem::setPetPageFactory(nullptr);
}

TEST_F(ChatDialogsTest, FacesGoInOneAfterAnotherWithinTheWindowsLimits) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    auto* d = openFrom<quorvel::SelectFace>(w, "expression");
    ASSERT_NE(d, nullptr);
    qv_uiedit::UEComponent* cell = d->getSurface()->findComponent("usertag");
    ASSERT_NE(cell, nullptr);
    // A face code is three characters, a slash and two digits. After 36 characters it still fits
    // and makes 39; after 37 it would make 40 and is left out whole, never cut. Tag 20 adds
    // nothing even to a short line.
    const struct {
        std::string before;
        int tag;
        std::string after;
    } cases[] = {
        {"", 3, "/03"},
        {"/03", 5, "/03/05"},
        {"hi", 20, "hi"},
        {std::string(36, 'a'), 1, std::string(36, 'a') + "/01"},
        {std::string(37, 'a'), 1, std::string(37, 'a')},
    };
    for (const auto& c : cases) {
        w->setComposed(c.before);
        // One cell serves all cases, because the dialog takes the face number from the tag of the
        // component handed to the click.
        cell->setUserTag(c.tag);
        d->onComponentClicked("usertag", cell);
        EXPECT_EQ(w->getComposed(), c.after) << c.before << " + " << c.tag;
    }
    // A requested close would only take effect in a frame, so without this one the check below
    // would prove little.
    frame();
    EXPECT_EQ(top(), d) << "the grid stays open";
    d->onComponentClicked("totalcontainers", nullptr);
    settle();
    EXPECT_EQ(top(), w);
}

TEST_F(ChatDialogsTest, TheVoiceSettingsWriteTheFlagsWhenTheDialogGoes) {
    quorvel::VoiceChain::install(&chain);
    // Points at the live settings rather than a copy: the test sets the state before a dialog
    // through it and reads the result back the same way.
    bool* flags = quorvel::voiceSettings();
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    auto reopen = [&]() { return openFrom<quorvel::VoiceSetting>(w, "setup2"); };

    // No change: no notice.
    quorvel::VoiceSetting* d = reopen();
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(d->getToggle(i)->isChecked()) << i;
    d->close();
    settle();
    EXPECT_EQ(noticeText(), "");

    struct Case {
        const char* what;
        std::vector<bool> before;  // flags 0-3
        int touched;               // toggle index
        std::vector<bool> after;
        bool reset;
    };
    // Toggle and flag numbers differ: toggle 1 stands for flag 2 and toggle 3 for flag 0. In the
    // first case flag 3 is set, and ticking toggle 1 clears it and sets flag 2. A change among the
    // channel choices stops playback and empties the queue, while the talk button alone leaves
    // both as they are.
    const Case cases[] = {
        {"legion over team", {false, false, false, true}, 1, {false, false, true, false}, true},
        {"the checked one unchecked", {false, false, true, false}, 1, {false, false, false, false}, true},
        {"the talk button alone", {false, false, false, false}, 3, {true, false, false, false}, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) flags[i] = c.before[size_t(i)];
        // Gives the queue something to lose; an empty one would look the same with and without a
        // reset.
        w->getVoice()->addAutoVoice("queued.amr");
        const int resets = chain.resets;
        d = reopen();
        ASSERT_NE(d, nullptr) << c.what;
        flip(d, d->getToggle(c.touched));
        // The channel choices exclude each other, so ticking toggle 1 must already have cleared
        // toggles 0 and 2 before the dialog closes.
        if (c.touched == 1 && c.after[2]) {
            EXPECT_FALSE(d->getToggle(0)->isChecked()) << c.what;
            EXPECT_FALSE(d->getToggle(2)->isChecked()) << c.what;
        }
        d->close();
        settle();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], c.after[size_t(i)]) << c.what << " flag " << i;
        EXPECT_EQ(noticeText(), "t0/231") << c.what;
        EXPECT_EQ(noticeRgb(), 0xFF0000) << c.what << ": the changed settings' notice is red";
        EXPECT_EQ(chain.resets > resets, c.reset) << c.what;
        EXPECT_EQ(w->getVoice()->getAutoVoiceQueue().empty(), c.reset) << c.what;
        // A case without a reset keeps its entry, which must not carry over into another round.
        w->getVoice()->clearAutoVoice();
    }

    // Several flags set: private shows, before legion, before team.
    for (int i = 0; i < 4; ++i) flags[i] = true;
    // Such a mix is written directly, since the toggles allow one channel choice at a time. The
    // dialog has to settle on a single one of the first three, while toggle 3 follows its own
    // flag.
    d = reopen();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->getToggle(0)->isChecked());
    EXPECT_FALSE(d->getToggle(1)->isChecked());
    EXPECT_TRUE(d->getToggle(2)->isChecked());
    EXPECT_TRUE(d->getToggle(3)->isChecked());
}

}  // namespace
