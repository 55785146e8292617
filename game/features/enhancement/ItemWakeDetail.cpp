/*
 * Draws one equipment set as a scrolled column: title with two counts, then a separator, a header
 * and a text per bonus. create runs initTip, which must load the layout before buildSetView can
 * look up its canvas. buildSetView carries a running y down the column, moving it by the measured
 * height of what it has placed, and sizes the view from the final y. The set record is read during
 * that build; clicks afterwards need just the component's name.
 */
#include "game/features/enhancement/ItemWakeDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/enhancement/EnhancementSupport.h"
#include "game/features/items/ItemShow.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/ui/CodeScrolledView.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

constexpr int kGap = 7;
constexpr int kTitleX = 15;
constexpr int kBonusX = 32;
constexpr int kSeparatorWidth = 15;
constexpr int kSeparatorHeight = 4;
constexpr int kSeparatorImage = 3;
constexpr int kSeparatorStyle = 10;
constexpr int kSeparatorBorder = 8;
constexpr const char* kImages = "dongtai";
constexpr int kTextHeader = 70;
constexpr int kTextPieces = 199;

}  // namespace

ItemWakeDetail* ItemWakeDetail::create(const WakeMaterialsResponse* record, int kind) {
    auto* tip = new ItemWakeDetail(record, kind);
    tip->autorelease();
    // The tip is already in the autorelease pool, so a failed build can simply return null and
    // leave the release to the pool.
    if (!tip->initTip()) return nullptr;
    return tip;
}

bool ItemWakeDetail::initTip() {
    setupWindow(true, ui::getVisibleSize());
    surface = enhance::loadLayout(this, this, kLayout, "ItemWakeDetail");
    if (surface == nullptr) return false;
    // A missing canvas, a null record or a kind out of range leaves the tip without texts but does
    // not make initTip fail.
    buildSetView();
    return true;
}

void ItemWakeDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

int ItemWakeDetail::addSeparator(int y) {
    const float w = view->getContentSize().width;
    ui::UIComponent* line = ui::UIComponent::create(kSeparatorWidth, kSeparatorHeight);
    // Without a line the y still moves by the line's height, so what follows keeps its place.
    if (line == nullptr) return y + kSeparatorHeight;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    if (decoder != nullptr) {
        line->setBackground(decoder->makeAtlasLayerRect(ItemShow::kAtlas, kImages, kSeparatorImage, kSeparatorStyle,
                                                        kSeparatorBorder, nullptr));
    }
    line->setTouchEnabled(false);
    line->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // The anchor is the centre, so y + 2 puts the 4-high line exactly between y and y + 4.
    line->setPosition(sg2d::SGPoint(w / 2, float(y + 2)));
    view->addContent(line);
    return y + kSeparatorHeight;
}

void ItemWakeDetail::buildSetView() {
    ui::UEPCanvas* canvas = surface->findCanvas("tz");
    if (canvas == nullptr) return;
    sg2d::SGSize size = canvas->getContentSize();
    // A whole height makes the int conversion for limit below lossless.
    size.height = std::floor(size.height);
    canvas->setContentSize(size);
    // Centred on half the screen's height: layout controls stand by their
    // top-left corner, whatever their anchor says.
    canvas->setPosition(sg2d::SGPoint(canvas->getPosition().x, ui::getVisibleSize().height / 2 - size.height / 2));
    // One inset is kept free above and one below: a canvas 400 high leaves 368 for the view.
    const int limit = int(size.height) - 2 * kInset;
    // The view is found again by its tag, so a second build empties and refills it instead of
    // stacking another on top.
    view = dynamic_cast<ui::UIScrollViewExt*>(canvas->getChildByTag(kViewTag));
    if (view != nullptr) {
        view->removeAllContent(true);
    } else if ((view = ui::codeScrolledView(int(size.width), limit)) != nullptr) {
        view->setPosition(sg2d::SGPoint(0, kInset));
        canvas->addChild(view, -1, kViewTag);
    }
    // Kind 0 reads current and kind 1 reads directions[0], so this range check must stay ahead of
    // the kind - 1 index.
    if (view == nullptr || record == nullptr || kind < 0 || kind > WakeMaterialsResponse::kDirections) return;
    const WakeEquipRecord& r = kind == 0 ? record->current : record->directions[size_t(kind - 1)];
    const int w = int(view->getContentSize().width);
    int y = kInset;
    // The 30 is kTitleX on both sides, so a long title wraps before the right margin.
    if (TextShow* title = TextShow::create(w - 30, 0, enhance::kBlack)) {
        // A set named Wolf with counts 2 and 4 reads "Wolf(2/4)".
        title->setText(qv::formatPlaceholders("{0%s}({1%d}/{2%d})", r.groupName, int(r.groupCountA),
                                              int(r.groupCountB)),
                       int(kTitleRgb), 1, nullptr);
        title->setAnchorPoint(sg2d::SGPoint(0, 0));
        title->setPosition(sg2d::SGPoint(kTitleX, float(y)));
        view->addContent(title);
        y += int(title->getContentSize().height) + kGap;
    }
    if (!r.groupEntries.empty()) {
        // With y at 40 the separator ends at 44 and the header starts at 51; a header 20 high then
        // puts the first bonus at 78.
        const int below = addSeparator(y);
        if (TextShow* header = TextShow::create(w - 30, 0, enhance::kBlack)) {
            header->setText(enhance::text(UITextLookup::kUtil, kTextHeader), ui::kWhite, 1, nullptr);
            header->setAnchorPoint(sg2d::SGPoint(0, 0));
            header->setPosition(sg2d::SGPoint(kTitleX, float(below + kGap)));
            view->addContent(header);
            y = below + kGap + int(header->getContentSize().height) + kGap;
        }
        for (const EquipAttributeBlock::GroupEntry& bonus : r.groupEntries) {
            TextShow* t = TextShow::create(w - 64, 0, enhance::kBlack);
            if (t == nullptr) continue;
            // A bonus with a nonzero a is green, otherwise grey. The name is escaped because it is
            // parsed as markup here, unlike the title, which goes through setText.
            const std::string markup = qv::formatPlaceholders(
                "<a color=\"{0%s}\">{1%d}{2%s}<p/><a>{3%s}</a></a>", std::string(bonus.a != 0 ? "ff63ff02" : "ff8d8b89"),
                int(bonus.b), enhance::text(UITextLookup::kUtil, kTextPieces), qv::escapeMarkup(bonus.name));
            const int left = 0;
            t->appendXml(markup.c_str(), &left);
            t->setAnchorPoint(sg2d::SGPoint(0, 0));
            t->setPosition(sg2d::SGPoint(kBonusX, float(y)));
            view->addContent(t);
            y += int(t->getContentSize().height) + kGap;
        }
    }
    // A short column shrinks the view to its texts; a longer one stops at limit.
    view->setContentSize(sg2d::SGSize(float(w), float(std::min(y, limit))));
}

}  // namespace quorvel
