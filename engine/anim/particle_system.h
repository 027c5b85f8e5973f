#pragma once
// ParticleSystem: a renderer that emits small textured particles from its
// object's position (taps, unlocks, fireworks). Everything it does is set up
// in ParticleSettings, a plain value, so presets are functions returning one
// (particle_presets.h) and a scene can tweak a copy before adding it.
//
//   auto* ps = go->AddComponent<eng::ParticleSystem>(eng::particles::Sparkle(star));
//   ps->Play();  // another burst at once; the earlier particles live on
//
// Simulated in Update with the world's deltaTime, drawn in emission order
// within its sorting slot. Random draws come from eng::Random, so a seeded
// run repeats exactly. The system owns its particles; the sprites are shared.
// Main thread only.
#include <vector>

#include "engine/core/colorable.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/tween/ease.h"

namespace eng {

// A closed range drawn uniformly; min == max gives a constant.
struct RandomRange {
  float min = 0, max = 0;
  constexpr RandomRange() = default;
  constexpr RandomRange(float v) : min(v), max(v) {}
  constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

// `count` particles at `time` seconds into each cycle of the system, repeated
// `cycles` times `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.5f;
};

struct ParticleSettings {
  // One is picked at random for each particle; nothing is drawn without any.
  std::vector<SpritePtr> sprites;

  // Emission.
  float duration = 1;       // seconds of one cycle
  bool looping = false;     // start a new cycle when one ends
  bool playOnAwake = true;  // Play in the first Update after each enable
  float rateOverTime = 0;   // particles per second, spread evenly
  std::vector<ParticleBurst> bursts;
  int maxParticles = 400;  // emission stops at this many alive
  float spawnRadius = 0;   // particles start anywhere within this disc
  float burstSpread = 0;   // each burst is centred anywhere within this disc

  // Start values.
  RandomRange lifetime{1};
  RandomRange speed{1, 2};       // units per second
  RandomRange angle{0, 360};     // degrees; 0 is +x, 90 is up, turned with the emitter
  RandomRange size{0.2f, 0.3f};  // world width; height follows the sprite's shape
  RandomRange rotation{0};       // degrees
  RandomRange rotationSpeed{0};  // degrees per second
  // Start colour: a random blend of colorA and colorB, unless a palette is
  // given, then one of its colours.
  Color colorA = Color::White();
  Color colorB = Color::White();
  std::vector<Color> palette;

  // Over the lifetime.
  float gravity = 0;    // units per second squared, downwards
  float damping = 0;    // share of speed lost per second (0..1+)
  float sizeStart = 1;  // multipliers of the start size, eased between
  float sizeEnd = 1;
  tween::Ease sizeEase = tween::Ease::Linear;
  float fadeOut = 0.3f;  // last share of life over which alpha goes to 0
  float fadeIn = 0;      // first share of life over which alpha comes up

  // World space: particles stay where they were emitted when the emitter
  // moves. Local space: they move with it.
  bool worldSpace = true;
};

class ParticleSystem final : public Renderer, public Colorable {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  // Changing settings affects particles emitted from then on (and the
  // lifetime curves of all of them).
  ParticleSettings settings;

  // Starts a new cycle; bursts at time 0 emit at once. Particles alive keep
  // going. Safe to call every frame (each call restarts the cycle).
  void Play();
  // Stops emitting; what is alive fades out on its own.
  void Stop();
  // Removes every particle now (emission state untouched).
  void Clear();
  // From Play until Stop, or until a non-looping cycle has ended and its
  // last particle has died.
  bool isPlaying() const;
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  // Emits `count` particles now, whatever the emission state.
  void Emit(int count);
  // Advances by dt seconds; Update calls this with the world's deltaTime.
  void Simulate(double dt);

  // A tint on every particle (fades and colour tweens reach particles this way).
  Color color() const override { return tint_; }
  void SetColor(Color c) override { tint_ = c; }

  struct Particle {
    Vec2 position;  // world units, or the emitter's local units
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float size = 0.2f;  // width at multiplier 1
    float rotation = 0, rotationSpeed = 0;
    Color color;
    int sprite = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void Draw(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void EmitAt(int count, Vec2 centreOffset);
  void RunBursts(double from, double to);

  std::vector<Particle> particles_;
  // Emission time in double: sixty frames of 1/60 s must end a 1 s cycle on
  // the sixtieth frame, and a burst at 0.25 s must come on the fifteenth.
  double time_ = 0;
  double rateCarry_ = 0;  // fractional particles owed by rateOverTime
  bool emitting_ = false;
  bool playing_ = false;
  bool pendingPlay_ = false;  // playOnAwake, carried out in the next Update
  Color tint_ = Color::White();
};

}  // namespace eng
