/*
 * Turns guide files in ini form into action lists, and the global guide file into mission, level,
 * cover and text settings. A GuideScript has to load a file or a buffer first, and each load
 * discards what the one before it held. readStep then finds the step's section, readList cuts a
 * key's text into words, and parseAction makes each word a GuideAction with its aliases replaced.
 * GuideGlobal::read takes its values from a loaded GuideScript in the same way. The helpers in the
 * guide namespace report bad numbers as -1 and do not stop the reading.
 */
#include "game/world/guide/GuideScript.h"

#include <cstdlib>
#include <list>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"

namespace quorvel {

namespace {

struct Keyword {
    const char* word;
    int32_t type;
};

// The words are compared exactly as spelled here, so altering a spelling, even an odd one, stops
// it from matching scripts that use it.
constexpr Keyword kKeywords[] = {
    {"destroy", GuideAction::kDestroy},
    {"force", GuideAction::kForce},
    {"unforce", GuideAction::kUnforce},
    {"create", GuideAction::kCreate},
    {"cleanEffect", GuideAction::kCleanEffect},
    {"destroyWithoutEffect", GuideAction::kDestroyWithoutEffect},
    {"darken", GuideAction::kDarken},
    {"undarken", GuideAction::kUndarken},
    {"unvisibleTasklist", GuideAction::kUnvisibleTasklist},
    {"visibleTasklist", GuideAction::kVisibleTasklist},
    {"autorun", GuideAction::kAutorun},
    {"waitfind", GuideAction::kWaitFind},
    {"waitMissionChange", GuideAction::kWaitMissionChange},
    {"waitSoulSkillIn", GuideAction::kWaitSoulSkillIn},
    {"waitCloseGui", GuideAction::kWaitCloseGui},
    {"waitCreateGui", GuideAction::kWaitCreateGui},
    {"waitProgamNext", GuideAction::kWaitProgamNext},
    {"waitDataSuccess", GuideAction::kWaitDataSuccess},
    {"waitfinish", GuideAction::kWaitFinish},
    {"waitAllChecked", GuideAction::kWaitAllChecked},
    {"waitMissionAccept", GuideAction::kWaitMissionAccept},
    {"autoCamera", GuideAction::kAutoCamera},
    {"sleep", GuideAction::kSleep},
    {"improvePriority", GuideAction::kImprovePriority},
    {"staticCamera", GuideAction::kStaticCamera},
    {"selectMail", GuideAction::kSelectMail},
    {"goto", GuideAction::kGoto},
    {"if", GuideAction::kIf},
    {"nif", GuideAction::kNif},
    {"exit", GuideAction::kExit},
    {"enable", GuideAction::kEnable},
    {"disable", GuideAction::kDisable},
    {"cleanArrowAndTextBox", GuideAction::kCleanArrowAndTextBox},
    {"return", GuideAction::kReturn},
    {"setViewPort", GuideAction::kSetViewPort},
    {"exitTime", GuideAction::kExitTime},
};

// The order must match the targets array in readStep, which pairs the two by index.
const char* const kListKeys[] = {"InitAction", "NormalAction", "TouchAction",
                                 "EndedAction", "FailAction", "ForkAction"};

}  // namespace

// The empty text is static because a reference is returned; a local would be gone by the time the
// caller reads it.
const std::string& GuideAction::arg(size_t i) const {
    static const std::string empty;
    return i < args.size() ? args[i] : empty;
}

int32_t guideActionType(const std::string& keyword) {
    for (const Keyword& k : kKeywords) {
        if (keyword == k.word) return k.type;
    }
    return GuideAction::kNone;
}

namespace guide {

// Reads a whole text as a number, with no blanks allowed. With hex set, "0x1F" gives 31; without
// it the x makes it -1. An empty text or a lone sign also gives -1, so a written "-1" cannot be
// told from a failure.
int64_t readNumber(const std::string& text, bool hex) {
    size_t i = 0;
    int base = 10;
    if (hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    bool negative = false;
    if (base == 10 && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size()) return -1;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return -1;
        v = v * base + d;
        // Checked at each digit, so v cannot overflow its 64 bits however long the text is. The
        // size is tested before the sign is applied: 2147483647 passes, while 2147483648 and
        // -2147483648 both give -1.
        if (v > 0x7fffffffLL) return -1;  // beyond an int32 reads as no number
    }
    return negative ? -v : v;
}

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. The
// result is thus never empty.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(by, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<int32_t> readIntList(const std::string& text) {
    std::vector<int32_t> out;
    // Without this, the single empty piece from split would put a -1 in the list. Bad pieces keep
    // their place: "3,x,5" gives 3, -1, 5.
    if (text.empty()) return out;
    for (const std::string& piece : split(text, ',')) out.push_back(int32_t(readNumber(piece)));
    return out;
}

std::vector<std::pair<int32_t, int32_t>> readCoverPairs(const std::string& text) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& piece : split(text, ' ')) {
        const std::vector<std::string> two = split(piece, ',');
        // Pieces without exactly two parts are skipped, which also covers an empty text: "1,2 7
        // 3,4" gives (1, 2) and (3, 4).
        if (two.size() != 2) continue;
        out.emplace_back(int32_t(readNumber(two[0])), int32_t(readNumber(two[1])));
    }
    return out;
}

}  // namespace guide

