// How the popup draws a known detail: the layout, the description panel,
// the action buttons of its source, the set pages, the taps, and the two
// small builders the description uses.
#include <algorithm>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameUtils.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/EquipAttributeBlock.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/GameFont.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

// Axis argument for the scroll pane's paging calls; the set pages lie side by side.
constexpr int kHorizontal = 1;

// The set panel's pages scroll inside the layout's scroll pane "hd1".
qv::UIScrollView* setPane(ui::UESurfaceNode* surface) {
    // The caller must have a loaded surface. The cast gives null both when "hd1" is absent and
    // when it is another kind of component, so callers test the result before using it.
    auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(surface->findComponent("hd1"));
    return pane != nullptr ? pane->getScrollView() : nullptr;
}

constexpr const char* kImages = "dongtai";
constexpr int kLayerStyle = 10;  // the image unscaled in the middle
constexpr int kInset = 8;
constexpr int kSeparatorImage = 3;
constexpr int kSeparatorHeight = 4;
constexpr int kButtonGap = 6;
constexpr int kPriceKindToken = 3;
constexpr float kNoteHeight = 45;
constexpr int kSetPageTag = 3;
constexpr int kSetPageInset = 16;
constexpr uint32_t kSetTitleRgb = 0xE8B01A;
constexpr uint32_t kMemberWornRgb = 0xFF8C00;
constexpr uint32_t kMemberRgb = 0x8D8B89;
constexpr float kLabelSize = 16;
const float kBlack[4] = {0, 0, 0, 1};

qv::UILayerRect* atlasLayer(int image, float* size = nullptr) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    return decoder != nullptr ? decoder->makeAtlasLayerRect(ItemShow::kAtlas, kImages, image, kLayerStyle, kInset, size)
                              : nullptr;
}

}  // namespace

qv::UICompoment* ItemDetail::panel() { return surface != nullptr ? surface->findComponent("tz1") : nullptr; }

