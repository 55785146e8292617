// The world's message dispatcher: which ids it takes, single mode, and the
// handlers of map entry, map change, the resource check, logout and the
// link flags, the role information and the plain notices.
#include <gtest/gtest.h>

#include <set>

#include "game/core/UserDataWriters.h"
#include "game/features/Features.h"
#include "game/features/dungeons/DungeonMessages.h"
#include "game/features/social/SocialNotices.h"
#include "game/ui/Notices.h"
#include "game/net/LoginInfo.h"
#include "game/net/MessageHandlers.h"
#include "game/ui/UEPButton.h"
#include "game/world/User.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace {

using nettest::Body;
using worldtest::WorldSceneTest;

// The ids the world takes, as its message table lists them.
const std::set<uint16_t>& tableIds() {
    static const std::set<uint16_t> ids = {
        0x1105, 0x1114, 0x2009, 0x200d, 0x2028, 0x2101, 0x2201, 0x2203, 0x2211,
        0x2501, 0x2504, 0x250f, 0x2516, 0x272a, 0x2801, 0x2806, 0x2807,
        0x280e, 0x2815, 0x2818, 0x2822, 0x2824, 0x2a01, 0x2a04, 0x3355, 0x3356,
        0x335f, 0x3358, 0x3400, 0x3401, 0x3403, 0x3404, 0x3407, 0x3411, 0x3502, 0x3505, 0x350c, 0x3514, 0x3515,
        0x3516, 0x3519, 0x351a, 0x351b, 0x351c, 0x351d, 0x3520, 0x3700, 0x381e, 0x38f5, 0x3c08,
        0x4339, 0x4344, 0x4345, 0x4378, 0x4408,
        0x4a08,
        0x5c2d, 0x6000, 0x6405,
        0x6503, 0x6801, 0x6804, 0x6809, 0x6815, 0x6905,
        0x7229, 0x7230, 0x7338,
        0x7904, 0x790f, 0x9001, 0x9002, 0x9003, 0x9011,
        0x9005, 0x9006, 0x900f, 0x9007, 0x9008, 0x9009, 0x9010, 0x900c, 0x900e, 0x9013, 0x9101, 0x9103, 0x9104,
        0x9105, 0x9106, 0x9107, 0x9108, 0x9109, 0x910b, 0x910c, 0x910f, 0x9110, 0x9111, 0x9114, 0x9115, 0x9301,
        0x9400, 0x9903, 0x9904, 0xab03, 0xac00, 0xad01, 0xad02, 0xad06, 0xd008, 0xd027,
        0xd0a2, 0x540b, 0x530a,
    };
    return ids;
}

// The ids only the store keeps: taken by its writer, heard by no handler.
const std::set<uint16_t>& storeOnlyIds() {
    static const std::set<uint16_t> ids = {
        0x272e, 0x3316, 0x332c, 0x3871, 0x3c10, 0x433a, 0x435d, 0x435e, 0x531d, 0x5609, 0x611d, 0x6204,
        0x6d06, 0x7416, 0x742c, 0xd06a, 0xd06b, 0xd06c, 0xd070, 0x611e, 0x5308, 0x6717, 0x7a09,
    };
    return ids;
}

class WorldMessagesTest : public WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        ASSERT_NE(openGame(), nullptr);
        sent(5);
        forget();
    }
    // 0x2101 as the server sends it after entering the game.
    void roleInformation() {
        nettest::PacketPtr p(nettest::receivedPacket(0x2101, 0, coretest::RoleInfo().body().bytes));
        ASSERT_TRUE(world()->dispatchMessage(p.get()));
    }
};

