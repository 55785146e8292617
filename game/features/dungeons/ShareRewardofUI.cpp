/*
 * Asks the server for a reward list and shows itself once the list arrives. init loads the layout,
 * hides the row template, sends the request and leaves the window invisible; onList then stores
 * the entries, has buildRows clone a row for each and makes the window visible. A reply that gives
 * no list closes the window instead. Once closing has begun, clicks and icon taps are ignored, and
 * a late reply only ends the waiting notice.
 */
#include "game/features/dungeons/ShareRewardofUI.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/RewardIcons.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

namespace {

namespace m = msg::dungeons;

// The first placeholder takes the colour as hex digits, so kTitleColour goes in as "FECCCCCC"; the
// second takes the escaped title.
constexpr const char* kTitleMarkup = "<a color=\"{0%s}\" size=\"18\"> {1%s}</a> ";
constexpr uint32_t kTitleColour = 0xFECCCCCC;
constexpr int kTitleMargin = 10;
constexpr int kTitleEffect = 8;

}  // namespace

ShareRewardofUI* ShareRewardofUI::create() {
    return ui::SetUpMaker::setUpOrDrop(new ShareRewardofUI(), &ShareRewardofUI::init);
}

// Listening begins before init sends the request, so the reply can't come too early. The
// destructor removes the same type and pointer, or the handler would be left with a destroyed
// window.
ShareRewardofUI::ShareRewardofUI() { SendHandler::addListener(m::kShareListReply, this); }

ShareRewardofUI::~ShareRewardofUI() { SendHandler::removeListener(m::kShareListReply, this); }

bool ShareRewardofUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "ShareRewardofUI");
    if (surface == nullptr) return false;
    // The template stays in the layout, as createRow clones it from there; each clone is made
    // visible on its own.
    dungeons::show(dungeons::templateRow(surface, kRow), false);
    scrollView = ui::scrollViewOf(surface, "xhgdk");
    if (scrollView != nullptr) {
        scrollView->scrollX = false;
        scrollView->scrollY = true;
    }
    notice::startWaiting();
    SendHandler::sendDungeon4372();
    setVisible(false);
    return true;
}

void ShareRewardofUI::close() {
    requestClose();
}

void ShareRewardofUI::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == m::kShareListReply) onList(packet);
}

void ShareRewardofUI::onList(NetPackage* packet) {
    // Comes before the closing test, so a window already on its way out still ends the wait that
    // init started.
    notice::stopWaiting();
    if (isClosing()) return;
    ReplyHolder<ShareRewardListResponse> list =
        decodeReply<ShareRewardListResponse>(packet, ShareRewardListResponse::kTypeField);
    if (!list) {
        // An error reply closes the window without a log; the warning is for replies that could
        // not be decoded and are no error reply.
        if (!Response::isErrorReply(packet)) sg2d::SGLogWarning("ShareRewardofUI: damaged reward list, closed");
        close();
        return;
    }
    entries = std::move(list->entries);
    buildRows();
    setVisible(true);
}

void ShareRewardofUI::buildRows() {
    if (scrollView == nullptr) return;
    ui::UEPFileNode* row = dungeons::templateRow(surface, kRow);
    const float h = row != nullptr ? row->getContentSize().height : 0;
    // The rows of an earlier list go; the template, content of the same
    // view, stays.
    for (int tag = 1; tag <= builtRows; ++tag) scrollView->removeContentByTag(tag, true);
    builtRows = 0;
    // Tags count from 1 and builtRows holds the last one used, which the next rebuild needs to
    // remove these rows. With a template 80 high, three entries sit at y 0, 80 and 160 with tags
    // 1, 2 and 3. A failed clone ends the loop, and the rows added so far stay.
    for (size_t c = 0; c < entries.size(); ++c) {
        qv_uiedit::UEComponent* r = createRow(entries[c], int(c + 1));
        if (r == nullptr) break;
        r->setPosition(sg2d::SGPoint(0, float(c) * h));
        r->setTag(int(c + 1));
        scrollView->addContent(r);
        builtRows = int(c + 1);
    }
    // The bounds are updated once all rows are in; the view then returns to the top, so an earlier
    // scroll position doesn't carry over.
    scrollView->updateContentBounds();
    scrollView->scrollTo(0, 0, false);
}

qv_uiedit::UEComponent* ShareRewardofUI::createRow(const ShareRewardEntry& entry, int index) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, kRow, index) : nullptr;
    if (row == nullptr) {
        sg2d::SGLogWarning("ShareRewardofUI: the layout has no reward row \"1\"");
        return nullptr;
    }
    row->setVisible(true);
    if (auto* title = dungeons::inRow<ui::UEPLabel>(row, "4")) {
        const float black[] = {0, 0, 0, 1};
        // The text is laid over the label and is 10 narrower: a label 200 wide gives 190. If it
        // can't be created, the row goes on without a title.
        if (TextShow* text = TextShow::create(title->getWidth() - kTitleMargin, kTitleEffect, black)) {
            const std::string colour = qv::Format<char, 1024>("%X", kTitleColour).c_str();
            // Only the title is escaped; the template's own tags must stay working markup.
            const std::string markup = qv::formatPlaceholders(kTitleMarkup, colour, qv::escapeMarkup(entry.title));
            const int left = 0;
            text->appendXml(markup.c_str(), &left);
            title->addChild(text, 0, kTitleTag);
        }
    }
    ui::UESurfaceNode::setLabelText(dungeons::inRow<ui::UEPLabel>(row, "5"), entry.text);
    // Canvas names count from 1 but the vector from 0, so rewards[0] goes into canvas "1". A
    // reward without a canvas of its number is skipped.
    for (size_t n = 1; n <= entry.rewards.size(); ++n) {
        auto* canvas = dungeons::inRow<ui::UEPCanvas>(row, std::to_string(n));
        if (canvas == nullptr) continue;
        canvas->setVisible(true);
        dungeons::clearCanvas(canvas);
        dungeons::addRewardIcon(canvas, entry.rewards[n - 1], this, dungeons::kShareItemDetail);
    }
    return row;
}

void ShareRewardofUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (isClosing()) return;
    if (name == "close") {
        close();
    } else if (name == "b2") {
        // The gift animation is hidden and the window closed right after sending, without waiting
        // for an answer.
        SendHandler::sendDungeon4374();
        UndercityUI::hideGiftAnimation();
        close();
    }
}

void ShareRewardofUI::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (!isClosing() && dungeons::isRewardDetail(event, dungeons::kShareItemDetail)) dungeons::openRewardDetail(event);
}

}  // namespace quorvel
