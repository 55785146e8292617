// The test bed of the stable's three actions: the stable's bed with the
// training, evolution and inheritance layouts written into a mounted pack
// (their builders compiled once, in MountActionsTestSupport.cpp), their
// texts, and the wire bodies of the replies they read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/features/mounts/MountsTestSupport.h"

namespace mountstest {

std::string trainingLayout();
std::string evolutionLayout();
std::string inheritanceLayout();
std::string actionTexts(int table, int id);

struct BarValue {
    std::string name;
    uint16_t value;
};
// 0x6008 on success.
Body opening(const std::vector<BarValue>& bars, uint32_t maximum, uint8_t unlock2, uint8_t unlock3,
             std::array<uint32_t, 3> prices = {500, 20, 50});
struct RollEntry {
    uint16_t base;
    int16_t change;
};
// 0x600a on success.
Body roll(const std::vector<RollEntry>& entries);
struct Material {
    uint32_t item, owned, required;
    uint8_t quality;
    uint32_t icon;
};
// 0x601a on success.
Body evolvePage(uint64_t id, uint8_t now, uint8_t after, uint32_t gold, uint32_t diamonds,
                const std::vector<Material>& materials);
struct Option {
    uint32_t gold, diamonds;
    std::array<int16_t, 4> changes;
    std::string text;
};
// 0x6018 on success: the options, kinds 0, 1, ...
Body preview(const std::vector<Option>& options);

class MountActionsTest : public MountsTest {
protected:
    void SetUp() override;
    // A stable control pressed as its tap would.
    static void press(quorvel::CMountsUI* w, const std::string& name);
    static void answer(ui::ActionListener* w, const char* command);
    static std::string commandShown(quorvel::PopUpUI* p);
    // The top message shows this text; the wait sign is up.
    static bool told(const std::string& text);
    static bool waiting();
    // Whatever a step before left open on the HUD's stack closed and gone.
    void closeAll();
};

}  // namespace mountstest
