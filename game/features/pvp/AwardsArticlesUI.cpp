/*
 * Asks the server for a ranking's reward tiers and builds the window from the answer. The
 * constructor registers for the reply before initWithKind sends the query, and the window stays
 * hidden until onReceived has decoded that reply. showRules reads rulesReply and rankingKind, so
 * both must be set before it runs. Each filled item slot carries its item id as its tag, which
 * onComponentClicked later reads to open the details.
 */
#include "game/features/pvp/AwardsArticlesUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

constexpr const char* kRow = "1";
// The number is filled in from 1, so a tier's first item goes to itemshow1. The shared "itemshow"
// prefix is what onComponentClicked matches.
constexpr const char* kSlot = "itemshow{0%d}";

// Lays the text out at the label's width and adds it as a child, so the label serves as a frame. A
// missing label or a failed text leaves the rest of the window unaffected.
void addRuleText(ui::UEPLabel* host, const std::string& markup) {
    if (host == nullptr) return;
    const float black[4] = {0, 0, 0, 1};
    TextShow* text = TextShow::create(int(host->getContentSize().width), 0, black);
    if (text == nullptr) return;
    text->clear();
    const int left = 0;
    // A table text without markup shows as it is rather than not at all.
    if (qv::AttributedString* rich = TextShow::richTextFromXml(markup.c_str())) {
        text->appendRichText(rich, &left, nullptr, 1);
    } else {
        const int white = 0xFFFFFF;
        text->appendRuns(markup, &white, &left, nullptr);
    }
    host->addChild(text);
}

}  // namespace

AwardsArticlesUI* AwardsArticlesUI::create(int rankingKind) {
    return ui::SetUpMaker::setUpOrDrop(new AwardsArticlesUI(), &AwardsArticlesUI::initWithKind, rankingKind);
}

AwardsArticlesUI::AwardsArticlesUI() { SendHandler::addListener(AwardsArticlesResponse::kTypeField, this); }

// Pairs with the constructor's registration, under the same type, so that no reply is delivered to
// a destroyed window.
AwardsArticlesUI::~AwardsArticlesUI() { SendHandler::removeListener(AwardsArticlesResponse::kTypeField, this); }

// Returning false tells the set-up helper that the window cannot be used. That happens before the
// wait starts or the query is sent, so nothing is left pending.
bool AwardsArticlesUI::initWithKind(int kind) {
    setupWindow(true, sg2d::SGDirector::sharedDirector()->getWinSize());
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "AwardsArticlesUI");
    if (surface == nullptr) return false;
    rankingKind = kind;
    // Without a reply the window goes at the wait's end, not hidden for good.
    notice::startWaiting(this, 0, AwardsArticlesResponse::kTypeField);
    // A kind other than 1 is asked for as 0. showRules makes the same split when it picks the
    // first rule text, so the text and the tiers agree.
    SendHandler::sendAwardsArticlesQuery(kind == 1 ? 1 : 0);
    setVisible(false);
    return true;
}

void AwardsArticlesUI::close() {
    requestClose();
}

void AwardsArticlesUI::onReceived(NetPackage* packet) {
    notice::stopWaiting();
    // A reply that arrives while the window is closing is dropped, since building rows then would
    // serve nothing.
    if (packet == nullptr || packet->getType() != AwardsArticlesResponse::kTypeField || isClosing()) return;
    ReplyHolder<AwardsArticlesResponse> next = ui::answer<AwardsArticlesResponse>(
        packet, AwardsArticlesResponse::kTypeField, "AwardsArticlesUI", "damaged rules, the window closes");
    if (!next) {
        close();
        return;
    }
    // The holder keeps the decoded tiers for the window's life; showRules reads them from here and
    // getRules hands them out.
    rulesReply = std::move(next);
    setVisible(true);
    showRules();
}