TEST_F(WorldMessagesTest, TakesExactlyTheTableIdsAndNothingInSingleMode) {
    EXPECT_EQ(tableIds().size(), 113u);
    std::vector<uint16_t> wrong;
    for (uint32_t t = 0; t <= 0xFFFF; ++t) {
        if (quorvel::GameWorld::isWorldMessage(uint16_t(t)) != (tableIds().count(uint16_t(t)) > 0)) {
            wrong.push_back(uint16_t(t));
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " ids answered wrongly, first 0x" << std::hex
                               << (wrong.empty() ? 0 : wrong[0]);
    // Every id through the dispatcher itself, each with an empty refused body:
    // short bodies are only logged. A feature's handler registered by an
    // earlier test of this process is taken too, and so is a type the store
    // writes from the world's dispatch.
    std::set<uint16_t> written;
    for (const quorvel::userdatawriters::Row& row : quorvel::userdatawriters::rows()) {
        if (!row.reply) written.insert(row.type);
    }
    for (uint16_t t : storeOnlyIds()) EXPECT_EQ(written.count(t), 1u) << std::hex << t;
    quorvel::MainController::setClearDataPending(1);
    size_t taken = 0;
    size_t besides = 0;  // taken by a handler or a writer, not by the world
    for (uint32_t t = 0; t <= 0xFFFF; ++t) {
        if (t == 0x1105) continue;  // switches to login whatever the body
        const bool registered = quorvel::MessageHandlers::has(uint16_t(t));
        const bool kept = written.count(uint16_t(t)) > 0;
        // The highlight's value is the world's, its switch the store's: one take.
        besides += (registered || kept) && tableIds().count(uint16_t(t)) == 0 ? 1 : 0;
        if (storeOnlyIds().count(uint16_t(t)) > 0) {
            EXPECT_FALSE(registered || quorvel::GameWorld::isWorldMessage(uint16_t(t))) << std::hex << t;
        }
        const bool took = dispatch(uint16_t(t), Body(), 1);
        taken += took ? 1 : 0;
        if (took != (tableIds().count(uint16_t(t)) > 0 || registered || kept)) ADD_FAILURE() << "0x" << std::hex << t;
    }
    EXPECT_EQ(taken, 112u + besides);

    quorvel::g_userData->setSingleMode(1);
    std::set<uint16_t> all = tableIds();
    all.insert(storeOnlyIds().begin(), storeOnlyIds().end());
    for (uint16_t t : all) {
        nettest::PacketPtr p = nettest::reply(t, Body().u32(1));
        EXPECT_FALSE(world()->dispatchMessage(p.get())) << std::hex << t;
        EXPECT_EQ(p->remaining(), 4u) << "nothing read";
    }
}

// The features' own pushes: each heard by the feature that registered it,
// none of them the world's, and the world's dispatcher hands them on.
TEST_F(WorldMessagesTest, AFeaturesMessagesAreHeardByTheFeatureThatRegisteredThem) {
    struct Case {
        uint16_t type;
        const char* owner;
    };
    const Case cases[] = {
        {0x2207, "SocialFeature"},      {0x3c0e, "SocialFeature"},      {0x4a0a, "SocialFeature"},
        {0x2215, "PetsFeature"},        {0x3c05, "ActivitiesFeature"},  {0x6a05, "ActivitiesFeature"},
        {0x6a0b, "ActivitiesFeature"},  {0x4348, "HeroesFeature"},      {0x4379, "DungeonEvents"},
        {0x6c60, "DungeonEvents"},      {0x6b02, "LegionBattle"},       {0xd091, "LegionBattle"},
        {0x5c25, "BattlefieldFeature"}, {0x5c26, "BattlefieldFeature"}, {0x5c2c, "BattlefieldFeature"},
        {0x5c34, "BattlefieldFeature"}, {0x2a03, "AutoFightFeature"},   {0x3702, "AutoFightFeature"},
        {0x5909, "AutoFightFeature"},   {0x590b, "AutoFightFeature"},   {0x590f, "AutoFightFeature"},
        {0x5911, "AutoFightFeature"},   {0x2430, "SocialFeature"},      {0x2434, "SocialFeature"},
        {0x2435, "SocialFeature"},      {0x2436, "SocialFeature"},      {0xd028, "SocialFeature"},
        {0xd029, "SocialFeature"},      {0xd02a, "SocialFeature"},      {0xd02b, "SocialFeature"},
        {0xd02c, "SocialFeature"},      {0xd02e, "SocialFeature"},      {0x5c04, "BattlefieldFeature"},
        {0x5c05, "BattlefieldFeature"}, {0x7303, "AvatarFeature"},      {0x7305, "AvatarFeature"},
        {0x790c, "DungeonEvents"},      {0x430a, "DungeonEvents"},      {0x4316, "DungeonEvents"},
        {0x4325, "DungeonEvents"},      {0x434e, "DungeonEvents"},      {0x4380, "DungeonEvents"},
        {0x7922, "DungeonEvents"},      {0x5c33, "BattlefieldFeature"}, {0x5c35, "BattlefieldFeature"},
        {0x7017, "SnowBattleFeature"},  {0x7310, "AvatarFeature"},      {0x7203, "SocialFeature"},
        {0x7208, "SocialFeature"},      {0xd013, "SocialFeature"},      {0xd015, "SocialFeature"},
        {0xd017, "SocialFeature"},      {0xd019, "SocialFeature"},      {0xd01b, "SocialFeature"},
        {0xd021, "SocialFeature"},      {0xd023, "SocialFeature"},      {0x6f01, "ActivitiesFeature"},
        {0x6f04, "ActivitiesFeature"},  {0x6f0c, "ActivitiesFeature"},  {0x4a04, "MailFeature"},
        {0xd04e, "ManorFeature"},       {0x5309, "ActivitiesFeature"},  {0x5317, "ActivitiesFeature"},
        {0x531e, "ActivitiesFeature"},  {0xd087, "ActivitiesFeature"},  {0x7b08, "NpcShopFeature"},
        {0x7337, "AvatarFeature"},      {0x7329, "AvatarFeature"},      {0x7601, "PaymentFeature"},
        {0x7602, "PaymentFeature"},     {0x4381, "DungeonsFeature"},    {0x5f09, "ItemsFeature"},
        {0x2910, "NpcShopFeature"},     {0x430e, "DungeonsFeature"},    {0x2730, "CharacterFeature"},
        {0x4382, "DungeonsFeature"},    {0xd069, "LegionFeature"},      {0x5601, "PaymentFeature"},
        {0x5608, "PaymentFeature"},     {0x7307, "AvatarFeature"},      {0x2512, "ItemsFeature"},
        {0x5c23, "PvpFeature"},         {0x4377, "DungeonsFeature"},
        // The questions, each opened by its feature with the world as listener.
        {0x4303, "DungeonsFeature"},    {0x4305, "DungeonsFeature"},    {0x430f, "DungeonsFeature"},
        {0x4311, "DungeonsFeature"},    {0x4314, "DungeonsFeature"},    {0x4a06, "PaymentFeature"},
        {0x4a09, "ActivitiesFeature"},  {0x4a0c, "ActivitiesFeature"},  {0x4c16, "PaymentFeature"},
        {0x4c18, "PaymentFeature"},     {0x4c1e, "PaymentFeature"},     {0x5c02, "BattlefieldFeature"},
        {0x5c16, "BattlefieldFeature"}, {0x5c31, "PvpFeature"},         {0x6203, "ActivitiesFeature"},
        {0x6f02, "ActivitiesFeature"},  {0x7002, "SnowBattleFeature"},  {0x7015, "SnowBattleFeature"},
        {0x7018, "SnowBattleFeature"},  {0x7206, "SocialFeature"},      {0x7212, "SocialFeature"},
        {0x7228, "SocialFeature"},      {0x7921, "DungeonsFeature"},    {0xd00d, "SocialFeature"},
        {0xd026, "SocialFeature"},
        // The score sheets, held by their feature until their delay ends.
        {0x4317, "DungeonsFeature"},    {0x4338, "DungeonsFeature"},
        // The features' entries of the world's notice queue.
        {0x662e, "PetsFeature"},        {0x5316, "ActivitiesFeature"},  {0x4375, "DungeonsFeature"},
        {0x6404, "CharacterFeature"},   {0x6012, "MountsFeature"},
        // The trial's value and switch, the store's; the feature shows a refusal.
        {0x6c51, "DungeonsFeature"},    {0x6c54, "DungeonsFeature"},
        // The task list and its changes, the store's; the feature tells its windows.
        {0x271b, "MissionsFeature"},    {0x271c, "MissionsFeature"},
        // The seal battle's and the world boss's switches; the feature shows a refusal.
        {0x6501, "DungeonsFeature"},    {0x6505, "DungeonsFeature"},    {0x6901, "DungeonsFeature"},
        {0x6903, "DungeonsFeature"},
    };
    quorvel::registerFeatures();
    for (const Case& c : cases) {
        EXPECT_FALSE(quorvel::GameWorld::isWorldMessage(c.type)) << std::hex << c.type;
        const char* owner = quorvel::MessageHandlers::ownerOf(c.type);
        EXPECT_STREQ(owner != nullptr ? owner : "", c.owner) << std::hex << c.type;
        EXPECT_TRUE(dispatch(c.type, Body(), 1)) << std::hex << c.type;
    }
    // A type the store writes is heard by its feature too, unless the store
    // alone keeps it or the world its other part: the world's dispatch takes
    // each as before.
    for (const quorvel::userdatawriters::Row& row : quorvel::userdatawriters::rows()) {
        if (row.reply || storeOnlyIds().count(row.type) > 0 || tableIds().count(row.type) > 0) continue;
        EXPECT_TRUE(quorvel::MessageHandlers::has(row.type)) << std::hex << row.type;
    }
    // One type, one handler: no feature registered one of the world's own.
    for (uint16_t t : tableIds()) EXPECT_FALSE(quorvel::MessageHandlers::has(t)) << std::hex << t;
    // Registering all again (as several tests do) refuses nothing.
    testing::internal::CaptureStdout();
    quorvel::registerFeatures();
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("MessageHandlers"), std::string::npos);
}

TEST_F(WorldMessagesTest, LinkFlagsAndRestrictionAreSetByTheirMessages) {
    EXPECT_FALSE(world()->isMoveRefused());
    EXPECT_TRUE(dispatch(0x9114, Body().u16(1).u16(2).u8(0), 3));
    EXPECT_FALSE(world()->isMoveRefused()) << "an ordinary refusal is not for good";
    EXPECT_TRUE(dispatch(0x9114, Body(), 255));
    EXPECT_TRUE(world()->isMoveRefused());
    EXPECT_FALSE(world()->hasServerNotice());
    dispatch(0x2028);
    EXPECT_TRUE(world()->hasServerNotice());
    dispatch(0x1114);
    EXPECT_TRUE(world()->hasLinkNotice());
    dispatch(0x4339);
    EXPECT_TRUE(world()->isRestricted());
    EXPECT_TRUE(dispatch(0xd0a2, Body().u32(5)));
    EXPECT_TRUE(worldtest::switchedCodes().empty());
}

TEST_F(WorldMessagesTest, ServerTextsAreShownAsTheyAreWithoutOpeningMarkup) {
    struct Case {
        uint16_t type;
        uint8_t flag;
        Body body;
        std::string shown;
    };
    const std::string evil = "<f color=\"ff00ff00\">x</f>";
    // The marriage's, the sacrifice's and the invitation's rows are their
    // features', heard through the message table as in the game.
    quorvel::socialnotices::registerMessages();
    quorvel::dungeons::registerMessages();
    for (const Case& c : std::vector<Case>{
             {0x2201, 1, Body().str(evil), evil},
             {0x2201, 0, Body().str("quiet"), ""},
             {0x3358, 0, Body().str("said"), "said"},
             {0x7203, 1, Body().str("refused"), ""},
             {0x7922, 0, Body().str(""), ""},
             {0x430e, 0, Body(), "t6/100"},
             {0x2910, 0, Body(), "t6/84"},
             {0x2a01, 1, Body().u32(1).u16(2).str("one"), "one"},
             {0x9005, 1, Body().str("no way"), "no way"},
             {0x9005, 0, Body(), ""},
             {0xd015, 0, Body().u16(40).str("short"), ""},
         }) {
        // A notice of our own first: a handler that shows nothing leaves it.
        quorvel::TopMessage::getInstance()->addMessage("before", 0xFFFFFF, 0);
        EXPECT_TRUE(dispatch(c.type, c.body, c.flag));
        frame();
        EXPECT_EQ(noticeText(), c.shown.empty() ? "before" : c.shown) << std::hex << c.type << " flag " << int(c.flag);
    }
}

TEST_F(WorldMessagesTest, ADungeonsRefusalEndsTheWaitForWhatItRefuses) {
    quorvel::dungeons::registerMessages();
    for (uint8_t flag : {uint8_t(0), uint8_t(1)}) {
        quorvel::notice::startWaiting();
        ASSERT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
        EXPECT_TRUE(dispatch(0x430e, flag ? Body().str("No entries are left today.") : Body(), flag));
        frame();
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "flag " << int(flag);
        EXPECT_EQ(noticeText(), flag ? "No entries are left today." : "t6/100");
    }
}

TEST_F(WorldMessagesTest, AnInvitationsAnswerIsGreenWhenGoodAndRedWhenRefused) {
    quorvel::socialnotices::registerMessages();
    for (uint8_t flag : {uint8_t(0), uint8_t(1)}) {
        EXPECT_TRUE(dispatch(0xd015, Body().str("Bryn joined the team."), flag));
        frame();
        EXPECT_EQ(noticeText(), "Bryn joined the team.");
        EXPECT_EQ(noticeRgb(), flag == 0 ? 0x00FF00 : 0xFF0000) << "flag " << int(flag);
        quorvel::TopMessage::getInstance()->addMessage("between", 0xFFFFFF, 0);
    }
}

TEST_F(WorldMessagesTest, AMapChangeAnswerLatchesTheGatewaysAndARefusalEndsTheChange) {
    quorvel::User* user = world()->getUser();
    ASSERT_NE(user, nullptr);
    for (uint8_t flag : {uint8_t(0), uint8_t(1)}) {
        user->setChangingMap(1);
        user->setGatewayLatch(0);
        EXPECT_TRUE(dispatch(0x9005, flag ? Body().str("no way") : Body(), flag));
        EXPECT_TRUE(user->isGatewayLatched()) << int(flag);
        EXPECT_EQ(user->isChangingMap(), flag == 0) << "a refusal ends the running change";
    }
}

TEST_F(WorldMessagesTest, EnterMapWhileReturningToLoginReadsNothing) {
    quorvel::MainController::setClearDataPending(1);
    nettest::PacketPtr p = nettest::reply(0x9001, worldtest::mapEntry(5, 6, 7, 8));
    const uint32_t before = p->remaining();
    EXPECT_TRUE(world()->dispatchMessage(p.get()));
    EXPECT_EQ(p->remaining(), before);
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 0);
    EXPECT_TRUE(worldtest::switchedCodes().empty());
}

