// A request whose body is a few values written in order, each at its own
// width: u8, u16, u32 and u64 (little-endian), strings as the packet
// writes them and unit ids as their eight bytes (a null id as eight zero
// bytes; a pointer field is not owned). A message of that shape is an alias, not a class:
//
//   using ETDrugRequest = FieldsRequest<msg::trial::kPotions, uint32_t>;
//   ETDrugRequest ask(tab);                       // or ETDrugRequest() for zeros
//   SendHandler::sendRequest(&ask);
//
// Its values are read back in order with get<I>() and changed with set<I>().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "game/net/Request.h"

namespace quorvel {

class UnitId;

namespace fields {
void write(NetPackage* packet, uint8_t value);
void write(NetPackage* packet, uint16_t value);
void write(NetPackage* packet, uint32_t value);
void write(NetPackage* packet, uint64_t value);
void write(NetPackage* packet, const std::string& value);
void write(NetPackage* packet, const UnitId& value);
void write(NetPackage* packet, const UnitId* value);
}  // namespace fields

template <uint16_t Type, class... Fields>
class FieldsRequest : public Request {
public:
    // The folded request classes were named their type either way.
    static constexpr uint16_t kType = Type;
    static constexpr uint16_t kTypeField = Type;

    FieldsRequest() : Request(Type) {}
    explicit FieldsRequest(Fields... values)
        requires(sizeof...(Fields) > 0)
        : Request(Type), values(std::move(values)...) {}

    void write(NetPackage* packet) override {
        std::apply([packet](const Fields&... v) { (fields::write(packet, v), ...); }, values);
    }

    template <size_t I>
    const auto& get() const {
        return std::get<I>(values);
    }
    // For a request sent again with one value changed.
    template <size_t I, class V>
    void set(V value) {
        std::get<I>(values) = value;
    }

private:
    std::tuple<Fields...> values{};
};

}  // namespace quorvel
