// The legion management windows' test bed: the items bed on the 800 x 480
// screen with the sample pack's layouts and texts (legion.ini among them),
// the legion window opened at a legion position, builders of member,
// application and skill bodies from the wire layouts, and a recording
// opener for the player action popup.
#pragma once

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionManager.h"
#include "game/features/legion/LegionMembers.h"
#include "game/net/LegionMessages.h"
#include "game/net/LoginInfo.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/legion/LegionTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace legionmanagetest {

using nettest::Body;

// One member on the wire.
struct Member {
    uint32_t roleId = 3000;
    std::string name = "Member";
    uint8_t profession = 1;
    uint8_t level = 20;
    uint8_t position = 3;
    uint8_t online = 1;
    uint32_t first = 10;
    uint32_t second = 20;
    uint32_t hours = 0;
};

inline Body membersBody(uint16_t lastPage, uint16_t page, const std::vector<Member>& members, uint16_t total = 0,
                        uint16_t online = 0) {
    Body b;
    b.u16(lastPage).u16(page).u16(total != 0 ? total : uint16_t(members.size())).u16(online);
    b.u16(uint32_t(members.size()));
    for (const Member& m : members) {
        b.u32(m.roleId).str(m.name).u8(m.profession).u8(m.level).u8(m.position).u16(0).u8(m.online);
        b.u32(m.first).u32(m.second).u32(m.hours);
    }
    return b;
}

// n members numbered from `first`, every third offline.
inline std::vector<Member> someMembers(int n, uint32_t first = 3000) {
    std::vector<Member> out;
    for (int i = 0; i < n; ++i) {
        Member m;
        m.roleId = first + uint32_t(i);
        m.name = "M" + std::to_string(i);
        m.online = i % 3 == 2 ? 0 : 1;
        m.first = uint32_t(100 + i);
        out.push_back(m);
    }
    return out;
}

// What the recording action popup opener was handed: source and options.
inline std::vector<std::vector<int64_t>>& popups() {
    static std::vector<std::vector<int64_t>> all;
    return all;
}

inline quorvel::MenuController* recordPopup(const quorvel::MenuArgs& args) {
    popups().push_back(args.numbers);
    return nullptr;
}

// The legion window's test texts (which every legion test reads, whichever
// mounted last) and those of the management windows.
inline std::string legionIni() {
    return legiontest::legionIni() + "4=Veteran\n5=Recruit\n"
           "107=Invited.\n108=Accepted.\n112=Promoted.\n113=Demoted.\n114=Dismissed.\n115=Handed over.\n"
           "116=Resigned.\n123=Online\n124= h\n125= d ago\n126= (now)\n201=Lead,approve,dismiss\n"
           "202=Deputy,approve\n203=Members\n204=Previous\n205=Next\n206=Funds:\n207=Prestige:\n"
           "208=Level:\n209=Thank you.\n210=Merit:\n211=Long ago\n";
}

class LegionManageTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // Newer than the legion texts another legion test may have mounted;
        // a mounted pack stays for the process, so these tests sit in a
        // folder of their own that comes after the legion window's drawing
        // test, which reads the sample pack's texts.
        qvtest::TestPackWriter w;
        constexpr int64_t kNewest = 3;
        w.add("/legion.ini", legionIni(), kNewest);
        const std::string pack = layouts.roots->tmp().file("legion-manage.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(nullptr);
        popups().clear();
    }
    void TearDown() override {
        quorvel::LegionMembers::setCaravanQuery(nullptr);
        quorvel::LegionManager::purgeInstance();
        quorvel::registerFeatures();
        itemstest::ItemsTest::TearDown();
    }
    static quorvel::LegionRecord record() {
        quorvel::LegionRecord r;
        r.legionId = quorvel::UnitId(uint32_t(0x42));
        r.name = "Dawnwatch";
        r.level = 3;
        r.positionCode = 1;
        r.memberCount = 62;
        r.memberMaximum = 80;
        r.announcement = "Muster at dusk.";
        for (int i = 0; i < 4; ++i) r.counters[i] = 100 * (i + 1);
        return r;
    }
    // The game entered, the player at `position`, the legion window open.
    quorvel::LegionGetInfo* openWindow(uint8_t position) {
        if (!enter()) return nullptr;
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = position;
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionFlags = 4;
        auto* w = quorvel::LegionGetInfo::createWithRecord(quorvel::LegionGetInfo::kStandAlone, record(),
                                                          quorvel::LegionNotifyCenter::getInstance());
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        forget();
        return w;
    }
    static void tap(ui::UESurfaceNode* surface, ui::UECompTouchListener* to, const char* name) {
        to->onComponentClicked(name, surface->findComponent(name));
    }
    // The window's tab page, or null.
    template <class T>
    static T* page(quorvel::LegionGetInfo* w) {
        return dynamic_cast<T*>(w->getChildByTag(quorvel::LegionGetInfo::kPageTag));
    }
    static std::string text(int key) { return quorvel::getLegionText(key); }
    static bool visible(ui::UESurfaceNode* s, const char* name) {
        qv_uiedit::UEComponent* c = s->findComponent(name);
        return c != nullptr && c->isVisible();
    }
};

}  // namespace legionmanagetest
