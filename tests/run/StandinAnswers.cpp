#include "tests/run/StandinAnswers.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/NetPackage.h"
#include "tests/run/RunTestSupport.h"

namespace runtest {

namespace {

// The module's answers as the world merges them (merge(into), else
// replies()). Prints "TYPE HEXBODY" for the request's first answer with a
// body (a success, or a world step that replies), of those for a request
// body beginning so when one is given; nothing otherwise.
constexpr const char* kScript =
    "import importlib, sys\n"
    "sys.path.insert(0, sys.argv[1])\n"
    "import game_server\n"
    "m = importlib.import_module(sys.argv[2])\n"
    "body = sys.argv[4] if len(sys.argv) > 4 else \"\"\n"
    "table = {}\n"
    "merged = m.merge(table) if hasattr(m, \"merge\") else m.replies()\n"
    "table = merged if isinstance(merged, dict) else table\n"
    "for a in table.get(sys.argv[3], []):\n"
    "    fits = not body or body.startswith(a.get(\"if_body\", \"\"))\n"
    "    kind = a.get(\"do\", \"success\")\n"
    "    sent = a.get(\"type\") if kind == \"success\" else a.get(\"reply\") if kind == \"world\" else None\n"
    "    if fits and sent:\n"
    "        print(int(sent, 16), game_server.encode_body(a.get(\"body\")).hex())\n"
    "        break\n";

// Names that pass go into the command line unquoted, so a space, quote or dot is refused:
// "world_pvp" passes, "world_pvp.py" does not.
bool plainName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        // isalnum is undefined for a negative char, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<quorvel::NetPackage> standinAnswer(const std::string& module, const std::string& request,
                                                   const std::string& body) {
    // The length is tested first because substr(2) throws on a string shorter than two characters.
    if (!plainName(module) || request.size() < 3 || request.compare(0, 2, "0x") != 0 ||
        !plainName(request.substr(2)) || (!body.empty() && !plainName(body))) {
        std::fprintf(stderr, "StandinAnswers: no module %s or request %s\n", module.c_str(), request.c_str());
        return nullptr;
    }
    const std::string line = commandOutput("python3 -c " + quoted(kScript) + " " + quoted(std::string(QV_STANDIN_DIR)) + " " +
                                           module + " " + request + " " + body);
    std::istringstream in(line);
    unsigned type = 0;
    std::string hex;
    // No output makes the extraction fail, and a type above 0xffff would not fit the header's two
    // type bytes.
    if (!(in >> type) || type > 0xffff) {
        std::fprintf(stderr, "StandinAnswers: %s answers %s with nothing\n", module.c_str(), request.c_str());
        return nullptr;
    }
    in >> hex;
    std::vector<uint8_t> answer;
    // Two digits make one byte: "0a1f" gives 0x0a, 0x1f. No body leaves hex empty and the answer
    // is the header alone.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        answer.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    // The transport's framing: length, type, flag 0, then the body.
    const uint32_t total = uint32_t(quorvel::NetPackage::kServerHeaderSize + answer.size());
    if (total > quorvel::NetPackage::kMaxLength) return nullptr;
    qv::NetMemNode* view = qv::NetMemNode::create(total);
    uint8_t* at = view->reserve(total);
    // Low byte first: a total of 300 (0x012c) is written as 2c 01.
    at[0] = uint8_t(total);
    at[1] = uint8_t(total >> 8);
    at[2] = uint8_t(type);
    at[3] = uint8_t(type >> 8);
    at[4] = 0;
    // An empty vector may hand memcpy a null pointer, so it is skipped.
    if (!answer.empty()) std::memcpy(at + quorvel::NetPackage::kServerHeaderSize, answer.data(), answer.size());
    view->setHeaderLength(quorvel::NetPackage::kServerHeaderSize);
    return std::unique_ptr<quorvel::NetPackage>(quorvel::NetPackage::fromReceived(view));
}

std::vector<std::string> pushActions(const std::string& module, const std::string& which) {
    std::vector<std::string> actions;
    // A refused name gives the same empty list as a push without actions.
    if (!plainName(which)) return actions;
    std::istringstream in(commandOutput("python3 " + quoted(std::string(QV_STANDIN_DIR) + "/" + module) + " " + which));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) actions.push_back(line);
    }
    return actions;
}

}  // namespace runtest
