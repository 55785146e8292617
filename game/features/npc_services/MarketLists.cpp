/*
 * Supplies the shared parts of market windows: loading a page, preparing its scroll list, opening
 * a drop-down list and filling a list with rows and paging rows. A window first takes its view
 * from takeMarketList, which hides the template row, and then hands view and template name to
 * MarketRowList::show. That clears the old rows, places an optional previous row, lets the scroll
 * helper call build for rows as they are needed, and puts an optional next row below. Rows are
 * clones of the template, and their tags tie together lookup, taps and marking.
 */
#include "game/features/npc_services/MarketLists.h"

#include <array>
#include <cstdio>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LegionText.h"
#include "game/ui/GameFont.h"
#include "game/ui/Notices.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {
// Indexed by quality from 0; marketQualityRgb does the range check, so read the table through it.
constexpr std::array<uint32_t, 6> kQualityRgb = {0xFFFFFF, 0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};

sg2d::sgColor3B rgb3(uint32_t rgb) {
    // Each cast keeps the lowest eight bits, so 0xEB6100 splits into 235, 97 and 0.
    return sg2d::sgColor3B{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
}

}  // namespace

ui::UESurfaceNode* loadMarketPage(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* layout,
                                  std::initializer_list<const char*> passive, const char* who) {
    ui::UESurfaceNode* s = ui::UEEditDecode::loadBoundSurface(owner, listener, layout, who);
    if (s == nullptr) return nullptr;
    for (const char* name : passive) {
        // A name the layout lacks is skipped, so the same set of names can serve different pages.
        if (qv_uiedit::UEComponent* c = s->findComponent(name)) c->setTouchEnabled(false);
    }
    return s;
}

qv::UIScrollView* takeMarketList(ui::UESurfaceNode* page) {
    if (qv_uiedit::UEComponent* templ = page->findComponent("li")) {
        // The template stays in the page, hidden, because rows are cloned from it. Its tag of -1
        // keeps it from being taken for row 0 when mark looks rows up by tag.
        templ->setVisible(false);
        templ->setTag(-1);
    }
    ui::UEPScrollPan* pane = page->findScrollPan("nrk");
    qv::UIScrollView* view = pane != nullptr ? pane->getScrollView() : nullptr;
    if (view == nullptr) return nullptr;
    // The list moves vertically only, with no bars and no bounce at the ends.
    view->scrollX = false;
    view->showScrollBars = false;
    view->elastic = false;
    pane->setTouchEnabled(true);
    return view;
}

std::string marketQualityColour(int quality) {
    char out[16];
    // Six digits with leading zeros after a fixed FF: quality 2 gives FF3D84DC. That is eight
    // characters and the terminator, within the buffer.
    std::snprintf(out, sizeof out, "FF%06X", unsigned(marketQualityRgb(quality)));
    return out;
}

uint32_t marketQualityRgb(int quality) {
    // Qualities outside the table, such as -1 or 6, come out white.
    return quality >= 0 && quality < int(kQualityRgb.size()) ? kQualityRgb[size_t(quality)] : 0xFFFFFF;
}

void MarketDropList::holdPageTouches(ui::UESurfaceNode* page, bool held) {
    qv_uiedit::UEComponent* d = page != nullptr ? page->findComponent("dakuang") : nullptr;
    if (d == nullptr) return;
    // While held, the container takes the touches itself and its children get none, so the page's
    // buttons do not react behind an open list; releasing swaps both settings back.
    d->setChildrenTouchEnabled(!held);
    d->setTouchEnabled(held);
}

void MarketDropList::refuseEmpty(int filterKind, size_t mainIndex) {
    constexpr int kNoMainChosen = 176, kNoLevels = 178;
    // An empty list under a filter other than the main one is first blamed on the missing main
    // choice. With a main choice made, only the level filter has a notice; the others stay silent.
    if (filterKind != kFilterMain && mainIndex == 0) {
        notice::red(UITextLookup::kWarning, kNoMainChosen);
    } else if (filterKind == kFilterLevel) {
        notice::red(UITextLookup::kWarning, kNoLevels);
    }
}

bool MarketDropList::openOver(ui::UESurfaceNode* page, const std::vector<std::string>& entries,
                              ui::UECompTouchListener* listener, ui::UESurfaceNode*& shown) {
    ui::UESurfaceNode* list = page != nullptr ? open(page->findComponent("total"), entries, listener) : nullptr;
    // Leaves before anything is changed, so when a new list fails to open, the earlier one stays
    // visible and the page's touches stay as they were.
    if (list == nullptr) return false;
    holdPageTouches(page, true);
    if (shown != nullptr) shown->setVisible(false);
    // shown is the caller's own pointer, updated here so that the next call can hide this list.
    shown = list;
    return true;
}

