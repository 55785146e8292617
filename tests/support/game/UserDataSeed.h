// Writable views of the store's records for tests and benchmarks that set a
// scene up without the server messages that would fill it. The game itself
// reads the records through the store's const accessors.
//
//   quorvel::UserDataSeed::role(quorvel::g_userData).level = 30;
#pragma once

#include <string>

#include "game/core/UserData.h"

namespace quorvel {

struct UserDataSeed {
    static UserData::RoleRecord& role(UserData& d) { return d.role_; }
    static UserData::RoleRecord& role(UserData* d) { return d->role_; }
    static UserData::SceneRecord& scene(UserData& d) { return d.scene_; }
    static UserData::SceneRecord& scene(UserData* d) { return d->scene_; }
    static UserData::LegionRecord& legion(UserData& d) { return d.legion_; }
    static UserData::LegionRecord& legion(UserData* d) { return d->legion_; }
    static UserData::MoneyRecord& money(UserData& d) { return d.money_; }
    static UserData::MoneyRecord& money(UserData* d) { return d->money_; }
    static UserData::TravelRecord& travel(UserData& d) { return d.travel_; }
    static UserData::TravelRecord& travel(UserData* d) { return d->travel_; }
    static UserData::NoticeRecord& notices(UserData& d) { return d.notices_; }
    static UserData::NoticeRecord& notices(UserData* d) { return d->notices_; }
    static UserData::SceneFlagsRecord& sceneFlags(UserData& d) { return d.sceneFlags_; }
    static UserData::SceneFlagsRecord& sceneFlags(UserData* d) { return d->sceneFlags_; }
    static UserData::SessionRecord& session(UserData& d) { return d.session_; }
    static UserData::SessionRecord& session(UserData* d) { return d->session_; }
    static UserData::ProgressRecord& progress(UserData& d) { return d.progress_; }
    static UserData::ProgressRecord& progress(UserData* d) { return d->progress_; }
    static std::string& partsPrompt(UserData& d) { return d.partsPrompt; }
    static std::string& partsPrompt(UserData* d) { return d->partsPrompt; }
};

// The arena's panel as the store's rules see it, in place of the arena
// feature's answer while this lives.
class ArenaSeed {
public:
    ArenaSeed() : previous(UserData::setArenaQuery(&answer)) { on() = false; }
    ~ArenaSeed() { UserData::setArenaQuery(previous); }
    ArenaSeed(const ArenaSeed&) = delete;
    ArenaSeed& operator=(const ArenaSeed&) = delete;
    void set(bool shown) { on() = shown; }

private:
    static bool& on() {
        static bool shown = false;
        return shown;
    }
    static bool answer() { return on(); }
    UserData::ArenaQuery previous;
};

}  // namespace quorvel
