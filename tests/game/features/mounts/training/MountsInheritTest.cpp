// The inheritance window: opened by the stable above itself, the own side
// and the list of the other mounts, the kind by VIP level, the server's
// preview and its colours, the money checks, the loss warning, the kinds on
// the wire, the reply and the mount update in either order, and what is
// left when the preview or the stable is missing.
#include "tests/game/features/mounts/training/MountActionsTestSupport.h"

#include "game/features/mounts/MountsInherit.h"
#include "game/net/NetPackage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UEPToggleButton.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using mountstest::Body;
using mountstest::Option;
using quorvel::CMountsUI;
using quorvel::MountsInherit;

// The tests drive a real inheritance window through its click, pop-up and packet handlers. The
// usual path is to open it from the stable, choose a row, deliver a preview, press bt1 and answer
// the confirmation, then check the request that went out or the pop-up that stopped it. The
// preview's options stay in the window between these steps, and both the shown numbers and the
// checks depend on them. Player money and VIP level are global user data, so a test sets them
// before the step that reads them.
Option option(int16_t a, int16_t b, int16_t c, int16_t d, uint32_t gold = 1000, uint32_t diamonds = 50) {
    return Option{gold, diamonds, {a, b, c, d}, "<b>Pass</b> it on?"};
}

class MountsInheritTest : public mountstest::MountActionsTest {
protected:
    // The VIP level is set before the window opens, because the kind it starts with depends on it.
    // The result is null when there is no stable or when the menu on top is not the inheritance
    // window, so callers assert it first.
    MountsInherit* openWith(int mounts, int vip = 0) {
        quorvel::UserDataSeed::money(quorvel::g_userData).vipLevel = uint8_t(vip);
        closeAll();
        stable = stableWith(mounttest::mounts(mounts));
        if (stable == nullptr) return nullptr;
        press(stable, "b5");
        frame();
        return dynamic_cast<MountsInherit*>(hudStack()->getCurrentMenu());
    }
    // The first other mount chosen and the preview delivered.
    void previewed(MountsInherit* w, const std::vector<Option>& options) {
        choose(w, 0);
        deliver(0x6018, mountstest::preview(options));
        // Choosing the row has already sent a 0x6017 request. It is dropped here so that later
        // checks on what was sent see just the steps that follow.
        forget();
    }
    // The row's canvas is passed as the clicked component, which is how the window learns which
    // mount was meant.
    void choose(MountsInherit* w, int row) { w->onComponentClicked("leixing", w->getMountList()->rowCanvas(row)); }
    static void tap(MountsInherit* w, const std::string& name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
    }
    static std::string labelText(MountsInherit* w, const std::string& name) {
        ui::UEPLabel* l = w->getSurface()->findLabel(name);
        return l != nullptr && l->getLabel() != nullptr ? l->getLabel()->getString() : "<none>";
    }
    static bool checked(MountsInherit* w, const char* name) {
        ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
        return t != nullptr && t->isChecked();
    }
    std::string popUpCommand() { return commandShown(shownPopUp()); }
    void closePopUp() {
        // The pop-up is closed without giving its command to the window; tests send that
        // separately through answer().
        if (quorvel::PopUpUI* p = shownPopUp()) p->markClosed();
        frame();
    }
    // bt1, then the confirmation answered.
    void inherit(MountsInherit* w, const char* confirm) {
        tap(w, "bt1");
        closePopUp();
        answer(w, confirm);
    }
    // The id part of the request bodies: the own mount first, then the candidate in row 0. The
    // list of others must not be empty.
    std::string ids(MountsInherit* w) { return idHex(w->getOwnMount().id) + idHex(w->getOtherMounts()[0].id); }
    // Set again by each openWith. After the stable is closed and frames have run, it must not be
    // used until then.
    CMountsUI* stable = nullptr;
};

