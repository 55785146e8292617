// The game's texture manager: every picture the texture layer loads is first
// offered here, and a picture with a compressed variant beside it that the
// device can draw (PVRTC, then ETC) is read from that variant instead.
// The application makes one at start-up, before any texture is loaded; its
// base constructor makes it the process's texture manager.
//
//   new MyTexture2DManager();                       // at launch, never deleted
//   qv::QVTexture2DManager::getInstance()->resolvePath("ui/bg.png");
//   // -> "ui/bg.pvr.g3z" when that file exists and PVRTC is supported
//
// The same unit holds the free functions of the resource updater: the
// texture kind and update directory of this device, the update mode and
// flag, and the update-version flag file.
#pragma once

#include <string>

#include "engine/quorvelsoft/texture/QVTexture2DManager.h"

class MyTexture2DManager : public qv::QVTexture2DManager {
public:
    // The compressed containers of this build: "g3z" (else "m3z").
    static constexpr bool kUseG3ZContainers = true;

    MyTexture2DManager() = default;
    ~MyTexture2DManager() override = default;

    std::string resolvePath(const std::string& path) override;

    // "PVR", "ETC" or "PNG": the texture family this device uses.
    static std::string getTextureFamilyName();
};

// "PVR" with PVRTC support, else "ETC" with ETC support, else "PNG".
std::string getTextureKind();
// The update directory of this device's texture kind, ending in "/".
std::string getUpdateDirectory();
// Stores the mode; the update flag becomes (mode == 2).
void setUpdateMode(int mode);
void setUpdateFlag(bool flag);
int getUpdateMode();
bool getUpdateFlag();
// From "res/update_version.txt" in the save directory: 2 when the file is
// absent or holds no lines, else 1 when its first line contains 'y', else 0.
int readUpdateVersionFlag();
int updateCheckStub();
