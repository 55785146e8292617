// The item popup's action table: one row per action id, in id order, each
// with its handler and state rule; an action with art of its own has no
// label image and names its button, any other action a label image.
#include <gtest/gtest.h>

#include <string>

#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"

namespace {

using quorvel::ItemAction;
using quorvel::ItemDetail;

TEST(ItemActionTable, OneRowPerIdInOrderWithHandlerStateAndLabel) {
    for (int id = 0; id <= ItemDetail::kLastAction; ++id) {
        const ItemDetail::ActionEntry* e = ItemDetail::actionEntry(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(int(e->action), id);
        EXPECT_NE(e->run, nullptr) << id;
        EXPECT_NE(e->state, nullptr) << id;
        const bool ownArt = std::string(e->ownButton).size() > 0;
        EXPECT_EQ(ownArt, e->labelImage == -1) << id;
        EXPECT_EQ(quorvel::items::labelImageOf(id), e->labelImage) << id;
        EXPECT_EQ(std::string(quorvel::items::ownButtonOf(id)), e->ownButton) << id;
    }
    EXPECT_EQ(ItemDetail::actionEntry(-1), nullptr);
    EXPECT_EQ(ItemDetail::actionEntry(ItemDetail::kLastAction + 1), nullptr);
    EXPECT_EQ(int(ItemAction::kIntimacy), ItemDetail::kLastAction);
    // Ids that share a handler do the same thing.
    EXPECT_EQ(ItemDetail::actionEntry(int(ItemAction::kComposeOwned))->run,
              ItemDetail::actionEntry(int(ItemAction::kCompose))->run);
    EXPECT_EQ(ItemDetail::actionEntry(int(ItemAction::kGemExchange))->run,
              ItemDetail::actionEntry(int(ItemAction::kGemConvert))->run);
    EXPECT_NE(ItemDetail::actionEntry(int(ItemAction::kTakeOff))->run,
              ItemDetail::actionEntry(int(ItemAction::kPutOn))->run);
}

TEST(ItemActionTable, ASourcesActionsAreNamedActions) {
    for (int source = 0; source < 29; ++source) {
        for (int id : quorvel::items::actionsOf(source)) EXPECT_NE(ItemDetail::actionEntry(id), nullptr) << source;
    }
}

}  // namespace
