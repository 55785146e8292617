// The legion dungeon's settings and ranking windows, opened by name with
// their replies as the dungeon window opens them: the option slots by the
// reply, the time fields (digits only, two at most, 24 and 60 the last
// allowed), what is sent, and the ranking's rows, medals, colours and own
// place.
#include "tests/game/features/legion/pages/LegionPagesTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/features/legion/LegionUndercityRankUI.h"
#include "game/features/legion/LegionUndercitySet.h"
#include "game/net/UnderCityReplies.h"
#include "game/net/UnitId.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"

namespace {

using nettest::Body;
using quorvel::LegionUndercityRankUI;
using quorvel::LegionUndercitySet;
namespace dm = quorvel::msg::dungeons;

// The time is fixed at 20:30, and each option's value is ten times its id, so option 2 carries 20.
// That lets a sent body show that id and value were both taken from the chosen option.
Body settingsBody(uint32_t current, const std::vector<std::pair<uint32_t, std::string>>& options) {
    Body b;
    b.u32(current).u32(0).u32(20).u32(30).u32(uint32_t(options.size()));
    for (const auto& [id, name] : options) b.u32(id).u32(id * 10).str(name);
    return b;
}

struct Ranked {
    uint32_t rank, player;
    std::string name;
};

// After the name come three numbers, of which the middle one follows the rank: rank 2 gives 6. The
// tests check the colour of the columns after the name, not their text.
Body rankingBody(const std::vector<Ranked>& entries) {
    Body b;
    b.u32(uint32_t(entries.size()));
    for (const Ranked& e : entries) b.u32(e.rank).u32(e.player).str(e.name).u32(0x0101).u32(e.rank * 3).u32(900);
    return b;
}

class LegionUndercityWindowsTest : public legionpagestest::LegionPagesTest {
protected:
    // Decodes the body as a real reply and opens the window under its registered name. It returns
    // null when entering the world or decoding fails, or when the opened menu is not a W, so
    // callers assert on the result. The closing forget() drops whatever opening sent, so that
    // later checks see only what the test itself caused.
    template <class W, class R>
    W* open(const char* name, uint16_t type, const Body& body) {
        if (!enter()) return nullptr;
        nettest::PacketPtr packet = nettest::reply(type, body, 0);
        quorvel::ReplyHolder<R> reply = quorvel::decodeReply<R>(packet.get(), type);
        if (!reply) return nullptr;
        quorvel::MenuArgs args;
        // release() gives the reply up to the menu's arguments, so the local holder no longer owns
        // it when this function returns.
        args.reply = quorvel::MenuArgs::holdReply(reply.release());
        auto* w = dynamic_cast<W*>(quorvel::MenuOpeners::open(hudStack(), name, args));
        frame();
        forget();
        return w;
    }
    LegionUndercitySet* settings(const Body& body) {
        return open<LegionUndercitySet, quorvel::LegionUndercitySetInfoRespose>("LegionUndercitySet",
                                                                               dm::kLegionSettingsReply, body);
    }
    LegionUndercityRankUI* ranking(const Body& body) {
        return open<LegionUndercityRankUI, quorvel::LegionUndercityRankResponse>("LegionUndercityRankUI",
                                                                                dm::kLegionRankingReply, body);
    }
    // Clears the field first and then inserts the text as typed input, so that the field's own
    // limit on length applies to it.
    static void type(qv::SimpleTextInput* input, const std::string& text) {
        input->getTextField()->setString("");
        input->getTextField()->insertText(text.c_str(), int(text.size()));
    }
    // Packs the label's colour as 0xRRGGBB: 240, 150, 0 becomes 0xF09600. A component that is
    // missing or is no label gives 0, which matches none of the expected colours and so fails the
    // comparison.
    static uint32_t colourOf(qv_uiedit::UEComponent* c) {
        auto* l = dynamic_cast<ui::UEPLabel*>(c);
        if (l == nullptr || l->getLabel() == nullptr) return 0;
        const sg2d::sgColor3B& rgb = l->getLabel()->getColor();
        return uint32_t(rgb.r) << 16 | uint32_t(rgb.g) << 8 | rgb.b;
    }
};

TEST_F(LegionUndercityWindowsTest, TheOptionSlotsFollowTheReply) {
    struct Case {
        uint32_t current;
        std::vector<std::pair<uint32_t, std::string>> options;
        // The index of the option whose id equals current, counted from 0, or -1 for none. Current
        // 2 selects index 1, while 9 matches no option and an empty list has nothing to select.
        int selected;
    } cases[] = {{2, {{1, "Normal"}, {2, "Hard"}}, 1}, {9, {{1, "Normal"}, {2, "Hard"}}, -1}, {1, {}, -1}};
    for (const Case& c : cases) {
        LegionUndercitySet* w = settings(settingsBody(c.current, c.options));
        ASSERT_NE(w, nullptr);
        ui::UESurfaceNode* s = w->getSurface();
        for (int k = 1; k <= 3; ++k) {
            // Slots are named from 1 and options counted from 0, so slot k shows option k - 1.
            // With two options c1 and c2 are visible and c3 is hidden, and the label and button of
            // a hidden slot are not checked.
            const bool has = k <= int(c.options.size());
            EXPECT_EQ(s->findCanvas("c" + std::to_string(k))->isVisible(), has) << k;
            if (!has) continue;
            EXPECT_EQ(s->findLabel("text" + std::to_string(k))->getText(), c.options[size_t(k - 1)].second);
            EXPECT_EQ(s->findToggleButton("button" + std::to_string(k))->isChecked(), k - 1 == c.selected) << k;
        }
        EXPECT_EQ(w->getSelectedOption(), c.selected);
        EXPECT_EQ(w->getHourInput()->getText(), "20");
        EXPECT_EQ(w->getMinuteInput()->getText(), "30");
        // Without a selection the confirm button must give the notice, send nothing and leave the
        // window open for another try.
        if (c.selected < 0) {
            w->onComponentClicked("b2", nullptr);
            EXPECT_EQ(noticeText(), quorvel::items::text(0, 234));
            EXPECT_TRUE(sentTypes().empty());
            EXPECT_FALSE(w->isClosing()) << "it stays open";
        }
        w->onComponentClicked("close", nullptr);
        EXPECT_TRUE(w->isClosing());
        // Two frames let the closed window go before the next case opens its own.
        frame();
        frame();
    }
}

TEST_F(LegionUndercityWindowsTest, TimesAreDigitsUpTo24And60AndTheChoiceIsSent) {
    // Option 1 is current and therefore already selected, so the refusals below can come only from
    // the time.
    LegionUndercitySet* w = settings(settingsBody(1, {{1, "Normal"}, {2, "Hard"}}));
    ASSERT_NE(w, nullptr);
    // Two characters at most.
    type(w->getHourInput(), "123");
    EXPECT_EQ(w->getHourInput()->getText(), "12");
    struct Case {
        const char* hour;
        const char* minute;
    } refused[] = {{"25", "00"}, {"00", "61"}, {"ab", "10"}, {"-5", "10"}, {"10", "-1"}, {"", "10"}, {"10", ""}};
    for (const Case& c : refused) {
        type(w->getHourInput(), c.hour);
        type(w->getMinuteInput(), c.minute);
        EXPECT_FALSE(w->confirm()) << c.hour << ":" << c.minute;
        EXPECT_EQ(noticeText(), quorvel::items::text(0, 235)) << c.hour << ":" << c.minute;
    }
    EXPECT_TRUE(sentTypes().empty());
    // A slot past the reply's options names nothing.
    w->onComponentClicked("button3", nullptr);
    // The time is valid now, so the different notice shows that the click on the empty slot
    // replaced the earlier choice with none.
    type(w->getHourInput(), "10");
    type(w->getMinuteInput(), "10");
    EXPECT_FALSE(w->confirm());
    EXPECT_EQ(noticeText(), quorvel::items::text(0, 234));
    EXPECT_TRUE(sentTypes().empty());

    w->onComponentClicked("button2", nullptr);
    // Both limits are themselves allowed, so 24 and 60 together pass.
    type(w->getHourInput(), "24");
    type(w->getMinuteInput(), "60");
    EXPECT_TRUE(w->confirm());
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, dm::kLegionSettingsSave);
    // The id and value come from the second option, 2 and 2 * 10, and the hour and minute go out
    // as numbers, not as text.
    EXPECT_EQ(out[0].body, Body().u32(2).u32(20).u32(24).u32(60).hex()) << "id, value, hour, minute";
    EXPECT_TRUE(w->isClosing());
}

