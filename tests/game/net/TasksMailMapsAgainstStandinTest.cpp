// Damaged and extreme replies of the task, skill, mail, list, map and dungeon
// readers pushed over loopback by the stand-in game server: each decodes as
// its layout says or fails as an error reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/net/FoeListResponse.h"
#include "game/net/MailInfoReponse.h"
#include "game/net/MailListReponse.h"
#include "game/net/MapinfoResponse.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/net/NpcTransferResponse.h"
#include "game/net/PlayerListResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "game/net/SocketController.h"
#include "game/net/TaskListMissionCanGetDetailResponse.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/UnderCityCardResponse.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/net/UnderCityScoreResponse.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/support/net/StandinServer.h"

using namespace quorvel;

namespace {

using nettest::outcome;

// Replies that carry their own success flag, set from the header first.
template <class T, class Size>
std::string flagged(NetPackage* packet, Size size) {
    // The flag has to be in place before decode runs, since the reply object starts without it. A
    // failed decode gives "fail" whatever the flag says, and the size callback runs only for a
    // successful reply, so it never looks at a list the server did not send.
    T r;
    r.success = packet->getFlag() == 0;
    if (!r.decode(packet)) {
        return "fail";
    }
    return r.success ? "ok:" + std::to_string(size(r)) : "error:" + r.errorText;
}

// The caller owns r and passes it in by reference, so it can set fields that steer the decoding,
// as the score replies need. No count is reported, so the cases for these types expect a bare
// "ok".
template <class T>
std::string plain(NetPackage* packet, T& r) {
    return r.decode(packet) ? "ok" : "fail";
}

// Turns one received packet into the short text that the third field of its case spells out. The
// type alone picks the decoder, so a new case with a type that is not listed here ends as
// "unexpected" until a branch is added.
std::string tasksMailMapsByType(NetPackage* packet) {
    switch (packet->getType()) {
        // The mission count is a full unsigned 16-bit number. Keeping only the low byte of 256
        // would give 0, and reading 200 as a signed byte would give -56; the expected "ok:200" and
        // "ok:256" catch both.
        case 0x271b:
            return outcome<TaskListNotifify>(packet, 0x271b, [](auto& r) { return r.getMissions().size(); });
        // An all-ones count is expected to fail here, not to mean an empty list: 65535 changes are
        // announced and a single one follows.
        case 0x271c:
            return outcome<MissionChangeNotify>(packet, 0x271c, [](auto& r) { return r.getChanges().size(); });
        case 0x2710:
            // The condition list is held by pointer and may be null, so a missing list and an
            // empty one both report 0.
            return outcome<TaskListMissionDetailResponse>(
                packet, 0x2710, [](auto& r) { return r.firstConditions ? r.firstConditions->count() : 0u; });
        // Reports a state value instead of a list size. The one case for this type is a cut body
        // that must fail, so that value is not compared.
        case 0x2709:
            return outcome<TaskListMissionCanGetDetailResponse>(packet, 0x2709, [](auto& r) { return r.state; });
        // The group count is one unsigned byte: 128 groups must all come back, and 255 with a
        // single group sent must run out of body.
        case 0x3301:
            return outcome<SkillListReponse>(packet, 0x3301, [](auto& r) { return r.groups.size(); });
        // The first list is limited to 255 entries. A count of 256 is expected to fail even though
        // all 256 strings are in the body, so this is a limit on the count and not a shortage of
        // bytes.
        case 0x3311:
            return outcome<SkillInfoReponse>(packet, 0x3311, [](auto& r) { return r.firstTexts.size(); });
        // The brief form shares its class with 0x3311 but has a layout and a decode method of its
        // own, so it is called directly.
        case 0x3385: {
            SkillInfoReponse r;
            return r.decodeBrief(packet) ? "ok" : "fail";
        }
        // The mail count is signed: 65535 reads as -1 and gives an empty list. A count of 256
        // stays 256, so with one mail sent it must fail; its low byte alone would be 0 and would
        // wrongly pass as "ok:0".
        case 0x4805:
            return outcome<MailListReponse>(packet, 0x4805, [](auto& r) { return r.mails.size(); });
        // Attachment counts are signed 16-bit numbers too. 32768 reads as -32768 and means none,
        // while 256 with none sent must run past the end of the 14 bytes that follow it.
        case 0x4807:
            return outcome<MailInfoReponse>(packet, 0x4807, [](auto& r) { return r.mail.getAttachments().size(); });
        // Another signed count, where 65535 stands for no players.
        case 0xd005:
            return outcome<PlayerListResponse>(packet, 0xd005, [](auto& r) { return r.players.size(); });
        // The foe count is 32 bits wide and signed. 4294967295 is -1 and gives no foes, but 65535
        // is an ordinary positive number at this width and fails when only one foe follows.
        case 0xd062:
            return outcome<FoeListResponse>(packet, 0, [](auto& r) { return r.foes.size(); });
        // Two counted lists feed the same points vector: with a first count of 0 and a second of
        // 256 the result is still "ok:256". Unlike the mail count, 65535 here is not taken as
        // negative and must fail.
        case 0x3b01:
            return flagged<MapinfoResponse>(packet, [](auto& r) { return r.points.size(); });
        // The count is a signed 32-bit number, so 2147483648, the lowest negative value, gives an
        // empty list.
        case 0x5001:
            return flagged<NpcTransferListResponse>(packet, [](auto& r) { return r.destinations.size(); });
        // There is no list to measure, so a successful reply would always read "ok:0".
        case 0x5003:
            return flagged<NpcTransferResponse>(packet, [](auto&) { return 0; });
        case 0x4317:
        case 0x4338: {
            // This byte must be consumed before decode, otherwise every score after it would be
            // read one byte off. In the cases it is the leading u8 of score14 and score13.
            packet->readByte();  // the dispatcher's byte
            UnderCityScoreResponse r;
            // Must be set before decoding because one class serves both types: the cases send 14
            // numbers for 0x4317 and 13 for 0x4338.
            r.towerScore = packet->getType() == 0x4338;
            return plain(packet, r);
        }
        // The slot count is a signed byte. 128 reads as -128 and gives no slots, while 127, the
        // largest positive value, must fail when no slots are sent.
        case 0x430a:
            return outcome<UnderCityRewardResponse>(packet, 0x430a, [](auto& r) { return r.slotKinds.size(); });
        case 0x430c: {
            // The leading string comes first in both kinds of reply, so it is read before the
            // error check. In an error reply it is the error text; otherwise it is dropped and the
            // card's own fields follow.
            std::string lead = Response::readServerMessage(packet);
            if (Response::isErrorReply(packet)) {
                return "error:" + lead;
            }
            UnderCityCardResponse r;
            return plain(packet, r);
        }
        default:
            return "unexpected";
    }
}

std::string u8(unsigned v) { return R"({"u8":)" + std::to_string(v) + "}"; }
std::string u16(unsigned v) { return R"({"u16":)" + std::to_string(v) + "}"; }
// Takes unsigned long because the cases pass values up to 4294967295.
std::string u32(unsigned long v) { return R"({"u32":)" + std::to_string(v) + "}"; }
// The text is pasted in unescaped, so a quote or backslash in it would break the JSON.
std::string str(const std::string& s) { return R"({"str":")" + s + R"("})"; }
// The items must be joined by commas with none at either end. The result is itself a single item,
// so a body of 256 records stays a short script.
std::string rep(unsigned n, const std::string& items) {
    return R"({"repeat":)" + std::to_string(n) + R"(,"items":[)" + items + "]}";
}
// Wraps the items in a success reply. The "cut" key is written only when it is not 0; the cases
// pass -1 to shorten a body that is expected to fail for that reason.
std::string reply(const char* type, const std::string& body, int cut = 0) {
    std::string out = R"({"do":"success","type":")" + std::string(type) + "\"";
    if (cut != 0) {
        out += R"(,"cut":)" + std::to_string(cut);
    }
    return out + R"(,"body":[)" + body + "]}";
}
// A refusal carries only its text and no body, and the cases expect that same text after "error:".
std::string failure(const char* type, const std::string& text) {
    return R"({"do":"failure","type":")" + std::string(type) + R"(","text":")" + text + "\"}";
}

