// Character clusters that must be rendered together: a Thai base consonant
// (or SARA AA) with the vowel and tone marks that follow it, and a
// Vietnamese letter with one following combining mark. Each function looks
// at the cluster beginning at `index`, writes its UTF-8 to `out` and answers
// whether there is one; a lone character is no cluster for the Vietnamese
// rule, and a Thai mark on its own begins none.
#pragma once

#include <string>

#include "engine/quorvelsoft/text/Encodings.h"

namespace qv {

bool getThaiCluster(const U32String& text, int index, std::string& out);
bool getVietnameseCluster(const U32String& text, int index, std::string& out);
// Thai first, then Vietnamese.
bool getCluster(const U32String& text, int index, std::string& out);

}  // namespace qv
