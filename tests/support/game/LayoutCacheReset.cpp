// The next test parses its layouts again, as a process of its own does.
//
// The shared decoder keeps every layout it parsed, by path, for the
// process; each test mounts the packs it reads (support/qv/PackIndexReset),
// so a layout parsed from an earlier test's pack (the missions' task panel,
// say) would stand in for the one the next test mounted under that name.
// Cleared after each test rather than before: the decoder is made by its
// first user, which may set the start-up configuration it reads first.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/ui/UEEditDecode.h"

namespace qvtest {

namespace {

class LayoutCacheReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!ui::UEEditDecode::shared()->clearDocumentCache())
            std::fprintf(stderr, "LayoutCacheReset: %s.%s left a surface open; its layouts stay parsed\n",
                         info.test_suite_name(), info.name());
    }
};

struct Registration {
    Registration() { ::testing::UnitTest::GetInstance()->listeners().Append(new LayoutCacheReset()); }
};

const Registration s_registration;

}  // namespace

}  // namespace qvtest
