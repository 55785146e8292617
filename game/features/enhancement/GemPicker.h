// The gem pickers: a full-screen strip of framed icons listing the target
// gems a conversion (ItemGemSelect) or an exchange (ItemExchangeGemSelect)
// offers. Touching an icon opens the gem's popup; its one action hands the
// entry's index back to the window below, which closes the picker.
//
//   quorvel::ItemGemSelect* p = quorvel::ItemGemSelect::create(info);
//   hudStack->addMenu(p, 0);
//   if (quorvel::ItemGemSelect* open = quorvel::ItemGemSelect::getInstance()) open->close();
//
// Life rules: the list is the opener's reply, never owned here and shown as
// it was when the picker opened. The opener closes the picker before it
// replaces that reply, and a closing picker forgets it at once, so no touch
// reads a reply that went. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "game/net/GemMessages.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemDetail;
class ItemShow;

class GemPicker : public MenuController,
                  public NetPackageListener,
                  public ui::UECompTouchListener,
                  public ui::ActionListener {
public:
    static constexpr const char* kLayout = "zhuanyuan/ui_zhuangyuan2.gui.xml";
    static constexpr const char* kCommand = "TagAction";
    static constexpr int kPopupSource = 26;
    static constexpr float kIconSize = 58;
    static constexpr float kIconGap = 4;
    static constexpr float kStripShift = 100;

    void onReceived(NetPackage*) override {}
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void close() override;

    ui::UESurfaceNode* getSurface() const { return surface; }
    ui::UEPScrollPan* getScrollPane() const { return scrollPane; }
    // The icon of entry i, or null.
    ItemShow* getIcon(size_t i) const { return i < icons.size() ? icons[i] : nullptr; }

protected:
    GemPicker() = default;
    bool initPicker(const char* who);
    virtual size_t entryCount() const = 0;
    virtual void showEntry(ItemShow* icon, size_t i) const = 0;
    // Null when the entry has nothing to show.
    virtual ItemDetail* popupFor(size_t i) const = 0;
    virtual void forgetInfo() = 0;

private:
    ui::UESurfaceNode* surface = nullptr;
    ui::UEPScrollPan* scrollPane = nullptr;
    std::vector<ItemShow*> icons;  // held by the scroll view
};

// A picker over the opener's reply Info (its `targets`), the one open
// picker of its kind; Self says how an entry shows and which popup it opens.
template <class Self, class Info>
class GemPickerOf : public GemPicker {
public:
    static Self* create(const Info* info) {
        return ui::SetUpMaker::setUpOrDrop(new Self(info), &GemPickerOf::initPicker, Self::kWho);
    }
    static Self* getInstance() { return static_cast<Self*>(s_open); }
    ~GemPickerOf() override {
        if (s_open == this) s_open = nullptr;
    }

protected:
    explicit GemPickerOf(const Info* shown) : info(shown) { s_open = this; }
    size_t entryCount() const override { return info != nullptr ? info->targets.size() : 0; }
    void forgetInfo() override { info = nullptr; }

    const Info* info;  // the opener's

private:
    static inline GemPickerOf* s_open = nullptr;
};

class ItemGemSelect : public GemPickerOf<ItemGemSelect, GemChangeInfoResponse> {
    friend class GemPickerOf<ItemGemSelect, GemChangeInfoResponse>;
    static constexpr const char* kWho = "ItemGemSelect";
    using GemPickerOf::GemPickerOf;
    void showEntry(ItemShow* icon, size_t i) const override;
    ItemDetail* popupFor(size_t i) const override;
};

class ItemExchangeGemSelect : public GemPickerOf<ItemExchangeGemSelect, GemExchangeInfoResponse> {
    friend class GemPickerOf<ItemExchangeGemSelect, GemExchangeInfoResponse>;
    static constexpr const char* kWho = "ItemExchangeGemSelect";
    using GemPickerOf::GemPickerOf;
    void showEntry(ItemShow* icon, size_t i) const override;
    ItemDetail* popupFor(size_t i) const override;
};

}  // namespace quorvel
