#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/api.h"
#include "tools/drive/scenario.h"
#include "tools/drive/screen.h"
#include "tools/drive/sign_in.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

// The whole client against a local server. An error in its log, or a wait that never ends, throws.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { m_play.StopClient(); }

  // Steps of a scenario, one a line.
  void Play(std::string_view steps) {
    drive::PlayText(m_play, steps, std::filesystem::path(FIELDKIN_SOURCE_DIR) / "tests/scenarios/inline");
  }
  void SignIn() { drive::SignInWithoutScene(m_play); }
  void RunUntil(const std::function<bool()>& condition) { m_play.RunUntil(condition, "the test's condition"); }

  // Not yet opened.
  template <class T = UIBase>
  T* CreateWindow(ResourceId id) {
    std::optional<Ref<T>> window;
    UIManager::CreateUI<T>(id, Unowned([&](T* created) { window = Ref<T>(created); }));
    RunUntil([&] { return window.has_value(); });
    return &**window;
  }

  drive::Playground m_play{{.outDir = testing::TempDir()}};
};

}  // namespace fk
