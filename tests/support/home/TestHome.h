// Every test process runs in a home of its own: before any test starts,
// HOME and XDG_DATA_HOME point into a fresh temporary directory (removed
// at exit), so nothing a test does reaches the user's save area. A test
// that writes into the default save root ($XDG_DATA_HOME/quorvel) instead
// of a root of its own (QVTestRoots, --save) fails the run, named.
#pragma once

#include <string>

namespace qvtest {

// The private home of this process, ending without "/".
const std::string& testHome();

// The default save root as the client picks it in this home.
std::string defaultSaveRoot();

// True when the default save root exists; it is then removed, so the next
// test starts from an empty home.
bool takeDefaultSaveRoot();

// A test process forked from a loaded binary (support/home/TestMain.cpp),
// its environment already its own: a private home of its own again, which
// its exit removes (the one made for the loaded binary stays with it).
void startFreshHome();

}  // namespace qvtest
