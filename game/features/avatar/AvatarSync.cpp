/*
 * Lists the server's synchronisation items as rows in a scroll view and sends the player's
 * requests to raise them. Opening the page asks for the list; a reply that decodes replaces the
 * held one, and refreshList rebuilds the rows from it. A successful step up changes no row itself
 * but plays an effect and asks for the list again, so levels, costs and owned amounts come from
 * the server. Row 0 is the layout's own template, filled in place, while later rows are clones
 * found by tag, and this difference runs through the building, removal and lookup of rows.
 */
#include "game/features/avatar/AvatarSync.h"

#include "engine/platform/SGCommon.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/avatar/AvatarRules.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

constexpr uint16_t kListened[] = {msg::avatar::kSyncListReply, msg::avatar::kSyncUpgradeReply};
constexpr const char* kTemplate = "1";
constexpr const char* kPicture = "ui_edit/res/big_picture/huashen/{0%d}.png";
constexpr qv::QVColor4F kRed = {1, 0, 0, 1};
constexpr int kPictureTag = 3;

void setShown(ui::UEPFileNode* row, const char* name, bool shown) {
    if (qv_uiedit::UEComponent* c = row->findComponent(name)) c->setVisible(shown);
}

// The colour is set in both cases because a reused row may still be red from the last list. The
// normal colour goes from 0–255 to 0–1, so 51 becomes 0.2.
void setCost(ui::UEPLabel* label, uint32_t owned, uint32_t cost, const sg2d::sgColor3B& normal) {
    if (label == nullptr) return;
    label->setText(std::to_string(cost));
    if (avatar::costIsShort(owned, cost)) {
        label->setTextColor(kRed);
    } else {
        label->setTextColor({normal.r / 255.0f, normal.g / 255.0f, normal.b / 255.0f, 1});
    }
}

}  // namespace

AvatarSync* AvatarSync::create() { return ui::inited(new AvatarSync()); }

AvatarSync::AvatarSync() : listening(this, kListened) {}

// Returns false without a layout, before a request is sent. Missing labels or a missing scroll
// view do not stop it, so later code checks them for null.
bool AvatarSync::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AvatarSync");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    if (ui::UEPFileNode* templ = surface->findFileNode(kTemplate)) {
        templ->setVisible(false);
        // Read before the first list is drawn, since setCost recolours this same label when the
        // amount is short. Without the label the colour stays white.
        if (ui::UEPLabel* cost = templ->findLabel("9"); cost != nullptr && cost->getLabel() != nullptr) {
            costColour = cost->getLabel()->getColor();
        }
    }
    if (ui::UEPScrollPan* pane = surface->findScrollPan("nrk")) scrollView = pane->getScrollView();
    if (scrollView != nullptr) scrollView->scrollX = false;
    ownedLabel1 = surface->findLabel("3");
    ownedLabel2 = surface->findLabel("4");
    requestSyncList();
    return true;
}

void AvatarSync::close() {
    requestClose();
}

void AvatarSync::requestSyncList() {
    ui::sendWaited(AvatarSyncRequest());
}

void AvatarSync::requestUpgrade(uint32_t itemId) {
    ui::sendWaited(AvatarSyncUpdateRequest(itemId));
}

// The component pointer is the key to the item id, so a click on a component not in buttonItems
// sends nothing.
void AvatarSync::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name != kUpgrade && name != kStudy) return;
    auto it = buttonItems.find(component);
    if (it != buttonItems.end()) requestUpgrade(it->second);
}

void AvatarSync::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case msg::avatar::kSyncListReply: {
            ReplyHolder<AvatarSyncResponse> next =
                decodeReply<AvatarSyncResponse>(packet, AvatarSyncResponse::kTypeField);
            // A reply that fails to decode keeps the old list and its rows; the wait ends either
            // way.
            if (next) {
                list = std::move(next);
                refreshList();
            }
            notice::stopWaiting();
            return;
        }
        case msg::avatar::kSyncUpgradeReply: onUpgraded(packet); return;
        default: return;
    }
}

void AvatarSync::onUpgraded(NetPackage* packet) {
    // Every answer ends the wait, a refusal as well.
    notice::stopWaiting();
    if (packet->getFlag() != 0) {
        // A refusal says why: the server's words, else ours.
        const std::string why = Response::readServerMessage(packet);
        if (!why.empty()) {
            notice::redServer(why);
        } else {
            notice::red(UITextLookup::kWarning, kTextNotRaised);
        }
        return;
    }
    // The effect is optional: if its file does not load, the new list is still asked for.
    if (ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromFile(kLevelUpFile, "lvup")) {
        effect->setFrameInterval(kEffectFrame);
        effect->setRemoveOnFinish(true);
        // The page is as large as the screen.
        const sg2d::SGSize size = ui::getVisibleSize();
        // On a 640 by 960 screen the effect sits at 320, 450: the middle, less kEffectLift in
        // height.
        effect->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2 - kEffectLift));
        addChild(effect, kEffectZ, kEffectTag);
        effect->play(false);
    }
    // Sent after the stopWaiting above, which would otherwise end the wait this request starts.
    requestSyncList();
}

// Row 0 is looked up in the surface by the template's name, later rows in the scroll view by tag:
// row 2 has tag 102. The result is null for a row that does not exist, except that row 0 is
// returned even while hidden.
ui::UEPFileNode* AvatarSync::getRow(int i) const {
    if (i == 0) return surface != nullptr ? surface->findFileNode(kTemplate) : nullptr;
    if (scrollView == nullptr) return nullptr;
    return dynamic_cast<ui::UEPFileNode*>(scrollView->getContentByTag(kFirstRowTag + i));
}

