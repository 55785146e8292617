// The stable's inheritance window: the selected mount on the left with its
// attributes and trained bonuses, a list of the player's other mounts on
// the right, and for the chosen one the server's preview of what a normal
// or a perfect inheritance (VIP 5) would change, with its price. It checks
// the player's money, warns before any attribute would drop, offers a
// top-up, and sends the inheritance. The stable opens it on the HUD's
// window stack above itself, hidden meanwhile:
//
//   stack->setCurrentMenuVisible(false);
//   stack->addMenu(quorvel::MountsInherit::create(stable->getSelectedMount()), 0);
//
// Unlike the training and evolution pages it hears its own replies (the
// preview, the inheritance, the mount update). Its pop-ups and
// registrations leave with it. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ListenerTable.h"
#include "game/net/MountTrainingMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class MountsList;
class TextShow;

class MountsInherit : public MenuController,
                      public ui::UECompTouchListener,
                      public NetPackageListener,
                      public ui::ActionListener {
public:
    static constexpr const char* kLayout = "zuoqi_ui/ui_zuoqi_chuancheng.gui.xml";
    static constexpr int kSurfaceTag = 0xFF00;
    static constexpr int kNormal = 0, kPerfect = 1;
    static constexpr int kPerfectVip = 5;
    static constexpr int kInheritEffect = 12;
    static constexpr int kRowTagBase = 100;
    // Pop-up commands.
    static constexpr const char* kTooFew = "mi_err1";
    static constexpr const char* kNoPreview = "mi_err2";
    static constexpr const char* kNoGold = "mi_err3";
    static constexpr const char* kNormalOk = "normal_inherit_ok";
    static constexpr const char* kNormalCancel = "normal_inherit_cancel";
    static constexpr const char* kPerfectOk = "perfect_inherit_ok";
    static constexpr const char* kPerfectCancel = "perfect_inherit_cancel";
    static constexpr const char* kLossOk = "property_ok";
    static constexpr const char* kLossCancel = "property_cancel";
    static constexpr const char* kChargeOk = "charge_ok";
    static constexpr const char* kChargeCancel = "charge_cancel";
    static constexpr const char* kOpenTopUp = "open_chongzhi";
    // Texts (table 0): too few mounts, no preview, gold short, diamonds
    // short, a loss ahead; (6, 527) perfect needs VIP 5.
    static constexpr int kTooFewText = 207, kNoPreviewText = 208, kNoGoldText = 209, kNoDiamondText = 210,
                         kLossText = 216;
    static constexpr int kVipText = 527;

    static MountsInherit* create(const MountRecord& own);
    ~MountsInherit() override;

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    void showOwnMount();
    void buildChoice();
    void rebuildCandidates(const MountRecord& own, bool updateOwn);
    void showPreview();
    void confirmInherit();
    bool isNoLoss() const;
    void sendInherit();
    // A preview line: the value, then the change in brackets, green, white or red.
    static std::string previewMarkup(int value, int change);

    ui::UESurfaceNode* getSurface() const { return surface; }
    MountsList* getMountList() const { return mountList; }
    const MountRecord& getOwnMount() const { return ownMount; }
    const std::vector<MountRecord>& getOtherMounts() const { return otherMounts; }
    const std::vector<MountInheritOption>& getOptions() const { return options; }
    int getKind() const { return kind; }
    TextShow* getPreviewText(size_t i) const { return i < previewTexts.size() ? previewTexts[i] : nullptr; }

private:
    explicit MountsInherit(const MountRecord& own);
    void chooseMount(qv_uiedit::UEComponent* row);
    void choosePerfect();
    void chooseNormal();
    void setKind(int k);
    bool hasPreview() const;
    const MountRecord* chosenMount() const;
    void onPreview(NetPackage* packet);
    void onInherited(NetPackage* packet);
    void onMountUpdated(NetPackage* packet);
    void confirmed(bool perfect);
    void warnOrSend();
    void error(const char* command, int text);
    void ask(const char* ok, const char* cancel, const std::string& text);
    void openTopUp();

    ui::UESurfaceNode* surface = nullptr;
    MountRecord ownMount;
    ui::UEPToggleButton* normalBox = nullptr;
    ui::UEPToggleButton* perfectBox = nullptr;
    MountsList* mountList = nullptr;
    std::vector<MountRecord> otherMounts;
    std::vector<MountInheritOption> options;
    int kind = kNormal;
    std::array<TextShow*, MountRecord::kAttributes> previewTexts{};
    ListenerTable listening;
};

}  // namespace quorvel
