// The engraving window: the equipment's icon and name, an input for a text
// of at most six characters, and the send button. The server may ask a
// question first (accepting sends the same text again, marked accepted);
// on success the item popup below reloads its item and the window closes.
// The item popup's engrave action opens it by name:
//
//   quorvel::MenuArgs args; args.numbers = {int64_t(uid.toU64()), location}; args.texts = {nameMarkup};
//   quorvel::items::openWindow(stack, quorvel::items::kEngraving, args);
//
// Life rules: the window copies what it shows of the item (unit id, icon,
// quality, slot) and looks the record up again by unit id (by slot when
// the id is gone) whenever it needs one, so a bag that replaces its records
// never leaves it on a freed one. It registers for 0x2b61 in its
// constructor; the destructor leaves and closes its question box. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/IMEListener.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class PropItemDisplay;

class ItemLettering : public MenuController,
                      public NetPackageListener,
                      public ui::ActionListener,
                      public ui::UECompTouchListener,
                      public qv::IMEListener {
public:
    static constexpr const char* kLayout = "wupin/ui_zhuangbeikezi.gui.xml";
    static constexpr int kTextLimit = 6;
    static constexpr int kFontSize = 18;
    static constexpr int kQuestionId = 9;
    static constexpr const char* kAccept = "lettering_ok";
    static constexpr const char* kDecline = "lettering_cancel";
    // Location: 1 the item lies in the bag, 2 it is worn.
    static constexpr int kInBag = 1;

    // Null without an item or without the layout; else autoreleased.
    static ItemLettering* create(const PropItemDisplay* item, const std::string& nameMarkup, int location);
    ~ItemLettering() override;

    void close() override { requestClose(); }
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;
    void onIMEAttached(qv::UICompoment* input) override;
    void onIMEDetached(qv::UICompoment* input) override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    qv::SimpleTextInput* getInput();
    const std::string& getEngravingText() const { return engravingText; }
    // The item's record now, by unit id, else by slot; null when gone.
    PropItemDisplay* findItem() const;

private:
    ItemLettering(const PropItemDisplay* item, const std::string& nameMarkup, int location);
    bool init() override;
    void showItem();
    void send(uint8_t accepted);
    void onEngraved();

    ui::UESurfaceNode* surface = nullptr;
    UnitId uid;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    uint16_t slot = 0;
    std::string nameMarkup;
    int location = kInBag;
    std::string engravingText;
};

}  // namespace quorvel