TEST_F(WorldMessagesTest, EnterMapWithAMissingPartOffersTheDownloadAndStays) {
    worldtest::loadedParts() = {"all", "030"};
    EXPECT_TRUE(dispatch(0x9001, worldtest::mapEntry(5, 6, 7, 8, 50)));
    frame();
    EXPECT_TRUE(worldtest::switchedCodes().empty());
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_FALSE(popUpText().empty());
    EXPECT_FALSE(shownPopUp()->getCancelButton()->isVisible()) << "one button";
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldMessagesTest, ABrokenEntryChangesNoScene) {
    const Body whole = worldtest::mapEntry(5, 6, 7, 8);
    for (size_t keep : {size_t(0), size_t(9), whole.size() - 1}) {
        EXPECT_TRUE(world()->dispatchMessage(nettest::reply(0x9001, whole.prefix(keep)).get()));
    }
    frame();
    EXPECT_TRUE(worldtest::switchedCodes().empty());
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 0);
}

TEST_F(WorldMessagesTest, FirstEntryAfterRoleInformationSendsTheFirstRequestsOnce) {
    roleInformation();
    EXPECT_FALSE(world()->isMapEnteredOnce());
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x5908});
    forget();

    EXPECT_TRUE(dispatch(0x9001, worldtest::mapEntry(5, 6, 7, 8)));
    EXPECT_EQ(sentTypes(4), (std::vector<uint16_t>{0x2800, 0x2500, 0x6800, 0x335d}));
    EXPECT_EQ(worldtest::switchedCodes(), std::vector<int>{2});
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 7);
    EXPECT_EQ(quorvel::g_userData->scene().mapResourceId, 8);
    EXPECT_TRUE(world()->isMapEnteredOnce());
    EXPECT_EQ(world()->getUnits()->count(), 0u) << "the unit list is emptied";
    forget();

    // The loading scene then builds the next map's world; entering from
    // there gives the player's state back to the store instead.
    closeGame();
    ASSERT_NE(openGame(), nullptr);
    sent(5);
    forget();
    worldtest::switchedCodes().clear();
    EXPECT_TRUE(dispatch(0x9001, worldtest::mapEntry(1, 1, 9, 9)));
    EXPECT_EQ(worldtest::switchedCodes(), std::vector<int>{2});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(quorvel::g_userData->role().hp, 300) << "what the player was given comes back";
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 9);
}

