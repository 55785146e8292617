/*
 * Sends each text request to the lookup that is set, or to the string tables when none is.
 */
#include "game/ui/UITextLookup.h"

#include "game/ui/TextTable.h"

namespace quorvel {

namespace {
UITextLookup::Lookup s_lookup = nullptr;
}

std::string UITextLookup::get(int table, int id) {
    if (s_lookup) return s_lookup(table, id);
    return TextTable::getString(table, id);
}

void UITextLookup::set(Lookup lookup) { s_lookup = lookup; }

}  // namespace quorvel