ui::UESurfaceNode* MarketDropList::open(qv_uiedit::UEComponent* host, const std::vector<std::string>& entries,
                                        ui::UECompTouchListener* listener) {
    if (host == nullptr) return nullptr;
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UESurfaceNode* list = ui::UEEditDecode::loadBoundSurface(host, listener, kLayout, "MarketDropList");
    if (list == nullptr) return nullptr;
    list->setPosition(sg2d::SGPoint(kX, kY));
    for (const char* name : {"root", "totalcontainers"}) {
        if (qv_uiedit::UEComponent* c = list->findComponent(name)) c->setTouchEnabled(false);
    }
    qv_uiedit::UEComponent* box = list->findComponent("kuang");
    ui::UEPScrollPan* pane = list->findScrollPan("gun");
    qv_uiedit::UEComponent* templ = list->findComponent("kuang1");
    if (box == nullptr || pane == nullptr || templ == nullptr || pane->getScrollView() == nullptr) {
        sg2d::SGLogWarning("MarketDropList: %s lacks kuang, gun or kuang1", kLayout);
        // The list is still returned, without filled rows, so the caller treats it as open and can
        // hide it later.
        return list;
    }
    qv::UIScrollView* view = pane->getScrollView();
    // Sets the starting height that the total is compared with further down, so it must come
    // before that comparison.
    box->setSize(unsigned(box->getWidth()), kBoxHeight);
    const int rowHeight = templ->getHeight();
    templ->setVisible(!entries.empty());
    qv_uiedit::UEComponent* previous = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entry 0 uses the template itself and later entries use clones, which is why the template
        // is hidden when there are no entries.
        qv_uiedit::UEComponent* row = templ;
        if (i > 0) {
            row = decoder->cloneComponent(list, "kuang1", int(i));
            if (row == nullptr) break;
            // Each clone sits one row height below the one before it, so previous must be set at
            // the end of every pass.
            row->setPosition(sg2d::SGPoint(templ->getPositionX(), previous->getPositionY() + float(rowHeight)));
            view->addContent(row);
        }
        row->setVisible(true);
        // The tag on the tapped part is the entry's index, which tells the listener which entry
        // was chosen.
        if (qv_uiedit::UEComponent* tap = row->findChildByName("pindao", true)) tap->setTag(int(i));
        // The dividing line is hidden on the last entry.
        if (qv_uiedit::UEComponent* line = row->findChildByName("xian", true)) line->setVisible(i + 1 < entries.size());
        marketCentredLabel(row, entries[i], ui::kGameFont, float(kRowFontSize));
        previous = row;
    }
    view->updateContentBounds();
    const int total = int(entries.size()) * rowHeight;
    // Too many rows for the starting height give the box its tall fixed size, and the rest is
    // reached by scrolling. Otherwise the box shrinks to fit: 4 rows of 30 make 120 and a box of
    // 130.
    if (total > box->getHeight()) {
        box->setSize(unsigned(box->getWidth()), kTallBoxHeight);
    } else {
        box->setClipChildren(true);
        box->setSize(unsigned(box->getWidth()), unsigned(total + 10));
    }
    pane->setClipChildren(true);
    // The pane is 10 lower than the box and starts at 5, which leaves a margin of 5 above and
    // below.
    pane->setSize(unsigned(box->getWidth()), unsigned(box->getHeight() - 10));
    pane->setPosition(sg2d::SGPoint(0, 5));
    return list;
}

qv_uiedit::UEComponent* MarketPagingRows::addRow(ui::UESurfaceNode* surface, qv::UIScrollView* view,
                                                  const std::string& templateName, int tag, float y) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row =
        decoder != nullptr && view != nullptr ? decoder->cloneComponent(surface, templateName, tag) : nullptr;
    if (row == nullptr) return nullptr;
    // The row's tag serves getContentByTag, and the same tag on the inner area, set below, is what
    // a tap reports.
    row->setTag(tag);
    row->setVisible(true);
    row->setPosition(sg2d::SGPoint(0, y));
    if (qv_uiedit::UEComponent* tap = row->findChildByName("wpwk", true)) tap->setTag(tag);
    view->addContent(row);
    return row;
}

void MarketPagingRows::clear(qv::UIScrollView* view, sg2d::SGNode* templateRow) {
    if (view == nullptr) return;
    // Rows are gathered first and removed afterwards, because removing inside the first loop would
    // shift the indices and skip rows. The template is left out, as later clones need it; with a
    // null template everything is removed.
    std::vector<sg2d::SGNode*> rows;
    sg2d::SGArray* all = view->getContentChildren();
    for (unsigned i = 0; all != nullptr && i < all->count(); ++i) {
        auto* node = static_cast<sg2d::SGNode*>(all->objectAtIndex(i));
        if (node != templateRow) rows.push_back(node);
    }
    for (sg2d::SGNode* row : rows) view->removeContent(row, true);
}

