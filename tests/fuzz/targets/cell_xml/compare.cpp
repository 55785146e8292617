// The record comparison the target checks the two readings with.
#include "tests/support/qv/CellFixtureCompare.cpp"
