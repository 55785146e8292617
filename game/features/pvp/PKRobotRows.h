// What the hall of heroes' pages and windows share: the page layout loaded
// once over the frame, the defence and ranking lists' rows (clones of the
// hidden row template "1", each tagged with its index, stacked in the
// scroll pane "nrk"), the own standing above a list, pictures placed into
// a layout box, the row a tapped control belongs to, and the pop-ups and
// notices they show.
//
//   heroes::buildRows(surface, records.size(), [&](ui::UEPFileNode* row, size_t i) { drawRow(records[i], row); });
//   heroes::drawOwnInfo(surface, list->selfInfo);
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/net/ResponseDecoding.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PKRobotManage;
class PopUpUI;
struct PKRobotSelfInfo;

namespace heroes {

inline constexpr int kOrange = 0xF09600;

// A page's layout, loaded over its owner the first time: it takes only the
// touches its controls take. Null (logged under who) without the layout.
ui::UESurfaceNode* loadPage(sg2d::SGNode* owner, ui::UECompTouchListener* listener, const char* layout,
                            const char* who);

// A list reply taken whole: a refusal or a damaged list shows the server's
// text and leaves what is on screen; a good one replaces held and is drawn.
// The wait for the reply ends either way.
void listRefused(const std::string& serverText);
void listTaken();
template <class Response, class Refresh>
void takeList(NetPackage* packet, ReplyHolder<Response>& held, Refresh&& refresh) {
    std::string message;
    ReplyHolder<Response> list = decodeReply<Response>(packet, Response::kTypeField, &message);
    if (!list) {
        listRefused(message);
    } else {
        held = std::move(list);
        refresh();
    }
    listTaken();
}

// The index of the row (tagged by buildRows) a tapped control lies in, when
// it is one of count rows; else -1.
long rowIndexOf(sg2d::SGNode* control, size_t count);

// A profession's name, empty without the constants.
std::string professionName(uint8_t code);

// The ranking place as the pages show it: rank + 1, empty when not ranked.
std::string placeText(int32_t rank);

// The picture at path centred in the box, upright; the box keeps what it
// holds unless cleared first.
void placePicture(qv_uiedit::UEComponent* box, const std::string& path, bool clearFirst);

// The first embedded layout from the control up (the control itself
// included), or null.
ui::UEPFileNode* rowOf(sg2d::SGNode* control);

// The frame a page lies in, or null when its parent is no frame.
PKRobotManage* frameOf(sg2d::SGNode* page);

// The row template "1" hidden, the rows of "nrk" replaced by count clones
// of it, clone i tagged i at y = i x the template's height, each filled.
void buildRows(ui::UESurfaceNode* surface, size_t count, const std::function<void(ui::UEPFileNode*, size_t)>& fill);

// "tx1" the title, "tx2" the points, "tx3" the place.
void drawOwnInfo(ui::UESurfaceNode* surface, const PKRobotSelfInfo& self);

// A question on the HUD's pop-up node; the server's text is escaped.
PopUpUI* askServer(const std::string& ok, const std::string& cancel, const std::string& serverText,
                   ui::ActionListener* listener);
PopUpUI* askOwn(const std::string& ok, const std::string& cancel, const std::string& ownText,
                ui::ActionListener* listener);

std::string text(int table, int id);

}  // namespace heroes
}  // namespace quorvel
