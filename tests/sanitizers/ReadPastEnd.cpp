// Does the wrong thing on purpose, so that a sanitizer build shows it still
// reports it: "heap" reads one byte past a heap block, "overflow" overflows
// a signed int. Without the sanitizers it prints what it read and exits 0,
// and the test expecting the report fails.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const char* what = argc > 1 ? argv[1] : "heap";
    // volatile: the optimiser keeps the access it cannot prove harmless.
    volatile int n = 16;
    if (std::strcmp(what, "heap") == 0) {
        char* block = static_cast<char*>(std::malloc(n));
        std::memset(block, 1, n);
        const int past = block[n];
        std::free(block);
        std::printf("read %d past the block\n", past);
        return 0;
    }
    if (std::strcmp(what, "overflow") == 0) {
        volatile int big = INT_MAX;
        const int sum = big + n;
        std::printf("INT_MAX + 16 = %d\n", sum);
        return 0;
    }
    std::fprintf(stderr, "usage: %s heap|overflow\n", argv[0]);
    return 2;
}
