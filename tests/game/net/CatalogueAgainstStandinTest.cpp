// Damaged and extreme replies pushed over loopback by the stand-in game
// server: each decodes as its layout says or fails as an error reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/AllQuestions.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/ShoppingDetailResponse.h"
#include "game/net/SocketController.h"
#include "game/net/TitleListResponse.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/support/net/StandinServer.h"

using namespace quorvel;

namespace {

using nettest::outcome;

std::string decodeByType(NetPackage* packet) {
    switch (packet->getType()) {
        case 0x2503: {
            auto* model = new PacksackResponse();
            std::string out = "fail";
            if (model->decodePack(packet, 1)) {
                out = model->getPack() != nullptr ? "ok:" + std::to_string(model->getPack()->getItemCount())
                                                  : "ok:none";
            }
            delete model;
            return out;
        }
        case 0x3501:
            return outcome<PersonalAttributeResponse>(packet, 0x3501,
                                                      [](auto& r) { return r.level; });
        case 0x3522:
            return outcome<PersonalDetailResponse>(packet, 0x3522, [](auto& r) { return r.getValue(22); });
        case 0x6401:
            return outcome<TitleListResponse>(packet, 0x6401, [](auto& r) { return r.getTitleCount(); });
        case 0x250a:
            return outcome<PropItemDetailInfoReponse>(packet, 0x250a,
                                                      [](auto& r) { return r.intAttributes.size(); });
        case 0x2601:
            return outcome<NpcPackResponse>(packet, 0x2601, [](auto& r) { return r.getPages().size(); });
        case 0x3601:
            return outcome<AllQuestions>(packet, 0x3601, [](auto& r) { return r.questions.size(); });
        case 0x4e03:
            return outcome<ShoppingDetailResponse>(packet, 0x4e03, [](auto& r) { return r.getGoodsCount(); });
        default:
            return "unexpected";
    }
}

// One item record as JSON body items; withSlot puts the slot first.
std::string item(bool withSlot) {
    std::string fields =
        R"({"u32":1001},{"u64":66},{"u16":1},{"str":"P"},{"u8":1},{"u8":0},{"u8":1},{"u16":5},)"
        R"({"u16":0},{"u16":0},{"u32":0},{"u32":0},{"u16":0},{"u32":10},{"u16":0},{"u8":1})";
    return withSlot ? R"({"u16":3},)" + fields : fields;
}

std::string detailHead(int kind) {
    return R"({"u32":5},{"u16":1},{"str":"D"},{"u16":1},{"u16":1},{"u8":1},{"u8":0},{"u8":0},{"u8":0},)"
           R"({"u32":9},{"str":""},{"u32":0},{"u8":)" +
           std::to_string(kind) + "}";
}

std::vector<nettest::PushCase> cases() {
    const std::string title = R"({"u32":1},{"str":"t"},{"u8":0})";
    return {
        {"BagCutByOneByte",
         R"({"do":"success","type":"0x2503","cut":-1,"body":[{"u16":80},{"u16":40},{"u16":3},{"repeat":3,"items":[)" +
             item(true) + "]}]}",
         "fail"},
        {"BagNegativeCount", R"({"do":"success","type":"0x2503","body":[{"u16":80},{"u16":40},{"u16":65535}]})",
         "ok:0"},
        {"BagCountBeyondTheBody",
         R"({"do":"success","type":"0x2503","body":[{"u16":80},{"u16":40},{"u16":32767},)" + item(true) + "]}",
         "fail"},
        {"BagZeroOpened", R"({"do":"success","type":"0x2503","body":[{"u16":80},{"u16":0},{"u16":3}]})", "ok:none"},
        {"AttributesCutInHalf",
         R"({"do":"success","type":"0x3501","cut":20,"body":[{"str":"Name"},{"fill":80}]})", "fail"},
        {"DetailPageErrorReply", R"({"do":"failure","type":"0x3522","text":"Busy"})", "error:Busy"},
        {"DetailPageOneValueShort", R"({"do":"success","type":"0x3522","body":[{"fill":84}]})", "fail"},
        {"Titles200", R"({"do":"success","type":"0x6401","body":[{"u32":0},{"str":"h"},{"u32":200},{"repeat":200,"items":[)" +
                          title + "]}]}",
         "ok:200"},
        {"Titles256Refused",
         R"({"do":"success","type":"0x6401","body":[{"u32":0},{"str":"h"},{"u32":256},{"repeat":256,"items":[)" +
             title + "]}]}",
         "fail"},
        {"TitlesCountAllOnes", R"({"do":"success","type":"0x6401","body":[{"u32":0},{"str":"h"},{"u32":4294967295}]})",
         "fail"},
        {"DetailNegativeSignedCount",
         R"({"do":"success","type":"0x250a","body":[)" + detailHead(3) + R"(,{"u8":128},{"u8":0},{"u8":0}]})", "ok:0"},
        {"DetailCount127WithoutEntries",
         R"({"do":"success","type":"0x250a","body":[)" + detailHead(3) + R"(,{"u8":127}]})", "fail"},
        {"NpcGoods255ButOneSent",
         R"({"do":"success","type":"0x2601","body":[{"u8":1},{"str":"p"},{"u32":1},{"u8":255},{"u8":0},{"u16":0},{"u8":1},)" +
             item(false) + "]}",
         "fail"},
        {"NpcNoPages", R"({"do":"success","type":"0x2601","body":[{"u8":0}]})", "ok:0"},
        {"QuestionsNone", R"({"do":"success","type":"0x3601","body":[{"u8":0}]})", "ok:0"},
        {"ShopGoods300Refused", R"({"do":"success","type":"0x4e03","body":[{"u16":1},{"str":"p"},{"u16":300},{"fill":20000}]})",
         "fail"},
    };
}

class CatalogueAgainstStandin : public nettest::ControllerTest {};

TEST_F(CatalogueAgainstStandin, DamagedAndExtremeRepliesDecodeOrFailAsErrorReplies) {
    nettest::expectPushedRepliesDecode(cases(), decodeByType);
}

}  // namespace
