// A launched application for the engine's lifecycle tests.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/sg2d/SGTestLaunchedShell.h"

namespace apptest {

using LaunchedApp = LaunchedShell;

}  // namespace apptest