// Needs list to be set, as onReceived does just before the call. Without a template or scroll view
// it returns with the page unchanged.
void AvatarSync::refreshList() {
    ui::UEPFileNode* templ = surface->findFileNode(kTemplate);
    if (templ == nullptr || scrollView == nullptr) return;
    if (rowCount > 0) {
        // Starts at 1 because row 0 is the template, which must stay for the next clones. The view
        // goes back to the start only when no rows stood before, so a refresh after a step up does
        // not reset the scroll position.
        for (int i = 1; i < rowCount; ++i) scrollView->removeContentByTag(kFirstRowTag + i, true);
    } else {
        scrollView->scrollTo(0, 0, false);
    }
    // Must come before the rows are built, as buildItemRow fills the map anew; keys of removed
    // clones would otherwise remain.
    buttonItems.clear();
    const float height = templ->getContentSize().height;
    const float x = templ->getPositionX();
    float y = 0;
    int tag = kFirstRowTag;
    // Positions advance by the template's height: with 80, the rows lie at 0, 80 and 160.
    for (const auto& [key, item] : list->items) {
        ui::UEPFileNode* row = buildItemRow(tag, item);
        // A row that cannot be built ends the list there, so rowCount covers just the rows that
        // stand and their tags have no gaps.
        if (row == nullptr) break;
        row->setPosition(sg2d::SGPoint(x, y));
        // The template has its place in the layout already; only clones are added.
        if (tag != kFirstRowTag) scrollView->addContent(row);
        y += height;
        ++tag;
    }
    rowCount = tag - kFirstRowTag;
    // An empty list leaves no row of the last one standing.
    if (rowCount == 0) templ->setVisible(false);
    if (ownedLabel1 != nullptr) ownedLabel1->setText(std::to_string(list->getOwned1()));
    if (ownedLabel2 != nullptr) ownedLabel2->setText(std::to_string(list->getOwned2()));
    // Comes last, when the rows are in place, so that the bounds take them in.
    scrollView->updateContentBounds();
}

// Fills the template for the first tag and a fresh clone for later ones. It reads the owned
// amounts from list, so the list must be stored first. Returns null if no clone can be made.
ui::UEPFileNode* AvatarSync::buildItemRow(int tag, const AvatarSyncItem& item) {
    ui::UEPFileNode* row = nullptr;
    if (tag == kFirstRowTag) {
        row = surface->findFileNode(kTemplate);
    } else if (ui::UEEditDecode* decoder = ui::UEEditDecode::shared()) {
        row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kTemplate, tag));
    }
    if (row == nullptr) {
        sg2d::SGLogWarning("AvatarSync: row %d cannot be built", tag);
        return nullptr;
    }
    row->setVisible(true);
    row->setTag(tag);
    if (qv_uiedit::UEComponent* canvas = row->findComponent("0")) {
        // The template row is filled again with each list, so its former picture has to go before
        // the new one is added.
        if (canvas->getChildByTag(kPictureTag) != nullptr) canvas->removeChildByTag(kPictureTag, true);
        const std::string path = qv::formatPlaceholders(kPicture, int(item.picture));
        if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path.c_str())) {
            picture->setScaleY(-1);
            picture->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize size = canvas->getContentSize();
            // The halves are cut to whole numbers: a canvas 75 wide puts the picture at 37.
            picture->setPosition(sg2d::SGPoint(float(int(size.width) / 2), float(int(size.height) / 2)));
            canvas->addChild(picture, kPictureZ, kPictureTag);
        }
    }
    ui::UESurfaceNode::setLabelText(row, "3", item.name);
    const struct {
        const char* original;
        const char* name;
        bool keepsItem;
    } kButtons[] = {{"7", kUpgrade, true}, {"8", "disUpdate", false}, {"11", kStudy, true}, {"12", "disStudy", false}};
    qv_uiedit::UEComponent* upgrade = nullptr;
    qv_uiedit::UEComponent* study = nullptr;
    for (const auto& b : kButtons) {
        // A reused row's buttons carry their run-time names already.
        qv_uiedit::UEComponent* button = row->findComponent(b.original);
        if (button == nullptr) continue;
        button->setName(b.name);
        button->setVisible(false);
        if (b.keepsItem) buttonItems[button] = item.id;
        if (std::string(b.name) == kUpgrade) upgrade = button;
        if (std::string(b.name) == kStudy) study = button;
    }
    // Hidden first, because a reused row may show it from an item that was at its maximum.
    setShown(row, "manji", false);
    std::string level;
    // Level 4 reads "Lv4" when learned and "Lv4(MAX)" at the maximum. A state outside the three
    // leaves the level text empty.
    switch (item.state) {
        case AvatarSyncItem::kNotLearned:
            level = UITextLookup::get(UITextLookup::kUtil, kTextNotLearned);
            if (study != nullptr) study->setVisible(true);
            break;
        case AvatarSyncItem::kLearned:
            level = "Lv" + std::to_string(item.level);
            if (upgrade != nullptr) upgrade->setVisible(true);
            break;
        case AvatarSyncItem::kAtMaximum:
            level = "Lv" + std::to_string(item.level) + "(MAX)";
            setShown(row, "manji", true);
            break;
        default: break;
    }
    ui::UESurfaceNode::setLabelText(row, "4", level);
    ui::UESurfaceNode::setLabelText(row, "5", item.description);
    // Each cost is compared with its own owned amount, but both take their normal colour from
    // label "9".
    setCost(row->findLabel("9"), list->getOwned1(), item.cost1, costColour);
    setCost(row->findLabel("10"), list->getOwned2(), item.cost2, costColour);
    return row;
}

}  // namespace quorvel
