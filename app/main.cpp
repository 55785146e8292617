// Process entry of the desktop client.
#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    std::printf("quorvel: a 2D MMORPG client with its own scene-graph engine (Linux, windowed or headless)\n");
    return 0;
}
