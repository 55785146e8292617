// A whole file's bytes for a test to compare or hand on; empty when the file
// cannot be opened.
//
//   const std::string png = qvtest::readFile(std::string(QV_SOURCE_DIR) + "/res/fonts/lvnum.png");
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace qvtest {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qvtest
