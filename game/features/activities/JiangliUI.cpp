/*
 * Shows reward categories on the left and the chosen category's entries on the right, both built
 * from server replies. init asks for the categories and the role info; onReceived hands each
 * packet to its handler, and choosing a category requests its entries. A claim travels in a loop:
 * the tap sends it, onClaimed requests the entries again, and onEntries refreshes the counts and
 * the list. selectedButton, claimPending and resetScroll carry what the next entry reply needs to
 * know. Ids travel on the widgets themselves, as tags and user data.
 */
#include "game/features/activities/JiangliUI.h"

#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/MainController.h"
#include "game/core/UserData.h"
#include "game/features/activities/RewardIcons.h"
#include "game/features/activities/TemplateRows.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/RowParts.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIContainer.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/hud/HudMarks.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"

namespace quorvel {

namespace {

namespace mh = msg::rewardhub;

// The packet types the page subscribes to. Each needs a case in onReceived, or its packets are
// dropped there.
constexpr uint16_t kListened[] = {mh::kCategoryList, mh::kEntryList, mh::kClaimed,   mh::kResourceReply,
                                  mh::kRoleInfoReply, mh::kPointsPush, AchievementResponse::kTypeField};
constexpr const char* kCategoryTemplate = "nk1";
constexpr const char* kEntryTemplate = "1";
constexpr const char* kOk = "ok";
constexpr int kPictureZ = 2;
constexpr int kDescriptionColour = 0x00FFFF;
constexpr int kRewardButton = 0;
const qv::QVColor4F kRed{1, 0, 0, 1};
const float kBlack[4] = {0, 0, 0, 1};

using ui::show;

// Accepts a null row, so lookups can be chained, and searches below the row's direct children too.
qv_uiedit::UEComponent* child(qv_uiedit::UEComponent* row, const char* name) {
    return row != nullptr ? row->findChildByName(name, true) : nullptr;
}

// Stores the number itself in the pointer, not an address: 12 goes in and fromUserData gives 12
// back. Such user data must never be dereferenced or freed. A null node reads as 0.
void* asUserData(uint32_t v) { return reinterpret_cast<void*>(uintptr_t(v)); }
uint32_t fromUserData(sg2d::SGNode* n) { return n != nullptr ? uint32_t(reinterpret_cast<uintptr_t>(n->getUserData())) : 0; }

// Does nothing when the row or the child is missing, or the child is not a label.
void setIn(qv_uiedit::UEComponent* row, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<ui::UEPLabel*>(child(row, name))) label->setText(text);
}

std::string fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

JiangliUI::JiangliUI(int initialRow, int reserved)
    : initialRow(initialRow), reserved(reserved), listening(this, kListened) {}

// The resource pop-up has this page as its listener and could otherwise call it after its end.
JiangliUI::~JiangliUI() {
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
}

JiangliUI* JiangliUI::create(int initialRow, int reserved) {
    return ui::SetUpMaker::setUpKept(new JiangliUI(initialRow, reserved), &JiangliUI::init);
}

bool JiangliUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "JiangliUI");
    if (surface == nullptr) return false;
    ui::passTouchesThrough(surface);
    // The templates are only the models for copied rows and must not show as rows themselves.
    show(surface->findComponent(kCategoryTemplate), false);
    show(surface->findComponent(kEntryTemplate), false);
    ui::UEPScrollPan* left = surface->findScrollPan("kuang");
    ui::UEPScrollPan* right = surface->findScrollPan("kuang2");
    categoryView = left != nullptr ? left->getScrollView() : nullptr;
    entryView = right != nullptr ? right->getScrollView() : nullptr;
    if (ui::UEPImageBox* bar = surface->findImageBox("jingyan1")) {
        bar->setClipChildren(true);
        // Keeps the bar's full size, because showPoints shrinks the bar and its own width is then
        // no longer the full one.
        barWidth = int(bar->getContentSize().width);
        barHeight = int(bar->getContentSize().height);
    }
    ui::sendWaited(PKRewardRequest());
    SendHandler::sendRoleInfoQuery();
    return true;
}