TEST_F(LegionUndercityWindowsTest, TheRankingsMedalsColoursAndOwnPlace) {
    ASSERT_TRUE(enter());
    // The player's unit id, as the map entry gives it; the ranking names
    // players by its low word.
    constexpr uint32_t me = 0x42;
    // The id must be set before a ranking opens, as the window finds the own row and place by it.
    world()->getUser()->setUnitId(new quorvel::UnitId(me, 0x11000000u));
    struct Case {
        std::vector<Ranked> entries;
        std::string ownPlace;
    } cases[] = {
        {{{1, me + 1, "A"}, {2, me, "Me"}, {3, me + 2, "C"}, {4, me + 3, "D"}}, "2"},
        {{{4, me + 3, "D"}}, quorvel::items::text(0, 233)},
        {{}, quorvel::items::text(0, 233)},
    };
    for (const Case& c : cases) {
        LegionUndercityRankUI* w = ranking(rankingBody(c.entries));
        ASSERT_NE(w, nullptr);
        ui::UESurfaceNode* s = w->getSurface();
        EXPECT_EQ(s->findLabel("paihang")->getText(), quorvel::items::text(0, 232));
        EXPECT_EQ(s->findLabel("paihang1")->getText(), c.ownPlace);
        qv::UIScrollView* list = w->getList();
        ASSERT_NE(list, nullptr);
        // The shown rows in order (the template, hidden, sits among them).
        std::vector<ui::UEPFileNode*> shownRows;
        // The list's content also holds the hidden template, so only visible file nodes are
        // collected.
        for (unsigned k = 0; k < list->getContentCount(); ++k) {
            auto* row = dynamic_cast<ui::UEPFileNode*>(static_cast<sg2d::SGNode*>(list->getContentChildren()->objectAtIndex(k)));
            if (row != nullptr && row->isVisible()) shownRows.push_back(row);
        }
        // The loop below indexes shownRows by entry, so a different count has to end the test
        // here.
        ASSERT_EQ(shownRows.size(), c.entries.size());
        const int rows = int(shownRows.size());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            ui::UEPFileNode* row = shownRows[i];
            const Ranked& e = c.entries[i];
            // Ranks 1 to 3 show a medal and leave the number label empty; rank 4 has no medal and
            // reads "4".
            const bool medal = e.rank <= 3;
            // The medal is the row's own child beside its layout.
            int medals = 0;
            for (unsigned k = 0; k < row->getChildrenCount(); ++k) {
                auto* n = static_cast<sg2d::SGNode*>(row->getChildren()->objectAtIndex(k));
                // Parts of the layout are all UEComponent, so a child that is not one is the
                // medal.
                if (dynamic_cast<qv_uiedit::UEComponent*>(n) == nullptr) ++medals;
            }
            EXPECT_EQ(medals, medal ? 1 : 0) << e.rank;
            EXPECT_EQ(row->findLabel("1")->getText(), medal ? "" : std::to_string(e.rank));
            EXPECT_EQ(row->findLabel("2")->getText(), e.name);
            const bool isOwn = e.player == me;
            // The own row is in one colour throughout, while other rows have a pale yellow rank
            // and white columns. The rank label is checked even where a medal leaves it empty.
            EXPECT_EQ(colourOf(row->findLabel("1")), isOwn ? 0xF09600u : 0xF5F5A0u) << e.rank;
            for (const char* n : {"2", "3", "4", "5"}) {
                EXPECT_EQ(colourOf(row->findLabel(n)), isOwn ? 0xF09600u : 0xFFFFFFu) << e.rank << n;
            }
        }
        EXPECT_EQ(rows, int(c.entries.size()));
        // The template is never removed, so even an empty ranking has one content node.
        EXPECT_EQ(int(list->getContentCount()), rows + 1) << "the rows and the hidden template";
        w->onComponentClicked("close", nullptr);
        frame();
        frame();
    }
}

}  // namespace
