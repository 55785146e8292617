// The activities feature's start-up part: the activity list (numbers none,
// or the mode and a text id of table 1, or texts the target's name), the
// quiz and the homeland hub, by name.
#include "engine/platform/SGCommon.h"
#include "game/features/Features.h"
#include "game/features/activities/ActivityAnswer.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

constexpr const char* kActivityList = "CHuoDong";
constexpr const char* kQuiz = "ActivityAnswer";
constexpr int kNameTable = 1;

// One list at a time: asked again while it shows, nothing new opens.
MenuController* openActivityList(const MenuArgs& args) {
    if (CHuoDong::getCurrent() != nullptr) {
        sg2d::SGLog("CHuoDong: the activity list is open already");
        return nullptr;
    }
    if (args.numbers.empty()) return CHuoDong::create();
    std::string target = args.text(0);
    if (target.empty() && args.numbers.size() > 1) target = items::text(kNameTable, int(args.number(1)));
    return CHuoDong::createWithTarget(int(args.number(0)), target);
}

// The quiz is one window: asking again while it runs opens nothing new.
MenuController* openQuiz(const MenuArgs&) {
    if (ActivityAnswer::getInstance(0) != nullptr) return nullptr;
    return ActivityAnswer::getInstance(1);
}

MenuController* openHomeLand(const MenuArgs&) { return HomeLand::create(); }

}  // namespace

void registerActivitiesFeature() {
    MenuOpeners::add(kActivityList, &openActivityList);
    MenuOpeners::add(kQuiz, &openQuiz);
    MenuOpeners::add(MenuOpeners::kHomeLand, &openHomeLand);
}

}  // namespace quorvel
