/*
 * Starts a record with one object and, on deletion, passes itself to its decoder unless the kind
 * is none.
 */
#include "game/ui/UEResReference.h"

#include "game/ui/UEEditDecode.h"

namespace ui {

UEResReference::UEResReference(UEEditDecode* d, int k, void* object) : kind(k), decoder(d) {
    objects.push_back(object);
}

UEResReference::~UEResReference() {
    if (decoder && kind != kNone) decoder->freeReferencedResource(this);
}

}  // namespace ui
