/*
 * Loads a page's layout over the world and fills the entries of its list with pictures and lines
 * of text. load builds on loadInWindow, then hides the entry template and hands back the scroll
 * view through its reference parameter. The remaining functions work on an entry or canvas the
 * caller passes in, and nothing is kept between calls. Pictures and text are both flipped
 * vertically and added at the same depth.
 */
#include "game/features/legion/LegionEntryPage.h"

#include <cstdio>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel::legionpage {

namespace {

constexpr const char* kButtons[] = {"3", "4", "5", "6", "7", "8"};
constexpr const char* kFont = "song";
constexpr float kFontSize = 18;
constexpr int kZPart = 2;

}  // namespace

ui::UESurfaceNode* loadInWindow(sg2d::SGNode* page, ui::UECompTouchListener* listener, const char* layout,
                                const char* who) {
    ui::UESurfaceNode* surface = ui::UEEditDecode::loadBoundSurface(page, listener, layout, who);
    if (surface == nullptr) return nullptr;
    ui::hideWorldBehind(surface);
    surface->setModalBackground(false);
    ui::passTouchesThrough(surface);
    return surface;
}

ui::UESurfaceNode* load(sg2d::SGNode* page, ui::UECompTouchListener* listener, const char* layout, const char* who,
                        qv::UIScrollView*& list) {
    // Cleared before anything can fail, so a caller that gets null back never holds a stale list
    // pointer.
    list = nullptr;
    ui::UESurfaceNode* surface = loadInWindow(page, listener, layout, who);
    if (surface == nullptr) return nullptr;
    if (qv_uiedit::UEComponent* templ = entryTemplate(surface)) templ->setVisible(false);
    list = ui::scrollViewOf(surface, "nrk");
    if (list != nullptr) list->scrollX = false;
    return surface;
}

qv_uiedit::UEComponent* entryTemplate(ui::UESurfaceNode* surface) {
    ui::UEPRoot* root = surface != nullptr ? surface->getRoot() : nullptr;
    return root != nullptr ? root->findChildByName("1", false) : nullptr;
}

// The format must take exactly one int: with "a%d.png", number 7 gives "a7.png". A path over 159
// characters is cut short.
void addPicture(ui::UEPCanvas* place, const char* format, int number) {
    if (place == nullptr) return;
    char path[160];
    std::snprintf(path, sizeof path, format, number);
    ui::UIContainer* picture = ui::UIContainer::createWithImage(path);
    if (picture == nullptr) return;
    // A container anchored at its corner and flipped would sit above the canvas.
    picture->setScaleY(-1);
    picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // The half sizes are cut to whole units: a canvas 75 wide puts the picture at 37, not 37.5.
    picture->setPosition(sg2d::SGPoint(float(int(place->getContentSize().width / 2)),
                                       float(int(place->getContentSize().height / 2))));
    place->addChild(picture, kZPart);
}

// An entry without some of these names is fine, as inEntry gives null and that name is skipped.
void hideButtons(qv_uiedit::UEComponent* entry) {
    for (const char* name : kButtons) {
        if (auto* b = inEntry<ui::UEPButton>(entry, name)) b->setVisible(false);
    }
}

// Unlike addPicture, this needs a place that is not null. The flip turns the label about its
// anchor, so its own top left corner lands on (x, y).
sg2d::SGLabelTTF* addText(sg2d::SGNode* place, const std::string& words, float x, float y, const sg2d::sgColor3B& c) {
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(words.c_str(), kFont, kFontSize);
    if (label == nullptr) return nullptr;
    label->setScaleY(-1);
    label->setAnchorPoint(sg2d::SGPoint(0, 1));
    label->setColor(c);
    label->setPosition(sg2d::SGPoint(x, y));
    place->addChild(label, kZPart);
    return label;
}

}  // namespace quorvel::legionpage
