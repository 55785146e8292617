/*
 * Holds shared game constants in one instance: display texts, the memory budget and the channel
 * configuration. loadTexts copies the text table into one flat array cut into blocks, and the name
 * getters index into their block, so it must run before they return anything useful. The memory
 * methods turn a budget and a sample of used bytes into free and used megabytes.
 * loadChannelConfigFrom sets defaults, overlays what the XML file names and lets
 * applyChannelChoice have the last word.
 */
#include "game/core/PublicConst.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/ChannelChoice.h"
#include "game/core/MyResourceManager.h"
#include "game/core/SdkChannel.h"
#include "game/ui/TextTable.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

// The blocks lie end to end in one array, each base being the previous base plus its count. A
// count and the ids loadTexts writes for that block must change together, or the block has
// unfilled entries or runs into the next one.
constexpr int kEquipBase = 0;
constexpr int kItemKindBase = kEquipBase + PublicConst::kEquipPartCount;
constexpr int kBaseProfessionBase = kItemKindBase + PublicConst::kItemKindCount;
constexpr int kChatChannelBase = kBaseProfessionBase + PublicConst::kBaseProfessionCount;
constexpr int kChatTabBase = kChatChannelBase + PublicConst::kChatChannelCount;
constexpr int kFaceBase = kChatTabBase + PublicConst::kChatTabCount;

// The getters return references, so an index out of range needs a string that outlives the call.
const std::string& emptyText() {
    static const std::string s_empty;
    return s_empty;
}

// Table/id pairs of the cached lists; id -1 is an empty text.
struct TextRef {
    int table;
    int id;
};

const TextRef kProfession[4][5] = {
    {{1, 26}, {1, 33}, {1, 34}, {1, 35}, {1, 36}},
    {{1, 27}, {1, 37}, {1, 38}, {1, 39}, {1, 40}},
    {{1, 28}, {1, 115}, {1, 116}, {1, 117}, {1, 118}},
    {{1, 29}, {1, 119}, {1, 120}, {1, 121}, {1, 122}},
};

std::string textOf(const TextRef& ref) {
    return ref.id < 0 ? std::string() : TextTable::getString(ref.table, ref.id);
}

// The leading decimal integer of a text, 0 when none; kept inside 32 bits.
int32_t leadingDecimal(const std::string& text) {
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

}  // namespace

std::string PublicConst::getReviewUrl() {
    if (SdkChannel::isTwGroupB() != 0) return TextTable::getString(UITextLookup::kContact, 10);
    if (SdkChannel::isTwGroupA() != 0) return TextTable::getString(UITextLookup::kContact, 5);
    return std::string();
}

PublicConst* PublicConst::getInstance() {
    // Never deleted, so code running late at shutdown can still use it.
    static PublicConst* s_instance = new PublicConst();
    return s_instance;
}

void PublicConst::loadTexts() {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            professionNames[r][c] = textOf(kProfession[r][c]);
        }
    }
    int k = kEquipBase;
    // Twelve consecutive ids fill part indexes 0 to 11, and the loose ids below continue from 12,
    // so index 12 is text 191.
    for (int id = 123; id <= 134; ++id) texts[k++] = TextTable::getString(1, id);
    for (int id : {191, 150, 6, 151, 152, 7, 79, 248, 252}) texts[k++] = TextTable::getString(1, id);

    k = kItemKindBase;
    // Kind 0 takes text 123, kinds 1 to 12 take texts 137 to 148, and the last list begins at kind
    // 13.
    texts[k++] = TextTable::getString(1, 123);
    for (int id = 137; id <= 148; ++id) texts[k++] = TextTable::getString(1, id);
    for (int id : {10, 11, 12, 13, 8, 134, 135, 136}) texts[k++] = TextTable::getString(1, id);

    k = kBaseProfessionBase;
    for (int id = 26; id <= 29; ++id) texts[k++] = TextTable::getString(1, id);

    k = kChatChannelBase;
    for (int id : {45, 35, 38, 36, 37, 46, 39}) texts[k++] = TextTable::getString(0, id);

    k = kChatTabBase;
    // The -1 keeps an empty text at tab 6, so that texts 144 and 145 stay at indexes 7 and 8.
    for (int id : {191, 192, 193, 194, 195, 197, -1, 144, 145}) {
        texts[k++] = id < 0 ? std::string() : TextTable::getString(0, id);
    }

    k = kFaceBase;
    for (int id = 1; id <= 22; ++id) texts[k++] = TextTable::getString(13, id);
}

std::string PublicConst::getProfessionName(int code) {
    if (code < 1) {
        return std::string();
    }
    // The tens digit picks the row and the units digit, counted from 1, the column. Code 13 gives
    // 5 * 1 + 3 = 8, flat index 7, and so row 1, column 2. Code 35 gives 20, the last entry; 36
    // gives 21 and an empty text.
    const int position = 5 * (code / 10) + code % 10;
    if (position < 1 || position > 20) {
        return std::string();
    }
    const int flat = position - 1;
    return professionNames[flat / 5][flat % 5];
}

