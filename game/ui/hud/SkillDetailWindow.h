// What the skill detail (features/skills) and the avatar skill detail
// (features/avatar) share: the detail layout and the drawing of a skill's
// record on it (icon, title, labels, emblem box, description lines, the
// offered kinds' buttons), and the window around it: the replies it hears
// for its life, the wait and pop-ups it ends at its close, the taps on its
// buttons and pop-ups, the quick-slot replies. Each window keeps its own
// record query, its own reply handling and which kinds it offers (the hooks
// below); the requests of the shared buttons come in its Setup.
//
//   SkillDetailWindow::drawSkillIcon(surface->findCanvas("jineng"), record);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"
#include "game/ui/WaitingListener.h"
#include "game/ui/hud/FastShow.h"

namespace quorvel {

// A skill record's fields under the names the detail windows read.
struct SkillRecordView {
    explicit SkillRecordView(const SkillInfoReponse& r) : r(r) {}
    const SkillInfoReponse& r;
    const std::string& description() const { return r.secondText; }
    const std::string& requirement1Label() const { return r.thirdText; }
    uint8_t requirement1Value() const { return r.byte4a; }
    uint8_t requirement1Needed() const { return r.byte4b; }
    const std::string& requirement2Label() const { return r.fourthText; }
    uint8_t requirement2Value() const { return r.byte6a; }
    uint8_t requirement2Needed() const { return r.byte6b; }
    uint16_t secondaryTime() const { return r.firstTime; }
    uint16_t primaryTime() const { return r.secondTime; }
    uint8_t valueA() const { return r.bytes8[0]; }
    uint8_t typeCode() const { return r.bytes8[1]; }
    uint8_t valueB() const { return r.bytes8[2]; }
    uint8_t valueC() const { return r.bytes8[3]; }
    bool active() const { return r.flag; }
    uint32_t skillId() const { return r.number14; }
    uint16_t iconId() const { return r.number15; }
    bool levelled() const { return r.byte16 != 0; }
    uint32_t requiredSoulLevel() const { return r.briefNumber; }
    uint8_t emblemButton() const { return r.byte17; }
    uint8_t emblemSection() const { return r.hasNextLevel; }
    const std::string& emblemName() const { return r.nextLevelText; }
    int emblemLevel() const { return static_cast<int8_t>(r.nextLevelByte); }
    uint8_t emblemPresent() const { return r.hasRequirement; }
    uint32_t emblemPicture() const { return r.requirementNumber; }
    const std::string& emblemText() const { return r.requirementText; }
    int emblemValue() const { return static_cast<int8_t>(r.requirementByte); }
};

class SkillDetailWindow : public MenuController,
                          public ui::ActionListener,
                          public NetPackageListener,
                          public ui::UECompTouchListener,
                          public WaitingListener,
                          public FastShow::Assigner {
public:
    static constexpr const char* kLayout = "jineng/ui_jinengxiangqing.gui.xml";
    static constexpr int kMenuType = 5;
    // Action kinds, each a button when not hidden; the first four are
    // both windows'.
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
    static constexpr float kEmblemDescriptionY = 70;

    // What tells one detail window from the other, besides the hooks.
    struct Setup {
        const char* who;  // the layout's owner and the log lines' module
        // Heard for the window's whole life, and all it may have heard
        // (removed at its end).
        std::span<const uint16_t> listened;
        std::span<const uint16_t> released;
        uint8_t shortcutSource;  // FastShow's kFrom…
        // The shared buttons' requests, each for the shown skill.
        bool (*sendUpgrade)(uint32_t skillId);
        bool (*sendLearn)(uint32_t skillId);
        bool (*sendConfirmed)(uint32_t skillId);
        bool (*sendEmblems)(uint32_t skillId);
        bool (*sendShortcut)(uint32_t skillId, uint8_t slot);
    };

    ~SkillDetailWindow() override;

    bool init() override;
    void close() override { requestClose(); }
    void onWaitTimeout() override { close(); }
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    uint8_t shortcutSource() const override { return setup.shortcutSource; }
    // The quick-slot window's slot, 0-based.
    void requestShortcut(int slot) override;

    virtual bool isActionHidden(int kind) const = 0;
    // The screen of the shown record, built anew; nothing without one.
    void build();
    sg2d::SGNode* findActionButton(int index);

    const SkillInfoReponse* getDetail() const { return detail; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    int getButtonCount() const { return buttonCount; }
    bool isPending() const { return pending; }

    // The drawing of a record, also lent to the soul screens.
    static void drawSkillIcon(sg2d::SGNode* canvas, const SkillInfoReponse* reply);
    static void drawSkillTitle(sg2d::SGNode* canvas, const SkillInfoReponse* reply);
    static void drawEmblem(ui::UESurfaceNode* surface, const SkillInfoReponse* reply);
    // The description lines into the view from startY down; gives the y
    // below the last line.
    static float fillDescription(qv::UIScrollView* view, const SkillInfoReponse* reply, float startY);
    // Clones "but1" into "wk" for every offered kind but the shortcut,
    // which shows the layout's own "but2"; gives the clone count. A single
    // clone stands at W/2 when centred, else by its kind.
    static int placeActionButtons(ui::UESurfaceNode* surface, int previousCount, const bool offered[kKinds],
                                  bool centreSingle);
    // A text widget as wide as the named label, in its content.
    static void fillLabel(ui::UESurfaceNode* surface, const char* name, const std::string& text, int rgb);
    // Scene kinds 16 and 18 take no skill changes; true after the refusal
    // notice was shown.
    static bool refusedHere();

protected:
    explicit SkillDetailWindow(const Setup& setup);

    // The skill the buttons act on.
    virtual uint32_t shownSkillId() const = 0;
    // The labels "tx1" to "tx5" of the record.
    virtual void fillTexts() = 0;
    // Whether a lone button stands in the middle.
    virtual bool centreSingleButton() const { return false; }
    // A tapped button of a kind past the shortcut, and a pop-up's answer
    // other than close and confirm.
    virtual void onOtherKind(int) {}
    virtual void onOtherCommand(const std::string&) {}

    // Counted both ways: a record handed in stays its giver's too, so the
    // window only gives back its own reference.
    void takeRecord(SkillInfoReponse* record);
    // A question whose yes sends okCommand back here.
    void confirm(const std::string& okCommand, int textId, bool clearFirst);
    // The replies to the quick slot's choice.
    void onShortcutReply(NetPackage* packet);
    void onQuickSlotMoved(NetPackage* packet);

    SkillInfoReponse* detail = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    int buttonCount = 0;
    bool pending = false;

private:
    Setup setup;
};

}  // namespace quorvel