// Builds the popup from top to bottom and can run again on the same surface, which is loaded just
// once. A running y passes through the description, the action buttons and the note, and its final
// value sets the panel's height. The set panel copies that height, so it is laid out last.
void ItemDetail::buildView() {
    if (surface == nullptr) {
        surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ItemDetail", 0, kSurfaceTag);
        if (surface == nullptr) return;
        // The button templates and the own-art buttons show only when an
        // action places them; the set panel only for a set.
        for (int n = 0; n <= 10; ++n) {
            if (qv_uiedit::UEComponent* b = surface->findComponent("but" + std::to_string(n))) b->setVisible(false);
        }
        if (qv_uiedit::UEComponent* tz = surface->findComponent("tz")) tz->setVisible(false);
    }
    qv_uiedit::UEComponent* tz1 = surface->findComponent("tz1");
    qv::UICompoment* container = tz1;
    // A missing detail takes this path as well as a missing panel. The popup is still made
    // visible, with the layout as it was loaded.
    if (container == nullptr || detail == nullptr) {
        sg2d::SGLogWarning("ItemDetail: the layout has no description panel");
        setVisible(true);
        return;
    }
    // Read before any content is built, because the separators and the note below are cut to
    // panelWidth.
    panelWidth = uint16_t(tz1->getWidth());
    panelHeight = uint16_t(tz1->getHeight());
    // The builder returns the y where its content ended; the margin and 7 more units separate it
    // from whatever follows.
    int y = (detail->composeBlock ? buildComposeDescription(this, container) : buildDescription(this, container)) +
            marginY + 7;
    // Source 0 has no action buttons, so y stays where the description left it.
    if (source != 0) y = layoutActionButtons(container, y);
    // The note appears just for a token price that doesn't hide it. Its text is escaped before it
    // goes between the tags, so a "<" in it is shown rather than parsed.
    if (detail->priceKind == kPriceKindToken && !detail->tokenPrice.hideNote) {
        TextShow* note = TextShow::create(sg2d::SGSize(panelWidth, kNoteHeight), 0, kBlack);
        if (note != nullptr) {
            const int centre = 1;
            note->setFont(18, "song");
            note->appendXml(("<f>" + qv::escapeMarkup(detail->tokenPrice.note) + "</f>").c_str(), &centre);
            note->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            note->setPosition(sg2d::SGPoint(panelWidth / 2.0f, y + kNoteHeight / 2));
            container->addChild(note);
            y += int(note->getContentSize().height);
        }
    }
    // The height is known only now that description, buttons and note have all moved y. Everything
    // below that reads tz1's height relies on this call coming first.
    tz1->setSize(panelWidth, unsigned(y + marginY));
    // The panels are placed in the layout's own area, which covers the
    // visible screen.
    sg2d::SGNode* area = tz1->getParent();
    const sg2d::SGSize visible = area != nullptr ? area->getContentSize() : ui::getVisibleSize();
    qv_uiedit::UEComponent* tz = surface->findComponent("tz");
    // The set panel needs all four: an item of kind 1, its equipment block, a suit in that block,
    // and a layout that has "tz". Testing equipment before hasSuit keeps an absent block from
    // being read.
    const bool setPanel = detail->kind == 1 && detail->equipment && detail->equipment->hasSuit && tz != nullptr;
    if (setPanel) {
        tz->setSize(tz->getWidth(), tz1->getHeight());
        tz->setVisible(true);
        if (auto* hd1 = setPane(surface)) {
            hd1->setPagingEnabled(true);
            hd1->setScrollStopCallback(this, node_callback_selector(ItemDetail::onSetPageStopped));
            hd1->setSize(tz->getWidth(), tz1->getHeight());
            hd1->dragThreshold = 50;
            hd1->setPageTurnByDistance(true, true, 0);
            hd1->setSpringDivisor(2.0f);
        }
        for (const char* name : {"but111", "but222"}) {
            if (qv_uiedit::UEComponent* b = surface->findComponent(name)) {
                b->setPositionY(float(tz->getHeight()) - 35);
            }
        }
        updateSetPageButtons();
        buildSetPanel(int(tz1->getHeight()));
        // x is the seam between the two panels, chosen so that the pair is centred as one. With a
        // visible width of 960, a set panel of 300 and a description of 400, x is (960 - 700) / 2
        // + 300 = 430: the set panel covers 130 to 430 and the description 430 to 830.
        const float x = (visible.width - float(tz1->getWidth() + tz->getWidth())) / 2 + float(tz->getWidth());
        tz1->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
        tz1->setPosition(sg2d::SGPoint(x, visible.height / 2));
        // Centred on the same line as the description, which it matches in
        // height: the layout's own anchor would hang it from the middle.
        tz->setAnchorPoint(sg2d::SGPoint(1, 0.5f));
        tz->setPosition(sg2d::SGPoint(x, visible.height / 2));
    } else {
        // The surface outlives a rebuild, so a set panel shown earlier has to be hidden again
        // here.
        if (tz != nullptr) tz->setVisible(false);
        tz1->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        tz1->setPosition(sg2d::SGPoint(visible.width / 2, visible.height / 2));
        // A nonzero fixedX replaces the centred placement: the panel's left edge goes to anchorX,
        // while it stays centred vertically.
        if (fixedX != 0) {
            tz1->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
            tz1->setPosition(sg2d::SGPoint(float(anchorX), visible.height / 2));
        }
    }
    setVisible(true);
}

