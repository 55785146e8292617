// Bytes as a reference-counted object, for notification dictionaries.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SGObject.h"

class QVImageData : public sg2d::SGObject {
public:
    static QVImageData* create(std::vector<uint8_t> bytes);
    const std::vector<uint8_t>& getBytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
