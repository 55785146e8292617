// A request to the sample world that names one id, answered as accepted or
// refused: how the world-state fixtures ask for a learn, an upgrade or a
// level up and read the world's reason when it says no.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace nettest {

// The id as a request body: u32, little-endian.
inline std::vector<uint8_t> idBody(uint32_t id) {
    return {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)};
}

// "" when the answer (the type after the request's) accepted, else the
// refusal's text; "no answer" when none came.
inline std::string askForId(qvtest::WorldClient& client, uint16_t type, uint32_t id) {
    const std::vector<qvtest::WorldFrame> got = client.askAll(type, idBody(id));
    const qvtest::WorldFrame* f = qvtest::lastOf(got, uint16_t(type + 1));
    if (f == nullptr) return "no answer";
    if (f->flag == 0) return "";
    PacketPtr p = reply(f->type, f->body, f->flag);
    return quorvel::Response::readServerMessage(p.get());
}

// The sample world's answer to one request asked on a world of its own
// (those module flags, entered as the sample role), stopped on return: the
// frame of type `reply`, or type 0 when none came. A window test hands it
// to its window with dispatchFrame, as the server sent it.
inline qvtest::WorldFrame askOwnWorld(const std::vector<std::string>& flags, uint16_t type,
                                      const std::vector<uint8_t>& body, uint16_t reply) {
    qvtest::StandinServer server(qvtest::worldScript(flags));
    if (!server.ok()) return {};
    qvtest::WorldClient client;  // closes before the server stops
    if (!client.connect(server.port())) return {};
    client.enter("sample1");
    const std::vector<qvtest::WorldFrame> got = client.askAll(type, body);
    const qvtest::WorldFrame* f = qvtest::lastOf(got, reply);
    return f != nullptr ? *f : qvtest::WorldFrame();
}

// The frame to every listener of its type.
inline void dispatchFrame(const qvtest::WorldFrame& f) {
    PacketPtr p = nettest::reply(f.type, f.body, f.flag);
    quorvel::SendHandler::dispatch(p.get());
}

}  // namespace nettest
