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

#include "game/net/NetPackageListener.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class GemChangeInfoResponse;
class GemExchangeInfoResponse;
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

class ItemGemSelect : public GemPicker {
public:
    static ItemGemSelect* create(const GemChangeInfoResponse* info);
    static ItemGemSelect* getInstance();
    ~ItemGemSelect() override;

private:
    explicit ItemGemSelect(const GemChangeInfoResponse* info);
    size_t entryCount() const override;
    void showEntry(ItemShow* icon, size_t i) const override;
    ItemDetail* popupFor(size_t i) const override;
    void forgetInfo() override { info = nullptr; }

    const GemChangeInfoResponse* info;  // the conversion window's
};

class ItemExchangeGemSelect : public GemPicker {
public:
    static ItemExchangeGemSelect* create(const GemExchangeInfoResponse* info);
    static ItemExchangeGemSelect* getInstance();
    ~ItemExchangeGemSelect() override;

private:
    explicit ItemExchangeGemSelect(const GemExchangeInfoResponse* info);
    size_t entryCount() const override;
    void showEntry(ItemShow* icon, size_t i) const override;
    ItemDetail* popupFor(size_t i) const override;
    void forgetInfo() override { info = nullptr; }

    const GemExchangeInfoResponse* info;  // the exchange window's
};

}  // namespace quorvel
