#include "engine/quorvelsoft/io/SafePath.h"

#include <sys/stat.h>

#include "engine/platform/SGCommon.h"

namespace qv {

bool isSafeRelativeName(const std::string& name) {
    if (name.empty()) return false;
    if (name.find('\0') != std::string::npos) return false;
    if (name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // "C:..." from an archive made elsewhere
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool safeJoinPath(const std::string& base, const std::string& name, std::string& out) {
    out.clear();
    if (!isSafeRelativeName(name)) {
        sg2d::SGLog("qv::safeJoinPath: refused name \"%s\"", name.c_str());
        return false;
    }
    const std::string joined = base + name;
    // A link that is already there could lead anywhere: refuse to pass it.
    for (size_t k = base.size(); k <= joined.size(); ++k) {
        if (k != joined.size() && joined[k] != '/') continue;
        if (k == base.size() && k != joined.size()) continue;
        std::string prefix = joined.substr(0, k);
        struct stat st;
        if (lstat(prefix.c_str(), &st) != 0) break;  // nothing further exists yet
        if (S_ISLNK(st.st_mode)) {
            sg2d::SGLog("qv::safeJoinPath: \"%s\" passes a symbolic link, refused", name.c_str());
            return false;
        }
    }
    out = joined;
    return true;
}

}  // namespace qv