TEST_F(MountsInheritTest, ItOpensAboveTheHiddenStableWithTheOwnMountAndTheOthersListed) {
    MountsInherit* w = openWith(2);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(stable->isVisible());
    EXPECT_EQ(w->getOwnMount().id, stable->getSelectedMount().id);
    EXPECT_EQ(labelText(w, "s1"), "40(+4)");
    EXPECT_EQ(labelText(w, "s2"), "20(+2)") << "the second label shows the third attribute";
    EXPECT_EQ(labelText(w, "s3"), "30(+3)");
    EXPECT_EQ(labelText(w, "s4"), "10(+1)");
    EXPECT_EQ(labelText(w, "name"), w->getOwnMount().name);
    ASSERT_EQ(w->getOtherMounts().size(), 1u);
    EXPECT_NE(w->getMountList()->rowCanvas(0), nullptr);
    EXPECT_EQ(w->getMountList()->rowCanvas(1), nullptr) << "two mounts, one row";
    choose(w, 0);
    const auto asked = sentOf(0x6017, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, ids(w));
    EXPECT_TRUE(waiting());
    // Closed, the stable shows again.
    tap(w, "close");
    frame();
    frame();
    EXPECT_TRUE(stable->isVisible());
}

TEST_F(MountsInheritTest, PerfectInheritanceNeedsVipFive) {
    // VIP 4 is the last level that is refused; the second half of the test opens the window at 5,
    // the first that is allowed.
    MountsInherit* w = openWith(3, 4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getKind(), MountsInherit::kNormal);
    EXPECT_TRUE(checked(w, "checkbox5"));
    tap(w, "checkbox4");
    EXPECT_EQ(w->getKind(), MountsInherit::kNormal);
    EXPECT_TRUE(checked(w, "checkbox5"));
    EXPECT_FALSE(checked(w, "checkbox4"));
    EXPECT_EQ(popUpCommand(), "open_chongzhi");
    EXPECT_EQ(popUpText(), "Perfect needs VIP 5");
    closePopUp();
    w->close();
    stable->close();
    frame();
    frame();
    MountsInherit* vip = openWith(3, 5);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getKind(), MountsInherit::kPerfect);
    EXPECT_TRUE(checked(vip, "checkbox4"));
    EXPECT_FALSE(checked(vip, "checkbox5"));
}

TEST_F(MountsInheritTest, ThePreviewShowsTheChangesInTheirColoursAndTheKindsSwitchIt) {
    EXPECT_EQ(MountsInherit::previewMarkup(40, 3), "<a><a>40</a><a color=\"ff00ff00\">(+3)</a></a>");
    EXPECT_EQ(MountsInherit::previewMarkup(30, 0), "<a><a>30</a><a color=\"ffffffff\">(0)</a></a>");
    EXPECT_EQ(MountsInherit::previewMarkup(20, -2), "<a><a>20</a><a color=\"ffff0000\">(-2)</a></a>");
    MountsInherit* w = openWith(3, 5);
    ASSERT_NE(w, nullptr);
    // Options are indexed by kind, normal first and perfect second. The perfect changes 6, 4, 2, 3
    // belong to attributes 1 to 4, so the first three labels take 6, 2 and 4.
    previewed(w, {option(3, 0, -2, 1, 1500), option(6, 4, 2, 3, 2500)});
    EXPECT_FALSE(waiting());
    // Perfect first at VIP 5: attribute 1, 3, 2, 4 in s5 to s8.
    EXPECT_EQ(plain(w->getPreviewText(0)), "40(+6)");
    EXPECT_EQ(plain(w->getPreviewText(1)), "20(+2)");
    EXPECT_EQ(plain(w->getPreviewText(2)), "30(+4)");
    EXPECT_EQ(labelText(w, "number"), "2500");
    EXPECT_EQ(labelText(w, "name1"), w->getOtherMounts()[0].name);
    EXPECT_TRUE(shown(w->getSurface(), "level1"));
    // No new preview is delivered from here on: switching the kind redraws from the options
    // already held.
    tap(w, "checkbox5");
    EXPECT_EQ(w->getKind(), MountsInherit::kNormal);
    EXPECT_EQ(plain(w->getPreviewText(0)), "40(+3)");
    EXPECT_EQ(plain(w->getPreviewText(1)), "20(-2)");
    EXPECT_EQ(plain(w->getPreviewText(2)), "30(0)");
    EXPECT_EQ(labelText(w, "number"), "1500");
    tap(w, "checkbox4");
    EXPECT_EQ(labelText(w, "number"), "2500");
}

