// Full-screen celebration animations (level up, task accepted or done,
// compose, refine, mount, exchange and others), played one after another
// with their sounds, and the rising or sinking value-change labels. The HUD
// root owns one at z 6.
//
//   gameMenu->getEffectCartoon()->play(EffectCartoon::kLevelUp);
//   gameMenu->getEffectCartoon()->showValueChange(-5, 2);
//
// A new effect replaces whatever is queued, except that a level-up waits
// behind the queue and is refused while one is already queued.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class EffectCartoon : public ui::UIComponent {
public:
    static constexpr int kLevelUp = 4;
    // Internal: the 0.1 s pause queued in front of every level-up.
    static constexpr int kPause = 14;

    struct Entry {
        uint8_t type = 0;
        std::string file;
        std::string sprite;
    };

    EffectCartoon();
    ~EffectCartoon() override;
    static EffectCartoon* create();

    // Types outside the table do nothing.
    void play(int type);
    // delta >= 1 rises in green, < 0 sinks in red, 0 shows nothing.
    void showValueChange(int delta, int kind);
    // Effects centre on and go into this node (null: this component).
    void setHost(sg2d::SGNode* node) { host = node; }
    sg2d::SGNode* getHost() const { return host; }

    ui::SimpleAnimat* getCurrent() const { return current; }
    std::vector<int> getQueuedTypes() const;
    // File and sprite of a type; false for types outside the table.
    static bool entryOf(int type, Entry& out);

private:
    void process();
    void startAnimation(const Entry& entry);
    void onLoopEnd(ui::SimpleAnimat* animation);
    void onPauseEnd();
    void clearQueue();
    sg2d::SGNode* effectParent();

    sg2d::SGNode* host = nullptr;
    ui::SimpleAnimat* current = nullptr;
    sg2d::SGNode* pauseNode = nullptr;
    std::vector<std::unique_ptr<Entry>> queue;
};

}  // namespace quorvel
