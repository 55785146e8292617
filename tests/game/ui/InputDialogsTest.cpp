// The numeric keypad (keys, maximum, close modes), the text-entry dialog's
// four texts and input limit, and the deferred close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/ui/CloseChild.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/CommonInputComponent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UINumInputListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"

namespace {

using Log = std::vector<std::string>;

// Both callbacks write to one log, so a test sees their order as well as their values. A value
// comes before its tag: 4 entered on a keypad with tag 7 reads "num:4:7".
class Numbers : public quorvel::UINumInputListener {
public:
    void onNumInput(int value, int tag) override {
        log.push_back("num:" + std::to_string(value) + ":" + std::to_string(tag));
    }
    void onNumInputCancel() override { log.push_back("cancel"); }
    Log log;
};

// Returns four different texts, so two of them put in each other's place would fail the test.
class GiftCode : public quorvel::CommonInputComponent {
public:
    std::string getTitleText() override { return "Gift"; }
    std::string getTipText() override { return "Type your code"; }
    std::string getButtonText() override { return "Exchange"; }
    std::string getInputHintText() override { return "code"; }
};

class InputDialogsTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no dialog is built without
        // its layouts.
        ASSERT_TRUE(layouts.mounted);
    }
    void TearDown() override {
        // The fixture's members are destroyed after TearDown returns, so keypads still on the
        // layer go while numbers and layouts exist.
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
    }
    // Keys pressed in turn; the number shown after the last.
    int press(quorvel::NumInput* pad, const std::vector<std::string>& keys) {
        // The component argument is null, so the key's name alone has to decide what happens.
        for (const std::string& k : keys) pad->onComponentClicked(k, nullptr);
        return pad->getValue();
    }
    widgettest::GameLayouts layouts;
    Numbers numbers;
};

