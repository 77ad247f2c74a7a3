#pragma once

#include "ui/framework/widgets/ui_sprite_3d.h"

namespace fk {

// Steps its node's UISprite3D, in real time, through the sprites whose names share a prefix.
class UISpriteAnimation3D : public Component {
  FK_TYPE(UISpriteAnimation3D);

 public:
  int frames() const { return static_cast<int>(m_spriteNames.size()); }
  int framesPerSecond() const { return m_fps; }
  void SetFramesPerSecond(int fps) { m_fps = fps; }
  const std::string& namePrefix() const { return m_prefix; }
  void SetNamePrefix(std::string prefix);
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  bool isPlaying() const { return m_active; }

  void RebuildSpriteList();
  void Play() { m_active = true; }
  void Pause() { m_active = false; }
  void ResetToBeginning();

  int frameIndex = 0;

 private:
  void Start() override { RebuildSpriteList(); }
  void Update() override;
  void ShowFrame();

  int m_fps = 30;
  std::string m_prefix;
  bool m_loop = true;
  // Whether each frame shows at its size in pixels.
  bool m_snap = true;
  Ref<UISprite3D> m_sprite;
  float m_delta = 0;
  bool m_active = true;
  std::vector<std::string> m_spriteNames;
};

}  // namespace fk
