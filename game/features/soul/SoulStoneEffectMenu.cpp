/*
 * Builds its whole content once, in init, by filling a template from consecutive string table
 * entries and hanging the rows on the layout's "nr" label. After that the one thing it reacts to
 * is the close press.
 */
#include "game/features/soul/SoulStoneEffectMenu.h"

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/soul/SoulSupport.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

const float kBlack[4] = {0, 0, 0, 1};
constexpr float kColumnWrap = 0.4f;

}  // namespace

SoulStoneEffectMenu* SoulStoneEffectMenu::create() {
    return ui::inited(new SoulStoneEffectMenu());
}

int SoulStoneEffectMenu::rowCount(const std::string& text) {
    int n = 0;
    if (!qv::parseInt(qv::trim(text), n)) return 0;
    return n > 0 ? n : 0;
}

bool SoulStoneEffectMenu::init() {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SoulStoneEffectMenu");
    if (surface == nullptr) return false;
    ui::UEPLabel* area = surface->findLabel("nr");
    // A layout without the text area still opens, as an empty window the player can close; only a
    // missing layout makes init fail.
    if (area == nullptr) return true;
    const int width = int(area->getContentSize().width);
    const int count = rowCount(soul::text(UITextLookup::kMenu, kTextCount));
    for (int r = 0; r < count; ++r) {
        // Three entries belong to each row: the row with r = 2 starts at 1001 + 6 = 1007 and also
        // takes 1008 and 1009.
        const int first = kTextFirstRow + 3 * r;
        const std::string line = qv::formatPlaceholders(kRowTemplate, soul::text(UITextLookup::kMenu, first),
                                                        soul::text(UITextLookup::kMenu, first + 1),
                                                        soul::text(UITextLookup::kMenu, first + 2));
        // Wrapping at 40 % of the width keeps a row inside its half and leaves a gap before the
        // next column: in an area 500 wide, text wraps at 200 and the columns start 250 apart.
        TextShow* row = TextShow::create(int(kColumnWrap * float(width)), 0, kBlack);
        if (row == nullptr) continue;
        row->setText(line, ui::kWhite, 0, nullptr);
        // Two rows to a line, the first line one text height down.
        const int height = int(row->getContentSize().height);
        // In that area, with rows 20 high, r = 3 lands at x = 15 + 250 = 265 and y = 2 * 20 = 40.
        row->setPosition(sg2d::SGPoint(float(kLeft + (r % 2) * width / 2), float((r / 2 + 1) * height)));
        area->addChild(row);
    }
    return true;
}

void SoulStoneEffectMenu::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

void SoulStoneEffectMenu::close() { requestClose(); }

}  // namespace quorvel