TEST_F(InputDialogsTest, KeypadKeysAgainstTheMaximum) {
    // Each case types keys into a fresh keypad. With maximum 50, "6" then "0" would make 60 and
    // shows 50. An opened value of 25 is replaced by the first digit typed (3, not 253), but "del"
    // first turns it into 2, and "3" then appends to give 23. A maximum of 0 given to create means
    // 999999999, and names that are no key leave the number alone.
    struct Case {
        int maximum, opened;
        std::vector<std::string> keys;
        int shows;
    } cases[] = {
        {50, 0, {"4", "7"}, 47},
        {50, 0, {"4", "7", "del", "del", "4", "7"}, 47},
        {50, 0, {"6"}, 6},
        {50, 0, {"6", "0"}, 50},
        {50, 0, {"6", "0", "3"}, 50},
        {50, 25, {"3"}, 3},
        {50, 25, {"del", "3"}, 23},
        {0, 0, {"9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}, 999999999},
        {50, 0, {"framebody", "4", "xx"}, 4},
    };
    for (const Case& c : cases) {
        quorvel::NumInput* pad = quorvel::NumInput::create(&numbers, 3, c.maximum, 2);
        ASSERT_NE(pad, nullptr);
        if (c.opened) pad->setValue(c.opened);
        EXPECT_EQ(press(pad, c.keys), c.shows) << "maximum " << c.maximum << ", key count " << c.keys.size();
        EXPECT_EQ(pad->getDisplayedText(), std::to_string(c.shows));
    }
    // The "del" makes later digits append instead of replacing the set value. The silent set then
    // puts 500000000 back, so "1" would give 5000000001, which is more than a 32-bit int holds.
    // The keypad has to stop at the maximum and not wrap.
    quorvel::NumInput* big = quorvel::NumInput::create(&numbers, 3, 999999999, 2);
    big->setValue(500000000);
    big->onComponentClicked("del", nullptr);
    big->setValueSilently(500000000);
    EXPECT_EQ(press(big, {"1"}), 999999999) << "one more digit stops at the maximum";

    quorvel::NumInput* zero = quorvel::NumInput::create(&numbers, 3, 10, 2);
    // Unlike the 0 passed to create, a 0 set here is a real maximum, so 7 becomes 0. A negative
    // one brings back 999999999.
    zero->setMaxValue(0);
    EXPECT_EQ(press(zero, {"7"}), 0);
    zero->setMaxValue(-1);
    EXPECT_EQ(zero->getMaxValue(), 999999999);
}

TEST_F(InputDialogsTest, EnterAndCloseByCloseMode) {
    // Mode 0: a plain child that leaves its parent at once.
    quorvel::NumInput* child = quorvel::NumInput::create(&numbers, 7, 50, 0);
    layer->addChild(child);
    press(child, {"4", "enter"});
    EXPECT_EQ(numbers.log, (Log{"num:4:7"}));
    EXPECT_EQ(child->getParent(), nullptr);

    // Mode 2: told, stays open.
    quorvel::NumInput* stays = quorvel::NumInput::create(&numbers, 1, 50, 2);
    layer->addChild(stays);
    press(stays, {"5", "enter"});
    EXPECT_EQ(stays->getParent(), layer);
    EXPECT_EQ(numbers.log.back(), "num:5:1");

    // Mode 1: a window of a stack; "close" cancels, result code 1.
    quorvel::MenuManage stack(layer);
    quorvel::NumInput* window = quorvel::NumInput::create(&numbers, 2, 50, 1);
    EXPECT_EQ(window->getMenuType(), 1);
    stack.addMenu(window, 0);
    // Closing in this mode only tells the listener and marks the window. The stack's next update
    // takes it out.
    window->onComponentClicked("close", nullptr);
    EXPECT_EQ(numbers.log.back(), "cancel");
    EXPECT_TRUE(window->isClosing());
    EXPECT_EQ(window->getResultCode(), 1);
    stack.update();
    EXPECT_TRUE(stack.isEmpty());
}

TEST_F(InputDialogsTest, AKeypadWithoutAListenerStillCloses) {
    quorvel::NumInput* pad = nullptr;
    {
        // The listener dies at the end of this block while the keypad lives on. From then on the
        // keypad must behave as if it had none, and must not call through the old pointer.
        Numbers gone;
        pad = quorvel::NumInput::create(&gone, 1, 50, 0);
        layer->addChild(pad);
    }
    // With a listener, this same key closes a mode 0 keypad; here it neither reports nor closes.
    press(pad, {"3", "enter"});
    EXPECT_EQ(pad->getParent(), layer) << "enter needs a listener";
    pad->onComponentClicked("close", nullptr);
    EXPECT_EQ(pad->getParent(), nullptr);
}

TEST_F(InputDialogsTest, ATextDialogShowsFourTextsAndTakesFortyCharacters) {
    auto* d = new GiftCode();
    // Calling init after construction lets virtual calls reach the texts overridden in GiftCode;
    // from a base constructor they would not.
    ASSERT_TRUE(d->init());
    d->autorelease();
    ui::UESurfaceNode* s = d->getSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getLayoutName(), "cdkey/ui_cdkey1.gui.xml");
    // Each text has its own place: the title in "bt", the tip in "tx", the button text on
    // "button1" and the hint as the field's placeholder.
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(s->findComponent("bt"))->getText(), "Gift");
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(s->findComponent("tx"))->getText(), "Type your code");
    EXPECT_EQ(dynamic_cast<ui::UEPButton*>(s->findComponent("button1"))->getText(), "Exchange");
    qv::SimpleTextInput* input = d->getInputField();
    ASSERT_NE(input, nullptr);
    // The limit is held by the input and by the text field inside it, and both must say 40.
    EXPECT_EQ(input->getMaxLength(), 40);
    EXPECT_EQ(input->getTextField()->getMaxLength(), 40);
    EXPECT_STREQ(input->getTextField()->getPlaceHolder(), "code");
    EXPECT_NE(d->getTipLabel(), nullptr);

    auto* alt = new GiftCode();
    // Set before init, because the surface is already built from the chosen layout when init
    // returns.
    alt->setAlternateLayout(true);
    alt->init();
    alt->autorelease();
    EXPECT_EQ(alt->getSurface()->getLayoutName(), "cdkey/ui_cdkey.gui.xml");
}

class Closed : public quorvel::CloseChildListner {
public:
    // Keeps a list and not just the last value, so a second call for one close would show.
    void onCloseChild(int value) override { values.push_back(value); }
    std::vector<int> values;
};

TEST_F(InputDialogsTest, CloseLaterRemovesOrBringsTheTargetBack) {
    Closed closed;
    sg2d::SGNode* kept = sg2d::SGNode::create();
    layer->addChild(kept);
    // With false the node stays on its parent and ends at scale 1; with true, as below, it is
    // removed. The 4 is handed to the listener unchanged.
    quorvel::CloseChild::closeLater(kept, 4, &closed, false);
    EXPECT_TRUE(closed.values.empty());
    frame();
    frame();
    EXPECT_EQ(closed.values, (std::vector<int>{4})) << "on a later action step";
    EXPECT_FLOAT_EQ(kept->getScale(), 1) << "back at scale 1";
    EXPECT_EQ(kept->getParent(), layer);

    sg2d::SGNode* gone = sg2d::SGNode::create();
    // The extra reference keeps the node readable after its parent lets go of it; the release at
    // the end pairs with it.
    gone->retain();
    layer->addChild(gone);
    quorvel::CloseChild::closeLater(gone, 9, nullptr, true);
    EXPECT_EQ(gone->getParent(), layer) << "not inside the caller's callback";
    frame();
    frame();
    EXPECT_EQ(gone->getParent(), nullptr);
    gone->release();
}

}  // namespace