GuideScript::GuideScript() : ini(std::make_unique<qv::IniSimpleToolA>()) {}

GuideScript::~GuideScript() = default;

// The reset comes first so that keys of an earlier file do not mix with the new ones. The reader
// returns 0 for success.
bool GuideScript::loadFile(const std::string& path) {
    ini->Reset();
    loaded = ini->loadFile(path.c_str()) == 0;
    return loaded;
}

bool GuideScript::loadGuideFile(const std::string& relativePath) {
    // The packs first, then a loose file of the resource tree.
    return loadFile(relativePath) || loadFile("res://" + relativePath);
}

bool GuideScript::loadData(const char* data, size_t size) {
    ini->Reset();
    loaded = ini->LoadData(data, size) == 0;
    return loaded;
}

// The fallback stands in only for a missing key; a key with an empty value returns the empty text.
// The fallback must not be null, since a string is built from it.
std::string GuideScript::value(const char* section, const char* key, const char* fallback) const {
    const char* v = ini->GetValue(section, key, nullptr);
    return v != nullptr ? std::string(v) : std::string(fallback);
}

bool GuideScript::boolValue(const char* section, const char* key, bool fallback) const {
    return ini->GetBoolValue(section, key, fallback);
}

std::vector<std::pair<std::string, std::string>> GuideScript::keysOf(const char* section) const {
    std::vector<std::pair<std::string, std::string>> out;
    qv::IniSimpleToolA::TNamesDepend keys;
    if (!ini->GetAllKeys(section, keys)) return out;
    keys.sort(qv::IniSimpleToolA::Entry::LoadOrder());
    // Names and values are copied into strings, so the list stays usable after the script loads
    // something else.
    for (const auto& k : keys) out.emplace_back(k.pItem, value(section, k.pItem));
    return out;
}

bool GuideScript::hasStep(int step) const {
    return ini->GetSection(sectionOf(step).c_str()) != nullptr;
}

// A missing key and an unreadable number both give -1. Hex is accepted here, so "0x10" gives 16.
int GuideScript::restartValue(int kind) const {
    const char* key = kind == 2 ? "RestartFinish" : kind == 1 ? "RestartAccept" : "RestartAccess";
    const char* v = ini->GetValue("Condition", key, nullptr);
    if (v == nullptr) return -1;
    return int(guide::readNumber(v, true));
}

bool GuideScript::noJump() const { return boolValue("Condition", "no_jump", false); }

