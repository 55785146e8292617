// The guide's data files: one guide script (sections "Condition", "Alias"
// and the numbered step sections with their six action lists) and the
// global script "new_player.ini" (mission lists, level-up guides, "Cover"
// pairs, the texts of the skip box and the touch hints). Both are INI
// files; names match regardless of case.
//
//   GuideScript script;
//   if (!script.loadFile("res://new_player/8001.ini")) return;   // no guide
//   GuideStepLists lists;
//   if (!script.readStep(1, lists)) finish(1);                   // the end
//
// Pure data: nothing here touches the scene, so the fuzz target and the
// tests drive it directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/world/guide/GuideAction.h"

namespace qv {
class IniSimpleToolA;
}

namespace quorvel {

// The six action lists of one step, in the order they are read.
struct GuideStepLists {
    std::vector<GuideAction> init, normal, touch, ended, fail, fork;
};

class GuideScript {
public:
    // Alias replacement stops after this many rounds (an alias may name
    // itself); the text reached so far is kept.
    static constexpr int kAliasRounds = 16;

    GuideScript();
    ~GuideScript();
    GuideScript(const GuideScript&) = delete;
    GuideScript& operator=(const GuideScript&) = delete;

    [[nodiscard]] bool loadFile(const std::string& path);
    // A file of the guide directory: from the mounted packs, else loose
    // under res://.
    [[nodiscard]] bool loadGuideFile(const std::string& relativePath);
    [[nodiscard]] bool loadData(const char* data, size_t size);
    bool isLoaded() const { return loaded; }

    bool hasStep(int step) const;
    // False when the step has no section; else the six lists are replaced.
    bool readStep(int step, GuideStepLists& lists) const;
    // Reads one key of the step's section and appends its words; false
    // (list untouched) when the key is missing.
    bool readList(int step, const std::string& key, std::vector<GuideAction>& list) const;

    // The restart step of section "Condition" for the restart kind
    // (2 "RestartFinish", 1 "RestartAccept", 0 "RestartAccess"), -1 missing.
    int restartValue(int kind) const;
    bool noJump() const;

    // One action word: keyword before the first ":", arguments split at ","
    // with their alias references replaced.
    GuideAction parseAction(const std::string& word, int16_t step) const;
    std::string replaceAliases(const std::string& text) const;

    std::string value(const char* section, const char* key, const char* fallback = "") const;
    bool boolValue(const char* section, const char* key, bool fallback) const;
    std::vector<std::pair<std::string, std::string>> keysOf(const char* section) const;

    // The section name of a step: decimal, no leading zeros.
    static std::string sectionOf(int step) { return std::to_string(step); }

private:
    std::unique_ptr<qv::IniSimpleToolA> ini;
    bool loaded = false;
};

// Shared readers of the script's value forms.
namespace guide {
// Decimal (or "0x"/"0X" hexadecimal when hex) integer; -1 for anything else.
int64_t readNumber(const std::string& text, bool hex = false);
std::vector<std::string> split(const std::string& text, char by);
std::vector<int32_t> readIntList(const std::string& text);
// "a,b c,d": pairs of (running, requested) secondary guides.
std::vector<std::pair<int32_t, int32_t>> readCoverPairs(const std::string& text);
}  // namespace guide

// The global script's settings, read at every first-enter check.
struct GuideGlobal {
    std::vector<int32_t> missionCheck;
    std::vector<int32_t> missionGet;
    std::map<int32_t, std::string> levelUp;
    std::vector<std::pair<int32_t, int32_t>> cover;
    std::string stepOver, touchToNext, touchToEnd;

    // Unreadable file: everything stays empty.
    void read(const GuideScript& global);
};

}  // namespace quorvel