// Length of a bar for value out of most, rounded down: 200, 30 and 120 give 50, and 200, 1 and 3
// give 66. The zero test comes first and prevents a division by zero; a value above most gives the
// full length. The product is made in double, since 32-bit numbers could overflow.
int JiangliUI::barLength(int full, uint32_t value, uint32_t most) {
    if (most == 0 || value == 0) return 0;
    if (value >= most) return full;
    return int(double(full) * double(value) / double(most));
}

void JiangliUI::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    switch (packet->getType()) {
        case mh::kCategoryList: onCategories(packet); return;
        case mh::kEntryList: onEntries(packet); return;
        case mh::kClaimed: onClaimed(packet); return;
        case mh::kResourceReply: onResource(packet); return;
        case mh::kRoleInfoReply:
        case mh::kPointsPush: onPoints(packet); return;
        case AchievementResponse::kTypeField: onRanking(packet); return;
        default: return;
    }
}

void JiangliUI::onCategories(NetPackage* packet) {
    ReplyHolder<PKRewardResponse> reply = ui::answer<PKRewardResponse>(
        packet, PKRewardResponse::kTypeField, "JiangliUI", "a damaged category list is not shown");
    // A damaged reply leaves the earlier categories in place; the wait ends in both cases, so the
    // player is not held up.
    if (reply) {
        categories = reply->categories;
        pointsMax = int32_t(reply->pointsMax);
        buildCategoryList();
    }
    notice::stopWaiting();
}

void JiangliUI::buildCategoryList() {
    qv_uiedit::UEComponent* templ = surface != nullptr ? surface->findComponent(kCategoryTemplate) : nullptr;
    const rewards::TemplateRows rows(surface, kCategoryTemplate, templ);
    if (!rows.ready() || categoryView == nullptr) return;
    show(templ, false);
    // Counted afresh from the rows below. onEntries later counts it down to find out when no
    // category has anything left to claim.
    claimableCategories = 0;
    for (size_t i = 0; i < categories.size(); ++i) {
        const RewardCategoryInfo& c = categories[i];
        // The index is passed as the tag as well. onEntries takes the selected button's tag as a
        // place in categoryRows, so tag and index must stay equal.
        qv_uiedit::UEComponent* row = rows.copy(i, int(i));
        if (row == nullptr) break;
        auto* button = dynamic_cast<ui::UEPToggleButton*>(child(row, "bt1"));
        if (button != nullptr) {
            const std::string path = "ui_edit/res/big_picture/lingjiang/lingjiang" + std::to_string(c.picture) + ".png";
            if (ui::UIContainer* picture = ui::UIContainer::createWithImage(path.c_str())) {
                picture->setScaleY(-1.0f);
                // The point at 65% of the picture's width lies on the button's centre, so the
                // picture sits left of the middle by 15% of its width.
                picture->setAnchorPoint(sg2d::SGPoint(0.65f, 0.5f));
                const sg2d::SGSize b = button->getContentSize();
                picture->setPosition(sg2d::SGPoint(b.width / 2, b.height / 2));
                button->addChild(picture, kPictureZ);
            }
            // The category id travels on the button; selectCategory and selectedCategory read it
            // back from there.
            button->setUserData(asUserData(c.id));
        }
        if (c.claimable != 0) {
            ++claimableCategories;
            setIn(row, "sz1", std::to_string(c.claimable));
        } else {
            show(child(row, "cj"), false);
            show(child(row, "sz1"), false);
        }
        setIn(row, "sz2", fraction(c.done, c.total));
        // initialRow counts from 1: 1 selects the first category, while 0 or a number past the end
        // selects none and requests no entries.
        if (int(i) + 1 == initialRow && button != nullptr) {
            selectedButton = button;
            button->setChecked(true);
            // This first entry reply follows no claim, so it must not lower claimableCategories.
            claimPending = false;
            requestEntries(c.id);
        }
        categoryView->addContent(row);
        categoryRows.push_back(row);
    }
}

