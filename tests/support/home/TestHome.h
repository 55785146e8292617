// Every test process runs in a home of its own: before any test starts,
// HOME and XDG_DATA_HOME point into a fresh temporary directory (removed
// at exit), and TMPDIR into its tmp/, so nothing a test does reaches the
// user's save area and no temporary folder outlives the home. A test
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

// A process that runs no test itself (a fork server) gives up the home made
// for it as it loaded: it is removed now, since neither an exit without the
// exit handlers nor a kill would remove it, and a process forked later does
// not own it.
void leaveHome();

// A fork server's way, so that a test ended by a signal leaves no home: a
// fresh private home under `tmp` (TMPDIR's value; /tmp when null or not
// absolute) made before the test's process, empty when none could be made;
// the forked process moves into it (enterHome) and leaves it, and the maker
// removes it once the process has ended (removeHome).
std::string makeHomeFor(const char* tmp);
void enterHome(const std::string& path);
void removeHome(const std::string& path);

}  // namespace qvtest
