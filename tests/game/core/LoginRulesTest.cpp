/*
 * Runs the login rules and the role list reader directly, without a scene or a connection. The
 * rules get tables of accounts, account types and server numbers, and their results are compared
 * with fixed values. Some account types also write back into the login record, so those cases work
 * on a copy. The role list tests build a packet body with role(), wrap it as a 0x2003 reply and
 * read it back, including bodies whose count or length does not fit.
 */
#include <gtest/gtest.h>

#include "game/core/LoginRules.h"
#include "game/core/RoleListEntry.h"
#include "game/net/LoginInfo.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;

// Some channel texts contain a shorter one, so the order of the checks decides: "bob.pps" also
// holds ".pp" but must give 10 and not 5, and "x.bddk" holds ".bd" but gives 6 and not 25.
// Matching is case-sensitive, so "A.PPS" counts as a plain account, type 0.
TEST(LoginRulesTest, AccountTypeFollowsTheFirstChannelTextInOrder) {
    struct Case {
        const char* account;
        uint8_t type;
    } cases[] = {
        {"", 0xFF},          {"bob.pps", 10},  {"bob.pptv", 13}, {"bob.pp", 5},   {"x.bddk", 6},
        {"x.bd", 25},        {"a.dl.uc", 1},   {"e7wfan", 12},   {"a.5gwan", 28}, {"plain", 0},
        {"a.ky", 27},        {"A.PPS", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type, login::accountTypeOf(c.account, false)) << c.account;
    }
    // The flag turns the plain result 0 into 100, but an empty account takes precedence over it
    // and stays 0xFF.
    EXPECT_EQ(100, login::accountTypeOf("plain", true));
    EXPECT_EQ(0xFF, login::accountTypeOf("", true));
}

TEST(LoginRulesTest, LoginFieldsByAccountType) {
    LoginInfo info;
    info.account = "acc";
    info.password = "pw";
    info.platformUserId = "uid";
    info.platformToken = "tok";
    info.platformSdkVersion = "v2";

    login::LoginFields f = login::loginFieldsFor(0, info, "last");
    EXPECT_EQ("acc", f.user);
    EXPECT_EQ("pw", f.password);
    EXPECT_TRUE(f.expansion.empty());

    f = login::loginFieldsFor(6, info, "last");
    EXPECT_EQ("last", f.user);
    EXPECT_EQ("pw", f.password);

    f = login::loginFieldsFor(4, info, "last");
    EXPECT_EQ("uid", f.user);
    EXPECT_TRUE(f.password.empty());
    EXPECT_EQ("tok", f.expansion);
    EXPECT_EQ("v2", f.sdkVersion);

    f = login::loginFieldsFor(11, info, "last");
    EXPECT_EQ("uid", f.user);
    EXPECT_TRUE(f.expansion.empty());
    EXPECT_EQ("v2", f.sdkVersion);

    f = login::loginFieldsFor(99, info, "last");
    EXPECT_TRUE(f.user.empty() && f.password.empty() && f.expansion.empty() && f.sdkVersion.empty());

    // Type 27 writes the platform id and token back into the record, so it gets a copy; info must
    // stay as it is for the later cases.
    LoginInfo ky = info;
    f = login::loginFieldsFor(27, ky, "last");
    EXPECT_EQ("uid", f.user);
    EXPECT_EQ("tok", f.password);
    EXPECT_EQ("uid", ky.account);
    EXPECT_EQ("tok", ky.password);

    ky = info;
    ky.platformUserId.clear();
    // Without a platform user id the user becomes "0", the token goes out as expansion, and the
    // record's account is left alone.
    f = login::loginFieldsFor(27, ky, "last");
    EXPECT_EQ("0", f.user);
    EXPECT_EQ("tok", f.expansion);
    EXPECT_EQ("acc", ky.account);

    LoginInfo qq = info;
    f = login::loginFieldsFor(26, qq, "last");
    EXPECT_EQ("uid", qq.account);
    EXPECT_TRUE(qq.password.empty());
    EXPECT_EQ("tok", f.expansion);
}

// The second argument is the least length: "abc12" has five characters, too few for 6 but enough
// for 4. An underscore fails the account check and passes the regional one. The literal holding
// \xc3\xa9 is split because the hex escape would otherwise take the following d and e as further
// digits.
TEST(LoginRulesTest, AccountEntryRules) {
    struct Case {
        const char* text;
        bool own, ownBaidu, regional;
    } cases[] = {
        {"abc123", true, true, true},     {"abc12", false, true, true},   {"abc1", false, true, true},
        {"abc", false, false, true},      {"ab_c12", false, false, true}, {"", false, false, false},
        {"a@b.cd", false, false, true},   {"abc\xc3\xa9" "de", false, false, false},
        {"abc de1", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.own, login::isValidAccountText(c.text, 6)) << c.text;
        EXPECT_EQ(c.ownBaidu, login::isValidAccountText(c.text, 4)) << c.text;
        EXPECT_EQ(c.regional, login::isValidRegionalText(c.text)) << c.text;
    }
}

