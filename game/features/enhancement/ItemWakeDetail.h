// The awakening set tip: the set of the equipment on the awakening page,
// now (kind 0) or after awakening in direction 1-4, with its name, its two
// counts and each bonus in force or not. It reads the page's reply while it
// is built and keeps only the texts it drew; its "close" closes it.
//
//   hudStack->addMenu(quorvel::ItemWakeDetail::create(reply, direction), 0);
#pragma once

#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class WakeMaterialsResponse;

class ItemWakeDetail : public MenuController, public NetPackageListener, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "wupin/ui_wupin1.gui.xml";
    static constexpr int kViewTag = 1;
    static constexpr int kInset = 16;
    static constexpr uint32_t kTitleRgb = 0xE8B01A;

    // Null without the layout.
    static ItemWakeDetail* create(const WakeMaterialsResponse* record, int kind);
    ~ItemWakeDetail() override = default;

    void close() override { requestClose(); }
    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;

    ui::UIScrollViewExt* getView() const { return view; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ItemWakeDetail(const WakeMaterialsResponse* record, int kind) : record(record), kind(kind) {}
    bool initTip();
    void buildSetView();
    int addSeparator(int y);

    ui::UESurfaceNode* surface = nullptr;
    const WakeMaterialsResponse* record;  // read while building only
    int kind;
    ui::UIScrollViewExt* view = nullptr;
};

}  // namespace quorvel
