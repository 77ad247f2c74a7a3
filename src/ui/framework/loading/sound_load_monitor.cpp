/*
 * Runs one routine per listed sound player inside a parallel task. Each routine waits for its own
 * load to end and raises one of two shared counters, which the closing callback reads to pick
 * success or failure.
 */
#include "ui/framework/loading/sound_load_monitor.h"

#include "app/util/format.h"

namespace fk {

FK_COMPONENT(SoundLoadMonitor, Component) { FK_FIELDS(m_isStartAndLoad, m_objects); }

void SoundLoadMonitor::Start() {
  if (m_isStartAndLoad) LoadSounds();
}

void SoundLoadMonitor::LoadSounds(Action onCompleted, Action onError) {
  if (m_objects.empty()) return onError();
  for (Node* object : m_objects) {
    // Empty entries and nodes without the component are passed over and count as neither success
    // nor error.
    if (auto* sound = object ? object->Get<OnEnableAndPlaySound>() : nullptr) AddInitSoundTask(m_task, sound);
  }
  m_successCount = m_errorCount = 0;
  const auto done = [this, onCompleted, onError] {
    Log::Info(Format("全SE読み込みの完了 : SuccessCount = {0}, ErrorCount = {1}", m_successCount, m_errorCount));
    m_errorCount < 1 ? onCompleted() : onError();
  };
  m_task.ExecTask(this, Bind(this, done));
}

void SoundLoadMonitor::AddInitSoundTask(ParallelTask& task, OnEnableAndPlaySound* sound) {
  task.AddTask(sound->GetNode()->Name(), Bind(this, [this, player = Ref<OnEnableAndPlaySound>(sound)](Action done) {
                 StartRoutine(LoadAndCount(player, std::move(done)));
               }));
}

Routine SoundLoadMonitor::LoadAndCount(Ref<OnEnableAndPlaySound> sound, Action done) {
  if (sound) sound->LoadSound();
  // A player destroyed while loading also ends the wait, and then counts as an error, so it cannot
  // hold up the whole task.
  co_await Until([&] { return !sound || sound->IsLoadCompleted() || sound->IsLoadError(); });
  ++(sound && sound->IsLoadCompleted() ? m_successCount : m_errorCount);
  co_await NextFrame();
  done();
}

}  // namespace fk
