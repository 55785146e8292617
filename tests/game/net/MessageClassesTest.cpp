/*
 * Exercises the shared message machinery: the base Request and Response, decodeReply, and the
 * delivery of replies to listeners by SendHandler. One test sends over a real local connection and
 * inspects the frames the server received; the others hand prepared packets directly to decoders
 * or to SendHandler::dispatch. BagKeeper links the two halves by decoding what it is sent and
 * replacing its model only after a successful decode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/Request.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/StandinServer.h"

using namespace quorvel;
using nettest::Body;

namespace {

class MessageClassesAgainstStandin : public nettest::ControllerTest {};

TEST_F(MessageClassesAgainstStandin, APlainRequestIsTheTwelveByteHeaderAlone) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    // The role id is part of each request header, so it has to be set before sending; it appears
    // as the 09 in the expected bytes.
    quorvel::g_loginInfo->roleId = 9;
    SocketController::connect("127.0.0.1", server.port(), 0);
    // Sending waits until the connection is up, so the connect heartbeat precedes the request and
    // the request is the third frame.
    ASSERT_TRUE(nettest::eventually([] { return SocketController::isConnected(); }, 20000));
    Request request(0x271a);
    SendHandler::sendRequest(&request);
    // preamble, the connect heartbeat, then the request
    ASSERT_TRUE(server.waitFrames(3, 20000));
    std::vector<qvtest::StandinFrame> f = server.frames();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2].type, 0x271a);
    // Integers are lowest byte first: 0c00 is the length 12 and 1a27 the type 0x271a.
    EXPECT_EQ(f[2].hex, "0c0002001a27090000000000") << "length field 12, no body";
}

TEST(MessageClasses, TheBaseWritesAndReadsNothing) {
    Request request(0x280f);
    Response response(0x3501);
    EXPECT_EQ(request.getType(), 0x280f);
    request.setType(0x38fc);
    EXPECT_EQ(request.getType(), 0x38fc);
    NetPackage* packet = NetPackage::create();
    request.write(packet);
    // The base write adds no body and the type is copied to the packet by hand; the header is
    // written last, when both are settled.
    packet->setType(request.getType());
    packet->writeHeader();
    EXPECT_TRUE(packet->canEncode());
    // The packet from create() is a raw pointer that this test has to delete itself.
    delete packet;

    nettest::PacketPtr received = nettest::reply(0x3501, Body().u32(7));
    EXPECT_TRUE(response.decode(received.get()));
    EXPECT_EQ(received->remaining(), 4u) << "the base consumes nothing";
}

TEST(MessageClasses, AnErrorReplyIsItsMessageTextAndBuildsNoObject) {
    // The old text makes it visible whether decodeReply really replaces the message.
    std::string message = "stale";
    nettest::PacketPtr packet = nettest::reply(0x3522, Body().str("Not now"), 1);
    auto detail = decodeReply<PersonalDetailResponse>(packet.get(), 0x3522, &message);
    EXPECT_EQ(detail, nullptr);
    EXPECT_EQ(message, "Not now");
}

TEST(MessageClasses, AReplyThatEndsEarlyGivesNoObjectAndNoMessage) {
    std::string message = "stale";
    Body body;
    // Writes 21 values, 0 to 20, which is one short of the 22 the detail needs.
    for (int i = 0; i < 21; ++i) {
        body.u32(uint32_t(i));
    }
    nettest::PacketPtr packet = nettest::reply(0x3522, body);
    EXPECT_EQ(decodeReply<PersonalDetailResponse>(packet.get(), 0x3522, &message), nullptr);
    // The old text is cleared even though no error text arrived, so a caller can tell a damaged
    // reply from a refusal.
    EXPECT_TRUE(message.empty());

    body.u32(21);
    packet = nettest::reply(0x3522, body);
    auto detail = decodeReply<PersonalDetailResponse>(packet.get(), 0x3522, &message);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getType(), 0x3522);
    // getValue counts from 1, so position 22 holds the last value written, 21.
    EXPECT_EQ(detail->getValue(22), 21u);
}

// A window that keeps the bag model of each 0x2503 it hears.
class BagKeeper : public NetPackageListener {
public:
    ~BagKeeper() override {
        // SendHandler was given a plain pointer to this object, so it must be removed before the
        // object goes away, or a later dispatch would call a destroyed listener.
        SendHandler::removeListenerFromAll(this);
        delete model;
    }
    void onReceived(NetPackage* packet) override {
        // Counted before decoding, so damaged replies are included.
        ++heard;
        // Decoding goes into a new object, so a failure discards only that one and the current
        // model stays usable.
        auto* fresh = new PacksackResponse();
        if (!fresh->decodePack(packet, 1)) {
            delete fresh;
            return;
        }
        delete model;
        model = fresh;
    }
    int heard = 0;
    PacksackResponse* model = nullptr;
};

TEST(MessageClasses, TheBagModelIsDeliveredByItsReplyTypeNotItsTypeField) {
    // One listener waits on the reply type 0x2503, the other on 0x2501, the type the decoded model
    // reports; only the first may be called.
    BagKeeper bagReply;
    BagKeeper typeField;
    SendHandler::addListener(0x2503, &bagReply);
    SendHandler::addListener(0x2501, &typeField);
    Body body;
    body.u16(40).u16(30).u16(1);
    nettest::ItemFields item;
    item.slot = 4;
    nettest::itemRecord(body, item, true);
    nettest::PacketPtr packet = nettest::reply(0x2503, body);
    SendHandler::dispatch(packet.get());
    EXPECT_EQ(typeField.heard, 0);
    ASSERT_EQ(bagReply.heard, 1);
    ASSERT_NE(bagReply.model, nullptr);
    EXPECT_EQ(bagReply.model->getType(), 0x2501);
    ASSERT_NE(bagReply.model->getPack(), nullptr);
    // The kind is not read from the reply: it is the 1 that onReceived passes to decodePack.
    EXPECT_EQ(bagReply.model->getPack()->getKind(), 1);
    // Items are looked up by slot, here the 4 set above, not by their position in the reply.
    EXPECT_NE(bagReply.model->getPack()->getItem(4), nullptr);
}

TEST(MessageClasses, AKeeperKeepsItsModelWhenTheNextReplyIsDamaged) {
    BagKeeper keeper;
    SendHandler::addListener(0x2503, &keeper);
    Body good;
    good.u16(40).u16(30).u16(0);
    nettest::PacketPtr packet = nettest::reply(0x2503, good);
    SendHandler::dispatch(packet.get());
    PacksackResponse* kept = keeper.model;
    ASSERT_NE(kept, nullptr);

    Body damaged;
    damaged.u16(40).u16(30).u16(2);
    nettest::itemRecord(damaged, nettest::ItemFields(), true);  // one of two
    packet = nettest::reply(0x2503, damaged);
    SendHandler::dispatch(packet.get());
    EXPECT_EQ(keeper.heard, 2);
    // Comparing pointers proves that the very same object was kept, not an equal copy.
    EXPECT_EQ(keeper.model, kept);
    // The first reply held no items; a count of 1 would mean that the damaged reply had leaked
    // into the kept model.
    EXPECT_EQ(keeper.model->getPack()->getItemCount(), 0u);
}

}  // namespace
