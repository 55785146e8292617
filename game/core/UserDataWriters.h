// The store's writers of the server messages whose values it keeps, one per
// type: each decodes its bytes and changes the store only when they are
// complete (a short body writes nothing; the feature's handler logs it).
// StoreWriters (game/core/StoreWriters.h) holds them from its first use.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/StoreWriters.h"

namespace quorvel {
namespace userdatawriters {

inline constexpr const char* kOwner = "UserData";

struct Row {
    uint16_t type;
    StoreWriters::Writer writer;
    bool reply = false;  // a reply only windows hear: run before its listeners
};

// The requests whose sending the store keeps.
struct RequestRow {
    uint16_t type;
    StoreWriters::Writer writer;
};

const std::vector<Row>& rows();
const std::vector<RequestRow>& requestRows();

}  // namespace userdatawriters
}  // namespace quorvel