// Places the offered actions in two columns from startY down and returns the y below the last row.
// Actions with their own art light up a button already in the layout; the others get a new button
// made from a template and tagged kButtonTagBase plus its position. Needs a loaded surface.
int ItemDetail::layoutActionButtons(qv::UICompoment* container, int startY) {
    // The old buttons are found through the old buttonCount, so this loop must run before the
    // count is reset.
    for (int i = 0; i < buttonCount; ++i) {
        if (container->getChildByTag(kButtonTagBase + i) != nullptr) {
            container->removeChildByTag(kButtonTagBase + i, true);
        }
    }
    buttonCount = 0;
    // Own-art buttons belong to the layout and are hidden, not removed. Starting at 2 passes over
    // the templates "but0" and "but1", which buildView hid when it loaded the surface.
    for (int n = 2; n <= 10; ++n) {
        if (qv_uiedit::UEComponent* b = surface->findComponent("but" + std::to_string(n))) b->setVisible(false);
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* templateButton = surface->findComponent("but1");
    const float templateHeight = templateButton != nullptr ? float(templateButton->getHeight()) : 40;
    // The columns are centred on the quarter points, as the buttons are anchored at their middle:
    // a container 400 wide puts them at x 100 and 300.
    const float left = float(container->getWidth()) / 4;
    const float right = float(container->getWidth()) * 3 / 4;
    const int rowHeight = int(templateHeight) + kButtonGap;
    float x = left;
    int y = startY;
    qv_uiedit::UEComponent* only = nullptr;
    for (int id : items::actionsOf(source)) {
        const uint8_t state = getActionState(id);
        if (state == kNotOffered) continue;
        const std::string own = items::ownButtonOf(id);
        if (!own.empty()) {
            if (qv_uiedit::UEComponent* b = surface->findComponent(own)) {
                b->setUserTag(id);
                b->setVisible(true);
            }
            // An own-art button keeps its place in the layout, so it takes no cell in the grid and
            // doesn't count in buttonCount.
            continue;
        }
        // The count rises only once a button is placed, so skipped actions leave no gaps in the
        // tags. The removal loop above and getActionButton both depend on that.
        const int tag = kButtonTagBase + buttonCount;
        qv_uiedit::UEComponent* button = nullptr;
        if (decoder != nullptr) {
            // An inert action gets a copy of "but0"; any other offered state gets a button built
            // afresh from the layout node of "but1".
            button = state == kInert
                         ? decoder->cloneComponent(surface, "but0", tag)
                         : decoder->buildComponent(decoder->findLayoutNodeById(surface->getSurfaceId(), "but1"),
                                                   surface, tag);
        }
        if (button == nullptr) continue;
        // A node can have only one parent, so a button that the decoder already attached must be
        // detached before it joins the container.
        if (button->getParent() != nullptr) button->removeFromParentAndCleanup(false);
        container->addChild(button, 0, tag);
        if (ui::UIComponent* label = ui::UIComponent::create(int(button->getWidth()), int(button->getHeight()))) {
            label->setBackground(atlasLayer(items::labelImageOf(id)));
            // The label covers the whole button, so it must not take the touches meant for it.
            label->setTouchEnabled(false);
            button->addChild(label);
        }
        // The user tag carries the action id; onComponentClicked hands it to doAction.
        button->setUserTag(id);
        button->setVisible(true);
        button->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        button->setPosition(sg2d::SGPoint(x, float(y)));
        ++buttonCount;
        only = button;
        // The count already includes this button: an odd count leaves the right cell of the row
        // free, an even one has filled the row and starts the next.
        if (buttonCount % 2 == 1) {
            x = right;
        } else {
            x = left;
            y += rowHeight;
        }
    }
    // A lone button leaves the grid and takes the template's x, with its corner as the anchor. y
    // has not moved yet, so it stays in the first row.
    if (buttonCount == 1 && only != nullptr) {
        only->setAnchorPoint(sg2d::SGPoint(0, 0));
        only->setPosition(sg2d::SGPoint(templateButton != nullptr ? templateButton->getPositionX() : 0, float(y)));
    }
    // A half-filled row has not advanced y yet, so its height is added here. With a template
    // height of 40 a row is 46: three buttons move y by 46 after the second, and the third adds
    // another 46, giving startY + 92, the same as four buttons.
    return y + (buttonCount % 2) * rowHeight;
}

// A drag turns the page without any button tap, so the toggles are brought into line when the
// scrolling stops.
void ItemDetail::onSetPageStopped(sg2d::SGNode*) { updateSetPageButtons(); }

// Fills page one with the suit's title, members and bonuses, and page two with the awakening
// group's title and bonuses. The height passed in is that of the finished description panel. It
// can run again: each page's scroll view is found by its tag and emptied before it is refilled.
void ItemDetail::buildSetPanel(int height) {
    if (detail == nullptr || !detail->equipment) return;
    const PropItemDetailInfoReponse::EquipmentDetailBlock& e = *detail->equipment;
    auto* hd1 = setPane(surface);
    qv_uiedit::UEComponent* b1 = surface->findComponent("but111");
    qv_uiedit::UEComponent* b2 = surface->findComponent("but222");
    // Paging is switched on first because an earlier build for an item without a second group may
    // have left it off; the loop turns it off again where needed.
    if (hd1 != nullptr) hd1->scrollX = true;
    if (b1 != nullptr) b1->setVisible(true);
    if (b2 != nullptr) b2->setVisible(true);
    for (int p = 1; p <= 2; ++p) {
        const bool second = p == 2;
        // Without an awakening group there is nothing to page to, so both page buttons go and
        // sideways scrolling stops.
        if (second && !(e.awakening && e.awakening->hasGroup)) {
            if (b1 != nullptr) b1->setVisible(false);
            if (b2 != nullptr) b2->setVisible(false);
            if (hd1 != nullptr) hd1->scrollX = false;
            break;
        }
        // The page number fills both placeholders, giving "tz11" and "tz22".
        qv_uiedit::UEComponent* page = surface->findComponent(qv::formatPlaceholders("tz{0%d}{1%d}", p, p));
        if (page == nullptr) continue;
        // A page fills the panel from its top (the panel is as high as the
        // description); below the panel's edge it would not be seen.
        page->setSize(page->getWidth(), unsigned(std::max(height, 2 * kSetPageInset + 1)));
        page->setPositionY(0);
        auto* view = dynamic_cast<ui::UIScrollViewExt*>(page->getChildByTag(kSetPageTag));
        if (view != nullptr) {
            view->removeAllContent(true);
            view->scrollTo(0, 0, false);
        } else if ((view = ui::UIScrollViewExt::create(int(page->getWidth()),
                                                       int(page->getHeight()) - 2 * kSetPageInset)) != nullptr) {
            view->scrollX = false;
            view->setTouchEnabled(false);
            view->setPosition(sg2d::SGPoint(0, kSetPageInset));
            page->addChild(view, -1, kSetPageTag);
        }
        if (view == nullptr) continue;
        const int pageWidth = int(page->getWidth());
        int y = marginY;
        // The suit's total is the length of its member list, while the awakening group brings its
        // own total. A suit count of 3 with five members ends the title in "(3/5)".
        const std::string title =
            second ? qv::formatPlaceholders("{0%s}({1%d}/{2%d})", e.awakening->groupName, e.awakening->groupCountA,
                                            e.awakening->groupCountB)
                   : qv::formatPlaceholders("{0%s}({1%d}/{2%d})", e.suitName, e.suitCountA,
                                            int(e.suitMembers.size()));
        if (TextShow* t = TextShow::create(pageWidth - 2 * marginX, 0, kBlack)) {
            t->setText(title, int(kSetTitleRgb), 0, nullptr);
            t->setAnchorPoint(sg2d::SGPoint(0, 0));
            t->setPosition(sg2d::SGPoint(marginX, y));
            view->addContent(t);
            y += int(t->getContentSize().height) + 7;
        }
        if (!second) {
            for (const auto& member : e.suitMembers) {
                sg2d::SGNode* line =
                    createTextLabel(member.name, marginX, y, int(member.worn != 0 ? kMemberWornRgb : kMemberRgb));
                view->addContent(line);
                y += int(line->getContentSize().height) + 7;
            }
        }
        // Both kinds of bonus are brought to one shape, the text with its active flag and its
        // number, so that a single loop can draw either page.
        std::vector<std::pair<std::string, std::pair<bool, int>>> bonuses;
        if (second) {
            for (const auto& g : e.awakening->groupEntries) bonuses.push_back({g.name, {g.a != 0, g.b}});
        } else {
            for (const auto& b : e.suitBonuses) bonuses.push_back({b.text, {b.active != 0, b.pieces}});
        }
        if (!bonuses.empty()) {
            y = addSeparator(view, y);
            sg2d::SGNode* heading = createTextLabel(items::text(1, 70), marginX, y + 7, 0xFFFFFF);
            view->addContent(heading);
            y += 7 + int(heading->getContentSize().height) + 7;
            for (const auto& [bonusText, state] : bonuses) {
                TextShow* t = TextShow::create(pageWidth - 64, 0, kBlack);
                if (t == nullptr) continue;
                // An active bonus is green; an inactive one has the same grey as a member that
                // isn't worn. Both inserted texts are escaped, as they land inside markup.
                const std::string markup = qv::formatPlaceholders(
                    "<a color=\"{0%s}\">{1%d}{2%s}<p/><a>{3%s}</a></a>", state.first ? "ff63ff02" : "ff8d8b89",
                    state.second, qv::escapeMarkup(items::text(1, 199)), qv::escapeMarkup(bonusText));
                t->appendXml(markup.c_str(), nullptr);
                t->setAnchorPoint(sg2d::SGPoint(0, 0));
                t->setPosition(sg2d::SGPoint(32, y));
                view->addContent(t);
                y += int(t->getContentSize().height) + 7;
            }
        }
        const int limit = int(page->getHeight()) - 2 * kSetPageInset;
        view->getContainer()->setContentSize(sg2d::SGSize(float(pageWidth), float(std::min(y, limit))));
    }
}

// Reads the current page from the pane and checks the matching toggle. Without a pane setPage
// keeps its last value, and the toggles are still set from it.
void ItemDetail::updateSetPageButtons() {
    if (surface == nullptr) return;
    auto* hd1 = setPane(surface);
    if (hd1 != nullptr) {
        // Clamps the page to 0 up to count - 1, and to 0 when there are no pages. With two pages a
        // current page of 2 gives min(2, 3) - 1 = 1; with none, min(0, 1) - 1 = -1 is raised to 0,
        // which matters because -1 would wrap in the unsigned setPage.
        setPage = uint16_t(std::max(0, std::min(hd1->getPageCount(kHorizontal), hd1->getCurrentPage(kHorizontal) + 1) - 1));
    }
    if (auto* b1 = surface->findToggleButton("but111")) b1->setChecked(setPage == 0);
    if (auto* b2 = surface->findToggleButton("but222")) b2->setChecked(setPage != 0);
}

// Routes taps by component name: the backdrop and "close" shut the popup, "but111" and "but222"
// turn the set page, and "but1" to "but10" run the action in their user tag. Taps are ignored
// while touchGuard is set and once the popup is closed.
void ItemDetail::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* control) {
    if (touchGuard || closed) return;
    if (name == "totalcontainers" || name == "close") {
        close();
        return;
    }
    if (name.size() > 3 && name.compare(0, 3, "but") == 0 && control != nullptr) {
        const std::string number = name.substr(3);
        if (number == "111" || number == "222") {
            if (auto* hd1 = setPane(surface)) {
                // The page buttons' tags count from 1 and the pane's pages from 0, so tag 2
                // scrolls to page 1.
                hd1->scrollToPage(kHorizontal, control->getUserTag() - 1, true);
            }
            updateSetPageButtons();
            return;
        }
        const int n = std::atoi(number.c_str());
        // atoi gives 0 for a suffix that isn't a number, so the range test rejects such names
        // along with "but0", the template of the inert buttons.
        if (n >= 1 && n <= 10) doAction(control->getUserTag());
    }
}

