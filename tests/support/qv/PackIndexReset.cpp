// Every test starts on an empty pack index, as a process of its own does.
//
// The game mounts its packs once and never lets one go, so the process's
// one FileSystemReader keeps every pack an earlier test of the same process
// mounted. A name two tests' packs share then answers with whichever won the
// version race, not with what the running test mounted: a layout of the
// missions' tests stood in for the sample pack's panel of a later team
// test, the sample pack mounted first kept a later test's own layout out.
// The reader is rebuilt in place before each test (its address is what
// every caller holds); no code outside the reader keeps one of its entries,
// and the previous test's fixture, with anything that read the packs, is
// gone by then.
#include <gtest/gtest.h>

#include <new>

#include "engine/quorvelsoft/io/FileSystemReader.h"

namespace qvtest {

namespace {

class PackIndexReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        qv::FileSystemReader* reader = qv::FileSystemReader::getInstance();
        reader->~FileSystemReader();
        new (reader) qv::FileSystemReader();
    }
};

struct Registration {
    Registration() { ::testing::UnitTest::GetInstance()->listeners().Append(new PackIndexReset()); }
};

const Registration s_registration;

}  // namespace

}  // namespace qvtest