std::string PublicConst::getNationName(int code) {
    // Only the low eight bits count, so 257 reads as nation 1. Values other than 1 and 2 share
    // text 175.
    const uint8_t nation = static_cast<uint8_t>(code);
    const int id = nation == 1 ? 173 : nation == 2 ? 174 : 175;
    return TextTable::getString(1, id);
}

// Compares just the first two characters of each code and returns the lowest match. Missing
// characters read as zero, so a pair of zeros matches an empty entry.
int PublicConst::findFaceIndex(char first, char second) {
    for (int i = 0; i < kFaceCodeCount; ++i) {
        const std::string& code = texts[kFaceBase + i];
        const char a = code.size() > 0 ? code[0] : '\0';
        const char b = code.size() > 1 ? code[1] : '\0';
        if (a == first && b == second) {
            return i;
        }
    }
    return -1;
}

std::string PublicConst::getCommentLink() {
    if (SdkChannel::isTwGroupB()) {
        return TextTable::getString(16, 10);
    }
    if (SdkChannel::isTwGroupA()) {
        return TextTable::getString(16, 5);
    }
    return std::string();
}

const std::string& PublicConst::getEquipPartName(int index) const {
    return index >= 0 && index < kEquipPartCount ? texts[kEquipBase + index] : emptyText();
}

const std::string& PublicConst::getItemKindName(int index) const {
    return index >= 0 && index < kItemKindCount ? texts[kItemKindBase + index] : emptyText();
}

const std::string& PublicConst::getBaseProfessionName(int index) const {
    return index >= 0 && index < kBaseProfessionCount ? texts[kBaseProfessionBase + index] : emptyText();
}

const std::string& PublicConst::getChatChannelName(int index) const {
    return index >= 0 && index <= kChatChannelCount ? texts[kChatChannelBase + index] : emptyText();
}

const std::string& PublicConst::getChatTabName(int index) const {
    return index >= 0 && index < kChatTabCount ? texts[kChatTabBase + index] : emptyText();
}

const std::string& PublicConst::getFaceCode(int index) const {
    return index >= 0 && index < kFaceCodeCount ? texts[kFaceBase + index] : emptyText();
}

void PublicConst::readMemoryConfig() {
    // Set before the file is tried, so a missing config.ini leaves the default in force.
    minPhysicalMemoryMB = kDefaultMinPhysicalMB;
    qv::IniSimpleToolA ini;
    if (ini.loadFile("config.ini") != 0) {
        return;
    }
    minPhysicalMemoryMB = ini.GetLongValue("MEM", "min", static_cast<long>(kDefaultMinPhysicalMB));
}

void PublicConst::initMemoryBudget(int readConfig) {
    if (readConfig == 1) {
        readMemoryConfig();
    } else {
        minPhysicalMemoryMB = kDefaultMinPhysicalMB;
    }
    applyMemoryBudget(PlatformHelper::getPhysicMemory());
}

void PublicConst::applyMemoryBudget(uint64_t physicalBytes) {
    const uint64_t physicalMB = physicalBytes >> 20;
    // The shift above rounds down to whole megabytes, and a device exactly at the minimum gets the
    // large budget.
    budgetMB = physicalMB < static_cast<uint64_t>(minPhysicalMemoryMB) ? kSmallBudgetMB : kLargeBudgetMB;
    sg2d::SGLogDebug("PublicConst: android mem %d/%d", static_cast<int>(budgetMB),
                static_cast<int>(physicalMB));
}

void PublicConst::sampleMemoryUse() {
    recordMemoryUse(PlatformHelper::getSelfMemory());
}

void PublicConst::recordMemoryUse(uint64_t used) {
    usedBytes = used;
    // Signed on purpose: with a budget of 200 MB and 250 MB in use the headroom is -50 MB, where
    // an unsigned difference would look enormous.
    headroomBytes = static_cast<int64_t>(budgetMB << 20) - static_cast<int64_t>(usedBytes);
    // A correction belongs to the sample it was made for, so setMemoryCorrection has to be called
    // again after each new one.
    memoryCorrection = 0;
}

void PublicConst::setMemoryCorrection() {
    // The unsigned difference is read back as signed: a mark of 30 against a baseline of 50 MB
    // gives -20, which raises the free figure by 20.
    memoryCorrection = static_cast<int32_t>(memoryMark - static_cast<uint32_t>(memoryBaseline >> 20));
}

int32_t PublicConst::getFreeMemoryMB() const {
    return static_cast<int32_t>(headroomBytes >> 20) - memoryCorrection;
}

