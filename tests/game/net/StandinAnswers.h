// The answers a stand-in world module scripts, encoded by the stand-in's own
// encoder: python3 runs with tools/standin on its path, `setup` builds the
// dict `into` (request -> actions) and may set `asked`, the request body the
// answers are encoded for. An action without a type answers with the type
// after its request's; a failure is its flag and its text; actions that send
// nothing (silence, sleep) are left out. A session world's action (world
// in world_state.py) runs on a world as a session starts, each on its own,
// and gives every frame it sends; with Chains::kFollowed also those of the
// actions it runs after it (a purchase's "then": the rest of a hand-over),
// on the same world. With `asked` a dict, for its request's entry (a list:
// once for each request), else for no request.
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
    bool failure = false;  // flag 1 and the text as a protocol string
    std::vector<uint8_t> body;
};

// Whether a world action's own chain ("then") is encoded with it.
enum class Chains { kLeftOut, kFollowed };

inline std::vector<StandinAnswer> standinAnswers(const std::string& setup, Chains chains = Chains::kLeftOut) {
    // `asked` may also be a dict: request -> the body its answers echo.
    // The feature modules import one another through world, so world comes
    // first, as when the world stand-in runs.
    const std::string program =
        std::string("import sys; sys.path.insert(0, '") + QV_STANDIN_DIR + "'); import game_server, world\n"
        "asked = None\n" +
        setup +
        "import world_state\n"
        "follow = " + std::string(chains == Chains::kFollowed ? "True" : "False") + "\n"
        "def encoded(a, req, echo, state):\n"
        "    t = game_server.as_int(a.get('type'), req + 1)\n"
        "    if a.get('do', 'success') == 'failure':\n"
        "        return t, game_server.as_int(a.get('flag'), 1), game_server.encode_string(a.get('text', ''))\n"
        "    body = game_server.encode_body(a.get('body', []), echo, state)\n"
        "    return t, game_server.as_int(a.get('flag'), 0), game_server.cut_body(body, a.get('cut'))\n"
        "class Sent:\n"
        "    def __init__(self): self.frames = []; self.sent_bodies = {}\n"
        "    def send(self, data): self.frames.append(data)\n"
        "class Following(Sent):\n"
        "    def run_actions(self, acts, kind=None, request=None):\n"
        "        for b in acts:\n"
        "            do = b.get('do', 'success')\n"
        "            if do == 'world': self.state.run(b, kind, request)\n"
        "            elif do in ('success', 'failure'):\n"
        "                t, flag, body = encoded(b, kind or 0, request, self.state)\n"
        "                self.state.send(t, body, flag)\n"
        "for req, acts in into.items():\n"
        "    for a in acts:\n"
        "        do = a.get('do', 'success')\n"
        "        if do == 'world':\n"
        "            mine = asked.get(req) if isinstance(asked, dict) else None\n"
        "            for one in (mine if isinstance(mine, list) else [mine]):\n"
        "                sent = Following() if follow else Sent()\n"
        "                sent.state = world_state.WorldState(world.state_settings(), sent)\n"
        "                sent.state.run(a, int(req, 16), one)\n"
        "                for f in sent.frames:\n"
        "                    t, flag = f[2] | f[3] << 8, f[4]\n"
        "                    print(req, '0x%x' % t, flag, 'failure' if flag else 'success', f[5:].hex() or '-')\n"
        "            continue\n"
        "        if do not in ('success', 'failure'): continue\n"
        "        echo = asked.get(req) if isinstance(asked, dict) else asked\n"
        "        echo = echo[0] if isinstance(echo, list) else echo\n"
        "        t, flag, body = encoded(a, int(req, 16), echo, None)\n"
        "        print(req, '0x%x' % t, flag, do, body.hex() or '-')\n";
    std::vector<StandinAnswer> out;
    FILE* pipe = popen(("python3 -c \"" + program + "\"").c_str(), "r");
    if (pipe == nullptr) return out;
    char request[16], reply[16], kind[16];
    static char hex[65536];
    int flag = 0;
    while (std::fscanf(pipe, "%15s %15s %d %15s %65535s", request, reply, &flag, kind, hex) == 5) {
        StandinAnswer a{request, reply, flag, std::string(kind) == "failure", {}};
        const std::string h = hex == std::string("-") ? "" : hex;
        for (size_t i = 0; i + 1 < h.size(); i += 2) a.body.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
        out.push_back(a);
    }
    pclose(pipe);
    return out;
}

}  // namespace nettest