void JiangliUI::requestEntries(uint32_t categoryId) {
    ui::sendWaited(SUBRewardRequest(categoryId));
}

qv_uiedit::UEComponent* JiangliUI::getCategoryRow(int index) const {
    // By place, not by tag: the hidden template carries the first row's tag.
    return index >= 0 && size_t(index) < categoryRows.size() ? categoryRows[size_t(index)] : nullptr;
}

// Gives 0 while no category is selected.
uint32_t JiangliUI::selectedCategory() const { return fromUserData(selectedButton); }

void JiangliUI::onEntries(NetPackage* packet) {
    ReplyHolder<SUBRewardResponse> reply = ui::answer<SUBRewardResponse>(
        packet, SUBRewardResponse::kTypeField, "JiangliUI", "a damaged entry list is not shown");
    if (!reply) {
        notice::stopWaiting();
        return;
    }
    // Only a reply that follows a claim may lower the count; merely looking at a category with
    // nothing to claim must not. With two claimable categories, emptying the first leaves 1 and
    // the HUD mark stays; emptying the second gives 0 and clears the mark and the button's
    // highlight.
    if (claimPending) {
        if (reply->claimable == 0 && --claimableCategories <= 0) {
            HudMarks::clear(HudMarks::kRewards);
            if (MainUI* hud = MainUI::getInstance()) hud->removeFunctionButtonHighlight(kRewardButton);
        }
        claimPending = false;
    }
    // Brings the category's row on the left up to date from the same reply, so the category list
    // need not be requested again.
    if (selectedButton != nullptr && categoryView != nullptr) {
        qv_uiedit::UEComponent* row = getCategoryRow(selectedButton->getTag());
        if (reply->claimable != 0) {
            setIn(row, "sz1", std::to_string(reply->claimable));
        } else {
            show(child(row, "cj"), false);
            show(child(row, "sz1"), false);
        }
        setIn(row, "sz2", fraction(reply->done, reply->total));
    }
    entries = reply->entries;
    buildEntryList();
    notice::stopWaiting();
}

