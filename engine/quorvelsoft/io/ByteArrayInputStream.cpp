/*
 * Serves bytes from a caller's memory block. Both reads advance one shared position and stop at
 * the size; a seek stores its target as given, and a read outside the block then yields -1 or 0.
 */
#include "engine/quorvelsoft/io/ByteArrayInputStream.h"

#include <cstring>

namespace qv {

ByteArrayInputStream::ByteArrayInputStream(const unsigned char* d, int s)
    : data(d), size(d && s > 0 ? s : 0) {}

int ByteArrayInputStream::read() {
    if (position < 0 || position >= size) return -1;
    return data[position++];
}

int ByteArrayInputStream::read(void* buffer, int length) {
    if (length <= 0 || position < 0 || position >= size) return 0;
    int n = size - position;
    if (length < n) n = length;
    std::memcpy(buffer, data + position, static_cast<size_t>(n));
    position += n;
    return n;
}

int ByteArrayInputStream::seek(int p) {
    position = p;
    return p == size ? -1 : p;
}

}  // namespace qv
