// The sample world's answers to the stable's three actions
// (tools/standin/world_mounts.py actions(), written from the wire layouts)
// decode with the client's own readers to their end: the four-bar page
// with kind 2 open only, the refusal with flag 13, the keep,
// the evolution page of three materials priced in diamonds, its refusal
// with the top-up kind and its success, the preview of two options and the
// inheritance with its update.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/MountMessages.h"
#include "game/net/MountTrainingMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

TEST(MountActionsStandin, EveryAnswerDecodesToItsEnd) {
    // The still world's answers: a live one's evolution and inheritance are
    // the session's, which tests/tools/world_mounts_test.py plays.
    const auto all = nettest::standinAnswers(
        "import world_mounts\n"
        "into = {k: [a for a in v if a.get('if_state') != 'live'] for k, v in world_mounts.actions().items()}\n");
    int refusals = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, quorvel::NetPackage* p) {
        if (a.flag != 0) {
            ++refusals;
            EXPECT_FALSE(p->readString().empty());
            if (p->getType() == 0x601c) {
                EXPECT_EQ(p->readByte(), 1) << "the top-up offer";
            } else {
                EXPECT_EQ(a.flag, 13) << "the training past the maximum";
            }
            return true;
        }
        switch (p->getType()) {
            case 0x6008: {
                auto page = quorvel::decodeReply<quorvel::MountTrainOpening>(p, 0x6008);
                if (!page) return false;
                EXPECT_EQ(page->bars.size(), 4u);
                EXPECT_EQ(page->maximum, 100u);
                EXPECT_EQ(page->unlock2, 1);
                EXPECT_EQ(page->unlock3, 0);
                return true;
            }
            case 0x600a: {
                auto roll = quorvel::decodeReply<quorvel::MountTrainResult>(p, 0x600a);
                if (!roll) return false;
                EXPECT_EQ(roll->entries.size(), 4u);
                return true;
            }
            case 0x601a: {
                auto page = quorvel::decodeReply<quorvel::MountEvolvePage>(p, 0x601a);
                if (!page) return false;
                EXPECT_EQ(page->materials.size(), 3u);
                // Priced in diamonds, as its refusal and top-up offer speak of.
                EXPECT_EQ(page->goldCost, 0u);
                EXPECT_NE(page->diamondCost, 0u);
                return true;
            }
            case 0x6018: {
                auto preview = quorvel::decodeReply<quorvel::MountInheritPreview>(p, 0x6018);
                if (!preview) return false;
                EXPECT_EQ(preview->options.size(), 2u);
                return true;
            }
            case 0x6011: {
                quorvel::MountUpdateNotice n;
                return n.decode(p);
            }
            case 0x600c:
            case 0x601c:
            case 0x6016: return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen, (std::set<std::string>{"0x6008", "0x600a", "0x600c", "0x6011", "0x6016", "0x6018", "0x601a",
                                           "0x601c"}));
    // The rolls answer from the session's mounts, with the request's mount:
    // WorldStateStandinTest decodes them.
    EXPECT_EQ(refusals, 2);
}

}  // namespace
