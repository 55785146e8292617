/*
 * Turns counters from the user data store into a badge: digits on a picture, an exclamation mark,
 * or nothing visible. create() checks the kind, init() builds the picture and registers for the
 * kind's message types, and a received message leads through refresh() to composeText(), which
 * reads the store again. composeText() returns the digits and also sets the marks and the
 * background's visibility, so the background must exist before it runs.
 */
#include "game/ui/hud/BackLog.h"
#include "game/ui/SetUpMaker.h"

#include <cstdint>
#include <initializer_list>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

namespace {

// Where the store keeps each counter: the message that sets it and whether
// it is the message's byte (markers and the byte counters) or its word.
struct Counter {
    uint16_t type;
    bool narrow;
};

// Reads 0 while there is no user data, so a badge made that early comes up hidden instead of
// failing.
uint32_t value(const Counter& c) {
    if (g_userData == nullptr) return 0;
    return c.narrow ? g_userData->getBadgeByteCount(c.type) : g_userData->getBadgeCount(c.type);
}

// The index is the badge kind for kinds 0 to 13, and sum() uses the same indices. Inserting or
// reordering entries therefore changes what other kinds show.
const Counter kC[] = {
    {msg::kBadge611d, false}, {msg::kBadge3316, false}, {msg::kBadge7416, false}, {msg::kBadgeD070, false},
    {msg::kBadge272e, false}, {msg::kBadge5609, false}, {msg::kBadgeD06c, false}, {msg::kBadgeD06a, false},
    {msg::kBadgeD06b, false}, {msg::kBadge3871, false}, {msg::kBadge6d06, false}, {msg::kBadge435e, false},
    {msg::kBadge435d, false}, {msg::kBadge3c10, true},
};
constexpr Counter kC16 = {msg::kBadge6204, true};
constexpr Counter kC23 = {msg::kBadge531d, false};
// Same message type as kC[0], but this reads its byte where kC[0] reads its word, so one message
// feeds both the mark and the number of kind 0.
constexpr Counter kM0 = {msg::kBadge611d, true};
constexpr Counter kM14 = {msg::kBadge332c, true};
constexpr Counter kM15 = {msg::kBadge742c, true};
constexpr Counter kM17 = {msg::kBadgeD087, false};
constexpr Counter kM18 = {msg::kBadge7b08, true};
constexpr Counter kM19 = {msg::kBadge433a, true};
constexpr uint16_t kAchievementBadge = msg::kBadge374e;

uint32_t sum(std::initializer_list<int> counters) {
    uint32_t total = 0;
    for (int c : counters) total += value(kC[c]);
    return total;
}

// The message types each kind listens to.
std::initializer_list<uint16_t> typesOf(int kind) {
    using namespace msg;
    // One row per kind, in kind order. The table is static because an initializer_list does not
    // own its elements: returned from a local table, it would point at arrays that are already
    // gone.
    static const std::initializer_list<uint16_t> table[BackLog::kKindCount] = {
        {kBadge611d}, {kBadge3316}, {kBadge7416}, {kBadgeD070}, {kBadge272e}, {kBadge5609}, {kBadgeD06c},
        {kBadgeD06a}, {kBadgeD06b}, {kBadge3871}, {kBadge6d06}, {kBadge435e}, {kBadge435d}, {kBadge3c10},
        {kBadge332c}, {kBadge742c}, {kBadge6204}, {kBadgeD087}, {kBadge7b08}, {kBadge433a},
        {kBadge611d, kBadge3316, kBadge332c, kBadge7416, kBadge742c},
        {kBadgeD06c, kBadgeD06a, kBadgeD06b, kBadge3871},
        {kBadge6d06, kBadgeD070, kBadge435e, kBadge435d, kBadge6204, kBadgeD087, kBadge7b08},
        {},
        {kAchievementBadge},
    };
    return table[kind];
}

}  // namespace

BackLog::BackLog(int k) : qv::UICompoment(0, 0), kind(k) {}

// kind does not change after construction, so this walks the same types that init() registered.
BackLog::~BackLog() {
    for (uint16_t type : typesOf(kind)) SendHandler::removeListener(type, this);
}

BackLog* BackLog::create(int kind) {
    // This check also guards typesOf(), which indexes its table unchecked from both init() and the
    // destructor.
    if (kind < 0 || kind >= kKindCount) return nullptr;
    auto* badge = new BackLog(kind);
    return ui::SetUpMaker::setUpOrDrop(badge, &BackLog::init);
}

