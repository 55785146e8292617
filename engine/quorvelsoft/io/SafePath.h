// The one way a name that came from outside (zip entries, version and list
// files, downloaded names) is joined to a base directory. The join refuses
// empty and absolute names, any ".." component (with "/" or "\" as the
// separator), NUL bytes, and any symbolic link already on disk below the base
// on the way to the target, so the result can never resolve outside the base.
//
//   std::string out;
//   if (!qv::safeJoinPath(saveDir + "packs/", entryName, out)) { /* refused, logged */ }
//
// The base is used as written: end it with "/" to join inside a directory.
#pragma once

#include <string>

namespace qv {

[[nodiscard]] bool safeJoinPath(const std::string& base, const std::string& name, std::string& out);

// The lexical half of the check alone: true when `name` is relative and holds
// no "..", no NUL and no drive prefix.
bool isSafeRelativeName(const std::string& name);

}  // namespace qv
