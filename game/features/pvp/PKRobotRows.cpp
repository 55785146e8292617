/*
 * Holds the helpers that the pages and windows of the hall of heroes share. buildRows clones the
 * row template into the list and tags each clone with its index; rowOf and rowIndexOf use that tag
 * to lead from a tapped control back to the entry. frameOf finds the frame from a page, and the
 * rest turns codes, ranks and server texts into what is shown. Nothing is stored here between
 * calls, so surfaces and lists belong to the callers.
 */
#include "game/features/pvp/PKRobotRows.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UELabel.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/PublicConst.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/net/PKRobotMessages.h"
#include "game/ui/LabelText.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"

namespace quorvel::heroes {

namespace {

constexpr const char* kRowTemplate = "1";
constexpr const char* kList = "nrk";

// The text goes to the pop-up as markup, so escaping is up to the caller. Without the HUD's pop-up
// node there is no question and the result is null.
PopUpUI* ask(const std::string& ok, const std::string& cancel, const std::string& markup, ui::ActionListener* listener) {
    PopUpNode* node = items::popUpNode();
    if (node == nullptr) return nullptr;
    return PopUpNode::addPopUp(node, ok, cancel, markup, listener, 0, 0, 0, 0, false, ui::kWhite);
}

}  // namespace

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// Each call loads another surface; the caller keeps the pointer and tests it first, as
// PKRobotRankingList::refreshView does.
ui::UESurfaceNode* loadPage(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* layout,
                            const char* who) {
    ui::UESurfaceNode* surface = ui::UEEditDecode::loadBoundSurface(owner, listener, layout, who);
    if (surface != nullptr) ui::passTouchesThrough(surface);
    return surface;
}

void listRefused(const std::string& serverText) { notice::redServer(serverText); }

void listTaken() { notice::stopWaiting(); }

long rowIndexOf(sg2d::SGNode* control, size_t count) {
    ui::UEPFileNode* row = rowOf(control);
    // The tag is checked against the present count: with 5 entries the tags 0 to 4 pass, and 5
    // gives -1. The negative test comes before the cast to size_t.
    if (row == nullptr || row->getTag() < 0 || size_t(row->getTag()) >= count) return -1;
    return long(row->getTag());
}

std::string professionName(uint8_t code) {
    PublicConst* consts = PublicConst::getInstance();
    return consts != nullptr ? consts->getProfessionName(code) : std::string();
}

// The sum is made in 64 bits, so the largest int32_t rank cannot overflow. Rank 0 reads "1", rank
// -1 reads nothing.
std::string placeText(int32_t rank) { return rank < 0 ? std::string() : std::to_string(int64_t(rank) + 1); }

void placePicture(qv_uiedit::UEComponent* box, const std::string& path, bool clearFirst) {
    if (box == nullptr) return;
    // Clearing comes before loading, so with clearFirst a picture that cannot be found leaves the
    // box empty and not with the old picture.
    if (clearFirst) box->removeAllChildrenWithCleanup(true);
    sg2d::SGSprite* picture = ui::UIResourcesManage::createSprite(path.c_str());
    if (picture == nullptr) {
        sg2d::SGLogWarning("PKRobot: no picture %s", path.c_str());
        return;
    }
    // The layout counts y downwards.
    picture->setScaleY(-1);
    const sg2d::SGSize size = box->getContentSize();
    picture->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    box->addChild(picture);
}

ui::UEPFileNode* rowOf(sg2d::SGNode* control) {
    // The walk stops at the nearest embedded layout, so a control inside a nested one yields the
    // inner one.
    for (sg2d::SGNode* n = control; n != nullptr; n = n->getParent()) {
        if (auto* row = dynamic_cast<ui::UEPFileNode*>(n)) return row;
    }
    return nullptr;
}

PKRobotManage* frameOf(sg2d::SGNode* page) {
    // Just the direct parent is looked at: a page must be added to the frame itself, or its clicks
    // find no frame.
    return page != nullptr ? dynamic_cast<PKRobotManage*>(page->getParent()) : nullptr;
}

void buildRows(ui::UESurfaceNode* surface, size_t count, const std::function<void(ui::UEPFileNode*, size_t)>& fill) {
    if (surface == nullptr) return;
    ui::UEPFileNode* source = surface->findFileNode(kRowTemplate);
    qv::UIScrollView* list = ui::scrollViewOf(surface, kList);
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    // All parts are checked before the list is touched, so a layout without them keeps its rows as
    // they were.
    if (source == nullptr || list == nullptr || decoder == nullptr) {
        sg2d::SGLogWarning("PKRobot: the list layout lacks its row template or list");
        return;
    }
    source->setVisible(false);
    // The template may sit in the list itself: it is kept aside while the
    // list empties, so a later list can clone it again.
    bool templateInList = false;
    if (sg2d::SGArray* content = list->getContentChildren()) templateInList = content->containsObject(source);
    // The list may hold the last reference to the template, so this one keeps it alive between
    // removal and return.
    source->retain();
    if (templateInList) list->removeContent(source, false);
    list->removeAllContent(true);
    if (templateInList) list->addContent(source);
    source->release();
    const float pitch = source->getContentSize().height;
    for (size_t i = 0; i < count; ++i) {
        auto* row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kRowTemplate, int(i)));
        if (row == nullptr) {
            sg2d::SGLogWarning("PKRobot: the row template cannot be cloned");
            break;
        }
        // The index is set before fill runs, and rowIndexOf relies on it later.
        row->setTag(int(i));
        row->setVisible(true);
        fill(row, i);
        // Rows run downwards from 0: with a template 40 high, row 3 lies at y = 120.
        row->setPosition(sg2d::SGPoint(0, float(i) * pitch));
        list->addContent(row);
    }
    // This also runs for an empty list or after a failed clone, so the scroll range fits the rows
    // that are really there.
    list->updateContentBounds();
}

void drawOwnInfo(ui::UESurfaceNode* surface, const PKRobotSelfInfo& self) {
    if (surface == nullptr) return;
    surface->setLabelText("tx1", self.title);
    surface->setLabelText("tx2", std::to_string(self.points));
    surface->setLabelText("tx3", placeText(self.rank));
}

PopUpUI* askServer(const std::string& ok, const std::string& cancel, const std::string& serverText,
                   ui::ActionListener* listener) {
    // Markup characters in the server's text are shown as characters; askOwn skips this step, so
    // its text may carry markup.
    return ask(ok, cancel, qv::escapeMarkup(serverText), listener);
}

PopUpUI* askOwn(const std::string& ok, const std::string& cancel, const std::string& ownText,
                ui::ActionListener* listener) {
    return ask(ok, cancel, ownText, listener);
}

}  // namespace quorvel::heroes