bool BackLog::init() {
    sg2d::SGSprite* back = ui::UIResourcesManage::createSprite(kBackground);
    if (back == nullptr) return false;
    const sg2d::SGSize size = back->getContentSize();
    // Set before composeText() runs, because setMark() centres the exclamation picture by this
    // size.
    setContentSize(size);
    setSize(unsigned(size.width), unsigned(size.height));
    back->setScaleY(-1);
    back->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    // A z order of -1 keeps the picture behind the digits and the marks, which are added at 0.
    addChild(back, -1, kBackgroundTag);
    background = back;
    for (uint16_t type : typesOf(kind)) SendHandler::addListener(type, this);
    // Called for its effects as well as its text: the badge gets its first visibility and marks
    // here, even if the label below cannot be created.
    const std::string text = composeText();
    count = sg2d::SGLabelAtlas::create(text.c_str(), kDigits, kDigitWidth, kDigitHeight, '0');
    if (count != nullptr) {
        count->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        count->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
        count->setScaleY(-1);
        addChild(count, 0, kCountTag);
    }
    return true;
}

void BackLog::onReceived(NetPackage* packet) {
    // Packets with a nonzero flag are ignored. The packet's content is not read; the badge shows
    // what the store holds at this moment.
    if (packet == nullptr || packet->getFlag() != 0) return;
    refresh();
}

void BackLog::refresh() {
    const std::string text = composeText();
    if (count != nullptr) count->setString(text.c_str());
}

std::string BackLog::getText() const {
    return count != nullptr ? std::string(const_cast<sg2d::SGLabelAtlas*>(count)->getString()) : std::string();
}

bool BackLog::isShowing() const { return background != nullptr && background->isVisible(); }

// Can be repeated freely: an existing mark is not added twice, and removing an absent one does
// nothing.
void BackLog::setMark(int tag, bool on) {
    sg2d::SGNode* mark = getChildByTag(tag);
    if (!on) {
        if (mark != nullptr) removeChild(mark, true);
        return;
    }
    if (mark == nullptr) {
        if (sg2d::SGSprite* s = ui::UIResourcesManage::createSprite(kMark)) {
            s->setScaleY(-1);
            s->setPosition(sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2));
            addChild(s, 0, tag);
        }
    }
}

std::string BackLog::composeText() {
    // A marker kind: the exclamation picture with its tag, or nothing.
    auto marker = [this](const Counter& m, int tag) {
        const bool on = value(m) != 0;
        setMark(tag, on);
        // An unset marker leaves the background as it was, so each caller follows a false result
        // with number() or blank(), which set it.
        if (on) background->setVisible(true);
        return on;
    };
    auto number = [this](uint32_t n) {
        // A count of 0 hides the background and yields an empty text; 7 shows it and yields "7".
        background->setVisible(n >= 1);
        return n >= 1 ? qv::formatPlaceholders("{0%d}", int(n)) : std::string();
    };
    auto blank = [this]() {
        background->setVisible(false);
        return std::string();
    };
    switch (kind) {
        case 0:
            // The marker wins over the number: with the marker set and a count of 5, the
            // exclamation mark shows and the digits are empty.
            return marker(kM0, kFirstMarkTag) ? std::string() : number(value(kC[0]));
        case 14:
            return marker(kM14, kFirstMarkTag + 1) ? std::string() : blank();
        case 15:
            return marker(kM15, kFirstMarkTag + 1) ? std::string() : blank();
        case 16:
            return number(value(kC16));
        case 17:
            return marker(kM17, kFirstMarkTag + 2) ? std::string() : blank();
        case 18:
            return marker(kM18, kFirstMarkTag + 3) ? std::string() : blank();
        case 19:
            return marker(kM19, kFirstMarkTag + 4) ? std::string() : blank();
        case 20:
            // The first marker found set ends the check. Only when both are 0 do the counts show,
            // added together: 2 and 3 give "5".
            if (marker(kM0, kFirstMarkTag)) return std::string();
            if (marker(kM14, kFirstMarkTag + 1)) return std::string();
            return number(sum({0, 1}));
        case 21:
            return number(sum({6, 7, 8, 9}));
        case 22:
            // kC16 stands outside the kC table, so it cannot go through sum() and is added by
            // itself.
            return number(sum({3, 4, 10, 12}) + value(kC16));
        case 23:
            return number(value(kC23));
        case 24:
            return blank();
        default:
            // Only kinds 1 to 13 get here, all within kC's 14 entries. A new kind needs its own
            // case or a matching kC entry.
            return number(value(kC[kind]));
    }
}

void BackLog::attachLegionTabBadges(ui::UESurfaceNode* surface) {
    if (surface == nullptr) return;
    const struct {
        int kind;
        const char* tab;
    } tabs[] = {{7, "jn"}, {8, "ld"}, {9, "rw"}};
    for (const auto& t : tabs) {
        qv_uiedit::UEComponent* tab = surface->findComponent(t.tab);
        BackLog* badge = tab != nullptr ? create(t.kind) : nullptr;
        // A missing tab or a badge that could not be made skips only that tab; the others still
        // get theirs.
        if (badge == nullptr) continue;
        // For a tab 60 wide and a badge 20 wide, x is 60 - 20 + 8 = 48, which is 8 beyond a flush
        // right placement.
        badge->setPosition(
            sg2d::SGPoint(tab->getContentSize().width - badge->getContentSize().width + 8, -8));
        tab->addChild(badge);
    }
}

}  // namespace quorvel
