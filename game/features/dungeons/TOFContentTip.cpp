/*
 * Lists the pending notices from the user data as stacked text lines, adds a closing line, and
 * leads on to the tower's frame. init loads the layout and calls fillLines, which both draws the
 * lines and settles targetPage. A later tap on "b1" reads that page to choose where the frame
 * opens. The tip made last can be reached through a static pointer, which create sets before init
 * runs.
 */
#include "game/features/dungeons/TOFContentTip.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

#include <cmath>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/TOFMenuUI.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

TOFContentTip* s_tip = nullptr;

constexpr float kBlack[4] = {0, 0, 0, 1};
constexpr int kLeft = 0;

// One line below the last; gives the y under it.
float addLine(sg2d::SGNode* label, int width, const std::string& markup, float y) {
    TextShow* line = TextShow::create(width, 0, kBlack);
    if (line == nullptr) return y;
    line->setFont(TOFContentTip::kFontSize, ui::kGameFont);
    line->appendXml(markup.c_str(), &kLeft);
    line->setPosition(sg2d::SGPoint(0, y));
    label->addChild(line);
    // Rounding down keeps each line on a whole y: a line at 24 that is 24.6 high puts the next at
    // 48.
    return std::floor(y + line->getContentSize().height);
}

}  // namespace

TOFContentTip* TOFContentTip::create() {
    auto* tip = new TOFContentTip();
    s_tip = tip;
    return ui::SetUpMaker::setUpOrDrop(tip, &TOFContentTip::init);
}

TOFContentTip* TOFContentTip::getInstance() { return s_tip; }

TOFContentTip::~TOFContentTip() {
    // Only the tip still on record clears the pointer, so destroying an older one leaves a newer
    // one reachable.
    if (s_tip == this) s_tip = nullptr;
}

bool TOFContentTip::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "TOFContentTip");
    fillLines();
    return true;
}

// A missing label only skips the drawing: the loop still runs, because targetPage has to be set
// for "b1". One stone tip is enough, as later tips of other kinds never set the page back.
void TOFContentTip::fillLines() {
    ui::UEPLabel* label = surface != nullptr ? surface->findLabel("2") : nullptr;
    const int width = label != nullptr ? int(label->getContentSize().width) : 0;
    if (label != nullptr) label->removeAllChildrenWithCleanup(true);
    float y = 0;
    if (g_userData != nullptr) {
        for (const auto& [kind, text] : g_userData->notices().pendingTips) {
            if (kind == kStoneTip) targetPage = TOFMenuUI::kStonePage;
            if (label != nullptr) y = addLine(label, width, "<a>" + qv::escapeMarkup(text) + "</a>", y);
        }
    }
    // Our own table's line keeps its markup.
    const std::string closing = qv::formatPlaceholders(items::text(UITextLookup::kWarning, kClosingText));
    if (label != nullptr) addLine(label, width, "<a>" + closing + "</a>", y);
}

void TOFContentTip::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") {
        close();
    } else if (name == "b1") {
        MenuManage* stack = items::hudStack();
        if (stack == nullptr) return;
        stack->addMenu(TOFMenuUI::create(targetPage == TOFMenuUI::kStonePage ? TOFMenuUI::kStonePage
                                                                            : TOFMenuUI::kStarPage),
                       0);
    }
}

}  // namespace quorvel
