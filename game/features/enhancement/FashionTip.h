// The fashion composition's result tip: the level-up effect and the item of
// the refreshed record, which "2" opens in the item popup. The composition
// window opens it on its stack when the record after a result-1 composition
// arrives:
//
//   stack->addMenu(quorvel::FashionTip::create(record), 0);
//
// It reads the record without owning it; the composition window detaches it
// (and so closes it) before that record goes. Main thread only.
#pragma once

#include <string>

#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class FashionRecord;

class FashionTip : public MenuController, public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "shizhuanghecheng/ui_shizhuanghecheng2.gui.xml";

    static FashionTip* create(FashionRecord* record);
    ~FashionTip() override;

    bool init() override;
    void close() override;
    bool isSameMenu(MenuController* other) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void detach();

    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit FashionTip(FashionRecord* record) : record(record) {}

    ui::UESurfaceNode* surface = nullptr;
    FashionRecord* record = nullptr;  // the composition window's
};

}  // namespace quorvel
