#pragma once

#include "engine/core/lifetime.h"

namespace fk {

// One step of a lesson. What is bound to a step ends when its scene is left.
class ITutorialState : public Lifetime {
 public:
  virtual ~ITutorialState() = default;

  virtual bool isDone() const { return m_isDone; }
  // How far the runner moves when the step fails: 0 repeats it, and less goes back.
  virtual int failStateOffset() const { return 0; }
  // Runs each time the runner arrives at the step.
  virtual void Begin() {}
  virtual bool Fail() const { return false; }
  // Once a frame until the step is done.
  virtual void Update() {}

 protected:
  void SetDone() { m_isDone = true; }

 private:
  bool m_isDone = false;
};

}  // namespace fk
