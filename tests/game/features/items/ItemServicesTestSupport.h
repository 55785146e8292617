// The item services' test bed on top of the item windows': the engraving
// and suggestion layouts, a worn item or a bag item to work on, typing into
// an input one character at a time, and pressing the shown message box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/PopUpUI.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace itemstest {

inline std::string letteringLayout() {
    return widgettest::layout(
        "ui_zhuangbeikezi", 400, 260,
        box("UECanvas", "equipname", 20, 20, 60, 60, "ff303030") + box("UELabel", "zbname", 100, 30, 200, 30) +
            box("UETextInput", "sr", 20, 110, 240, 34, "ff202020") + box("UELabel", "xgts", 24, 114, 200, 26) +
            box("UEButton", "button1", 20, 190, 110, 36, "ff3060c0") +
            box("UEButton", "close", 350, 10, 40, 30, "ff803030"));
}

inline std::string suggestionLayout() {
    std::string childs;
    for (int n = 1; n <= 5; ++n) {
        childs += box("UECanvas", std::to_string(n), 20 + 74 * (n - 1), 40, 64, 64, "ff303030");
    }
    childs += box("UEButton", "but1", 150, 180, 100, 36, "ff3060c0") +
              box("UEButton", "close", 350, 10, 40, 30, "ff803030");
    return widgettest::layout("paimai_yindao", 400, 260, childs);
}

class ItemServicesTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/wupin/ui_zhuangbeikezi.gui.xml", letteringLayout());
        w.add("/ui_edit/paimai/paimai_yindao.gui.xml", suggestionLayout());
        const std::string pack = layouts.roots->tmp().file("services.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        ASSERT_TRUE(enter());
    }

    // A worn (2) or bag (1) equipment record at slot, held by its list.
    quorvel::PropItemDisplay* item(int location, uint16_t slot, uint8_t idByte, uint32_t flags = 0x10000) {
        auto* r = new quorvel::PropItemDisplay();
        r->slot = slot;
        r->unitId = std::make_unique<quorvel::UnitId>(unit(idByte));
        r->kind = 1;
        r->flags = flags;
        r->count = 1;
        r->iconId = 12;
        r->quality = 3;
        r->name = "Iron Sword";
        r->templateId = 501;
        list(location)->setItem(int16_t(slot), r);
        return r;
    }
    quorvel::Pack* list(int location) {
        quorvel::UserData* d = quorvel::g_userData;
        if (location == 2) {
            if (d->getEquipItems() == nullptr) d->setEquipItems(new quorvel::Pack(20, 0));
            return d->getEquipItems();
        }
        if (d->getPack1Items() == nullptr) {
            auto* model = new quorvel::PacksackResponse();
            model->makeEmpty(1);
            d->setPack1(model);
        }
        return d->getPack1Items();
    }
    // One insertion per UTF-8 character, as a keyboard sends them.
    static void type(qv::SimpleTextInput* input, const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            size_t n = 1;
            while (i + n < text.size() && (uint8_t(text[i + n]) & 0xC0) == 0x80) ++n;
            input->getTextField()->insertText(text.c_str() + i, int(n));
            i += n;
        }
    }
    // Presses the shown box's ok ("but1") or cancel ("but2") once it has
    // popped up.
    void press(const char* button) {
        quorvel::PopUpUI* box = shownPopUp();
        ASSERT_NE(box, nullptr) << "no box to press " << button;
        for (int i = 0; i < 40 && box->getScale() < 1; ++i) frame(0.05);
        box->onComponentClicked(button, nullptr);
        frame();
    }
    // The sent packets of a type, bodies in hex.
    std::vector<std::string> bodiesOf(uint16_t type, size_t atLeast = 1) {
        std::vector<std::string> out;
        for (const worldtest::Sent& s : sent(atLeast)) {
            if (s.type == type) out.push_back(s.body);
        }
        return out;
    }
    static std::string hexOf(const Body& b) { return b.hex(); }
    static quorvel::MenuArgs numbers(std::initializer_list<int64_t> n) {
        quorvel::MenuArgs a;
        a.numbers = n;
        return a;
    }
};

}  // namespace itemstest