void JiangliUI::buildEntryList() {
    qv_uiedit::UEComponent* templ = surface != nullptr ? surface->findComponent(kEntryTemplate) : nullptr;
    const rewards::TemplateRows rows(surface, kEntryTemplate, templ);
    if (!rows.ready() || entryView == nullptr) return;
    show(templ, false);
    // Old rows are found by their tags from kEntryTag up, with entryRowCount telling how many
    // there are. This must come before the new rows, which reuse the same tags.
    rewards::TemplateRows::dropBuilt(entryView, kEntryTag, entryRowCount);
    // Set when another category is chosen, so its list starts at the top. Claims and resource
    // requests clear it, so the rebuilt list keeps its place.
    if (resetScroll) {
        entryView->scrollTo(0, 0, false);
        resetScroll = false;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const RewardEntryInfo& e = entries[i];
        qv_uiedit::UEComponent* row = rows.copy(i, kEntryTag + int(i));
        if (row == nullptr) break;
        if (auto* slot = dynamic_cast<ui::UEPCanvas*>(child(row, "3"))) {
            // Tag and user data hold the item id and the detail kind; a tap on "3" builds the item
            // window from these two.
            slot->setTag(int(e.itemId));
            slot->setUserData(asUserData(e.detailKind));
            rewards::placeIcon(slot, e.icon, e.count, e.quality);
        }
        setIn(row, "txt", e.title);
        if (qv_uiedit::UEComponent* box = child(row, "txt1")) {
            if (TextShow* text = TextShow::create(int(box->getContentSize().width), 0, kBlack)) {
                // The server's text goes in as plain runs: it cannot open markup.
                text->setText(e.description, kDescriptionColour, 0, nullptr);
                box->addChild(text);
            }
        }
        // Hides the widgets of all states first, so each case below only has to show its own. A
        // state without a case leaves them all hidden.
        for (const char* name : {"lq", "lq1", "bj", "nk22", "lq2"}) show(child(row, name), false);
        switch (e.state) {
            case RewardEntryInfo::kInProgress: {
                if (auto* progress = dynamic_cast<ui::UEPLabel*>(child(row, "txt3"))) {
                    progress->setText(fraction(int(e.progress), int(e.goal)));
                    progress->setTextColor(kRed);
                }
                qv_uiedit::UEComponent* frame = child(row, "nk22");
                show(frame, true);
                // Searches inside the frame when there is one, else in the whole row. The full
                // width comes from this row's fresh copy, so shortening one row's bar does not
                // affect the next; a goal of 0 gives an empty bar.
                if (qv_uiedit::UEComponent* bar = child(frame != nullptr ? frame : row, "jingyan1")) {
                    bar->setClipChildren(true);
                    const sg2d::SGSize full = bar->getContentSize();
                    bar->setContentSize(sg2d::SGSize(float(barLength(int(full.width), e.progress, e.goal)), full.height));
                }
                break;
            }
            case RewardEntryInfo::kClaimable:
                if (qv_uiedit::UEComponent* claim = child(row, "lq")) {
                    claim->setVisible(true);
                    claim->setTouchEnabled(true);
                    // The entry id goes on the button, where the tap on "lq" reads it for the
                    // claim.
                    claim->setUserData(asUserData(e.id));
                }
                break;
            case RewardEntryInfo::kClaimed: show(child(row, "bj"), true); break;
            case RewardEntryInfo::kResource:
                if (qv_uiedit::UEComponent* fetch = child(row, "lq2")) {
                    fetch->setUserData(asUserData(e.id));
                    fetch->setVisible(true);
                }
                break;
            default: break;
        }
        setIn(row, "12", std::to_string(e.entryPoints));
        entryView->addContent(row);
        // Counted only once the row is in the list, so a failed copy that ends the loop is not
        // included.
        ++entryRowCount;
    }
}

// A tap on the category already selected keeps its button checked and sends nothing. Otherwise the
// old button is unchecked before selectedButton moves on, because the pointer is the only link to
// it.
void JiangliUI::selectCategory(ui::UEPToggleButton* button) {
    if (button == nullptr) return;
    if (selectedButton != nullptr && button->getTag() == selectedButton->getTag()) {
        selectedButton->setChecked(true);
        return;
    }
    if (selectedButton != nullptr) selectedButton->setChecked(false);
    selectedButton = button;
    button->setChecked(true);
    resetScroll = true;
    requestEntries(fromUserData(button));
}

void JiangliUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    // Stands before the null test because it does not use the component. The wait is started by
    // hand here, unlike the requests that go through sendWaited.
    if (name == "22") {
        notice::startWaiting();
        SendHandler::sendPetCardRankingQuery();
        return;
    }
    if (component == nullptr) return;
    if (name == "bt1") {
        selectCategory(dynamic_cast<ui::UEPToggleButton*>(component));
    } else if (name == "lq") {
        // Set before the request goes out, so that the entry reply after the claim is taken as its
        // result.
        claimPending = true;
        resetScroll = false;
        ui::sendWaited(GetRewardRequset(selectedCategory(), fromUserData(component)));
    } else if (name == "lq2") {
        resetScroll = false;
        ui::sendWaited(UpdateResRequset(selectedCategory(), fromUserData(component)));
    } else if (name == "3") {
        ItemDetail* detail = ItemDetail::createForRewardItem(uint32_t(component->getTag()), fromUserData(component));
        MenuManage* hud = items::hudStack();
        if (detail != nullptr && hud != nullptr) hud->addMenu(detail, 0);
    }
}

