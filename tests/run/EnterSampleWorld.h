// The road into the sample world as a player walks it: the stand-in world
// started with the given flags, the client started, the account (sample1
// unless named) logged in on the first server and its first role entered. Each step is checked with
// gtest assertions (call through ASSERT_NO_FATAL_FAILURE).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/core/LoginScene.h"
#include "tests/run/PlayDriver.h"

namespace runtest {

inline void enterSampleWorld(PlaySession& play, const std::string& worldFlags,
                             const std::string& account = "sample1", const std::string& password = "secret1") {
    using quorvel::LoginScene;
    ASSERT_TRUE(play.ok()) << play.error();
    ASSERT_TRUE(play.startWorld(1, true, worldFlags));
    ASSERT_TRUE(play.startClient());
    ASSERT_TRUE(play.waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000));
    ASSERT_TRUE(play.tap("button3"));
    ASSERT_TRUE(play.tap("input1"));
    ASSERT_TRUE(play.type(account));
    ASSERT_TRUE(play.tap("input2"));
    ASSERT_TRUE(play.type(password));
    ASSERT_TRUE(play.tap("button3"));
    ASSERT_TRUE(play.waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << PlaySession::noticeText();
    play.frames(2);
    ASSERT_TRUE(play.tap("fuwuqi"));
    ASSERT_TRUE(play.waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }))
        << PlaySession::noticeText();
    play.frames(3);
    ASSERT_TRUE(play.tap("jinruyouxi"));
}

}  // namespace runtest