int MarketPagingRows::add(ui::UESurfaceNode* surface, qv::UIScrollView* view, const std::string& templateName,
                          int tag, float y) {
    qv_uiedit::UEComponent* row = addRow(surface, view, templateName, tag, y);
    // The result is the height the row takes up, so a row that could not be made counts as 0 and
    // shifts nothing.
    if (row == nullptr) return 0;
    for (const char* name : {"d1", "i1"}) {
        if (qv_uiedit::UEComponent* c = row->findChildByName(name, true)) c->setVisible(false);
    }
    const std::string caption = getLegionText(tag == kPreviousTag ? kPreviousText : kNextText);
    if (sg2d::SGLabelTTF* label = marketCentredLabel(row, caption, ui::kGameFont, float(kCaptionSize))) {
        label->setColor(rgb3(kCaptionRgb));
        // The underline: a 2-px bar under the caption, in its colour.
        const sg2d::SGSize size = label->getContentSize();
        if (sg2d::SGLayerColor* line = sg2d::SGLayerColor::create(
                sg2d::sgColor4B{0x00, 0xFF, 0x00, 0xFF}, size.width, 2)) {
            // Centred under the text, with its lower edge on the text's: in a row of 200 by 40
            // with text of 60 by 16, the bar starts at x 70 and y 26 and ends at y 28.
            line->setPosition(sg2d::SGPoint(float(row->getWidth()) / 2 - size.width / 2,
                                            float(row->getHeight()) / 2 + size.height / 2 - 2));
            row->addChild(line);
        }
    }
    return row->getHeight();
}

MarketRowList::MarketRowList() {
    // The builder holds this object's address, so the object must stay where it is for as long as
    // scroll may call it.
    scroll.setBuilder([this](int index) { build(index); });
}

void MarketRowList::show(ui::UESurfaceNode* into, qv::UIScrollView* list, const std::string& templateName, int count,
                         bool previous, bool next, Fill filler) {
    // Stops building before the fields change, so that no row is made from a mix of old and new
    // settings.
    scroll.stop();
    page = into;
    view = list;
    templ = templateName;
    fill = std::move(filler);
    // A new page of offers starts without a marked row, since the old index would point to a
    // different offer.
    marked = -1;
    if (page == nullptr || view == nullptr) return;
    auto* source = dynamic_cast<qv_uiedit::UEComponent*>(page->findComponent(templ));
    MarketPagingRows::clear(view, source);
    // top is where row 0 begins: the height of the previous row, or 0 without one. It and pitch
    // have to be set before showInView, because build uses both to place rows.
    top = previous ? float(MarketPagingRows::add(page, view, templ, MarketPagingRows::kPreviousTag, 0)) : 0.0f;
    pitch = source != nullptr ? float(source->getHeight()) : 0.0f;
    // Without a template nothing can be cloned, so the count drops to 0.
    scroll.reset(view, source != nullptr ? count : 0, top, pitch);
    scroll.showInView();
    if (next) {
        // Placed by calculation, since most rows above may not be built yet: with top 40, pitch 40
        // and 50 rows, y is 2040.
        const float y = top + float(scroll.rowCount()) * pitch;
        scroll.setRoomBelow(float(MarketPagingRows::add(page, view, templ, MarketPagingRows::kNextTag, y)));
    }
    view->updateContentBounds();
}

void MarketRowList::build(int index) {
    // The place depends on the index alone, so rows can be built in any order: with top 40 and
    // pitch 40, row 3 goes to 160.
    qv_uiedit::UEComponent* row = MarketPagingRows::addRow(page, view, templ, index, top + float(index) * pitch);
    if (row == nullptr) return;
    if (fill) fill(row, index);
    // With nothing marked, the b1 picture is left as it is. Otherwise a row that is built after
    // the tap gets the right state here.
    if (marked < 0) return;
    if (qv_uiedit::UEComponent* mark = row->findChildByName("b1", true)) mark->setVisible(index == marked);
}

void MarketRowList::mark(int index) {
    marked = index;
    for (int i = 0; view != nullptr && i < scroll.rowCount(); ++i) {
        // Unbuilt rows have no component to change; they pick up the mark in build. An index of -1
        // matches no row and so clears the mark from the built ones.
        if (!scroll.isBuilt(i)) continue;
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(i));
        qv_uiedit::UEComponent* m = row != nullptr ? row->findChildByName("b1", true) : nullptr;
        if (m != nullptr) m->setVisible(i == index);
    }
}

sg2d::SGLabelTTF* marketCentredLabel(qv_uiedit::UEComponent* in, const std::string& text, const char* font,
                                     float size) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), font, size);
    if (label == nullptr) return nullptr;
    // Components count y downwards, so the text is flipped to stand upright; with the anchor in
    // its middle, the flip does not move it.
    label->setScaleY(-1);
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    label->setPosition(sg2d::SGPoint(float(in->getWidth()) / 2, float(in->getHeight()) / 2));
    // The component holds the label as a child, so clearing its children ends the label and the
    // returned pointer with it. in must not be null.
    in->addChild(label);
    return label;
}

}  // namespace quorvel
