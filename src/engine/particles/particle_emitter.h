#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace fk {

struct FieldSource;

// Bounds between which each particle draws its own value.
struct RandomRange {
  float min = 0, max = 0;
  float Pick() const;
};

// "MIN,MAX", or one number.
void ParseField(RandomRange& range, const FieldSource& source);

// Emits, moves and draws sprites in its node's space. It starts afresh whenever it is enabled. docs/animation.md
// describes the fields.
class ParticleEmitter : public Drawable {
  FK_TYPE(ParticleEmitter);

 public:
  FK_NESTED_ENUM(Shape, Disc, Ring, Box);

  // Drops the particles and begins again.
  void Play();
  // Emits no more; the particles live on.
  void Stop() { m_isEmitting = false; }
  bool IsPlaying() const { return m_isEmitting || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  float StartDelay() const { return m_delay; }
  RandomRange StartLifetime() const { return m_life; }

  void Draw(Canvas& canvas) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 0;
    float size = 0, angle = 0, spin = 0;
    Color tint;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Validate() const override;
  void SetSpriteName(std::string name);
  void SetAtlas(AtlasPtr atlas);
  size_t MostParticles() const;
  void Emit(float seconds);
  void Spawn(float turn);
  void Move(Particle& particle, float seconds) const;

  AtlasPtr m_atlas = Atlas::Default();
  std::string m_spriteName;
  const SpriteData* m_sprite = nullptr;
  bool m_additive = false;

  bool m_playsOnEnable = true;
  float m_delay = 0;
  float m_duration = 1;
  bool m_loops = false;
  int m_burst = 0;
  bool m_isBurstEven = false;
  float m_rate = 0;

  Shape m_shape = Shape::Disc;
  Vec2 m_area;
  RandomRange m_life{1, 1};
  std::optional<float> m_direction;
  float m_spread = 0;
  RandomRange m_speed;
  Vec2 m_gravity;
  float m_drag = 0;
  float m_orbit = 0;

  RandomRange m_size{32, 32};
  Vec2 m_stretch{1, 1};
  RandomRange m_angle;
  RandomRange m_spin;
  bool m_alignsToMotion = false;
  std::vector<Color> m_tints;
  std::vector<float> m_sizesOverLife;
  std::vector<float> m_alphasOverLife;
  std::vector<Color> m_colorsOverLife;

  std::vector<Particle> m_particles;  // never grows beyond what was reserved
  bool m_isEmitting = false;
  bool m_isBurstDue = false;
  float m_time = 0;  // in the current cycle; below zero during the delay
  float m_owed = 0;  // the fraction of a particle that the rate has not yet emitted
};

}  // namespace fk