TEST(LoginRulesTest, RegionalServerCodeAndPosition) {
    // The code ends in the second argument plus one, padded to three digits: 7 gives 008, 0 gives
    // 001, and 999 gives 1000, which makes the code a digit longer. A first argument without a
    // region gives an empty text.
    EXPECT_EQ("604008", login::regionalServerCode(1234, 7));
    EXPECT_EQ("610001", login::regionalServerCode(1180, 0));
    EXPECT_EQ("5291000", login::regionalServerCode(1591, 999));
    EXPECT_EQ("", login::regionalServerCode(70, 3));

    // The start values 5 and 6 show that a refused text changes neither output. In "1,x" the first
    // half is a good number, yet a must still be 5 afterwards.
    int32_t a = 5;
    int32_t b = 6;
    EXPECT_FALSE(login::parsePosition("7", a, b));
    EXPECT_FALSE(login::parsePosition("1,2,3", a, b));
    EXPECT_FALSE(login::parsePosition("1,x", a, b));
    EXPECT_FALSE(login::parsePosition("", a, b));
    EXPECT_EQ(5, a);
    EXPECT_EQ(6, b);
    EXPECT_TRUE(login::parsePosition("12,-3", a, b));
    EXPECT_EQ(12, a);
    EXPECT_EQ(-3, b);
}

namespace {

// Appends one role entry in wire order and returns the same body. The two loops add 16 and 32
// bytes that the reader has to step over to reach the texts behind them.
nettest::Body& role(nettest::Body& b, uint32_t id, uint8_t race, uint8_t profession, uint8_t gender,
                    uint16_t level, const std::string& name, const std::string& info, uint8_t pvp,
                    const std::string& tag) {
    b.u32(id).u8(race).u8(profession).u8(gender).u16(level).str(name).str("dropped");
    for (int i = 0; i < 8; ++i) {
        b.u16(i);
    }
    b.u8(9).str(info);
    for (int i = 0; i < 8; ++i) {
        b.u32(i);
    }
    return b.u8(pvp).str(tag);
}

}  // namespace

TEST(RoleListEntryTest, ReadsEveryRoleInOrder) {
    nettest::Body b;
    b.u16(2);
    role(b, 501, 1, 23, 1, 40, "Ann", "ok", 0, "[A]");
    role(b, 502, 2, 5, 0, 0xFFFF, "Bo", "war", 1, "");
    auto p = nettest::reply(0x2003, b);
    std::vector<RoleListEntry> roles;
    ASSERT_TRUE(RoleListEntry::readList(*p, roles));
    ASSERT_EQ(2u, roles.size());
    EXPECT_EQ(501u, roles[0].roleId);
    EXPECT_EQ(23, roles[0].profession);
    EXPECT_EQ("Ann", roles[0].name);
    EXPECT_EQ("ok", roles[0].infoText);
    EXPECT_EQ("[A]", roles[0].tagText);
    // The level is read as a signed 16-bit number, so 0xFFFF comes back as -1.
    EXPECT_EQ(-1, roles[1].level);
    EXPECT_EQ(1, roles[1].pvp);
    EXPECT_EQ(0u, p->remaining());
}

TEST(RoleListEntryTest, CountsAndShortBodies) {
    std::vector<RoleListEntry> roles;
    // 0x8001 is -32767 as a signed 16-bit count. Like 0, it means an empty list and a successful
    // read, not an error.
    for (uint16_t count : {uint16_t(0), uint16_t(0x8001)}) {
        nettest::Body b;
        b.u16(count);
        auto p = nettest::reply(0x2003, b);
        EXPECT_TRUE(RoleListEntry::readList(*p, roles));
        EXPECT_TRUE(roles.empty());
    }
    // A count the bytes left cannot hold is refused before any entry.
    nettest::Body big;
    big.u16(1000);
    role(big, 1, 1, 1, 1, 1, "a", "b", 0, "c");
    auto p = nettest::reply(0x2003, big);
    EXPECT_FALSE(RoleListEntry::readList(*p, roles));
    EXPECT_TRUE(roles.empty());
    // One whole entry then a cut one: nothing is kept.
    nettest::Body two;
    two.u16(2);
    role(two, 1, 1, 1, 1, 1, "a", "b", 0, "c");
    role(two, 2, 1, 1, 1, 1, "a-long-name", "b", 0, "c");
    auto cut = nettest::reply(0x2003, two.prefix(two.size() - 2));
    EXPECT_FALSE(RoleListEntry::readList(*cut, roles));
    EXPECT_TRUE(roles.empty());
}

// The tens of the profession pick a block of four cards: 0 to 9 start at 1, 10 to 19 at 5, 20 to
// 29 at 13 and 30 to 39 at 9. Inside a block a race other than 1 adds 2 and gender 1 adds 1, so
// 23/2/1 gives 13 + 2 + 1 = 16. Professions from 45 up in the table give card 1 whatever the race
// and gender.
TEST(RoleListEntryTest, CardNumberByFamilyRaceAndGender) {
    struct Case {
        uint8_t profession, race, gender;
        int card;
    } cases[] = {
        {0, 1, 0, 1},   {9, 1, 1, 2},   {3, 2, 0, 3},   {3, 0, 1, 4},  {10, 1, 0, 5},
        {19, 2, 1, 8},  {20, 1, 0, 13}, {23, 2, 1, 16}, {30, 1, 0, 9}, {39, 2, 1, 12},
        {45, 1, 0, 1},  {45, 2, 1, 1},  {255, 2, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.card, RoleListEntry::cardNumber(c.profession, c.race, c.gender))
            << int(c.profession) << "/" << int(c.race) << "/" << int(c.gender);
    }
}
