// The window in which the player puts a skill or an item on one of the
// first six quick slots, moves entries between slots by dragging, or clears
// a slot by dragging its entry off. It opens over the detail window that
// asked for it (skill 0, item 1, avatar skill 2), which sends the actual
// assignment when the player picks a slot; clearing and moving are sent
// here.
//
//   detailWindow->getMenuManage()->addMenu(quorvel::FastShow::create(quorvel::FastShow::kFromSkill), 0);
//
// Only a cleared slot (0x340D) changes a button afterwards; moves are not
// redrawn. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/MessageTypes.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/CloseChildListner.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class FastShow : public MenuController,
                 public ui::ActionListener,
                 public NetPackageListener,
                 public CloseChildListner,
                 public ui::UECompTouchListener {
public:
    static constexpr const char* kLayout = "kuang/ui_kuaijieshezhi.gui.xml";
    static constexpr uint16_t kClearedReply = msg::kQuickSlotClearReply;
    static constexpr int kSlots = 6;
    // "button10" is quick slot 0: the tiles are the pad's own slot places, so a
    // tile names the slot whose button stands there on the pad.
    static constexpr int kFirstButton = 10;
    static constexpr int kIconTag = 50;
    enum Source : uint8_t { kFromSkill = 0, kFromItem = 1, kFromAvatarSkill = 2 };

    // What a detail window offers this window: it sends the assignment of
    // its skill or item to a slot. The window asks only the one below it,
    // and only when that one is of the kind it was opened from.
    class Assigner {
    public:
        virtual uint8_t shortcutSource() const = 0;
        virtual void requestShortcut(int slot) = 0;

    protected:
        ~Assigner() = default;
    };

    // Autoreleased; null when the layout cannot be loaded.
    static FastShow* create(uint8_t source);
    ~FastShow() override;

    // One action step later (the tap that closes it is still running).
    void close() override;
    void onCloseChild(int value) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onDragStop(qv::UICompoment* target, qv::UICompoment* source) override;

    uint8_t getSource() const { return source; }
    ui::UESurfaceNode* getSurface() const { return surface; }
    // "button10" ... "button15"; null when the layout has none.
    ui::UEPButton* slotButton(int slot) const;
    // The slot of a "button<NN>" name, -1 outside 0 to 5.
    static int slotOfName(const std::string& name);

private:
    FastShow() = default;
    bool initWithSource(uint8_t from);
    void assign(int slot);

    uint8_t source = kFromSkill;
    ui::UESurfaceNode* surface = nullptr;
    bool closeAsked = false;
};

}  // namespace quorvel
