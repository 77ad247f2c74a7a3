#pragma once

#include <map>

#include "app/audio/sound_instance.h"
#include "engine/reactive/object_pool.h"

namespace fk {

// The voices that are free, and the clips that are loaded.
class SoundPool : public ObjectPool<SoundInstance>, private Lifetime {
 public:
  explicit SoundPool(Node* parent) : m_parent(parent) {}

  // `onLoad` runs at once for a loaded clip, and gets nothing when the bundle failed.
  void Load(Define::Sound snd, Callback<void(AudioClipPtr)> onLoad, Action onError);
  AudioClipPtr GetClip(Define::Sound snd) const;
  void SetClip(Define::Sound snd, AudioClipPtr clip) { m_loadedClips[snd] = std::move(clip); }
  // A voice that is playing the clip keeps it to the end.
  void Unload(Define::Sound snd) { m_loadedClips.erase(snd); }

 private:
  SoundInstance* CreateInstance() override { return SoundInstance::Create(this, m_parent); }
  void OnBeforeReturn(SoundInstance*) override {}

  Ref<Node> m_parent;
  std::map<Define::Sound, AudioClipPtr> m_loadedClips;
};

}  // namespace fk