// The answer is used only to tell success from refusal; the new counts and states come with the
// entries requested here.
void JiangliUI::onClaimed(NetPackage* packet) {
    if (notice::refused(packet)) return;
    notice::green(UITextLookup::kUtil, kClaimedText);
    // The wait goes on until the entries come again.
    requestEntries(selectedCategory());
}

void JiangliUI::onResource(NetPackage* packet) {
    ReplyHolder<UpdateResResponse> reply = ui::answer<UpdateResResponse>(
        packet, UpdateResResponse::kTypeField, "JiangliUI", "a damaged resource reward answer");
    if (reply) {
        // Text and pack id are stored because the player's choice arrives later, in
        // actionPerformed, when the reply is gone. The text is escaped, so the server's words
        // cannot act as markup in the pop-up.
        popUpText = reply->text;
        resourcePackId = reply->packId;
        PopUpNode::addPopUp(items::popUpNode(), kOk, "cancel", qv::escapeMarkup(popUpText), this, 0, 0, 0, 0, false,
                            ui::kWhite);
    }
    notice::stopWaiting();
}

// Only the "ok" command goes on; "cancel" ends here. A pack id above 0 starts the download only if
// the world's check of that map answers 1. An id of exactly 0 fetches the missing optional parts,
// and only while their size is not 0.
void JiangliUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr || action->getCommand() != kOk) return;
    MainController* main = MainController::getInstance();
    if (main == nullptr) return;
    if (resourcePackId > 0) {
        GameScene* scene = GameScene::getInstance();
        GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
        if (world != nullptr && world->checkMapResource(resourcePackId, 0) == 1) main->goSlicedDownload();
    } else if (resourcePackId == 0 && g_userData != nullptr && g_userData->getMissingLevelPackSize() != 0) {
        main->goSlicedDownload(g_userData->missingOptionalParts());
    }
}

void JiangliUI::onPoints(NetPackage* packet) {
    // The role info reply was asked for in init, so it ends the wait, even when damaged, since
    // this runs before decoding. A points push can come at any time and must not end another
    // request's wait.
    if (packet->getType() == mh::kRoleInfoReply) notice::stopWaiting();
    ReplyHolder<AchievementPointsReply> reply =
        ui::answer<AchievementPointsReply>(packet, packet->getType(), "JiangliUI", "damaged achievement points");
    if (!reply) return;
    points = int32_t(reply->points);
    showPoints();
}

void JiangliUI::showPoints() {
    if (surface == nullptr) return;
    surface->setLabelText("txt3", qv::formatPlaceholders("{0%d}/{1%d}", int(points), int(pointsMax)));
    if (ui::UEPImageBox* bar = surface->findImageBox("jingyan1")) {
        // Measured from the stored full width, not the bar's present one, or each update would
        // shrink it further: a width of 300 with 50 of 200 points gives 75.
        bar->setContentSize(sg2d::SGSize(float(barLength(barWidth, uint32_t(points), uint32_t(pointsMax))),
                                         float(barHeight)));
    }
}

void JiangliUI::onRanking(NetPackage* packet) {
    ReplyHolder<AchievementResponse> reply = ui::waitedAnswer<AchievementResponse>(
        packet, AchievementResponse::kTypeField, "JiangliUI", "a damaged achievement ranking");
    if (!reply) return;
    MenuArgs args;
    // Numbers and texts must be taken out before release, which leaves the holder empty and passes
    // the reply to the shared one.
    reply->toArgs(args.numbers, args.texts);
    // The page keeps the ranking until the next one; the window shares it.
    rankingReply = MenuArgs::holdReply(reply.release());
    args.reply = rankingReply;
    MenuOpeners::open(items::hudStack(), kRanking, args);
}

}  // namespace quorvel
