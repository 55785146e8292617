/*
 * Fills the shared parts of the NPC dialogs by looking up layout children by name and leaving out
 * what is missing. Both talk functions empty their canvas before drawing, so one's text replaces
 * the other's. For list rows, addEntryRow clones the template, has putRowText work out the height
 * the text needs, and passes that height to the row, its button and the running y; entryRow later
 * finds the row by the same tag.
 */
#include "game/ui/hud/NpcDialogSupport.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/CodeScrolledView.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/Npc.h"
#include "game/world/SpriteExt1.h"

namespace quorvel::npcdialog {

namespace {

const float kBlack[4] = {0, 0, 0, 1};
constexpr float kPictureLift = 10.0f;

}  // namespace

// A separate Npc is made for the picture, so the one passed in keeps its own parent, position and
// scale. The name is set before the picture checks, and the box gets its child only after all of
// them pass.
void showHead(ui::UESurfaceNode* surface, Npc* npc) {
    if (surface == nullptr || npc == nullptr) return;
    if (ui::UEPLabel* name = surface->findLabel("npcname")) name->setText(npc->getName());
    ui::UEPImageBox* box = surface->findImageBox("npc");
    if (box == nullptr) return;
    Npc* shown = Npc::create();
    if (shown == nullptr) return;
    shown->setActor(npc->getActorId(), 0);
    SpriteExt1* picture = shown->getPicture();
    qv::CCellSprite* cells = picture != nullptr ? picture->getCellSprite() : nullptr;
    qv::CSpriteMeta* meta = cells != nullptr ? cells->getSpriteMeta() : nullptr;
    qv::CCD bounds;
    // Tested once, right after setActor: an actor not loaded by then leaves the name alone.
    // Positive bounds also keep the divisions below valid.
    if (shown->isLoaded() == 0 || meta == nullptr || !meta->getFrameBounds(0, 0, bounds) || bounds.getWidth() <= 0 ||
        bounds.getHeight() <= 0) {
        return;
    }
    const float W = float(box->getWidth());
    const float H = float(box->getHeight());
    const float sx = W / bounds.getWidth();
    const float sy = H / bounds.getHeight();
    // Shrinks to fit but never enlarges. A 200 by 100 frame in a 100 by 80 box gives 0.5 and 0.8,
    // so 0.5; a 50 by 40 frame gives 2 and 2, so 1.
    const float scale = (sx < 1 || sy < 1) ? std::min(sx, sy) : 1.0f;
    shown->setPosition(sg2d::SGPoint(W * 0.5f, H - kPictureLift));
    box->addChild(shown);
    shown->setScale(scale);
}

TextShow* makeText(int width, int size, const std::string& text, int rgb, int alignment) {
    TextShow* t = TextShow::create(width, 0, kBlack);
    if (t == nullptr) return nullptr;
    t->setTextEffect(0, kBlack);
    t->setFont(size, ui::kGameFont);
    t->setText(text, rgb, alignment, nullptr);
    return t;
}

TextShow* showTalk(ui::UEPCanvas* canvas, const std::string& text, int size) {
    if (canvas == nullptr) return nullptr;
    canvas->removeAllChildrenWithCleanup(true);
    const int w = canvas->getWidth();
    const int h = canvas->getHeight();
    TextShow* t = makeText(w, size, text, kTalkColour, 0);
    ui::UIScrollViewExt* view = ui::codeScrolledView(w, h);
    if (t == nullptr || view == nullptr) return t;
    canvas->addChild(view);
    canvas->setClipChildren(true);
    t->setClipChildren(true);
    view->addContent(t);
    view->updateContentBounds();
    return t;
}

void addRowPicture(qv_uiedit::UEComponent* row, bool centred) {
    auto* b2 = row != nullptr ? dynamic_cast<qv::UICompoment*>(row->findChildByName("b2", true)) : nullptr;
    if (b2 == nullptr) return;
    sg2d::SGSprite* arrow = sg2d::SGSprite::create(kTopicPicture);
    if (arrow == nullptr) {
        sg2d::SGLog("NpcDialog: no row picture %s", kTopicPicture);
        return;
    }
    arrow->setScaleY(-1);
    arrow->setAnchorPoint(sg2d::SGPoint(0, 0.5f));
    // The anchor lies at half the picture's height, so this y places its middle: a canvas 41 high
    // gives 20 by integer division.
    arrow->setPosition(sg2d::SGPoint(0, centred ? float(b2->getHeight() / 2) : 0.0f));
    b2->addChild(arrow);
}

void armRowButton(qv_uiedit::UEComponent* row, const std::string& name, int tag, int height) {
    if (row == nullptr) return;
    row->setTag(tag);
    row->setTouchEnabled(true);
    qv_uiedit::UEComponent* b1 = row->findChildByName("b1", true);
    if (b1 == nullptr) return;
    // The size is unsigned, so a negative height becomes 0 before the cast instead of wrapping to
    // a huge number.
    b1->setSize(unsigned(b1->getWidth()), unsigned(std::max(height, 0)));
    b1->setTouchEnabled(true);
    // The button may now be taller than its parent, which would cut it off if it clipped.
    if (auto* parent = dynamic_cast<qv::UICompoment*>(b1->getParent())) parent->setClipChildren(false);
    // Renaming hides the button from the "b1" lookup above, so a later call on the same row would
    // change the row's tag but not the button's.
    b1->setName(name);
    b1->setTag(tag);
}

int putRowText(qv_uiedit::UEComponent* row, const std::string& text, int size, bool hideLabel) {
    qv_uiedit::UEComponent* b3 = row != nullptr ? row->findChildByName("b3", true) : nullptr;
    const int h = row != nullptr ? row->getHeight() : 0;
    if (b3 == nullptr) return h;
    if (hideLabel) b3->setVisible(false);
    TextShow* shown = makeText(b3->getWidth(), size, text, kTalkColour, 0);
    if (shown == nullptr) return h;
    shown->fitWidth();
    shown->setPosition(b3->getPosition());
    row->addChild(shown);
    // Swaps the label's height for the text's: row 40, label 24 and text 60 give 76. A text of 20
    // gives 36, so a row can shrink too.
    return std::max(int(shown->getContentSize().height) - b3->getHeight() + h, 0);
}

void addEntryRow(ui::UESurfaceNode* surface, int tag, const std::string& label, int size, float& y) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, kRowName, tag) : nullptr;
    if (row == nullptr) return;
    row->setVisible(true);
    row->setPosition(sg2d::SGPoint(0, y));
    addRowPicture(row, true);
    const int h = putRowText(row, label, size, true);
    row->setSize(unsigned(row->getWidth()), unsigned(h));
    if (qv::UIScrollView* view = entryList(surface)) view->addContent(row);
    armRowButton(row, "question", tag, h);
    // Only a row that was made moves y: from 0, heights 76 and 40 put the next row at 116.
    y += float(h);
}

qv::UIScrollView* entryList(ui::UESurfaceNode* surface) { return ui::scrollViewOf(surface, "gongneng"); }

qv_uiedit::UEComponent* entryRow(ui::UESurfaceNode* surface, int tag) {
    qv::UIScrollView* view = entryList(surface);
    return view != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(tag)) : nullptr;
}

void showTalkDots(ui::UESurfaceNode* surface, int size) {
    ui::UEPCanvas* talk = surface != nullptr ? surface->findCanvas("neirong") : nullptr;
    if (talk == nullptr) return;
    talk->removeAllChildrenWithCleanup(true);
    // The dots are a direct child of the canvas, with no scroll view, so showTalk's clearing
    // removes them.
    if (TextShow* dots = makeText(talk->getWidth(), size, "...............", kTalkColour, 0)) talk->addChild(dots);
    talk->setClipChildren(true);
}

}  // namespace quorvel::npcdialog
