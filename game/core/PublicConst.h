// The client's identity constants (channel, os type, version, app id, build
// number, login type), texts many screens need again and again (profession,
// equipment part, chat channel and tab names, chat face codes) and the
// memory budget with its latest sample. One store for the whole run.
//
//   quorvel::loadChannelConfig();                       // once, from res://gs.xml
//   if (quorvel::PublicConst::getInstance()->getLoginType() == 1) { /* socket login */ }
//   int free = quorvel::PublicConst::getInstance()->getFreeMemoryMB();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace quorvel {

class PublicConst {
public:
    static constexpr int kEquipPartCount = 21;
    static constexpr int kItemKindCount = 21;
    static constexpr int kBaseProfessionCount = 4;
    static constexpr int kChatChannelCount = 7;
    static constexpr int kChatTabCount = 9;
    static constexpr int kFaceCodeCount = 22;
    static constexpr int64_t kDefaultMinPhysicalMB = 1024;
    static constexpr uint64_t kInitialBudgetMB = 200;
    static constexpr uint64_t kSmallBudgetMB = 256;
    static constexpr uint64_t kLargeBudgetMB = 350;

    static PublicConst* getInstance();
    // Where the channel lets players rate the game (the contact table's
    // entry for channel group B, else group A); empty elsewhere.
    static std::string getReviewUrl();

    virtual int16_t getChannelId() { return channelId; }
    virtual void setChannelId(int16_t v) { channelId = v; }
    virtual int32_t getOsType() { return osType; }
    virtual void setOsType(int32_t v) { osType = v; }
    virtual int32_t getVersionNumber() { return versionNumber; }
    virtual void setVersionNumber(int32_t v) { versionNumber = v; }
    virtual std::string getShowVersion() { return showVersion; }
    virtual void setShowVersion(const std::string& v) { showVersion = v; }
    virtual int32_t getAppId() { return appId; }
    virtual void setAppId(int32_t v) { appId = v; }
    virtual int32_t getSvn() { return svn; }
    virtual void setSvn(int32_t v) { svn = v; }
    virtual int32_t getLoginType() { return loginType; }
    virtual void setLoginType(int32_t v) { loginType = v; }
    virtual std::string getRkLabel() { return rkLabel; }
    virtual void setRkLabel(const std::string& v) { rkLabel = v; }

    // The platform flags of the channel facade that gs.xml turns on
    // (<platform_flags>baidu</platform_flags>, names apart by spaces or
    // commas); every flag is off unless named.
    bool hasPlatformFlag(const std::string& name) const;
    void setPlatformFlag(const std::string& name, bool on);
    void clearPlatformFlags() { platformFlags.clear(); }
    // The card password's scramble shared with the server (gs.xml
    // <card_scramble><addend/><modulus/></card_scramble>); false when none
    // is set, and a card order is then not sent.
    bool getCardScramble(int* addend, int* modulus) const;
    // A modulus of 0 clears it.
    void setCardScramble(int addend, int modulus);

    // Fills every cached text list from the string tables; again refreshes.
    void loadTexts();
    // Empty below 1 or past the table; code 12 is row 1 column 2.
    std::string getProfessionName(int code);
    std::string getNationName(int code);
    // Index 0-21 of the face code that starts with the two bytes, else -1.
    int findFaceIndex(char first, char second);
    std::string getCommentLink();

    const std::string& getEquipPartName(int index) const;
    const std::string& getItemKindName(int index) const;
    const std::string& getBaseProfessionName(int index) const;
    // Channel 7 reads the first chat tab name, which follows the channels.
    const std::string& getChatChannelName(int index) const;
    const std::string& getChatTabName(int index) const;
    const std::string& getFaceCode(int index) const;

    // Memory budget: 256 MB below the physical-memory threshold (from
    // config.ini [MEM] min when readConfig is 1, else 1024), else 350.
    void initMemoryBudget(int readConfig);
    void readMemoryConfig();
    // The budget choice for a device with this many bytes of memory.
    void applyMemoryBudget(uint64_t physicalBytes);
    void sampleMemoryUse();
    // The sample for a process using this many bytes.
    void recordMemoryUse(uint64_t usedBytes);
    void setMemoryCorrection();
    int32_t getFreeMemoryMB() const;
    int32_t getUsedMemoryMB() const;

    uint64_t getBudgetMB() const { return budgetMB; }
    void setBudgetMB(uint64_t mb) { budgetMB = mb; }
    int64_t getMinPhysicalMemoryMB() const { return minPhysicalMemoryMB; }
    uint64_t getUsedBytes() const { return usedBytes; }

    uint8_t reducePlayerDetail = 0;
    uint8_t reduceWorldDetail = 0;
    uint8_t reducePetDetail = 0;

    PublicConst(const PublicConst&) = delete;
    PublicConst& operator=(const PublicConst&) = delete;

private:
    PublicConst() = default;

    uint32_t memoryMark = 0;
    std::string professionNames[4][5];
    int64_t headroomBytes = 0;
    uint64_t usedBytes = 0;
    uint64_t memoryBaseline = 0;
    int32_t memoryCorrection = 0;
    int64_t minPhysicalMemoryMB = kDefaultMinPhysicalMB;
    uint64_t budgetMB = kInitialBudgetMB;
    // Kept contiguous: the chat window reads channel 7 as the first tab name.
    std::string texts[kEquipPartCount + kItemKindCount + kBaseProfessionCount + kChatChannelCount +
                      kChatTabCount + kFaceCodeCount];
    int16_t channelId = 0;
    int32_t osType = 5;
    int32_t versionNumber = 240000;
    std::string showVersion = "1.0.0";
    int32_t appId = 7;
    int32_t svn = 0;
    int32_t loginType = 0;
    std::string rkLabel;
    std::set<std::string> platformFlags;
    int cardAddend = 0;
    int cardModulus = 0;
};

// Fills the constants from res://gs.xml (defaults first; a missing or broken
// file leaves the defaults). False when the file did not load.
bool loadChannelConfig();
// The same from a given path (tests, tools).
bool loadChannelConfigFrom(const std::string& path);

}  // namespace quorvel
