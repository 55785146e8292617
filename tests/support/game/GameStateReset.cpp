// What the game keeps for the process goes after each test, so the next
// starts as a process of its own does.
//
// - The shared decoder keeps every layout it parsed and every picture and
//   atlas it read, by path. Each test mounts the packs it reads
//   (support/qv/PackIndexReset), so a layout or atlas read from an earlier
//   test's pack (the missions' task panel, the items' atlas without the
//   heroes' medals) would stand in for the one the next test mounted under
//   that name. Left alone while a test left a surface or layer behind.
// - The settings are read from the save root once, at their first use: a
//   test that opened the HUD left them read from its own (gone) root, and a
//   later settings test found them instead of its file.
// - The cell resource manager, made at its first use, kept an earlier
//   test's resources and stood in for the one a later test made.
// - The account service reads its address once: one made by an earlier
//   test kept that test's address for the next.
// - The string tables are read at their first lookup, a missing one
//   remembered as missing: a login test that looked up a table its pack
//   lacks left the pets' name line without its text.
// - The quiz's totals are kept for the process, for the summary told after
//   its window has gone: a quiz test's totals came up in a later world
//   test's summary.
// - The voice player's queue and the voice requests' results: a chat test's
//   queued voice lines were fetched by a later test's HUD, and that failed
//   fetch's result was handed to a voice test after (which took it for its
//   own download's).
// - The test's own answer to "is this resource part here": a world test's
//   answer had a later download scene find every part already mounted.
// - The controller's scene codes, login flags and the parts handed to the
//   sliced download: a reward test's download left its parts there, and a
//   later download scene fetched those instead of the ones its store
//   wanted; a tutorial test's switch to the loading scene stood for a later
//   test's own.
// - What the features keep for one login (the legion controller, the chat
//   store, the VIP level, ...): the game's own end of a login clears it
//   (MainController::ClearAllData and its hooks), as it does between two
//   accounts of one run.
// After each test rather than before: the decoder is made by its first
// user, which may set the start-up configuration it reads first.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/quorvelsoft/net/NHttpClient.h"
#include "game/core/GameSetData.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/QuizRecord.h"
#include "game/core/UserData.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/features/chat/VoiceRequest.h"
#include "game/net/HttpServiceController.h"
#include "game/ui/TextTable.h"
#include "game/ui/UEEditDecode.h"

namespace qvtest {

namespace {

class GameStateReset : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        // First: a panel the login kept lets its surface go.
        if (quorvel::MainController* main = quorvel::MainController::peekInstance()) main->ClearAllData();
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        if (decoder->getSurfaces().empty() && decoder->getLayerIdsInUse().empty()) {
            decoder->clearCache();
            decoder->clearDocumentCache();
        } else {
            std::fprintf(stderr, "GameStateReset: %s.%s left a surface open; its layouts and pictures stay\n",
                         info.test_suite_name(), info.name());
        }
        if (quorvel::GameSetData::peekInstance() != nullptr) quorvel::GameSetData::destroyInstance();
        delete MyResourceManager::getInstance(0);
        if (quorvel::HttpServiceController::peekInstance() != nullptr) quorvel::HttpServiceController::destroyInstance();
        quorvel::TextTable::clearAll();
        quorvel::QuizRecord::current() = quorvel::QuizRecord();
        if (quorvel::VoiceRequest::peekInstance() != nullptr) {
            // Its transfers go with the client first, as the voice tests do.
            qv::NHttpClient::destroyInstance();
            quorvel::VoiceRequest::destroyInstance();
        }
        quorvel::VoiceCallBackManager::getInstance()->reset();
        quorvel::UserData::setPartReadyQuery(nullptr);
        if (quorvel::MainController* main = quorvel::MainController::peekInstance()) main->resetToStart();
    }
};

struct Registration {
    Registration() { ::testing::UnitTest::GetInstance()->listeners().Append(new GameStateReset()); }
};

const Registration s_registration;

}  // namespace

}  // namespace qvtest
