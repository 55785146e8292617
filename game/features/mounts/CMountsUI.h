// The stable: the player's mounts in a list, the selected one in a preview
// the player turns (the horse alone, or carrying the player when it is the
// one ridden), with its level, experience, attributes and power, and the
// mount actions: ride or dismount, two experience boosts (each asks the
// server's confirmation first), training and evolution. The activity list's
// stable, the task tracker, the mount notice and the pet-card hub open it by
// name ("CMountsUI"):
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), "CMountsUI");
//
// One at a time (getInstance). It asks for the list at once and draws
// nothing until the list arrives; a refused list closes it. It hears every
// mount reply: the training and evolution replies open their pages on its
// own window stack and reach them later; the inheritance window goes on the
// HUD's stack above it and hears its own. Its pop-ups and registrations
// leave with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MountMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class CMounts;
class CMountsEvolveUI;
class CMountsMore;
class MountsList;

class CMountsUI : public MenuController,
                  public ui::UECompTouchListener,
                  public NetPackageListener,
                  public ui::ActionListener {
public:
    static constexpr const char* kLayout = "zuoqi_ui/ui_zuoqi1.gui.xml";
    // Pop-up commands.
    static constexpr const char* kBoostOk = "ok";
    static constexpr const char* kBoost2Ok = "sok";
    static constexpr const char* kRecharge = "chongzhi";
    static constexpr const char* kCancel = "cancel";
    static constexpr const char* kInheritTooFew = "mi_err1";
    static constexpr int kPopUpId = 9;
    // The failure code of a boost that is only told, not offered a top-up.
    static constexpr uint8_t kBoostToldOnly = 10;
    static constexpr float kArrowSeconds = 0.4f;
    static constexpr float kArrowStep = 2.0f;
    // The effects of the feedback layer this window plays.
    static constexpr int kLevelUpEffect = 11, kEvolvedEffect = 13;
    // Text (table, id) of inheritance with fewer than two mounts.
    static constexpr int kTooFewText = 207;

    // The window; with onlyExisting false one is made (autoreleased) when
    // there is none.
    static CMountsUI* getInstance(bool onlyExisting);
    static CMountsUI* create();
    ~CMountsUI() override;
    // Opened from the pet-card hub, which stays beneath: the PETS tab then
    // only closes the stable; otherwise the tab opens the hub.
    void setAboveHub(bool above) { aboveHub = above; }

    bool init() override;
    void close() override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;

    // The count of the last list (-1 before one arrived).
    int getMountCount() const { return mountCount; }
    // The mount of the list's selection, or the empty record.
    MountRecord getSelectedMount() const;
    // The first ridden mount, made the selection; else a copy of the first;
    // with no mounts the empty record.
    MountRecord getRiddenMount();
    const std::vector<MountRecord>& getMounts() const { return mounts; }

    ui::UESurfaceNode* getSurface() const { return surface; }
    CMounts* getInfoPanel() const { return infoPanel; }
    MountsList* getMountList() const { return mountList; }
    int getBoostGain() const { return boostGain; }
    // The open training and evolution pages, or null.
    CMountsMore* getTrainingPage() const { return training; }
    CMountsEvolveUI* getEvolvePage() const { return evolution; }
    // A page going tells the stable, which then forgets it.
    void forgetPage(const MenuController* page);

private:
    CMountsUI();
    void onList(NetPackage* packet);
    void onListRefused(NetPackage* packet);
    void onRideReply(NetPackage* packet);
    void onConfirmText(NetPackage* packet, const char* okCommand);
    void onBoost(NetPackage* packet);
    void onMountUpdated(NetPackage* packet);
    void onViewed();
    void onEvolved(NetPackage* packet);
    void onTrainOpening(NetPackage* packet);
    void onTrainReply(NetPackage* packet);
    void onEvolvePage(NetPackage* packet);
    void buildLayout();
    void refreshRideButtons();
    void onRideChanged(int index);
    void selectRow(qv_uiedit::UEComponent* row);
    void sendForSelected(bool (*send)(uint64_t), bool wait);
    void openInheritance();
    void openRecharge();
    void swingArrows(float dt);

    ui::UESurfaceNode* surface = nullptr;
    CMounts* infoPanel = nullptr;
    MountsList* mountList = nullptr;
    std::vector<MountRecord> mounts;
    MountRecord emptyMount;
    int mountCount = -1;
    ui::UEPButton* rideButton = nullptr;
    ui::UEPButton* dismountButton = nullptr;
    int boostGain = 0;
    CMountsMore* training = nullptr;
    CMountsEvolveUI* evolution = nullptr;
    bool arrowPhase = true;
    bool aboveHub = false;
};

}  // namespace quorvel