TEST_F(MountsInheritTest, NoLossSendsAtOnceALossWarnsFirstAndTheKindGoesOnTheWire) {
    quorvel::g_userData->setGold(5000);
    quorvel::g_userData->setDiamond(500);
    MountsInherit* w = openWith(3, 5);
    ASSERT_NE(w, nullptr);
    // The normal option lowers the second attribute by 1 and the perfect one lowers nothing, so
    // just the normal kind should meet the loss warning.
    previewed(w, {option(0, -1, 0, 0), option(0, 5, 0, 0)});
    // Perfect, no loss: sent with kind 2.
    tap(w, "bt1");
    EXPECT_EQ(popUpCommand(), "perfect_inherit_ok");
    EXPECT_EQ(popUpText(), "<b>Pass</b> it on?") << "the server's text stays text";
    closePopUp();
    answer(w, MountsInherit::kPerfectOk);
    const auto perfect = sentOf(0x6015, 1);
    ASSERT_EQ(perfect.size(), 1u);
    // The kind on the wire is one above the option's index: perfect, option 1, goes as 02, and
    // normal, option 0, goes as 01.
    EXPECT_EQ(perfect[0].body, "02" + ids(w));
    EXPECT_TRUE(waiting());
    deliver(0x6016, Body().str("Busy"), 1);
    EXPECT_TRUE(told("Busy"));
    EXPECT_EQ(w->getOptions().size(), 2u) << "a refusal keeps the preview";
    // Normal, a loss: the warning first, sent with kind 1 on its ok.
    forget();
    tap(w, "checkbox5");
    // Answering the first confirmation does not send yet; with a loss it leads to a second pop-up.
    inherit(w, MountsInherit::kNormalOk);
    EXPECT_EQ(popUpCommand(), "property_ok");
    EXPECT_EQ(popUpText(), "Attributes will drop");
    // A frame is run first so that a request sent too early would show up in the check below.
    frame();
    EXPECT_TRUE(sentOf(0x6015).empty());
    closePopUp();
    answer(w, MountsInherit::kLossOk);
    const auto normal = sentOf(0x6015, 1);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].body, "01" + ids(w));
    // An empty body with the default flag is a success. It uses up the preview, so the options,
    // the price and level1 all go.
    deliver(0x6016, Body());
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(told(quorvel::UITextLookup::get(6, 964))) << "the success is told";
    EXPECT_TRUE(w->getOptions().empty());
    EXPECT_EQ(labelText(w, "number"), "");
    EXPECT_FALSE(shown(w->getSurface(), "level1"));
}

