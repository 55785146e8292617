/*
 * Asks the server for the ranking, holds the last good reply and draws it as one row for each
 * entry. The page listens for the reply from its construction on, so sendQuery may follow create
 * at once. onReceived hands the packet to heroes::takeList, which replaces the held list and then
 * calls refreshView to draw the rows and the own standing. A click goes the other way: the row's
 * tag becomes an index into the same held list, so rows and list have to change together.
 */
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/ui/LabelText.h"
#include "game/ui/SetUpMaker.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRows.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"

namespace quorvel {

namespace {

constexpr int kMedalStyle = 10;  // the frame drawn once, centred
constexpr int kMedalCorner = 8;
constexpr const char* kRowLabels[] = {"1", "2", "3", "4", "5"};

// The medal of a place as a plain component its picture's size, or null.
ui::UIComponent* medal(int image) {
    // The decoder gets size to fill in, and the component is then made that large, so the layer
    // has to be made first.
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    float size[2] = {0, 0};
    qv::UILayerRect* layer = decoder != nullptr ? decoder->makeAtlasLayerRect(PKRobotRankingList::kAtlas,
                                                                              PKRobotRankingList::kMedals, image,
                                                                              kMedalStyle, kMedalCorner, size)
                                                : nullptr;
    if (layer == nullptr) {
        sg2d::SGLogWarning("PKRobotRankingList: no medal %d", image);
        return nullptr;
    }
    ui::UIComponent* c = ui::UIComponent::create(int(size[0]), int(size[1]));
    if (c == nullptr) return nullptr;
    c->setBackground(layer);
    return c;
}

}  // namespace

PKRobotRankingList* PKRobotRankingList::create() {
    return ui::SetUpMaker::setUpOrDrop(new PKRobotRankingList(), &sg2d::SGNode::init);
}

// The listener is added under the same type that the destructor removes; without that removal the
// sender would keep a pointer to a destroyed page.
PKRobotRankingList::PKRobotRankingList() { SendHandler::addListener(msg::heroes::kRankingListReply, this); }

PKRobotRankingList::~PKRobotRankingList() { SendHandler::removeListener(msg::heroes::kRankingListReply, this); }

void PKRobotRankingList::sendQuery() {
    // The wait begun here is ended by heroes::takeList, for a refused list as well as a good one.
    notice::startWaiting();
    SendHandler::sendGeneralD032();
}

void PKRobotRankingList::onReceived(NetPackage* packet) {
    if (packet == nullptr || packet->getType() != msg::heroes::kRankingListReply) return;
    // The refresh runs after response has been replaced, so refreshView and drawRow may use it
    // without testing it.
    heroes::takeList(packet, response, [this] { refreshView(); });
}

void PKRobotRankingList::refreshView() {
    // The layout is loaded with the first good list. If that fails, surface stays null and the
    // next list tries again.
    if (surface == nullptr && (surface = heroes::loadPage(this, this, kLayout, "PKRobotRankingList")) == nullptr) {
        return;
    }
    heroes::buildRows(surface, response->entries.size(),
                      [this](ui::UEPFileNode* row, size_t i) { drawRow(&response->entries[i], row); });
    heroes::drawOwnInfo(surface, response->selfInfo);
}

void PKRobotRankingList::drawRow(const PKRbotData* entry, ui::UEPFileNode* row) {
    if (entry == nullptr || row == nullptr) return;
    qv_uiedit::UEComponent* place = row->findComponent("1");
    // Ranks count from 0: rank 0 takes medal 20 and rank 2 medal 22, while rank 3 goes to the else
    // branch and reads "4".
    if (entry->rank >= 0 && entry->rank < kMedalRanks) {
        if (ui::UIComponent* m = place != nullptr ? medal(entry->rank + kMedalBase) : nullptr) {
            m->setTag(kMedalTag);
            m->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
            const sg2d::SGSize size = place->getContentSize();
            m->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
            // No earlier medal has to be taken off, because buildRows fills fresh clones for each
            // list.
            place->addChild(m);
        }
    } else {
        ui::UESurfaceNode::setLabelText(row, "1", heroes::placeText(entry->rank));
    }
    ui::UESurfaceNode::setLabelText(row, "2", entry->name);
    ui::UESurfaceNode::setLabelText(row, "3", heroes::professionName(entry->profession));
    ui::UESurfaceNode::setLabelText(row, "4", entry->title);
    ui::UESurfaceNode::setLabelText(row, "5", std::to_string(entry->points));
    // An unranked player has no row of his own.
    if (response->selfInfo.rank >= 0 && entry->rank == response->selfInfo.rank) {
        for (const char* name : kRowLabels) ui::setTextColour(row->findComponent(name), heroes::kOrange);
        if (qv_uiedit::UEComponent* view = row->findComponent("qd")) view->setVisible(false);
    }
}

void PKRobotRankingList::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name != "qd") return;
    if (!response) return;
    const long index = heroes::rowIndexOf(component, response->entries.size());
    PKRobotManage* frame = heroes::frameOf(this);
    // The -1 must be turned away before the cast to uint32_t below, which would make it a huge row
    // number.
    if (index < 0 || frame == nullptr) return;
    frame->openRobotInfo(PKRobotManage::kRankingList, uint32_t(index), response->selfInfo, response->entries[index]);
}

}  // namespace quorvel
