// The parts of the game_messages target: each decodes the picks of its
// stretch and answers whether the pick was one of them.
#pragma once

#include <vector>

namespace quorvel {
class NetPackage;
}

namespace gamefuzz {

bool decodePicks1(int which, const std::vector<quorvel::NetPackage*>& frames);
bool decodePicks2(int which, const std::vector<quorvel::NetPackage*>& frames);
bool decodePicks3(int which, const std::vector<quorvel::NetPackage*>& frames);
bool decodePicks4(int which, const std::vector<quorvel::NetPackage*>& frames);
bool decodePicks5(int which, const std::vector<quorvel::NetPackage*>& frames);

}  // namespace gamefuzz
