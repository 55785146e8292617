// The life of a window of which one is named at a time, in two kinds.
//
// SharedPanel (the HUD's scene panels, the battlefield's result): there is
// one at most. sharedInstance() makes it when there is none, getInstance()
// only looks, and the panel forgets itself when it goes. kByParent: the made
// panel is autoreleased, so whoever adds it as a child holds it. kBySlot:
// the slot keeps the reference `new` gave until purgeInstance() lets it go.
//
// NewestWindow (windows opened by name): create(args...) makes a new one
// each time, init(args...)ed and autoreleased, and getInstance() is the
// newest still alive; an older one going leaves the newer one named.
//
// A window derives from one with itself as the argument and befriends
// InstanceSlot, which makes it, so its constructor stays private:
//
//   class SealBattleInfoUI : public ui::UIComponent, ..., public ui::SharedPanel<SealBattleInfoUI> {
//       friend class ui::InstanceSlot<SealBattleInfoUI>;
//       ...
//   };
//   hud->addChild(SealBattleInfoUI::sharedInstance());
//
// Both return null when the window's init fails. Main thread only.
#pragma once

namespace ui {

// The named window's slot that both kinds share.
template <class Window>
class InstanceSlot {
public:
    static Window* getInstance() { return current_; }

    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

protected:
    InstanceSlot() = default;
    ~InstanceSlot() { forgetInstance(); }

    // For a window that stops being the named one before it dies (on
    // leaving its scene): the next one made takes the slot.
    void forgetInstance() {
        if (current_ != nullptr && static_cast<InstanceSlot*>(current_) == this) current_ = nullptr;
    }

    // A new window, init()ed with the arguments; null (and gone) when init fails.
    template <class... Args>
    static Window* make(const Args&... args) {
        auto* window = new Window();
        if (!window->init(args...)) {
            window->release();
            return nullptr;
        }
        return window;
    }

    static inline Window* current_ = nullptr;
};

enum class PanelHold { kByParent, kBySlot };

template <class Panel, PanelHold Hold = PanelHold::kByParent>
class SharedPanel : public InstanceSlot<Panel> {
    using Slot = InstanceSlot<Panel>;

public:
    static Panel* sharedInstance() {
        if (Slot::current_ != nullptr) return Slot::current_;
        Panel* panel = Slot::make();
        if (panel == nullptr) return nullptr;
        if constexpr (Hold == PanelHold::kByParent) panel->autorelease();
        Slot::current_ = panel;
        return panel;
    }

    // Forgets the panel and lets the slot's reference go.
    static void purgeInstance()
        requires(Hold == PanelHold::kBySlot)
    {
        Panel* kept = Slot::current_;
        Slot::current_ = nullptr;
        if (kept != nullptr) kept->release();
    }

protected:
    SharedPanel() = default;
};

template <class Window>
class NewestWindow : public InstanceSlot<Window> {
    using Slot = InstanceSlot<Window>;

public:
    template <class... Args>
    static Window* create(const Args&... args) {
        Window* window = Slot::make(args...);
        if (window == nullptr) return nullptr;
        window->autorelease();
        Slot::current_ = window;
        return window;
    }

protected:
    NewestWindow() = default;
};

}  // namespace ui
