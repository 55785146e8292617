// Keeps the local player alive while it plays: each tick compares the
// player's health and mana percentages with the two thresholds of the
// settings and asks the server to use the chosen potion (0x2a02) when one
// falls to its threshold, buying it when the bag has none and auto-buy is
// on, and warning the player when it can do neither. It also holds the
// automatic-fight settings record that the settings windows edit and that
// save() sends to the server when a setter changed it.
//
//   ProtectionAI* p = g_userData->getProtectionAI();   // made by the store's reset
//   p->setThreshold(OnHookSettings::kHealth, 40);       // marks the settings changed
//   p->save();                                          // one 0x590a, then nothing until the next change
//
// The data store owns it from one reset to the next; the game scene starts
// it on entry, stops it on exit and ticks it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

class GameWorld;
class OnHookSetResponse;
struct OnHookProtectEntry;
class User;

class ProtectionAI {
public:
    static constexpr float kUseInterval = 3.0f;
    static constexpr float kMissingNotice = 60.0f;
    static constexpr float kCannotBuyNotice = 10.0f;
    static constexpr int kFullBar = 101;

    using WorldSource = GameWorld* (*)();

    explicit ProtectionAI(WorldSource source = nullptr);
    virtual ~ProtectionAI();
    virtual void update(float dt);

    void start();
    void stop() { running = 0; }
    bool isRunning() const { return running != 0; }

    OnHookSetResponse& getSettings() { return *settings; }
    const OnHookSetResponse& getSettings() const { return *settings; }
    bool isDirty() const { return dirty != 0; }
    // Sends the settings (0x590a) when a setter changed them.
    void save();

    // The percentage of the entry's bar (101 when full or unknown).
    static int percentOf(int entry, User* user);

    // Setters that mark the settings changed.
    void setAutoBuy(uint8_t v);
    void setAutoRevive(uint8_t v);
    void setAutoAnswerInvites(uint8_t v);
    void setOptionFour(uint8_t v);
    void setOptionNine(uint8_t v);
    void setAutoReply(uint8_t v);
    void setAutoReplyText(const std::string& v);
    void setNoPickupWhite(uint8_t v);
    void setNoPickupBlue(uint8_t v);
    void setVipWhite(uint8_t v);
    void setVipBlue(uint8_t v);
    void setThreshold(int entry, int value);
    void setPotion(int entry, uint32_t itemId, uint32_t iconId, uint32_t quality);
    // Also tells the running fight, which takes or drops the special skill.
    void setUseSpecialSkill(uint8_t v);
    // Silent: the prompt it governs is shown once per run, not saved.
    void setOfferExchange(uint8_t v);

    uint8_t getAutoBuy() const;
    uint8_t getAutoRevive() const;
    uint8_t getAutoAnswerInvites() const;
    uint8_t getOptionFour() const;
    uint8_t getOptionNine() const;
    uint8_t getAutoReply() const;
    std::string getAutoReplyText() const;
    uint8_t getNoPickupWhite() const;
    uint8_t getNoPickupBlue() const;
    uint8_t getVipWhite() const;
    uint8_t getVipBlue() const;
    uint8_t getUseSpecialSkill() const;
    uint8_t getAutoBuyAllowed() const;
    uint8_t getSpecialSkillAllowed() const;
    uint8_t getOfferExchange() const;
    // Null for an index other than 0 (health) or 1 (mana).
    OnHookProtectEntry* getPotion(int entry);

    // 0x2a03: a refusal raises the entry's timer to the value when larger;
    // an acceptance restarts it at the entry's cooldown.
    void onPotionAnswer(int entry, bool refused, uint32_t value);

    ProtectionAI(const ProtectionAI&) = delete;
    ProtectionAI& operator=(const ProtectionAI&) = delete;

private:
    User* player() const;
    void usePotion(int entry, OnHookProtectEntry& e);
    void change(uint8_t& field, uint8_t v);

    uint8_t dirty = 0;
    std::unique_ptr<OnHookSetResponse> settings;
    uint8_t running = 0;
    WorldSource worldSource;
};

}  // namespace quorvel
