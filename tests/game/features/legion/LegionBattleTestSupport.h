// The legion battle's test bed: the game scene with its HUD and the
// stand-in server (the items bed), the sample pack's layouts, a
// "legion.ini" with both its sections (its reader trims the values' ends),
// the rankings' medals in magenta, texts "t<table>/<id>" but for the
// battle's own formats, and the battle's bodies as the wire has them.
#pragma once

#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/legion/LegionManager.h"
#include "game/net/LegionBattleMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/pvp/PvpTestSupport.h"

namespace legionbattletest {

using itemstest::Body;
namespace lb = quorvel::msg::legionbattle;

inline constexpr const char* kNotRanked = "not ranked";

// Set by a test to leave an entry of the herald out.
inline bool& rankingsEntryEmpty() {
    static bool empty = false;
    return empty;
}

inline std::string texts(int table, int id) {
    if (table == 1) {
        switch (id) {
            case 232: return "Withdraw {0%d}?";
            case 233: return "{0%d} battles {1%d}";
            case 235: return "{0%d} pts";
            case 236: return "one battle {0%d}";
            case 237: return "Battle over";
            case 238: return "won {0%d}";
            case 239: return "none won";
            case 240: return "How it works";
            default: break;
        }
    }
    if (table == 2 && id == 35) return "Battle information";
    if (table == 2 && id == 36) return rankingsEntryEmpty() ? "" : "Battle rankings";
    if (table == 2 && id == 37) return "How the battle works";
    return itemstest::texts(table, id);
}

// The information reply's numbers; the texts are "<label>-text".
struct Info {
    int32_t t[3] = {3, 2, 1};
    int32_t gzj[3] = {14, 9, 6};
    int32_t ls[3] = {40, 25, 10};
    int32_t zj = 9, zj1 = 310, countdown = 10, qcan = 3;

    Body build() const {
        Body b;
        b.str("lead");
        for (int i = 0; i < 3; ++i) b.str("tx" + std::to_string(i + 1) + "-text").u32(uint32_t(t[i]));
        for (int i = 0; i < 3; ++i) b.str("gr" + std::to_string(i + 1) + "-text").u32(uint32_t(gzj[i]));
        for (int i = 0; i < 3; ++i) b.str("nm" + std::to_string(i + 1) + "-text").u32(uint32_t(ls[i]));
        return b.u32(uint32_t(zj)).u32(uint32_t(zj1)).u32(uint32_t(countdown)).u32(uint32_t(qcan));
    }
};

// A ranking of `rows` rows: name "R<place>", detail "3", nation "1".
inline Body ranking(int32_t ownRank, int rows) {
    Body b;
    b.u32(uint32_t(ownRank)).u32(uint32_t(rows));
    for (int i = 1; i <= rows; ++i) b.str("R" + std::to_string(i)).str("3").str("1").u32(uint32_t(1000 - i));
    return b;
}

inline Body result(uint32_t tx1, uint32_t tx2, uint32_t tx22, uint32_t tx4, uint32_t tx3) {
    Body b;
    b.str("over").u32(tx1).u32(tx2).u32(tx22).u32(tx4).u32(tx3);
    return b;
}

class LegionBattleTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        qvtest::TestPackWriter w;
        constexpr int64_t kNewest = 3;
        w.add("/legion.ini",
              std::string("[Legion]\n0=Leader\n[LeaderBoard]\n6=") + kNotRanked + "\n9=Me:\n10=My legion:\n",
              kNewest);
        // The medals in magenta ("youjian" 20-22).
        w.add("/ui_edit/res/atlas_game/output/game1.xml", pvptest::atlasWithMedals(), kNewest);
        w.add("/ui_edit/res/atlas_game/output/youjian.png", itemstest::solid(32, 32, 255, 0, 255), kNewest);
        const std::string pack = layouts.roots->tmp().file("legion-battle.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
        rankingsEntryEmpty() = false;
        quorvel::registerFeatures();
        ASSERT_TRUE(enter(20));
        quorvel::g_userData->clearLegionBattleValues();
        forget();
    }
    void TearDown() override {
        if (quorvel::g_userData != nullptr) quorvel::g_userData->clearLegionBattleValues();
        rankingsEntryEmpty() = false;
        quorvel::LegionManager::purgeInstance();
        itemstest::ItemsTest::TearDown();
    }

    // The HUD's windows, the newest first.
    std::vector<quorvel::MenuController*> windows() {
        std::vector<quorvel::MenuController*> out;
        for (quorvel::MenuController* w = hudStack()->getCurrentMenu(); w != nullptr; w = w->getPreviousMenu()) {
            if (!w->isClosing()) out.push_back(w);
        }
        return out;
    }
    template <class W>
    W* top() {
        std::vector<quorvel::MenuController*> all = windows();
        return all.empty() ? nullptr : dynamic_cast<W*>(all.front());
    }
    // The types of `type` sent since the last forget().
    size_t sentCount(uint16_t type) {
        size_t n = 0;
        for (const worldtest::Sent& s : sent()) n += s.type == type;
        return n;
    }
    static bool waiting() { return quorvel::TopMessage::getInstance()->isWaiting(); }
    static std::string labelText(ui::UESurfaceNode* s, const char* name) {
        ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }
    static bool shown(ui::UESurfaceNode* s, const char* name) {
        qv_uiedit::UEComponent* c = s != nullptr ? s->findComponent(name) : nullptr;
        return c != nullptr && c->isVisible();
    }
};

}  // namespace legionbattletest