TEST_F(WorldMessagesTest, ABrokenRoleInformationKeepsTheMapEnteredMark) {
    const coretest::Body whole = coretest::RoleInfo().body();
    EXPECT_TRUE(world()->dispatchMessage(whole.packet(0x2101, whole.size() / 2).get()));
    EXPECT_TRUE(world()->isMapEnteredOnce());
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldMessagesTest, LogoutAndRoleSelectionRepliesReturnToLogin) {
    struct Case {
        uint16_t type;
        uint8_t flag;
        uint8_t stage;  // 0: nothing happens
    };
    for (const Case& c : std::vector<Case>{{0x2009, 0, 1}, {0x200d, 0, 3}, {0x2009, 1, 0}, {0x200d, 2, 0}}) {
        quorvel::MainController::setClearDataPending(0);
        quorvel::MainController::setLoginEntryMode(0);
        quorvel::g_loginInfo->serverNumber = 11;
        quorvel::g_loginInfo->serverId = 12;
        worldtest::switchedCodes().clear();
        EXPECT_TRUE(dispatch(c.type, Body(), c.flag));
        EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), c.stage) << std::hex << c.type;
        EXPECT_EQ(quorvel::MainController::isClearDataPending(), c.stage != 0 ? 1 : 0);
        EXPECT_EQ(worldtest::switchedCodes(), c.stage != 0 ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(quorvel::g_loginInfo->serverId, c.type == 0x2009 && c.stage != 0 ? 0u : 12u);
    }
    // 0x2009 closed the link.
    EXPECT_FALSE(quorvel::SocketController::isConnected());
}

