#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/api.h"
#include "engine/engine.h"

namespace fk {

// A headless engine on a virtual clock. A test fails on any error or escaped exception that it did not take.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Log::OnLine() += Unowned([errors = m_errors](Log::Level level, std::string_view line) {
      if (level >= Log::Level::Error) errors->emplace_back(line);
    });
  }
  ~EngineTest() override { EXPECT_THAT(*m_errors, testing::IsEmpty()); }

  std::vector<std::string> TakeErrors() { return std::exchange(*m_errors, {}); }

  void RunFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) m_engine.RunFrame();
  }
  void RunSeconds(double seconds) {
    for (const double end = Time::Real() + seconds - 1e-6; Time::Real() < end;) {
      if (!RunNextFrame()) {
        ADD_FAILURE() << "a socket never answered";
        return;
      }
    }
  }
  // Gives up after that much game time, or when a socket never answers.
  template <class Condition>
  [[nodiscard]] bool RunUntil(Condition condition, double seconds = 60) {
    for (const double end = Time::Real() + seconds; !condition();) {
      if (Time::Real() > end || !RunNextFrame()) return false;
    }
    return true;
  }
  // A virtual clock begins no frame while a socket owes an answer; false if one has not come after a long while.
  bool RunNextFrame() {
    const int64_t frame = Time::Frame();
    const auto start = std::chrono::steady_clock::now();
    while (Time::Frame() == frame) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) return false;
      m_engine.RunFrame();
    }
    return true;
  }

  static Node* Make(std::string_view xml, Node* parent = nullptr) { return Template::Parse(xml)->Instantiate(parent); }

  void Pointer(InputEvent::Type type, Vec2 position) {
    Global<Input>().Post({type, position});
    RunFrames();
  }
  void Tap(Vec2 position) {
    Pointer(InputEvent::Type::PointerDown, position);
    Pointer(InputEvent::Type::PointerUp, position);
  }

  Engine m_engine;

 private:
  std::shared_ptr<std::vector<std::string>> m_errors = std::make_shared<std::vector<std::string>>();
};

}  // namespace fk
