// The update scene's announcement board ("res://ui_gonggao.gui.xml"): the
// announcement of the version-check reply in the scroll pane "neirong",
// "enter" opening the reply's forum address outside the app, and "close"
// and "ok" handing the decision back to the update scene. While it is up it
// sends the version check again every 60 seconds, so the update scene holds
// the service's latest state when the board is closed.
//
//   NoticeBoard* board = NoticeBoard::create(content, bbsurl);  // content is copied
//   scene->addChild(board);
#pragma once

#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace qv {
class AttributedString;
}

namespace quorvel {

class TextShow;

class NoticeBoard : public qv::QVNode, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "res://ui_gonggao.gui.xml";
    static constexpr float kRefreshSeconds = 60.0f;

    ~NoticeBoard() override;
    static NoticeBoard* create(const qv::AttributedString* content, const std::string& bbsurl);
    bool init(const qv::AttributedString* content);
    using qv::QVNode::init;
    void update(float seconds) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    TextShow* getTextShow() const { return textShow; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    const std::string& getBbsUrl() const { return bbsurl; }

private:
    std::string bbsurl;
    TextShow* textShow = nullptr;
    ui::UESurfaceNode* surface = nullptr;
};

}  // namespace quorvel
