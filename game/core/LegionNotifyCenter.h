// The registry of open legion windows: whoever shows the player's legion
// (the legion windows, the character attribute page) registers while it
// lives and hears a change code when the legion state changes. Codes 0-3
// a state update of that kind, 4 notice kind 0, 5 notice kind 1 (with its
// value), 6 the own legion state replaced, 7 and 8 notice kinds 3 and 4.
// After the handlers, the after-notify hook runs (the HUD's talk button
// choosing its channel again), when one is set.
//
//   quorvel::LegionNotifyCenter::getInstance()->addHandler(this);    // in the constructor
//   quorvel::LegionNotifyCenter::getInstance()->removeHandler(this); // in the destructor
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvel {

class ILegionUIHandler {
public:
    virtual ~ILegionUIHandler() = default;
    virtual void onLegionChanged(int code, int value) = 0;
};

// 1 when any bit of mask is set in flags, else 0.
int hasLegionFlag(uint8_t flags, int mask);
// True for the legion's positions 0 and 1 (UserData::legionPosition), who
// may invite, promote and dismiss.
bool canManageLegionMembers();

class LegionNotifyCenter {
public:
    // Codes 0 to kLastUpdateCode: a state update of that change kind.
    static constexpr int kLastUpdateCode = 3;
    // A legion notice of kind k (0-4) arrives as code 4 + k. Its kind 2,
    // code 6, is the own legion state replaced, which the state reply and a
    // founding send too; kind 1's code alone carries the notice's value.
    static constexpr int kNoticeKinds = 5;
    static constexpr int kFirstNoticeCode = 4;
    static constexpr int noticeCode(int kind) { return kFirstNoticeCode + kind; }
    static constexpr int kStateReplaced = kFirstNoticeCode + 2;
    static constexpr int kValuedNotice = kFirstNoticeCode + 1;
    using AfterNotify = void (*)();

    LegionNotifyCenter() = default;
    virtual ~LegionNotifyCenter() = default;

    static LegionNotifyCenter* getInstance();
    static void setAfterNotify(AfterNotify hook);

    // The legion's new level, for whoever the legion feature sets to hear it
    // (its open mission page). The one hook: every place that learns the
    // level (the world, the missions, the legion's own replies) tells it here.
    using LevelHook = void (*)(uint8_t level);
    static void setLevelHook(LevelHook hook);
    static void legionLevelChanged(uint8_t level);

    // Appends (null ignored; the same handler twice is heard twice).
    void addHandler(ILegionUIHandler* handler);
    // Removes the first entry equal to the handler.
    void removeHandler(ILegionUIHandler* handler);
    void notify(int code, int value);
    size_t handlerCount() const { return handlers.size(); }

    LegionNotifyCenter(const LegionNotifyCenter&) = delete;
    LegionNotifyCenter& operator=(const LegionNotifyCenter&) = delete;

private:
    std::vector<ILegionUIHandler*> handlers;
};

}  // namespace quorvel