// Equality is tested first, so ranks 1 to 1 take the single-rank wording. With first 0 and last 10
// the "up to" wording gets 10 alone, and 4 to 10 takes the two-number wording. Kind 1 changes the
// single and the two-number wording, but not the "up to" one.
std::string AwardsArticlesUI::rangeText(const AwardsArticlesResponse::AwardsArticlesGroup& tier) {
    const bool alt = tier.kind == 1;
    if (tier.firstRank == tier.lastRank) {
        return qv::formatPlaceholders(items::text(UITextLookup::kMenu, alt ? kRangeOneAlt : kRangeOne), tier.firstRank);
    }
    if (tier.firstRank == 0) return qv::formatPlaceholders(items::text(UITextLookup::kMenu, kRangeUpTo), tier.lastRank);
    return qv::formatPlaceholders(items::text(UITextLookup::kMenu, alt ? kRangeAlt : kRange), tier.firstRank,
                                  tier.lastRank);
}

void AwardsArticlesUI::showRules() {
    addRuleText(surface->findLabel("guizesm1"),
                "<a>" + items::text(UITextLookup::kMenu, rankingKind == 1 ? kRulePvp : kRuleBattle) + "</a>");
    addRuleText(surface->findLabel("guizesm3"), items::text(UITextLookup::kMenu, kRuleSecond));
    qv::UIScrollView* list = ui::scrollViewOf(surface, "gdk1");
    ui::UEPFileNode* first = surface->findFileNode(kRow);
    if (list == nullptr || first == nullptr) {
        sg2d::SGLogWarning("AwardsArticlesUI: the layout lacks its tier list");
        return;
    }
    // The layout's own row doubles as the template and the first tier's row; its position is the
    // origin for all rows below.
    first->setVisible(true);
    const int x = int(first->getPositionX());
    int y = int(first->getPositionY());
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    const auto& tiers = rulesReply->groups;
    for (size_t i = 0; i < tiers.size(); ++i) {
        ui::UEPFileNode* row = first;
        if (i > 0) {
            // The clone is numbered from 2, because the template already stands for number 1.
            row = dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, kRow, int(i) + 1));
            // Skipping here leaves y as it was, so a failed clone makes no gap in the list.
            if (row == nullptr) continue;
            // A clone starts as the layout wrote the template: hidden.
            row->setVisible(true);
            list->addContent(row);
        }
        // This name is looked up inside the row, so it does not clash with the row's own name.
        if (ui::UEPLabel* range = row->findLabel("1")) {
            range->setText(rangeText(tiers[i]));
            range->setTextColor(qv::QVColor4F{1, 1, 0, 1});
        }
        for (size_t j = 0; j < tiers[i].items.size(); ++j) {
            // The layout decides how many items fit: one without a matching slot is passed over.
            ui::UEPCanvas* slot = row->findCanvas(qv::formatPlaceholders(kSlot, int(j) + 1));
            if (slot == nullptr) continue;
            const auto& item = tiers[i].items[j];
            // Clones come from a row that may already be filled, so what the slot holds is cleared
            // before the new item goes in.
            slot->removeAllChildrenWithCleanup(true);
            slot->setTag(int(item.itemId));
            ItemShow::createCentredIn(slot, slot->getContentSize(), int16_t(item.iconId), int16_t(item.count),
                                      int8_t(item.quality));
        }
        // With a start of 20 and rows 80 high, the tiers stand at 20, 100 and 180.
        row->setPosition(sg2d::SGPoint(float(x), float(y)));
        y += int(row->getContentSize().height);
        list->updateContentBounds();
    }
}

void AwardsArticlesUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close" || name == "b3") {
        close();
    } else if (name.rfind("itemshow", 0) == 0 && component != nullptr) {
        // The stack this window is on comes first; the HUD's is the fallback when it is on none.
        MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
        ItemDetail* detail = ItemDetail::createWithGoodsDetail(uint32_t(component->getTag()));
        if (detail != nullptr && stack != nullptr) stack->addMenu(detail, 0);
    }
}

}  // namespace quorvel