TEST_F(MountsInheritTest, TheMoneyChecksCompareWithThePrices) {
    MountsInherit* w = openWith(3, 5);
    ASSERT_NE(w, nullptr);
    // No change is negative, so the loss warning never comes between the confirmation and the
    // money check. The normal option costs no diamonds, the perfect one 50.
    previewed(w, {option(1, 0, 0, 0, 1000, 0), option(1, 0, 0, 0, 1000, 50)});
    struct Case {
        int kind, gold, diamonds;
        const char* command;  // the pop-up, or "" when it was sent
        const char* text;
    };
    // The limits are inclusive: exactly 1000 gold and 50 diamonds are enough, while 999 or 49
    // stops the request with its own pop-up.
    const Case cases[] = {
        {0, 1000, 0, "", ""},
        {0, 999, 0, "mi_err3", "Not enough gold"},
        {1, 1000, 50, "", ""},
        {1, 1000, 49, "charge_ok", "Not enough diamonds"},
        {1, 999, 50, "mi_err3", "Not enough gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " gold " << c.gold << " diamonds " << c.diamonds);
        quorvel::g_userData->setGold(c.gold);
        quorvel::g_userData->setDiamond(c.diamonds);
        tap(w, c.kind == 1 ? "checkbox4" : "checkbox5");
        // Done after the kind is switched and before bt1, so that what is counted below belongs to
        // this case alone.
        forget();
        inherit(w, c.kind == 1 ? MountsInherit::kPerfectOk : MountsInherit::kNormalOk);
        frame();
        if (*c.command == '\0') {
            EXPECT_EQ(sentOf(0x6015, 1).size(), 1u);
            EXPECT_EQ(shownPopUp(), nullptr);
        } else {
            EXPECT_EQ(popUpCommand(), c.command);
            EXPECT_EQ(popUpText(), c.text);
            EXPECT_TRUE(sent().empty());
            closePopUp();
        }
        // A refusal ends each round, because it keeps the preview for the next case where a
        // success would empty it.
        deliver(0x6016, Body().str("again"), 1);
    }
}

TEST_F(MountsInheritTest, WithoutAWholePreviewOrAStableNothingIsSent) {
    MountsInherit* w = openWith(3, 5);
    ASSERT_NE(w, nullptr);
    // Nothing has been chosen yet, so there are no options to inherit with.
    tap(w, "bt1");
    EXPECT_EQ(popUpCommand(), "mi_err2");
    EXPECT_EQ(popUpText(), "Choose a mount first");
    closePopUp();
    // One option where the perfect kind needs two: no preview.
    previewed(w, {option(1, 1, 1, 1)});
    EXPECT_EQ(plain(w->getPreviewText(0)), "");
    EXPECT_EQ(labelText(w, "number"), "");
    tap(w, "bt1");
    EXPECT_EQ(popUpCommand(), "mi_err2");
    closePopUp();
    // A refused preview: told, emptied.
    choose(w, 0);
    deliver(0x6018, Body().str("No preview today"), 3);
    EXPECT_TRUE(told("No preview today"));
    EXPECT_TRUE(w->getOptions().empty());
    // A damaged one: emptied, nothing shown.
    choose(w, 0);
    // The body announces 2 options but ends after the first one's kind and gold, so the decode
    // fails. The wait sign must still come down.
    deliver(0x6018, Body().u32(2).u8(0).u32(1));
    EXPECT_TRUE(w->getOptions().empty());
    EXPECT_FALSE(waiting());
    // With no stable there is nothing to choose from.
    quorvel::MountRecord own;
    own.id = 0x9001;
    own.name = "Alone";
    w->close();
    stable->close();
    frame();
    frame();
    // The window looks to the stable for the other mounts, so the stable has to be gone before the
    // window is created by hand.
    ASSERT_EQ(CMountsUI::getInstance(true), nullptr);
    MountsInherit* alone = MountsInherit::create(own);
    ASSERT_NE(alone, nullptr);
    hudStack()->addMenu(alone, 0);
    EXPECT_TRUE(alone->getOtherMounts().empty());
    // There is no preview here either, yet mi_err1 is shown and not mi_err2: the check for other
    // mounts comes before the one for a preview.
    tap(alone, "bt1");
    EXPECT_EQ(popUpCommand(), "mi_err1");
    EXPECT_EQ(popUpText(), "Two mounts needed");
    closePopUp();
    alone->close();
}

TEST_F(MountsInheritTest, AMountUpdateReachesBothSidesWhicheverListenerHearsItFirst) {
    MountsInherit* w = openWith(3);
    ASSERT_NE(w, nullptr);
    mounttest::Mount own;
    own.id = w->getOwnMount().id;
    own.attributes = {90, 80, 70, 60};
    own.bonus = {9, 8, 7, 6};
    // This window first: the stable still holds the old numbers.
    nettest::PacketPtr p = nettest::reply(0x6011, mounttest::updated(own));
    // Handed straight to this window, past the stable, so the new numbers can come from nowhere
    // but the packet.
    w->onReceived(p.get());
    EXPECT_EQ(w->getOwnMount().attributes[0], 90);
    EXPECT_EQ(labelText(w, "s1"), "90(+9)");
    EXPECT_EQ(labelText(w, "s2"), "70(+7)");
    // A fresh packet with the same body, since the first one has already been read by the window.
    nettest::PacketPtr late = nettest::reply(0x6011, mounttest::updated(own));
    stable->onReceived(late.get());
    // The stable first, then this window: a candidate's update.
    mounttest::Mount other;
    other.id = w->getOtherMounts()[1].id;
    other.attributes = {11, 12, 13, 14};
    // Sent through the normal delivery this time. Row 1's third attribute becomes 13, and the own
    // mount must keep the 90 from the earlier update.
    deliver(0x6011, mounttest::updated(other));
    EXPECT_EQ(w->getOtherMounts()[1].attributes[2], 13);
    EXPECT_EQ(w->getOwnMount().attributes[0], 90) << "the stable has it too now";
    // A refused update reads nothing.
    deliver(0x6011, Body(), 1);
    EXPECT_EQ(w->getOwnMount().attributes[0], 90);
}

}  // namespace
