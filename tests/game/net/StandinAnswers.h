// The answers a stand-in world module scripts, encoded by the stand-in's own
// encoder: python3 runs with tools/standin on its path, `setup` builds the
// dict `into` (request -> actions) and may set `asked`, the request body the
// answers are encoded for. An action without a type answers with the type
// after its request's.
//
//   for (const nettest::StandinAnswer& a : nettest::standinAnswers(
//            "import world_enhance\ninto = world_enhance.replies()\n")) ...
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace nettest {

struct StandinAnswer {
    std::string request;
    std::string reply;
    int flag = 0;
    std::vector<uint8_t> body;
};

inline std::vector<StandinAnswer> standinAnswers(const std::string& setup) {
    const std::string program =
        "import sys; sys.path.insert(0, '" QV_STANDIN_DIR "'); import game_server\n"
        "asked = None\n" +
        setup +
        "for req, acts in into.items():\n"
        "    for a in acts:\n"
        "        t = a.get('type', '0x%x' % (int(req, 16) + 1))\n"
        "        print(req, t, a.get('flag', 0), (game_server.encode_body(a.get('body', []), asked).hex() or '-'))\n";
    std::vector<StandinAnswer> out;
    FILE* pipe = popen(("python3 -c \"" + program + "\"").c_str(), "r");
    if (pipe == nullptr) return out;
    char request[16], reply[16];
    static char hex[65536];
    int flag = 0;
    while (std::fscanf(pipe, "%15s %15s %d %65535s", request, reply, &flag, hex) == 4) {
        StandinAnswer a{request, reply, flag, {}};
        const std::string h = hex == std::string("-") ? "" : hex;
        for (size_t i = 0; i + 1 < h.size(); i += 2) a.body.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
        out.push_back(a);
    }
    pclose(pipe);
    return out;
}

}  // namespace nettest
