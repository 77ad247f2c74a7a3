/*
 * Keeps a fixed-capacity list of particles and carries each from spawn to expiry. OnCreate
 * reserves the list from the loaded fields, and Spawn takes that capacity as its limit. Play
 * resets the clock and the debts of the rate and the burst; LateUpdate then moves the living,
 * removes the expired and lets Emit add new ones. Draw changes nothing: it works out size, colour
 * and alpha afresh from each particle's age.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

namespace fk {
namespace {

constexpr float kFullTurn = 360;
constexpr float kParticleLimit = 2000;

Vec2 Turned(Vec2 vector, float degrees) { return Affine::From({}, degrees, {1, 1}) * vector; }

// The values are spread evenly over a life.
template <class T>
T OverLife(const std::vector<T>& values, float progress, T neutral) {
  if (values.empty()) return neutral;
  // With values 0, 1, 0 and progress 0.75, place is 1.5, so the result lies halfway between the
  // second and the third: 0.5. At progress 1, or with a single value, there is no next entry and
  // the last one is returned.
  const float place = progress * (values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return index + 1 < values.size() ? Lerp(values[index], values[index + 1], place - index) : values.back();
}

}  // namespace

float RandomRange::Pick() const { return min == max ? min : Random::Range(min, max); }

void ParseField(RandomRange& range, const FieldSource& source) {
  Vec2 bounds;
  ParseField(bounds, source);
  // Bounds given in the wrong order are swapped, so "5,2" picks from 2 to 5.
  range = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
}

FK_COMPONENT(ParticleEmitter, Drawable) {
  FK_PROPERTY("sprite", SetSpriteName);
  FK_PROPERTY("atlas", SetAtlas);
  FK_PROPERTY("additive", m_additive);
  FK_PROPERTY("play", m_playsOnEnable);
  FK_PROPERTY("delay", m_delay);
  FK_PROPERTY("duration", m_duration);
  FK_PROPERTY("loop", m_loops);
  FK_PROPERTY("burst", m_burst);
  FK_PROPERTY("even", m_isBurstEven);
  FK_PROPERTY("rate", m_rate);
  FK_PROPERTY("shape", m_shape);
  FK_PROPERTY("area", m_area);
  FK_PROPERTY("life", m_life);
  FK_PROPERTY("direction", m_direction);
  FK_PROPERTY("spread", m_spread);
  FK_PROPERTY("speed", m_speed);
  FK_PROPERTY("gravity", m_gravity);
  FK_PROPERTY("drag", m_drag);
  FK_PROPERTY("orbit", m_orbit);
  FK_PROPERTY("size", m_size);
  FK_PROPERTY("stretch", m_stretch);
  FK_PROPERTY("angle", m_angle);
  FK_PROPERTY("spin", m_spin);
  FK_PROPERTY("align", m_alignsToMotion);
  FK_PROPERTY("tints", m_tints);
  FK_PROPERTY("sizes", m_sizesOverLife);
  FK_PROPERTY("alphas", m_alphasOverLife);
  FK_PROPERTY("colors", m_colorsOverLife);
}

// The name and the atlas may be set in either order, as each setter looks the sprite up again.
void ParticleEmitter::SetSpriteName(std::string name) {
  m_spriteName = std::move(name);
  SetAtlas(m_atlas);
}

void ParticleEmitter::SetAtlas(AtlasPtr atlas) {
  m_atlas = std::move(atlas);
  m_sprite = m_atlas ? m_atlas->Find(m_spriteName) : nullptr;
}

void ParticleEmitter::Validate() const {
  if (!m_sprite) throw ContentError("there is no sprite " + m_spriteName);
  // Draw divides by a life, and the cycle arithmetic divides by the duration. The negated test
  // turns down NaN as well.
  if (!(m_life.min > 0 && m_duration > 0)) throw ContentError("life and duration must be above 0");
}

// An upper estimate of the particles alive at once. A looping burst of 10 with a life of 2.5, a
// duration of 1 and a rate of 4 can overlap in 1 + 3 bursts, giving 40 + 10 + 1 = 51; without the
// loop it is 21.
size_t ParticleEmitter::MostParticles() const {
  const float bursts = m_loops ? 1 + std::ceil(m_life.max / m_duration) : 1;
  const float count = m_burst * bursts + std::ceil(m_rate * m_life.max) + 1;
  return ToInt<size_t>(std::min(count, kParticleLimit));
}

void ParticleEmitter::OnCreate() { m_particles.reserve(MostParticles()); }

void ParticleEmitter::OnEnable() {
  if (m_playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  m_particles.clear();
}

// Emitting for zero seconds makes an undelayed burst appear at once rather than at the next
// update.
void ParticleEmitter::Play() {
  m_particles.clear();
  m_isEmitting = m_isBurstDue = true;
  m_time = -m_delay;
  m_owed = 0;
  Emit(0);
}

// Expired particles go before Emit runs, which frees their places for new ones. New ones are added
// after the moves, so they are first drawn where they were spawned, at age 0.
void ParticleEmitter::LateUpdate() {
  const float seconds = Time::Delta();
  for (Particle& particle : m_particles) Move(particle, seconds);
  std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
  if (m_isEmitting) Emit(seconds);
}

void ParticleEmitter::Emit(float seconds) {
  m_time += seconds;
  if (m_time < 0) return;

  // Only the part of the frame inside the emitting time earns particles. With a duration of 1, a
  // frame of 0.2 that ends at 1.05 counts as 0.15; one that ends a delay at 0.15 also counts as
  // 0.15.
  const float overrun = m_loops ? 0 : std::max(m_time - m_duration, 0.f);
  m_owed = std::min(m_owed + m_rate * (std::min(seconds, m_time) - overrun), kParticleLimit);
  for (; m_owed >= 1; --m_owed) Spawn(Random::Range(0.f, kFullTurn));

  if (m_time >= m_duration) {
    // The surplus carries into the next cycle, so loops don't drift. A frame that spans several
    // cycles still makes one burst: with a duration of 1, a time of 2.3 becomes 0.3.
    m_time = std::fmod(m_time, m_duration);
    m_isEmitting = m_loops;
    m_isBurstDue |= m_loops;
  }
  if (!std::exchange(m_isBurstDue, false)) return;
  const float firstTurn = Random::Range(0.f, kFullTurn);
  for (int i = 0; i < m_burst && i < kParticleLimit; ++i) {
    // An even burst of 4 with a first turn of 30 starts at 30, 120, 210 and 300 degrees.
    Spawn(m_isBurstEven ? firstTurn + kFullTurn * i / m_burst : Random::Range(0.f, kFullTurn));
  }
}

// The turn says on which side of the centre the particle starts, and so which way is outwards.
void ParticleEmitter::Spawn(float turn) {
  // When the list is full the new particle is dropped, so the list never reallocates during play.
  if (m_particles.size() == m_particles.capacity()) return;
  Particle& particle = m_particles.emplace_back();
  switch (m_shape) {
    // The square root spreads particles evenly over the disc: the inner half of the radius covers
    // a quarter of the area, and so gets a quarter of them.
    case Shape::Disc: particle.position = m_area * Turned({std::sqrt(Random::Value()), 0}, turn); break;
    case Shape::Ring: particle.position = m_area * Turned({1, 0}, turn); break;
    case Shape::Box: particle.position = m_area * Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}; break;
  }
  // Without a direction the particle heads along its turn, which in a box affects the heading
  // alone. A spread of 60 deviates by up to 30 degrees either way.
  const float heading = m_direction.value_or(turn) + m_spread * (Random::Value() - 0.5f);
  particle.velocity = Turned({m_speed.Pick(), 0}, heading);
  particle.life = m_life.Pick();
  particle.size = m_size.Pick();
  particle.angle = m_angle.Pick();
  particle.spin = m_spin.Pick();
  if (!m_tints.empty()) particle.tint = m_tints[Random::Range(0, static_cast<int>(m_tints.size()))];
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.angle += particle.spin * seconds;
  // The exponential makes the drag of two half steps equal that of one whole step. Orbit turns
  // velocity and position by the same angle, so the path bends around the node's origin, while
  // gravity keeps its direction.
  particle.velocity =
      Turned((particle.velocity + m_gravity * seconds) * std::exp(-m_drag * seconds), m_orbit * seconds);
  particle.position = Turned(particle.position, m_orbit * seconds) + particle.velocity * seconds;
}

void ParticleEmitter::Draw(Canvas& canvas) {
  if (!m_sprite) return;
  // The quad is one unit wide and keeps the sprite's proportions, so a particle's size is its
  // width: 64 by 32 pixels becomes 1 by 0.5.
  const Rect shape = Rect::Around({}, m_sprite->Size() / m_sprite->Size().x), uv = m_sprite->Uv();
  for (const Particle& particle : m_particles) {
    const float progress = Clamp01(particle.age / particle.life);
    const float size = particle.size * OverLife(m_sizesOverLife, progress, 1.f);
    const float heading =
        m_alignsToMotion ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree : 0;
    Color color = particle.tint * OverLife(m_colorsOverLife, progress, Color::White());
    color.a *= OverLife(m_alphasOverLife, progress, 1.f);
    const Affine place = Affine::From(particle.position, particle.angle + heading, m_stretch * size);
    canvas.DrawQuad(m_sprite->texture, place, shape, uv, {.color = color, .additive = m_additive});
  }
}

}  // namespace fk
