#pragma once

#include <vector>

#include "app/audio/on_enable_and_play_sound.h"
#include "app/tasks/parallel_task.h"
#include "engine/api.h"

namespace fk {

// Loads the sounds of several sound players at once, and reports when all have finished.
class SoundLoadMonitor : public Component {
  FK_TYPE(SoundLoadMonitor);

 public:
  // `onError` runs when any load failed, or when no nodes are listed. The monitor's node must be active.
  void LoadSounds(Action onCompleted = {}, Action onError = {});
  void AddInitSoundTask(ParallelTask& task, OnEnableAndPlaySound* sound);

 private:
  void Start() override;
  Routine LoadAndCount(Ref<OnEnableAndPlaySound> sound, Action done);

  bool m_isStartAndLoad = false;
  std::vector<Ref<Node>> m_objects;
  ParallelTask m_task{"効果音読み込みタスク"};
  int m_successCount = 0;
  int m_errorCount = 0;
};

}  // namespace fk
