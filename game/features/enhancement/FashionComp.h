// The fashion composition window: one fashion item (icon, name with its
// level, experience bar, attribute lines, the next item and other items),
// twelve material slots and the preview of the levels the chosen materials
// give. The item popup's fashion action opens it on its own stack:
//
//   stack->addMenu(quorvel::FashionComp::create(uid, inFashionBag, level), 0);  // sends 0x5f10
//
// At most one exists; a second create hands back the first. The record it
// owns is read by the material selection and the result tip above it; the
// window closes those two before it replaces or frees the record. Its
// replies (0x5f11, 0x5f13, 0x5f15) are registered in the constructor and
// removed in the destructor. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/ListenerTable.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

class FashionCompSelect;
class FashionRecord;
class FashionTip;

class FashionComp : public MenuController,
                    public ui::UECompTouchListener,
                    public NetPackageListener,
                    public WaitingListener,
                    public ui::ActionListener {
public:
    static constexpr const char* kLayout = "shizhuanghecheng/ui_shizhuanghecheng.gui.xml";
    static constexpr const char* kLevelUpEffect = "uieffect/chongwu/lvup1.zip/output/leup.xml";
    static constexpr const char* kLevelUpSprite = "lvup";
    static constexpr const char* kPlusEffect = "uieffect/chongwu/jiahao/jia.xml";
    static constexpr const char* kPlusSprite = "gif";
    static constexpr const char* kLevelUpSound = "bsxq";
    static constexpr float kEffectFrameSeconds = 0.035f;
    static constexpr float kEffectLift = 30;
    static constexpr int16_t kAlternativeLevel = 20;
    static constexpr uint8_t kInFashionBag = 3, kWorn = 2;
    static constexpr int kIconTag = 1, kPlusTag = 9, kMaterialTag = 10;
    // Popup modes of 0x5f16.
    static constexpr uint8_t kDescribeItem = 1, kDescribeCandidate = 2, kDescribeNext = 3, kDescribeExtra = 4;
    // Texts of table 6.
    static constexpr int kTextWarned = 277, kTextMaxLevel = 278, kTextNoCandidate = 279, kTextNoCandidate20 = 506;

    static FashionComp* create(const UnitId& item, bool inFashionBag, int16_t level);
    static FashionComp* getInstance();
    ~FashionComp() override;

    bool init() override;
    void close() override;
    void setPreviousMenu(MenuController* previous) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    void onWaitTimeout() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    const UnitId& getItemUid() const { return itemUid; }
    uint8_t getLocation() const { return inFashionBag ? kInFashionBag : kWorn; }
    int16_t getOpenLevel() const { return openLevel; }
    FashionRecord* getRecord() const { return record.get(); }
    ui::UESurfaceNode* getSurface() const { return surface; }
    FashionCompSelect* getSelectWindow() const { return selectWindow; }
    FashionTip* getTip() const { return tip; }

    // From the selection window: its confirm, its close, its end.
    void applySelection();
    void onSelectClosed();
    void forgetWindow(const MenuController* window);
    void openMaterials();
    // The sound and the level-up animation in the middle of a surface.
    static void playLevelUp(ui::UESurfaceNode* on);
    void confirmCompose();
    void compose();

private:
    FashionComp(const UnitId& item, bool inFashionBag, int16_t level);
    void query();
    void closeReaders();
    void onComposed(NetPackage* packet);
    void onCandidates(NetPackage* packet);
    void onInfo(NetPackage* packet);
    void openSelect();
    void openPopup(uint8_t mode, const UnitId* describe, uint32_t id);
    bool buildScreen();
    void showItem();
    void showNextItems();
    void showMaterialSlots();
    void showAttributes();
    void refreshPopupBelow();

    ui::UESurfaceNode* surface = nullptr;
    FashionCompSelect* selectWindow = nullptr;  // above this window, not owned
    FashionTip* tip = nullptr;                  // above this window, not owned
    UnitId itemUid;
    bool refreshOnClose = false;
    bool inFashionBag = false;
    bool selectionChanged = false;
    bool tipPending = false;
    bool ended = false;
    int16_t openLevel = 0;
    std::unique_ptr<FashionRecord> record;
    ListenerTable listening;
};

}  // namespace quorvel