// Each case holds a name, the script entry to push and the expected text. The strings built first
// are single records or the fixed parts around a count, so that a case varies little more than the
// count itself.
std::vector<nettest::PushCase> tasksMailMapsCases() {
    const std::string mission =
        u32(1) + "," + u8(0) + "," + u8(0) + "," + u8(0) + "," + u8(0) + "," + str("m") + "," + u8(0) + "," + u8(0) +
        "," + u8(0) + "," + u8(0) + "," + u16(0);
    // A change opens with a kind byte. Kind 2 takes a number and one more byte, while ChangesCut
    // follows kind 0 with a whole mission record.
    const std::string removal = u8(2) + "," + u32(1) + "," + u8(0);
    const std::string detailHead = u32(5) + "," + str("d") + "," + u8(1) + "," + str("t");
    const std::string group = u8(1) + "," + str("g") + "," + u16(0) + "," + u8(0) + "," + u8(0) + "," + u8(0);
    // Stops just before the count of the first list. Each case puts its own count and strings
    // between this and skillTail.
    std::string skillHead = str("n") + "," + str("") + "," + str("") + "," + u8(0) + "," + u8(0) + "," + str("") +
                            "," + u8(0) + "," + u8(0) + "," + u16(0) + "," + u16(0) + "," + u16(0) +
                            R"(,{"fill":5})";
    const std::string skillTail = u16(0) + "," + u16(0) + R"(,{"fill":3},)" + u8(0) + "," + u32(0) + "," + u16(0) +
                                  "," + u8(0) + "," + u8(0) + "," + u8(2);
    const std::string mail = R"({"u64":1},)" + u8(0) + "," + u8(0) + "," + u32(0) + "," + str("a") + "," + u32(0) +
                             "," + u8(0) + "," + str("b");
    // Everything before the attachment count; mailTail is everything after it.
    const std::string mailHead = R"({"u64":1},)" + u8(0) + "," + u8(0) + "," + str("s") + "," + u32(0) + "," +
                                 str("t") + "," + str("x");
    const std::string mailTail = u32(1) + "," + u32(2) + "," + u8(0) + "," + u8(1) + "," + u32(3);
    // The short player record, sent after a leading byte of 1. PlayersFullCut leads with 0 instead
    // and must fail even with 11 bytes added, because the full record is longer still.
    const std::string player = u32(1) + "," + u8(0) + "," + str("p") + "," + u8(0) + "," + u8(0) + "," + u16(0) +
                               "," + str("") + "," + u8(0) + "," + str("") + "," + u32(0);
    const std::string foe = u32(1) + "," + u8(0) + "," + u16(0) + "," + u8(0) + "," + str("f") + "," + str("") +
                            "," + u32(0);
    // Follows both point lists, so it is needed even when both counts are 0.
    const std::string mapTail = u16(1) + "," + u16(2) + "," + u8(0) + "," + u16(3);
    const std::string destination = u32(1) + "," + str("d") + "," + u32(0) + "," + u32(0);
    const std::string card = str("c") + "," + u8(1) + "," + u8(0) + "," + u16(0) + "," + u32(0) + "," + u16(0) +
                             "," + str("") + "," + u32(0);
    std::string score14 = u8(1) + "," + rep(14, u32(3));
    std::string score13 = u8(0) + "," + rep(13, u32(3));
    // Counts sit on the edges where a wrong width or sign would show: 127, 128, 255, 256, 32768
    // and 65535. A count larger than the records sent must end in "fail" and not in a partly
    // filled list.
    return {
        {"Tasks200", reply("0x271b", u16(200) + "," + rep(200, mission)), "ok:200"},
        {"Tasks256", reply("0x271b", u16(256) + "," + rep(256, mission)), "ok:256"},
        {"TasksNone", reply("0x271b", u16(0)), "ok:0"},
        {"TasksCut", reply("0x271b", u16(2) + "," + rep(2, mission), -1), "fail"},
        {"Tasks65535OneSent", reply("0x271b", u16(65535) + "," + mission), "fail"},
        {"Changes128", reply("0x271c", u16(128) + "," + rep(128, removal)), "ok:128"},
        {"ChangesCut", reply("0x271c", u16(2) + "," + removal + "," + u8(0) + "," + mission, -1), "fail"},
        {"ChangesAllOnes", reply("0x271c", u16(65535) + "," + removal), "fail"},
        {"DetailNoLists",
         reply("0x2710", detailHead + "," + u8(0) + "," + u8(0) + "," + str("") + R"(,{"fill":24},)" + u8(0) + "," +
                             u8(0) + "," + u8(1) + "," + u8(2)),
         "ok:0"},
        {"Detail255ConditionsNoneSent", reply("0x2710", detailHead + "," + u8(255)), "fail"},
        {"CanGetDetailCut",
         reply("0x2709", u32(5) + "," + str("d") + "," + u16(513) + "," + str("") + "," + str("") + "," + u8(0) + "," +
                             u8(0) + R"(,{"fill":24},)" + u8(0) + "," + u8(0),
               -1),
         "fail"},
        {"SkillsNoGroups", reply("0x3301", u16(1) + "," + u8(0) + "," + u16(0) + "," + u16(0)), "ok:0"},
        {"Skills128Groups", reply("0x3301", u16(1) + "," + u8(128) + "," + rep(128, group) + "," + u16(0) + "," +
                                                u16(0)),
         "ok:128"},
        {"Skills255GroupsOneSent", reply("0x3301", u16(1) + "," + u8(255) + "," + group), "fail"},
        {"SkillInfoFirstList255", reply("0x3311", skillHead + "," + u16(255) + "," + rep(255, str("")) + "," + skillTail),
         "ok:255"},
        {"SkillInfoFirstList256", reply("0x3311", skillHead + "," + u16(256) + "," + rep(256, str("")) + "," + skillTail),
         "fail"},
        {"SkillInfoFirstList65535", reply("0x3311", skillHead + "," + u16(65535) + R"(,{"fill":3000})"), "fail"},
        {"SkillInfoCut", reply("0x3311", skillHead + "," + u16(0) + "," + skillTail, -1), "fail"},
        {"SkillBriefCut", reply("0x3385", str("n") + "," + str("") + "," + str("") + R"(,{"fill":12})"), "fail"},
        {"MailsNegative", reply("0x4805", u16(1) + "," + u16(2) + "," + u16(65535) + "," + str("none")), "ok:0"},
        {"Mails128", reply("0x4805", u16(1) + "," + u16(2) + "," + u16(128) + "," + rep(128, mail)), "ok:128"},
        {"Mails256OneSent", reply("0x4805", u16(1) + "," + u16(2) + "," + u16(256) + "," + mail), "fail"},
        {"MailErrorReply", failure("0x4807", "Gone"), "error:Gone"},
        {"MailNegativeAttachments", reply("0x4807", mailHead + "," + u16(32768) + "," + mailTail), "ok:0"},
        {"MailCut", reply("0x4807", mailHead + "," + u16(0) + "," + mailTail, -1), "fail"},
        {"Mail256AttachmentsNoneSent", reply("0x4807", mailHead + "," + u16(256) + "," + mailTail), "fail"},
        {"PlayersNegative", reply("0xd005", u8(1) + "," + u16(65535)), "ok:0"},
        {"Players128", reply("0xd005", u8(1) + "," + u16(128) + "," + rep(128, player)), "ok:128"},
        {"PlayersFullCut", reply("0xd005", u8(0) + "," + u16(1) + "," + player + R"(,{"fill":11})"), "fail"},
        {"FoesAllOnes", reply("0xd062", u32(4294967295ul)), "ok:0"},
        {"Foes65535OneSent", reply("0xd062", u32(65535) + "," + foe), "fail"},
        {"Foes256", reply("0xd062", u32(256) + "," + rep(256, foe)), "ok:256"},
        {"MapError", failure("0x3b01", "No map"), "error:No map"},
        {"MapNoPoints", reply("0x3b01", u16(0) + "," + u16(0) + "," + mapTail), "ok:0"},
        {"Map65535OneSent", reply("0x3b01", u16(65535) + R"(,{"fill":16},)" + u16(0) + "," + mapTail), "fail"},
        {"MapSecondKind256", reply("0x3b01", u16(0) + "," + u16(256) + "," + rep(256, u8(0) + "," + u8(0) + "," +
                                                                                   str("")) + "," + mapTail),
         "ok:256"},
        {"TransfersNegative", reply("0x5001", u32(2147483648ul)), "ok:0"},
        {"Transfers128", reply("0x5001", u32(128) + "," + rep(128, destination)), "ok:128"},
        {"Transfers65535OneSent", reply("0x5001", u32(65535) + "," + destination), "fail"},
        {"TransferError", failure("0x5003", "No gold"), "error:No gold"},
        {"ScoreFull", reply("0x4317", score14), "ok"},
        {"ScoreFullCut", reply("0x4317", score14, -1), "fail"},
        {"ScoreShort", reply("0x4338", score13), "ok"},
        {"RewardNegative", reply("0x430a", u32(1) + "," + u32(2) + "," + u32(3) + "," + u8(128) + "," + u8(0)), "ok:0"},
        {"Reward127NoneSent", reply("0x430a", u32(1) + "," + u32(2) + "," + u32(3) + "," + u8(127) + "," + u8(0)),
         "fail"},
        {"RewardCut", reply("0x430a", u32(1) + "," + u32(2) + "," + u32(3) + "," + u8(1) + "," + u8(1) + "," + u32(5) +
                                          "," + u8(0),
                            -1),
         "fail"},
        {"Card", reply("0x430c", str("lead") + "," + card), "ok"},
        {"CardCut", reply("0x430c", str("lead") + "," + card, -1), "fail"},
        {"CardError", failure("0x430c", "Spent"), "error:Spent"},
    };
}

// Adds nothing to the base fixture; it only gives the suite its own name.
class TasksMailMapsAgainstStandin : public nettest::ControllerTest {};

TEST_F(TasksMailMapsAgainstStandin, DamagedAndExtremeRepliesDecodeOrFailAsErrorReplies) {
    nettest::expectPushedRepliesDecode(tasksMailMapsCases(), tasksMailMapsByType);
}

}  // namespace
