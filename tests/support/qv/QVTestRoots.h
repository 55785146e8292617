// Points the resource tree (the "bundle") and the save root at fresh
// temporary directories for one test, and puts the previous roots and the
// save root kind back afterwards.
#pragma once

#include <string>

#include "support/qv/QVTestTempDir.h"

namespace qvtest {

class QVTestRoots {
public:
    QVTestRoots();
    ~QVTestRoots();

    // "<tmp>/res/" and "<tmp>/save" (documents), with caches/ and support/ below.
    std::string res(const std::string& name = "") const { return tmp_.path() + "res/" + name; }
    std::string save(const std::string& name = "") const { return tmp_.path() + "save/" + name; }
    const QVTestTempDir& tmp() const { return tmp_; }

private:
    QVTestTempDir tmp_;
    std::string oldRes_, oldSave_;
    int oldKind_;
};

}  // namespace qvtest
