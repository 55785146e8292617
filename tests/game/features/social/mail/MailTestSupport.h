// The mail window's test bed: the social test bed with the HUD up, the
// mail window opened as the strip's icon opens it, and the bodies of the
// mail replies and of another player's description.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/features/social/MailInputUI.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/social/SocialTestSupport.h"

namespace mailtest {

struct Item {
    uint32_t templateId;
    uint64_t unit;
    uint16_t count;
    std::string name;
    uint32_t flags = 0x10;
    uint16_t look = 0;
};

// One item record without its slot.
inline nettest::Body& item(nettest::Body& b, const Item& i) {
    return b.u32(i.templateId).id(i.unit).u16(i.count).str(i.name).u8(1).u8(0).u8(2).u16(1).u16(0).u16(i.look)
        .u32(0).u32(i.flags).u16(0).u32(10).u16(0).u8(1);
}

struct Entry {
    uint64_t id;
    uint8_t read;
    std::string name;
    uint32_t days;
    uint8_t kind;
    std::string caption;
};

inline nettest::Body page(const std::vector<Entry>& entries, const std::string& note = "Empty.") {
    nettest::Body b;
    b.u16(1).u16(0).u16(uint16_t(entries.size()));
    for (const Entry& e : entries) b.id(e.id).u8(0).u8(e.read).u32(0).str(e.name).u32(e.days).u8(e.kind).str(e.caption);
    if (entries.empty()) b.str(note);
    return b;
}

struct Mail {
    uint64_t id;
    std::string sender;
    std::string text;
    std::vector<Item> items;
    int32_t amounts[3] = {0, 0, 0};
    uint8_t reply = 1;
};

inline nettest::Body content(const Mail& m) {
    nettest::Body b;
    b.id(m.id).u8(0).u8(0).str("").u32(0).str(m.sender).str(m.text).u16(uint16_t(m.items.size()));
    for (const Item& i : m.items) item(b, i);
    return b.u32(uint32_t(m.amounts[0])).u32(uint32_t(m.amounts[1])).u8(m.reply).u8(0).u32(uint32_t(m.amounts[2]));
}

// The id's eight bytes as the client sends them.
inline std::string idHex(uint64_t id) {
    char out[17];
    for (int i = 0; i < 8; ++i) std::snprintf(out + 2 * i, 3, "%02x", unsigned((id >> (8 * i)) & 0xff));
    return out;
}

const std::vector<Entry> kThree = {{0x101, 1, "Mira", 12, 1, "An old letter"},
                                   {0x102, 0, "Rowan", 6, 1, "A gift"},
                                   {0x103, 0, "Guild", 3, 2, "Notice"}};

class MailTest : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        SocialTest::SetUp();
        ASSERT_TRUE(openHud());
    }
    void TearDown() override {
        hudStack()->closeMenu();
        settle();
        SocialTest::TearDown();
    }
    // The strip's mail icon: the social frame on its mail tab.
    quorvel::MailMenuUI* openInbox() {
        forget();
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kMail, quorvel::MenuArgs{{4, 25}, {}});
        frame();
        return quorvel::MailMenuUI::getInstance();
    }
    quorvel::MailListUI* inbox() {
        quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
        return w != nullptr ? w->getInboxPage() : nullptr;
    }
    bool shown(const char* name) {
        qv_uiedit::UEComponent* c = inbox()->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    // The sent lines of one type.
    std::vector<std::string> sentOfType(uint16_t type) {
        std::vector<std::string> out;
        char t[8];
        std::snprintf(t, sizeof t, "%04x:", type);
        for (const std::string& line : sentLines()) {
            if (line.rfind(t, 0) == 0) out.push_back(line);
        }
        return out;
    }
};

}  // namespace mailtest
