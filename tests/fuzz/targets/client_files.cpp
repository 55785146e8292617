// Files the client reads from its packs and its save area, each through the
// reader that takes it: under z2u/ the scene list, the avatar and effect
// preload lists, an effect and an avatar object; new_player/singleconfig.xml,
// config.ini, account.ini, new_player/singleres.xml (parsed and its lists
// preloaded by the loading screen), the update-version flag; a sound file
// (by its ending) and a voice message. The first byte picks the file; the
// rest is its content.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/audio/AudioDecoder.h"
#include "engine/quorvelsoft/platform/QVAmrConverter.h"
#include "game/core/LoadingScene.h"
#include "game/core/MyResourceManager.h"
#include "game/core/MyTexture2DManager.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/net/HttpServiceController.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {



// The cell resource manager of one input, gone (with what it cached) at its end.
struct Manager {
    Manager() {
        delete MyResourceManager::getInstance(0);
        rm = MyResourceManager::getInstance(1);
    }
    ~Manager() { delete MyResourceManager::getInstance(0); }
    MyResourceManager* rm = nullptr;
};

void readSound(const std::string& path) {
    std::unique_ptr<sgaudio::AudioDecoder> d = sgaudio::AudioDecoder::open(path);
    if (!d) return;
    std::vector<int16_t> pcm;
    (void)d->readAll(pcm, 1 << 18);
    (void)d->rewind();
    int16_t block[256];
    (void)d->read(block, 128 / (d->getChannels() > 0 ? d->getChannels() : 1));
}

// The loading screen's single-play steps: the list parsed, then its common
// and per-class groups preloaded.
class SingleLoading : public quorvel::LoadingScene {
public:
    void runSingleSteps() {
        for (int s : {39, 49, 59}) runStep(s);
    }
};

void readSingleResources(const uint8_t* data, size_t size) {
    fuzzsupport::writePack(quorvel::LoadingScene::kSingleResources, data, size);
    quorvel::UserData store;
    store.setSingleMode(1);
    quorvel::g_userData = &store;
    Manager manager;
    {
        fuzzsupport::Iteration pool;
        auto* loading = new SingleLoading();
        if (loading->init()) loading->runSingleSteps();
        loading->cleanup();
        loading->release();
    }
    quorvel::g_userData = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 1 || !fuzzsupport::glReady()) return 0;
    const uint8_t pick = data[0];
    ++data;
    --size;
    switch (pick % 12) {
    case 0: {
        Manager m;
        fuzzsupport::writePack("z2u/project.z2u.save/scenes/scene.list", data, size);
        m.rm->loadSceneList();
        (void)m.rm->getSceneName("000001");
        break;
    }
    case 1: {
        Manager m;
        fuzzsupport::writePack("z2u/project.z2u.save/resources/avatar_list.list", data, size);
        fuzzsupport::writePack("z2u/project.z2u.save/resources/effect_list.list", data, size);
        m.rm->preloadLists();
        break;
    }
    case 2: {
        Manager m;
        const std::string path = m.rm->getEffectObjectPath(1);
        fuzzsupport::writePack(path, data, size);
        (void)m.rm->loadEffect(path);
        break;
    }
    case 3: {
        Manager m;
        const std::string path = m.rm->getAvatarObjectPath(1);
        fuzzsupport::writePack(path, data, size);
        (void)m.rm->loadAvatar(path);
        break;
    }
    case 4: {
        fuzzsupport::writePack("new_player/singleconfig.xml", data, size);
        quorvel::UserData store;
        (void)store.loadSingleConfig();
        break;
    }
    case 5:
        fuzzsupport::writePack("config.ini", data, size);
        quorvel::PublicConst::getInstance()->readMemoryConfig();
        break;
    case 6:
        fuzzsupport::writeRes("account.ini", data, size);
        (void)quorvel::HttpServiceController::getInstance();
        quorvel::HttpServiceController::destroyInstance();
        break;
    case 7: readSingleResources(data, size); break;
    case 8:
        fuzzsupport::writeSave("res/update_version.txt", data, size);
        (void)readUpdateVersionFlag();
        break;
    case 9: readSound(fuzzsupport::writeSave("sound/in.wav", data, size)); break;
    case 10: readSound(fuzzsupport::writeSave("sound/in.mp3", data, size)); break;
    default: {
        const std::string amr = fuzzsupport::writeSave("voice/in.amr", data, size);
        const std::string wav = fuzzsupport::saveRoot() + "voice/out.wav";
        if (QVAmrConverter::amrToWav(amr, wav) == 0) readSound(wav);
        break;
    }
    }
    return 0;
}