// Mirrors getFreeMemoryMB so that both add up to the budget. With a budget of 200 MB and 189.5 MB
// in use, the headroom of 10.5 MB shows as 10 free and 190 used.
int32_t PublicConst::getUsedMemoryMB() const {
    return static_cast<int32_t>(static_cast<int64_t>(budgetMB) + memoryCorrection - (headroomBytes >> 20));
}

bool PublicConst::hasPlatformFlag(const std::string& name) const { return platformFlags.count(name) != 0; }

void PublicConst::setPlatformFlag(const std::string& name, bool on) {
    if (on) {
        platformFlags.insert(name);
    } else {
        platformFlags.erase(name);
    }
}

// A modulus of 0 means no scramble is set; the outputs are then left untouched. Either pointer may
// be null.
bool PublicConst::getCardScramble(int* addend, int* modulus) const {
    if (cardModulus == 0) return false;
    if (addend != nullptr) *addend = cardAddend;
    if (modulus != nullptr) *modulus = cardModulus;
    return true;
}

void PublicConst::setCardScramble(int addend, int modulus) {
    // Without a modulus the addend is dropped too, so an unset scramble has just one form.
    cardAddend = modulus != 0 ? addend : 0;
    cardModulus = modulus;
}

namespace {

// Both scramble values fit a byte; anything else leaves the scramble unset.
void readCardScramble(PublicConst* pc, qv::XMLNode* node) {
    qv::XMLNode* a = node != nullptr ? node->findChild("addend") : nullptr;
    qv::XMLNode* m = node != nullptr ? node->findChild("modulus") : nullptr;
    if (a == nullptr || m == nullptr) return;
    const int addend = qv::toInt(a->getText());
    const int modulus = qv::toInt(m->getText());
    if (addend < 0 || addend > 255 || modulus < 1 || modulus > 127) {
        sg2d::SGLogWarning("PublicConst: the card scramble in the channel configuration is out of range, not used");
        return;
    }
    pc->setCardScramble(addend, modulus);
}

void readPlatformFlags(PublicConst* pc, const std::string& text) {
    std::string name;
    // Runs one step past the end, where a pretended space closes the last name. Adjacent
    // separators add nothing: "a, b" sets a and b.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r') {
            if (!name.empty()) pc->setPlatformFlag(name, true);
            name.clear();
        } else {
            name += c;
        }
    }
}

}  // namespace

bool loadChannelConfigFrom(const std::string& path) {
    PublicConst* pc = PublicConst::getInstance();
    // These resets come before the file is opened, so a failed load has the defaults in place, and
    // flags or a scramble from an earlier load do not linger.
    pc->clearPlatformFlags();
    pc->setCardScramble(0, 0);
    pc->setSvn(0);
    pc->setVersionNumber(240000);
    pc->setShowVersion("1.0.0");
    pc->setChannelId(0);
    pc->setOsType(5);
    pc->setAppId(7);

    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::loadFromFile(path));
    if (!root) {
        sg2d::SGLog("PublicConst: no channel configuration in %s, defaults kept", path.c_str());
        // Needed on this path as well, since a run's channel choice applies without a file too.
        applyChannelChoice();
        return false;
    }
    if (qv::XMLNode* n = root->findChild("channel_id")) {
        pc->setChannelId(static_cast<int16_t>(qv::toInt(n->getText())));
    }
    // channel_name, game_cover_link, exit_game_link and append_1/update_ver
    // are part of the file but nothing here keeps them.
    auto inner = [&root](const char* outer, const char* name) -> qv::XMLNode* {
        qv::XMLNode* o = root->findChild(outer);
        return o != nullptr ? o->findChild(name) : nullptr;
    };
    if (qv::XMLNode* n = inner("append_2", "show_ver")) {
        pc->setShowVersion(n->getText());
    }
    if (qv::XMLNode* n = inner("append_3", "appid")) {
        pc->setAppId(leadingDecimal(n->getText()));
    }
    // The mere presence of the element selects type 1; its text is not read.
    if (inner("append_4", "sourcetype") != nullptr) {
        MyResourceManager::getInstance(1)->setSourceType(1);
    }
    if (qv::XMLNode* n = inner("append_5", "logintype")) {
        pc->setLoginType(qv::toInt(n->getText()));
    }
    if (qv::XMLNode* n = inner("append_6", "rkLabel")) {
        pc->setRkLabel(n->getText());
    }
    if (qv::XMLNode* n = root->findChild("platform_flags")) readPlatformFlags(pc, n->getText());
    readCardScramble(pc, root->findChild("card_scramble"));
    // A run's --channel stands over the file.
    applyChannelChoice();
    return true;
}

bool loadChannelConfig() {
    return loadChannelConfigFrom("res://gs.xml");
}

}  // namespace quorvel