// Draws a line as wide as the description panel, centred in the container, and returns the y just
// below it. The y advances by the same amount when the line can't be created, so the content after
// it keeps its place.
int ItemDetail::addSeparator(sg2d::SGNode* container, int y) {
    ui::UIComponent* line = ui::UIComponent::create(panelWidth, kSeparatorHeight);
    if (line == nullptr) return y + kSeparatorHeight;
    line->setBackground(atlasLayer(kSeparatorImage));
    line->setTouchEnabled(false);
    line->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    line->setPosition(sg2d::SGPoint(container->getContentSize().width / 2, float(y + kSeparatorHeight / 2)));
    // In a scroll view the line has to go in as content, so that it moves with the text and is
    // cleared with it when the page is refilled.
    if (auto* view = dynamic_cast<ui::UIScrollViewExt*>(container)) {
        view->addContent(line);
    } else {
        container->addChild(line);
    }
    return y + kSeparatorHeight;
}

// The label is flipped vertically and anchored at its top edge, so it covers y to y + height in
// the container. Callers can therefore add its height to y to reach the next line.
sg2d::SGNode* ItemDetail::createTextLabel(const std::string& text, int x, int y, int rgb) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), ui::kGameFont, kLabelSize);
    label->setColor(colorFromRGB(uint32_t(rgb)));
    label->setScaleY(-1);
    label->setAnchorPoint(sg2d::SGPoint(0, 1));
    label->setPosition(sg2d::SGPoint(float(x), float(y)));
    return label;
}

// n is the position among the placed grid buttons, counted from 0, not an action id. Own-art
// buttons can't be reached this way, and a popup built from the cache gives null.
qv::UICompoment* ItemDetail::getActionButton(int n) {
    if (builtFromCache) return nullptr;
    qv::UICompoment* container = panel();
    if (container == nullptr) return nullptr;
    return dynamic_cast<qv::UICompoment*>(container->getChildByTag(kButtonTagBase + n));
}

}  // namespace quorvel
