// The newest-living slot: one object answering two slotted interfaces is
// named in each at its own address, and one that gives its slot back early
// leaves the slot empty while it lives on.

#include <gtest/gtest.h>

#include "game/ui/NewestLiving.h"

namespace {

class First : public ui::NewestLiving<First> {
public:
    virtual ~First() = default;
    int firstValue = 1;
};

class Second : public ui::NewestLiving<Second> {
public:
    virtual ~Second() = default;
    int secondValue = 2;
    void leave() { forgetNewest(); }
};

// Second stands behind First in memory, so its slot must name the adjusted
// address, as the controller answering two platform layers relies on.
class Both : public First, public Second {};

TEST(NewestLiving, OneObjectIsNamedInEachSlotAtThatInterfacesAddress) {
    {
        Both both;
        EXPECT_EQ(ui::NewestLiving<First>::newest(), static_cast<First*>(&both));
        EXPECT_EQ(ui::NewestLiving<Second>::newest(), static_cast<Second*>(&both));
        EXPECT_EQ(ui::NewestLiving<Second>::newest()->secondValue, 2);
    }
    EXPECT_EQ(ui::NewestLiving<First>::newest(), nullptr);
    EXPECT_EQ(ui::NewestLiving<Second>::newest(), nullptr);
}

TEST(NewestLiving, OneThatLeavesEarlyEmptiesTheSlotAndDyingLaterTakesNoOther) {
    Second leaving;
    leaving.leave();
    EXPECT_EQ(ui::NewestLiving<Second>::newest(), nullptr);
    {
        Second newer;
        leaving.leave();  // no longer named: the newer one stays
        EXPECT_EQ(ui::NewestLiving<Second>::newest(), &newer);
    }
    EXPECT_EQ(ui::NewestLiving<Second>::newest(), nullptr);
}

}  // namespace
