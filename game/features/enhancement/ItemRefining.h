// The refining page of the enhancement frame (page type 0): the equipment's
// icon and name, the next refine's materials against what the player owns,
// the gold, the refine experience bar, the attributes now and after, and
// the lucky stones. The refine button sends what the page's mode asks
// (1 refine, 2 restore a damaged item, 3 ask about the shortage); the
// server decides every outcome.
//
//   quorvel::ItemRefining* page = quorvel::ItemRefining::create();  // sends 0x2b40
//
// Life rules: replies registered in the constructor and removed in the
// destructor, which also closes the page's boxes. A reply that does not
// decode changes neither the page nor the frame's copy. Until the first
// materials reply the page's touches do nothing. The damaged flag is
// process-wide: the header of every page reads it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/features/enhancement/ItemMenu.h"
#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;
class TextShow;

class ItemRefining : public ItemMenu,
                     public ui::ActionListener,
                     public NetPackageListener,
                     public ui::UECompTouchListener,
                     public UINumInputListener {
public:
    static constexpr const char* kLayout = "qianghua/ui_qianghua.gui.xml";
    static constexpr const char* kBarImage = "ui_edit/res/big_picture/a12.png";
    static constexpr int kBarTag = 123;
    static constexpr int kBarTextTag = 1234;
    enum Mode : uint8_t { kModeNone = 0, kModeNormal = 1, kModeDamaged = 2, kModeShort = 3 };
    enum Result : uint8_t { kSucceeded = 1, kFailed = 2, kFailedToo = 3, kDamaged = 4 };
    static constexpr int kEffectSucceeded = 6;
    static constexpr int kEffectFailed = 7;
    static constexpr int kEffectDamaged = 8;
    static constexpr int kEffectLucky = 17;

    static ItemRefining* create();
    ~ItemRefining() override;

    bool initPage();
    void close() override {}
    void onReceived(NetPackage* packet) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}

    void queryMaterials();
    void sendRefine();

    // The name and icon of the frame's copy with the refine level and the
    // damaged note; either control may be missing.
    static void showEquipmentHeader(ui::UEPCanvas* canvas, ui::UEPLabel* label, int level);
    // The markup of the header's name: quality colour, "+N", damaged note.
    static std::string headerMarkup(const std::string& name, int quality, int level, bool damaged);
    static bool isDamaged();
    static void setDamaged(bool damaged);

    // The experience bar on "expimage"; value / maximum as a percentage
    // cut to one decimal, "max" at 100.
    void showExperience(uint32_t value, uint32_t maximum, bool showText);

    uint8_t getMode() const { return mode; }
    const RefiningMaterialsResponse* getMaterials() const { return materials.get(); }
    const RefiningState* getState() const { return state.get(); }
    uint16_t getLuckyOwned() const { return luckyOwned; }
    uint32_t getLuckyMax() const { return luckyMax; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ItemRefining();
    void onMaterials(NetPackage* packet);
    void onRefineResult(NetPackage* packet);
    void onRestoreQuery(NetPackage* packet);
    void onRestoreResult(NetPackage* packet);
    void onShortageQuery(NetPackage* packet);
    void onLuckyStonesUsed(NetPackage* packet);
    void chooseMode();
    void showMaterials();
    void showAttributes(const char* prefix, const std::vector<RefiningState::Attribute>& values,
                        const std::vector<RefiningState::Attribute>& percents);
    void playResult(int code);

    struct Deleter {
        void operator()(RefiningMaterialsResponse* r) const;
    };

    ui::UESurfaceNode* surface = nullptr;
    uint8_t confirmFlag = 1;
    std::unique_ptr<RefiningMaterialsResponse, Deleter> materials;
    std::unique_ptr<RefiningState> state;  // the attribute lists and the rest of 0x2b41
    uint8_t mode = kModeNone;
    uint32_t luckyIconId = 0;
    uint32_t luckyTemplateId = 0;
    uint8_t luckyQuality = 0;
    uint16_t luckyOwned = 0;
    uint16_t luckyChosen = 0;
    ItemShow* luckyIcon = nullptr;
    ui::UEPCanvas* luckySlot = nullptr;
    uint32_t luckyMax = 0;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    ListenerTable listening;
};

}  // namespace quorvel
