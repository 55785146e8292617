// What the gem conversion (GemChange.h) and exchange (GemExchange.h) windows
// share: their gem slots and count labels, the rules of their quantity, and
// the window itself: the replies it listens to, the query and refresh after
// a done order, the target choice and the clicks. GemWindowOf adds what
// both keep the same way around their own reply type and picker: the one
// open window, the owned reply and its decoding. Each window keeps its own
// screen, counts and order; they differ in those only. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/features/items/ItemDetail.h"
#include "game/net/GemMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/Notices.h"
#include "game/ui/ActionListener.h"
#include "game/ui/MenuController.h"
#include "game/ui/UECompTouchListener.h"
#include "game/ui/UINumInputListener.h"
#include "game/ui/UiForward.h"

namespace quorvel {

namespace gemwindow {
// The canvas loses its children and shows the gem; the canvas's tag
// becomes the gem's template id.
void showGem(ui::UESurfaceNode* surface, const std::string& canvas, uint16_t iconId, int64_t count, uint8_t quality,
             uint32_t templateId);
void setLabel(ui::UESurfaceNode* surface, const std::string& name, const std::string& text, bool red);
// A gem the window has chosen (the target, the product): slot n is the
// canvas "baoshi<n>" with its name label "bsxy<n>" and count label
// "bssy<n>", hidden while the slot is empty.
struct ChosenGem {
    uint16_t iconId;
    uint8_t quality;
    uint32_t templateId;
    const std::string& name;
};
void showChosen(ui::UESurfaceNode* surface, int n, const ChosenGem& gem, int64_t count, const std::string& countText,
                bool countRed);
void clearChosen(ui::UESurfaceNode* surface, int n);
// The popup of the gem named by the canvas's tag, on the stack.
void openGemPopup(ui::UESurfaceNode* surface, const std::string& canvas, MenuManage* stack);
// A count at least 1 and within int.
int clampQuantity(int64_t m);
}  // namespace gemwindow

class GemWindow : public MenuController,
                  public NetPackageListener,
                  public UINumInputListener,
                  public ui::ActionListener,
                  public ui::UECompTouchListener,
                  public GemTargetTaker {
public:
    // What tells one window from the other, besides the hooks below.
    struct Setup {
        uint16_t infoType, doneType;  // the replies listened to
        const char* layout;
        const char* name;  // the layout's owner name
        int feedbackEffect;
        const char* pickerSlot;  // the canvas that opens the picker
        int textTable, noTarget, noSource, noTargets;
    };

    ~GemWindow() override;

    bool init() override;
    void close() override { requestClose(); }
    void onReceived(NetPackage* packet) override;
    void onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) override;
    void actionPerformed(ui::UIComponent*, ui::ActionEvent*) override {}
    void onNumInput(int value, int enterTag) override;
    void onNumInputCancel() override {}
    void selectTarget(int index, int resetQuantity) override;

    virtual int maxQuantity() const = 0;
    int getQuantity() const { return quantity; }
    int getSelected() const { return selected; }
    ui::UESurfaceNode* getSurface() const { return surface; }

protected:
    GemWindow(uint32_t sourceTemplateId, const Setup& setup);

    // The window inited and autoreleased, or gone if it failed.
    template <class W>
    static W* opened(W* w) {
        if (!w->init()) {
            delete w;
            return nullptr;
        }
        w->autorelease();
        return w;
    }
    void query(uint32_t templateId);
    bool buildScreen();
    // A new reply in place of the old; the picker lists the old, so it
    // closes first. The choice and quantity start over.
    template <class Info>
    void takeReply(Info*& info, Info* next) {
        closePicker();
        if (info != nullptr) info->release();
        info = next;
        quantity = 1;
        selected = -1;
        if (surface == nullptr && !buildScreen()) return;
        showGems();
    }

    virtual bool hasInfo() const = 0;
    virtual void sendQuery(uint32_t templateId) = 0;
    virtual void onInfo(NetPackage* packet) = 0;
    virtual void showGems() = 0;
    virtual void showTarget() = 0;
    virtual void closePicker() = 0;
    virtual size_t targetCount() const = 0;  // 0 without a reply
    virtual int64_t sourceCount() const = 0;
    // The shown source's template id, else the one the window opened with.
    virtual uint32_t currentSource() const = 0;
    virtual MenuController* createPicker() = 0;
    // "hc" with a target chosen.
    virtual void submit() = 0;
    virtual bool opensPopup(const std::string& name) const = 0;

    ui::UESurfaceNode* surface = nullptr;
    uint32_t sourceTemplateId = 0;  // the bag gem's, taken when the window opens
    int quantity = 1;
    int selected = -1;

private:
    void onDone(NetPackage* packet);

    Setup setup;
};

// One gem window W around its reply Info and picker Picker: one W open at a
// time, the last reply owned and the picker closed before that reply goes.
template <class W, class Info, class Picker>
class GemWindowOf : public GemWindow {
public:
    static W* getInstance() { return static_cast<W*>(instance); }
    ~GemWindowOf() override {
        closePicker();
        if (info != nullptr) info->release();
        if (instance == this) instance = nullptr;
    }
    const Info* getInfo() const { return info; }

protected:
    GemWindowOf(uint32_t sourceTemplateId, const Setup& setup) : GemWindow(sourceTemplateId, setup) {
        instance = this;
    }

    // The source was used up: nothing follows, the window lowers its counts.
    virtual void usedUp() = 0;
    // A decoded reply the window can show.
    virtual bool usable(const Info&) const { return true; }

    bool hasInfo() const override { return info != nullptr; }
    size_t targetCount() const override { return info != nullptr ? info->targets.size() : 0; }
    MenuController* createPicker() override { return Picker::create(info); }
    void closePicker() override {
        if (Picker* picker = Picker::getInstance()) picker->close();
    }
    void onInfo(NetPackage* packet) override {
        if (packet->getFlag() == msg::gems::kChangeUsedUp) {
            if (info == nullptr) return;
            usedUp();
            selected = -1;
            quantity = 1;
            showGems();
            return;
        }
        std::string reason;
        ReplyHolder<Info> next = decodeReply<Info>(packet, Info::kTypeField, &reason);
        if (!next || !usable(*next)) {
            if (!reason.empty()) notice::redServer(reason);
            close();
            return;
        }
        takeReply(info, next.release());
    }

    Info* info = nullptr;  // owned

private:
    static inline GemWindowOf* instance = nullptr;  // the open W
};

}  // namespace quorvel
