// The bag's test bed: the item windows' game scene with the bag screen's
// and the obtained popup's layouts written here, the plus animation of an
// empty equipment cell and the pictures the screen shows, a recorder of the
// actions the grid fires, and builders of bag bodies from the wire layout.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/features/bag/BagController.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemShow.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/world/RoleShow.h"
#include "game/world/User.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace bagtest {

using itemstest::Body;
using itemstest::box;
using quorvel::BagController;
using quorvel::ItemShow;
using quorvel::Pack;
using quorvel::PacksackResponse;
using quorvel::PropItemDisplay;

// A bag body from the wire layout: cells, opened, then the items.
Body bagBody(uint16_t capacity, uint16_t opened, const std::vector<std::tuple<uint16_t, uint8_t, uint32_t>>& items);

class BagTest : public itemstest::ItemsTest, public ui::ActionListener {
protected:
    void SetUp() override;
    void TearDown() override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* event) override;
    // The figure in the bag screen's "roleshow" canvas.
    static const quorvel::RoleShow* roleShowOf(quorvel::RoleBag* screen);
    quorvel::User* worldUser();
    // The user's bag 1 from a wire body, installed in the data store.
    PacksackResponse* installBag(const Body& body, uint8_t kind = 1);
    quorvel::RoleBag* openBag();
    static void tap(ui::ActionListener* l, const std::string& command, int value);

    std::vector<std::string> fired;
};

}  // namespace bagtest
