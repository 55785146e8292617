/*
 * Shows a ranking that has already been received: no request is sent from here, and the reply is
 * handed to the constructor. init loads the layout and calls fillRows, which clones one row per
 * entry and notes the own player's place on the way. The label with that place is therefore
 * written only after the rows are filled. The window holds a reference to the reply for as long as
 * it lives.
 */
#include "game/features/legion/LegionUndercityRankUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/PublicConst.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/UnderCityReplies.h"
#include "game/net/UnitId.h"
#include "game/ui/RankRows.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr const char* kTemplate = "1";

// The own player's id as the ranking carries it; 0 without a world.
uint32_t ownPlayerId() {
    // Only the low 32 bits of the id are kept, to match the width of the entries:
    // 0x0000000500000007 gives 7.
    User* user = worldscene::ownPlayer();
    UnitId* id = user != nullptr ? user->getUnitId() : nullptr;
    return id != nullptr ? uint32_t(id->toU64() & 0xFFFFFFFFu) : 0;
}

}  // namespace

LegionUndercityRankUI* LegionUndercityRankUI::create(LegionUndercityRankResponse* reply) {
    return ui::SetUpMaker::setUpOrDrop(new LegionUndercityRankUI(reply), &LegionUndercityRankUI::init);
}

LegionUndercityRankUI::LegionUndercityRankUI(LegionUndercityRankResponse* reply) : ranking(reply) {
    // Balanced by the release in the destructor, so the reply outlives its sender's own reference.
    if (ranking != nullptr) ranking->retain();
}

LegionUndercityRankUI::~LegionUndercityRankUI() {
    if (ranking != nullptr) ranking->release();
}

bool LegionUndercityRankUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionUndercityRankUI");
    if (surface == nullptr) return false;
    // Without a reply the window still opens, with the bare layout and no rows.
    if (ranking == nullptr) return true;
    list = ui::scrollViewOf(surface, "nrk");
    for (const char* name : {"root", "totalcontainers"}) {
        if (qv_uiedit::UEComponent* c = surface->findComponent(name)) c->setTouchEnabled(false);
    }
    surface->setLabelText("paihang", items::text(UITextLookup::kMenu, kTextCaption));
    // The template itself stays hidden; fillRows makes each clone visible.
    if (qv_uiedit::UEComponent* templ = surface->findFileNode(kTemplate)) templ->setVisible(false);
    fillRows();
    // Has to come after fillRows, which sets ownPlace when it meets the player's entry. A negative
    // place shows the text for not ranked.
    surface->setLabelText("paihang1",
                          ownPlace >= 0 ? qv::intToString(ownPlace) : items::text(UITextLookup::kMenu, kTextNotRanked));
    if (list != nullptr && !ranking->entries.empty()) list->scrollTo(0, 0, false);
    return true;
}

// Adds nothing when the list, the template or the decoder is missing; init goes on regardless.
void LegionUndercityRankUI::fillRows() {
    ui::UEPFileNode* templ = surface->findFileNode(kTemplate);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (list == nullptr || templ == nullptr || decoder == nullptr) return;
    const uint32_t own = ownPlayerId();
    const float h = templ->getContentSize().height;
    for (size_t i = 0; i < ranking->entries.size(); ++i) {
        const LegionUndercityRankResponse::Entry& e = ranking->entries[i];
        auto* row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kTemplate, int(i)));
        if (row == nullptr) continue;
        // An own id of 0 means the player is unknown, so it must not match an entry whose id is 0.
        const bool isOwn = own != 0 && e.second == own;
        if (isOwn) ownPlace = int64_t(e.first);
        // The own row is drawn in kOwnRgb throughout; other rows use one colour for the place and
        // another for the columns.
        ui::rank::showPlace(row, int64_t(e.first), ui::rank::colour(isOwn ? kOwnRgb : kRankRgb), "LegionUndercityRankUI");
        ui::rank::showColumns(row,
                              {e.text, PublicConst::getInstance()->getProfessionName(int8_t(e.third & 0xFF)),
                               qv::uintToString(e.fourth), qv::uintToString(e.fifth)},
                              ui::rank::colour(isOwn ? kOwnRgb : kTextRgb));
        row->setVisible(true);
        // Placed by the entry's index, so a row that could not be cloned leaves its space empty.
        // With the template at 5 and a height of 40, entry 2 sits at 85.
        row->setPosition(sg2d::SGPoint(templ->getPositionX(), templ->getPositionY() + float(i) * h));
        list->addContent(row);
    }
    // Done once after the loop, when all the rows are in.
    list->updateContentBounds();
}

void LegionUndercityRankUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

}  // namespace quorvel
