/*
 * Fetches the defence list, keeps the decoded reply and draws one row per record from it.
 * sendQuery sends the request; the reply returns through onReceived, where heroes::takeList gets
 * both the holder and the redraw step. The layout is loaded at the first redraw, not at creation.
 * Taps read the same held reply, so a row's index and its record belong together.
 */
#include "game/features/pvp/PKRobotDefend.h"
#include "game/ui/SetUpMaker.h"

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/GameUtils.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRows.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr uint8_t kMinutes = 1;
constexpr int kCentred = 1;

}  // namespace

PKRobotDefend* PKRobotDefend::create() {
    return ui::SetUpMaker::setUpOrDrop(new PKRobotDefend(), &sg2d::SGNode::init);
}

// Registered by pointer, so the destructor must remove it under the same message type, or a later
// reply would reach a destroyed page.
PKRobotDefend::PKRobotDefend() { SendHandler::addListener(msg::heroes::kDefendListReply, this); }

PKRobotDefend::~PKRobotDefend() { SendHandler::removeListener(msg::heroes::kDefendListReply, this); }

void PKRobotDefend::sendQuery() {
    notice::startWaiting();
    SendHandler::sendDungeon4342();
}

void PKRobotDefend::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::heroes::kDefendListReply) return;
    heroes::takeList(packet, response, [this] { refreshView(); });
}

void PKRobotDefend::refreshView() {
    // A failed load leaves surface null, so nothing is drawn and the next list tries again.
    if (surface == nullptr && (surface = heroes::loadPage(this, this, kLayout, "PKRobotDefend")) == nullptr) return;
    const std::vector<PKRbotData>& records = response->records;
    heroes::buildRows(surface, records.size(), [&records](ui::UEPFileNode* row, size_t i) { drawRow(&records[i], row); });
    heroes::drawOwnInfo(surface, response->selfInfo);
}

// Only a change above 0 counts as held: 5 takes ff00ff00 and the held text, while 0 and -3 take
// ffff0000 and the lost text.
std::string PKRobotDefend::verdictMarkup(int8_t pointsChange) {
    const bool held = pointsChange > 0;
    const std::string colour = qv::formatPlaceholders("color=\"{0%s}\"", held ? "ff00ff00" : "ffff0000");
    return qv::formatPlaceholders("<f><a {0%s}>{1%s}</a><p/><a>{2%s}</a><a {3%s}>{4%d}</a></f>", colour,
                                  heroes::text(UITextLookup::kUtil, held ? kHeldText : kLostText),
                                  heroes::text(UITextLookup::kUtil, kPointsText), colour, int64_t(pointsChange));
}

void PKRobotDefend::drawRow(const PKRbotData* record, ui::UEPFileNode* row) {
    if (record == nullptr || row == nullptr) return;
    ui::UESurfaceNode::setLabelText(row, "2", record->name);
    ui::UESurfaceNode::setLabelText(row, "3", heroes::professionName(record->profession));
    ui::UESurfaceNode::setLabelText(row, "4", record->title);
    ui::UESurfaceNode::setLabelText(
        row, "5", formatDuration(record->secondsAgo, kMinutes) + heroes::text(UITextLookup::kUtil, kAgoText));
    if (qv_uiedit::UEComponent* host = row->findComponent("6")) {
        if (TextShow* line = TextShow::create(0, 0, nullptr)) {
            line->appendXml(verdictMarkup(record->pointsChange).c_str(), &kCentred);
            line->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            // Centre anchor plus half the host's size centres the line: a 200 by 40 host puts it
            // at 100, 20.
            const sg2d::SGSize size = host->getContentSize();
            line->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            host->addChild(line);
        }
    }
    if (qv_uiedit::UEComponent* answer = row->findComponent("qd")) {
        // Uses the same boundary as the verdict, so a change of 0 reads as lost and still offers
        // the button while challenged is 0.
        answer->setVisible(record->pointsChange <= 0 && record->challenged == 0);
    }
}

void PKRobotDefend::onComponentClicked(const std::string&, qv_uiedit::UEComponent* component) {
    if (!response) return;
    const long index = heroes::rowIndexOf(component, response->records.size());
    PKRobotManage* frame = heroes::frameOf(this);
    // The index stays signed until this test, because -1 cast to uint32_t would become 4294967295.
    if (index < 0 || frame == nullptr) return;
    frame->openRobotInfo(PKRobotManage::kDefendList, uint32_t(index), response->selfInfo, response->records[index]);
}

}  // namespace quorvel
