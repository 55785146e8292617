// The window that shows one skill in detail and offers what can be done
// with it: learn, upgrade, the confirmed operation, a quick slot, its
// emblems, and for the soul features equip, remove, learn and raise. It
// opens over the window that asked for it and talks to the server itself:
// it fetches the detail record when it was not handed one, sends the chosen
// request, and on success refreshes the detail and the skill tree.
//
//   page->getMenuManage()->addMenu(quorvel::SkillDetail::create(skillId, quorvel::SkillDetail::kNormalMode, nullptr), 0);
//
// A record handed in stays the caller's: the window holds one counted
// reference to it while it shows it. One window at a time is the global
// instance (getInstance). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"
#include "game/ui/hud/FastShow.h"

namespace quorvel {

class SkillInfoReponse;

class SkillDetail : public MenuController,
                    public ui::ActionListener,
                    public NetPackageListener,
                    public ui::UECompTouchListener,
                    public WaitingListener,
                    public FastShow::Assigner {
public:
    static constexpr const char* kLayout = "jineng/ui_jinengxiangqing.gui.xml";
    static constexpr int kMenuType = 5;
    enum Mode : uint8_t { kNormalMode = 0, kSoulPackMode = 1, kSoulSkillMode = 2, kUndercityMode = 3 };
    // Action kinds, each a button when not hidden.
    enum Kind {
        kUpgrade = 0,
        kConfirmed = 1,
        kLearn = 2,
        kShortcut = 3,
        kEquip = 4,
        kRemove = 5,
        kSoulLearn = 6,
        kSoulRaise = 7,
        kKinds = 8,
    };
    static constexpr int kButtonTag = 1000;  // the n-th copy of "but1": 1000 + n
    static constexpr float kButtonY = 320;
    static constexpr int kSpecialSlot = 21;

    // With a record the window is built at once; without, it fetches it.
    static SkillDetail* create(uint32_t skillId, uint8_t mode, SkillInfoReponse* record);
    static SkillDetail* createForSoulSkill(uint32_t soulSkillId);
    static SkillDetail* createForUndercity(uint32_t a, uint32_t b);
    static SkillDetail* getInstance();
    ~SkillDetail() override;

    bool init() override;
    void close() override;
    bool isSameMenu(MenuController* other) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onWaitTimeout() override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    uint8_t shortcutSource() const override { return FastShow::kFromSkill; }
    void requestShortcut(int slot) override;

    bool isSoulSkillMode() const { return mode == kSoulSkillMode; }
    void refreshSoulSkill();
    sg2d::SGNode* findActionButton(int index);
    bool isActionHidden(int kind) const;
    void build();
    void buildActionButtons(ui::UEPCanvas* canvas);

    // The drawing of a record, used here and by the soul screens.
    static void drawSkillIcon(sg2d::SGNode* canvas, const SkillInfoReponse* reply);
    static void drawEmblem(ui::UESurfaceNode* surface, const SkillInfoReponse* reply);
    // Clones "but1" into "wk" for every offered kind but the shortcut,
    // which shows the layout's own "but2"; gives the clone count. A single
    // clone stands at W/2 when centred, else by its kind.
    static int placeActionButtons(ui::UESurfaceNode* surface, int previousCount, const bool offered[kKinds],
                                  bool centreSingle);
    static void drawSkillTitle(sg2d::SGNode* canvas, const SkillInfoReponse* reply);
    void fillInfoLabels(const SkillInfoReponse* reply);
    static float fillDescription(qv::UIScrollView* view, const SkillInfoReponse* reply, float startY);

    const SkillInfoReponse* getDetail() const { return detail; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    uint8_t getMode() const { return mode; }
    int getButtonCount() const { return buttonCount; }
    bool isPending() const { return pending != 0; }

private:
    SkillDetail(uint32_t requestId, uint8_t mode);
    static SkillDetail* make(uint32_t requestId, uint8_t mode);
    void takeRecord(SkillInfoReponse* record);
    void confirm(const std::string& okCommand, int textId, bool clearFirst);
    void onDetailReply(NetPackage* packet, bool soulForm);
    void onChangeReply(NetPackage* packet);
    uint32_t shownSkillId() const;
    void listen(uint16_t type);
    // Whether the soul menu below shows less soul experience than cost.
    bool soulExpBelow(uint32_t cost);

    uint8_t ownsRecord = 0;
    int32_t requestId = 0;
    SkillInfoReponse* detail = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    uint8_t mode = kNormalMode;
    uint8_t buttonCount = 0;
    uint8_t pending = 0;
};

}  // namespace quorvel