// Replaces each @name@ by its entry in the Alias section. With b set to X, "a@b@c" becomes "aXc".
// An alias may contain further aliases, so the search starts over after each replacement; the
// round limit ends one that refers to itself.
std::string GuideScript::replaceAliases(const std::string& text) const {
    std::string s = text;
    for (int round = 0; s.find('@') != std::string::npos; ++round) {
        if (round == kAliasRounds) {
            sg2d::SGLogWarning("NewPlayerHelper: alias replacement stopped after %d rounds", kAliasRounds);
            break;
        }
        const size_t open = s.find('@');
        const size_t close = s.find('@', open + 1);
        // Without a closing @ the name runs to the end of the text, and the replacement covers all
        // of it.
        const size_t end = close == std::string::npos ? s.size() : close + 1;
        const std::string name =
            s.substr(open + 1, (close == std::string::npos ? s.size() : close) - open - 1);
        const char* v = ini->GetValue("Alias", name.c_str(), nullptr);
        // An unknown name is replaced by itself without the @ signs, so it is not found again in
        // the next round.
        s.replace(open, end - open, v != nullptr ? std::string(v) : name);
    }
    return s;
}

GuideAction GuideScript::parseAction(const std::string& word, int16_t step) const {
    GuideAction a;
    a.step = step;
    const size_t colon = word.find(':');
    const std::string keyword = colon == std::string::npos ? word : word.substr(0, colon);
    // Only the first colon separates, so later ones stay in the arguments. A word without a colon
    // becomes its own argument: "darken" gets the single argument "darken".
    const std::string params = colon == std::string::npos ? word : word.substr(colon + 1);
    a.type = guideActionType(keyword);
    if (a.type == GuideAction::kNone) return a;
    // Split before the aliases are replaced, so a comma inside an alias's text does not start a
    // new argument.
    for (const std::string& piece : guide::split(params, ',')) a.args.push_back(replaceAliases(piece));
    return a;
}

// Appends to the list and tells whether the key exists, which readStep uses to find the end of the
// numbered keys.
bool GuideScript::readList(int step, const std::string& key, std::vector<GuideAction>& list) const {
    const char* v = ini->GetValue(sectionOf(step).c_str(), key.c_str(), nullptr);
    if (v == nullptr) return false;
    for (const std::string& word : guide::split(v, ' ')) list.push_back(parseAction(word, int16_t(step)));
    return true;
}

// Returns false for a missing step before any list is cleared, so the caller's lists stay as they
// were.
bool GuideScript::readStep(int step, GuideStepLists& lists) const {
    if (!hasStep(step)) return false;
    std::vector<GuideAction>* targets[] = {&lists.init, &lists.normal, &lists.touch,
                                           &lists.ended, &lists.fail, &lists.fork};
    for (size_t i = 0; i < 6; ++i) {
        targets[i]->clear();
        readList(step, kListKeys[i], *targets[i]);
        // Appends Key_1, Key_2 and so on until one is missing. With _1 and _3 present, _3 is not
        // read. The numbered keys are tried even when the plain key does not exist.
        for (int n = 1; readList(step, std::string(kListKeys[i]) + "_" + std::to_string(n), *targets[i]); ++n) {
        }
    }
    return true;
}

void GuideGlobal::read(const GuideScript& global) {
    missionCheck = guide::readIntList(global.value("NewPlayerGlobal", "missions_check"));
    missionGet = guide::readIntList(global.value("NewPlayerGlobal", "mission_check_get"));
    // Filled key by key below, so old entries must go first; the other fields are assigned whole.
    levelUp.clear();
    for (const auto& [key, file] : global.keysOf("lvup")) {
        const int64_t level = guide::readNumber(key);
        // Drops keys that are no number, which read as -1. Should two keys give the same level,
        // such as "5" and "05", the one loaded later wins.
        if (level >= 0) levelUp[int32_t(level)] = file;
    }
    cover = guide::readCoverPairs(global.value("Second", "Cover"));
    stepOver = global.value("Text", "step_over");
    touchToNext = global.value("Text", "touch_to_next");
    touchToEnd = global.value("Text", "touch_to_end");
}

}  // namespace quorvel
