// Gem composition: a full-screen window that asks the server what one
// composition of a gem takes and gives (0x5f00), lets the player choose how
// many to make, shows the result gem, the source gems and the second
// material with owned and needed counts and the total gold, and sends the
// composition (0x5f02). The gem is either one in the bag, named by its
// template id, or one set in a socket of the inlay page's equipment, named
// by the equipment and the socket.
//
//   ItemComp::Source from;          // the gem popup's compose action
//   from.hasGem = true;
//   from.templateId = gem->templateId;
//   stack->addMenu(ItemComp::create(from), 0);
//   comp->takePopup(popup);         // the hidden popup closes with it
//
// Life rules: the window keeps copies of the gem's template id and of the
// equipment's unit id, and a counted reference to the popup below it, so a
// bag or a page that replaces its records never leaves it on a freed one.
// The replies are registered in the constructor (only with a gem) and
// removed in the destructor, which also closes the popup and, after a
// composition with the inlay page open, makes that page reload its gems.
// The server decides every outcome; the client checks nothing it sends.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/features/items/ItemDetail.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class GemCompInfoResponse;
class PropItemDisplay;
class UnitId;

class ItemComp : public MenuController,
                 public NetPackageListener,
                 public UINumInputListener,
                 public ui::UECompTouchListener,
                 public ItemDetailChild {
public:
    static constexpr const char* kLayout = "hecheng/ui_hecheng.gui.xml";
    static constexpr int kIconTag = 2;
    // The "most" button divides the owned gems by this, whatever one
    // composition uses.
    static constexpr uint16_t kMostDivisor = 3;
    static constexpr int kComposedEffect = 1;
    static constexpr uint8_t kModeSocket = 1;
    // 0x5f01's flag that is no error: the source gems are gone.
    static constexpr uint8_t kFlagUsedUp = 2;
    static constexpr int kNoCountText = 140;

    struct Source {
        bool hasGem = false;
        uint32_t templateId = 0;
        uint8_t mode = 0;      // kModeSocket: a gem in a socket
        uint8_t location = 1;  // of the equipment: 1 in the bag, 2 worn
        int holeIndex = 0;
        std::shared_ptr<UnitId> equipmentId;
    };

    // What a 0x5f01 or 0x5f03 reply says; `info` only for a whole 0x5f01.
    struct Reply {
        enum Kind { kBroken, kTerms, kUsedUp, kComposed, kRefused } kind = kBroken;
        GemCompInfoResponse* info = nullptr;  // owned by the caller
        std::string reason;
    };
    [[nodiscard]] static Reply readReply(NetPackage* packet);

    static ItemComp* create(const Source& from);
    ~ItemComp() override;

    void close() override;
    void takePopup(ItemDetail* popup) override;
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}

    uint16_t getCount() const { return count; }
    bool hasComposed() const { return composed; }
    const GemCompInfoResponse* getInfo() const { return info; }
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    explicit ItemComp(const Source& from);
    bool init() override;
    void askTerms();
    void compose();
    void redraw();
    void showSource();
    void showExtra();
    void showGold();
    void openTemplate(const PropItemDisplay* record);

    ui::UESurfaceNode* surface = nullptr;
    Source from;
    GemCompInfoResponse* info = nullptr;  // owned
    uint16_t count = 1;
    MenuController* opener = nullptr;  // retained
    bool composed = false;
};

}  // namespace quorvel
