// Giving intimacy items to a friend. Using such an item from its popup asks
// the server about it; the answer (0x7101) opens this window on the HUD's
// stack by name, the decoded answer handed over whole:
//
//   quorvel::MenuArgs args;
//   args.reply = quorvel::MenuArgs::holdReply(item.release());
//   quorvel::MenuOpeners::open(hudStack, "IntimacyToolsUsed", args);
//
// The player picks a friend in the friend list (the window hides while the
// list shows, and shows again however the list closes), the quantity on the
// keypad (capped at the items held), sees the gain and gives; a success
// closes the window, a refusal leaves it open. Its registration and its
// friend-pick slot leave with it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/NetPackageListener.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class IntimacyResponse;

class IntimacyToolsUsed : public MenuController,
                          public UINumInputListener,
                          public NetPackageListener,
                          public ui::UECompTouchListener,
                          public FriendNameCallBack {
public:
    static constexpr const char* kLayout = "wupin/ui_qinmidu.gui.xml";
    static constexpr int kGainPrefix = 556;
    static constexpr int kGivenEffect = 17;
    static constexpr const char* kQuantityFont = "Arial";
    static constexpr int kQuantityFontSize = 16;

    // The item as the server described it (0x7101).
    struct Item {
        uint32_t itemId = 0;
        std::string name;
        uint16_t icon = 0;
        uint8_t quality = 0;
        uint16_t count = 0;
        uint32_t intimacyPerItem = 0;
    };

    // Autoreleased; null without its layout.
    static IntimacyToolsUsed* create(const IntimacyResponse& item);
    ~IntimacyToolsUsed() override;

    bool init() override;
    void close() override;
    void onResume(int resultCode) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onReceived(NetPackage* packet) override;
    // The keypad's answer.
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    // The friend list's pick with the friend's role id; a pick without one
    // names no one to give to.
    void onFriendNameWithValue(const std::string& name, int roleId) override;
    void onFriendName(const std::string&) override {}

    // The gain line: the table's prefix and "+N".
    static std::string gainText(int64_t gain);

    ui::UESurfaceNode* getSurface() const { return surface; }
    const Item& getItem() const { return item; }
    std::string getQuantityText() const;
    uint32_t getTargetId() const { return targetId; }

private:
    explicit IntimacyToolsUsed(const IntimacyResponse& item);

    Item item;
    ui::UESurfaceNode* surface = nullptr;
    sg2d::SGLabelTTF* quantityLabel = nullptr;
    uint32_t targetId = 0;
};

}  // namespace quorvel
