#include "engine/quorvelsoft/platform/QVImageData.h"

QVImageData* QVImageData::create(std::vector<uint8_t> bytes) {
    QVImageData* d = new QVImageData();
    d->m_bytes = std::move(bytes);
    d->autorelease();
    return d;
}
