// A frame's tab choice: the tapped tab is chosen and kept, the last one let go.
#include <gtest/gtest.h>

#include "engine/nodes/SGNode.h"
#include "game/ui/TabChoice.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

// Makes a control that only the autorelease pool holds. The pointer is borrowed and lasts until
// the pool is drained, and these tests run no frame while they use it.
template <class B>
B* makeControl() {
    auto* b = new B();
    b->init();
    b->autorelease();
    return b;
}

class TabChoiceTest : public uitest::UIFixture {};

TEST_F(TabChoiceTest, TheTappedTabIsChosenAndKeptAndTheLastOneLetGo) {
    ui::UEPToggleButton* first = makeControl<ui::UEPToggleButton>();
    ui::UEPToggleButton* second = makeControl<ui::UEPToggleButton>();
    first->setChecked(true);
    ui::UEPToggleButton* chosen = first;

    // The first argument is both read and written: it names the tab to let go and afterwards holds
    // the new choice. The result tells whether the choice changed.
    EXPECT_TRUE(ui::chooseTab(chosen, second));
    EXPECT_EQ(chosen, second);
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(second->isKeepChecked()) << "a second tap must not uncheck the chosen tab";
    EXPECT_FALSE(first->isChecked());

    // The second tab was marked to keep its check against taps. Choosing another tab must uncheck
    // it all the same.
    EXPECT_TRUE(ui::chooseTab(chosen, first));
    EXPECT_EQ(chosen, first);
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(first->isChecked());
}

TEST_F(TabChoiceTest, ATapOnTheChosenTabOrOnNoTabChangesNothing) {
    ui::UEPToggleButton* tab = makeControl<ui::UEPToggleButton>();
    ui::UEPButton* button = makeControl<ui::UEPButton>();
    ui::UEPToggleButton* chosen = nullptr;
    EXPECT_FALSE(ui::chooseTab(chosen, nullptr));
    EXPECT_FALSE(ui::chooseTab(chosen, button)) << "a plain button is no tab";
    EXPECT_EQ(chosen, nullptr);

    EXPECT_TRUE(ui::chooseTab(chosen, tab)) << "the first choice needs no tab before it";
    // The tab is unchecked while it is still the chosen one. If chooseTab set it again, the last
    // check would find it checked.
    tab->setChecked(false);  // a state the second tap must leave as it is
    EXPECT_FALSE(ui::chooseTab(chosen, tab));
    EXPECT_EQ(chosen, tab);
    EXPECT_FALSE(tab->isChecked()) << "a tap on the chosen tab changes nothing";
}

}  // namespace
