// The prompt in front of the start-up download on a mobile network
// ("res://ui_ziyuangengxin.gui.xml" over the loading background): a headline,
// the size still to fetch, "b1" to download (after a confirmation, box
// 1101) and "close" to quit. As soon as the device reports Wi-Fi the tip
// hides itself and starts the download scene's download on its own.
//
//   DownloadTip* tip = DownloadTip::create("12M");
//   downloadScene->addChild(tip);
#pragma once

#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class TextShow;

class DownloadTip : public qv::QVNode, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "res://ui_ziyuangengxin.gui.xml";
    static constexpr int kConfirmTag = 1101;

    ~DownloadTip() override;
    static DownloadTip* create(const std::string& sizeText);
    bool init(const std::string& sizeText);
    using qv::QVNode::init;
    void update(float seconds) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onSurfaceComponentClicked(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    TextShow* getHeadline() const { return headline; }
    TextShow* getSizeLine() const { return sizeLine; }
    bool isWatching() const { return watching; }

private:
    void startDownload();
    void stopWatching();

    ui::UESurfaceNode* surface = nullptr;
    TextShow* headline = nullptr;
    TextShow* sizeLine = nullptr;
    bool watching = false;
};

}  // namespace quorvel