// The server's kick to the login screen ends the login as a logout does:
// the game scene's exit then clears its data for the next one.
TEST_F(WorldMessagesTest, AKickToTheLoginScreenEndsTheLoginsData) {
    quorvel::MainController::setClearDataPending(0);
    worldtest::switchedCodes().clear();
    EXPECT_TRUE(dispatch(0x1105, Body()));
    EXPECT_EQ(worldtest::switchedCodes(), std::vector<int>{1});
    EXPECT_EQ(quorvel::MainController::isClearDataPending(), 1);
}

TEST_F(WorldMessagesTest, ResourceCheckMessageOffersAMissingPart) {
    worldtest::loadedParts() = {"all", "030", "050"};
    EXPECT_TRUE(dispatch(0x9013, Body().u32(50)));
    frame();
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_TRUE(dispatch(0x9013, Body().u16(60)));
    frame();
    EXPECT_EQ(shownPopUp(), nullptr) << "a short body is ignored";
    EXPECT_TRUE(dispatch(0x9013, Body().u32(60)));
    frame();
    EXPECT_EQ(popUpText(), "t9/37");
    EXPECT_EQ(quorvel::g_userData->getMissingParts(), std::vector<std::string>{"060"});
}

// The windows that read the role's level (Hale's teleports, the legion's
// missions) agree with the hero's from the level-up on, not from the next
// map; a short level-up moves neither.
TEST_F(WorldMessagesTest, ALevelUpKeepsTheRolesLevelWithTheHeros) {
    ASSERT_NO_FATAL_FAILURE(roleInformation());
    quorvel::User* me = world()->getUser();
    ASSERT_NE(me, nullptr);
    const int before = int(quorvel::g_userData->role().level);
    EXPECT_TRUE(dispatch(0x3502, Body().u8(uint8_t(before + 1)).u32(1600).u32(2000).u32(300).u32(400)));
    EXPECT_EQ(int(quorvel::g_userData->role().level), before) << "a short level-up";
    EXPECT_TRUE(dispatch(0x3502, Body().u8(uint8_t(before + 2)).u32(1600).u32(2000).u32(300).u32(400).u32(5).u32(105840)));
    EXPECT_EQ(int(me->getLevel()), before + 2);
    EXPECT_EQ(int(quorvel::g_userData->role().level), before + 2);
    EXPECT_EQ(quorvel::g_userData->role().exp, 5u);
    EXPECT_EQ(quorvel::g_userData->role().expMax, 105840u);
}

}  // namespace
