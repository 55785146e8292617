// The action decoders: whole bodies read to their end, signed changes, a
// preview count negative as a signed value, and counts the bytes cannot
// hold refused before anything is made.
#include <gtest/gtest.h>

#include "game/net/MountTrainingMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/features/mounts/training/MountActionsTestSupport.h"

namespace {

using nettest::Body;

// Both tests turn a body into a reply packet and hand it to the client's own decodeReply for the
// requested message struct, then look at the holder that comes back. A filled holder means the
// decode succeeded, and an empty one means it was refused. The first test therefore asserts the
// holder before it reads any field through it, while the second asks nothing but whether the
// holder is empty.
template <class T>
quorvel::ReplyHolder<T> decoded(uint16_t type, const Body& body) {
    nettest::PacketPtr p = nettest::reply(type, body);
    return quorvel::decodeReply<T>(p.get(), type);
}

TEST(MountTrainingMessages, WholeBodiesDecodeWithSignedChanges) {
    auto opening = decoded<quorvel::MountTrainOpening>(0x6008, mountstest::opening({{"Speed", 40}, {"Power", 7}}, 100, 1, 0));
    ASSERT_TRUE(opening);
    ASSERT_EQ(opening->bars.size(), 2u);
    EXPECT_EQ(opening->bars[1].value, 7);
    EXPECT_EQ(opening->price2, 20u);
    EXPECT_EQ(opening->unlock2, 1);
    auto roll = decoded<quorvel::MountTrainResult>(0x600a, mountstest::roll({{65530, 10}, {5, -2}}));
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->entries[1].change, -2) << "0xFFFE is -2";
    auto page = decoded<quorvel::MountEvolvePage>(0x601a, mountstest::evolvePage(9, 2, 3, 0, 40, {{1, 2, 3, 4, 5}}));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->diamondCost, 40u);
    EXPECT_EQ(page->materials[0].iconId, 5u);
    auto preview = decoded<quorvel::MountInheritPreview>(0x6018, mountstest::preview({{1, 2, {-1, 0, 5, 0}, "t"}}));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->options[0].changes[0], -1);
    EXPECT_EQ(preview->options[0].confirmText, "t");
    // 0xFFFFFFFE read as a signed 32-bit count is -2, so the list stays empty and the decode still
    // succeeds.
    auto none = decoded<quorvel::MountInheritPreview>(0x6018, Body().u32(0xFFFFFFFE));
    ASSERT_TRUE(none) << "a negative count is no option, not a damage";
    EXPECT_TRUE(none->options.empty());
}

TEST(MountTrainingMessages, CountsTheBytesCannotHoldFailTheDecode) {
    // Each body ends too early. For instance, "bars" announces 3 entries and carries one, and
    // "options" announces 2 but stops inside the first. The materials count 0x7FFFFFFF is the
    // largest positive signed value, so it cannot pass as a negative, empty count.
    const struct {
        const char* what;
        uint16_t type;
        Body body;
    } cases[] = {
        {"bars", 0x6008, Body().u8(3).str("a").u16(1)},
        {"roll", 0x600a, Body().u8(4).str("a").u16(1).u16(2)},
        {"materials", 0x601a, Body().u64(1).u8(1).u8(2).u32(0).u32(0).u32(0x7FFFFFFF)},
        {"options", 0x6018, Body().u32(2).u8(0).u32(1).u32(1)},
        {"cut short", 0x6008, Body().u8(0).u32(100)},
    };
    for (const auto& c : cases) {
        nettest::PacketPtr p = nettest::reply(c.type, c.body);
        bool ok = true;
        // The message struct is a template argument, so the runtime type has to be mapped to it
        // here; 0x6018 takes the default branch.
        switch (c.type) {
            case 0x6008: ok = bool(quorvel::decodeReply<quorvel::MountTrainOpening>(p.get(), c.type)); break;
            case 0x600a: ok = bool(quorvel::decodeReply<quorvel::MountTrainResult>(p.get(), c.type)); break;
            case 0x601a: ok = bool(quorvel::decodeReply<quorvel::MountEvolvePage>(p.get(), c.type)); break;
            default: ok = bool(quorvel::decodeReply<quorvel::MountInheritPreview>(p.get(), c.type)); break;
        }
        EXPECT_FALSE(ok) << c.what;
    }
}

}  // namespace
