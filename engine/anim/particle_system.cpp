#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace eng {

float RandomRange::Pick() const { return min == max ? min : Random::Range(min, max); }

namespace {

// Uniform over the disc; no draws at all for a point, so adding a zero
// radius never shifts the random stream of a tuned effect.
constexpr double kTimeSlack = 1e-6;

Vec2 RandomInDisc(float radius) {
  if (radius <= 0) return {};
  float a = Random::Range(0.0f, 2 * kPi);
  float r = radius * std::sqrt(Random::value());
  return {std::cos(a) * r, std::sin(a) * r};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

void ParticleSystem::OnEnable() {
  // Deferred to the first Update: scene code usually places the object right
  // after adding the component, and a world-space burst must start there.
  if (settings.playOnAwake) pendingPlay_ = true;
}

void ParticleSystem::Update() {
  if (pendingPlay_) {
    pendingPlay_ = false;
    Play();
  }
  const World* w = World::current();
  Simulate(w ? w->time().deltaTime : 0.0);
}

void ParticleSystem::Play() {
  pendingPlay_ = false;
  time_ = 0;
  rateCarry_ = 0;
  emitting_ = playing_ = true;
  RunBursts(-1, 0);
}

void ParticleSystem::Stop() {
  pendingPlay_ = false;
  emitting_ = playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isPlaying() const { return playing_; }

void ParticleSystem::Emit(int count) { EmitAt(count, {}); }

void ParticleSystem::RunBursts(double from, double to) {
  // Both ends shifted by the same slack, so consecutive windows still meet
  // and a burst on a frame boundary comes exactly once.
  for (const ParticleBurst& b : settings.bursts)
    for (int k = 0; k < std::max(b.cycles, 1); ++k) {
      double t = static_cast<double>(b.time) + static_cast<double>(k) * b.interval;
      bool inCycle = t < settings.duration || t <= 0;
      if (t > from + kTimeSlack && t <= to + kTimeSlack && inCycle) EmitAt(b.count, RandomInDisc(settings.burstSpread));
    }
}

void ParticleSystem::EmitAt(int count, Vec2 centreOffset) {
  const ParticleSettings& s = settings;
  const Transform& tr = transform();
  // World-space particles carry the emitter's place, turn and scale from the
  // moment they are born; local ones get them when drawn.
  Vec2 origin;
  float baseAngle = 0, scale = 1;
  if (s.worldSpace) {
    origin = tr.position().xy();
    baseAngle = tr.eulerAngles().z;
    scale = std::fabs(tr.lossyScale().x);
  }
  int room = s.maxParticles - particleCount();
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin + (centreOffset + RandomInDisc(s.spawnRadius)) * scale;
    float a = (s.angle.Pick() + baseAngle) * kDeg2Rad;
    float v = s.speed.Pick() * scale;
    p.velocity = {std::cos(a) * v, std::sin(a) * v};
    p.lifetime = std::max(s.lifetime.Pick(), 1e-3f);
    p.size = s.size.Pick() * scale;
    p.rotation = s.rotation.Pick();
    p.rotationSpeed = s.rotationSpeed.Pick();
    if (!s.palette.empty())
      p.color = s.palette[static_cast<size_t>(Random::Range(0, static_cast<int>(s.palette.size())))];
    else
      p.color = s.colorA == s.colorB ? s.colorA : Color::Lerp(s.colorA, s.colorB, Random::value());
    if (s.sprites.size() > 1) p.sprite = Random::Range(0, static_cast<int>(s.sprites.size()));
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(double step) {
  step = std::max(step, 0.0);
  const float dt = static_cast<float>(step);
  // Move what is alive first: particles born this step start at age zero.
  const float gravity = settings.gravity * dt;
  const float keep = settings.damping > 0 ? std::max(0.0f, 1 - settings.damping * dt) : 1.0f;
  size_t alive = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity.y -= gravity;
    p.velocity = p.velocity * keep;
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
    particles_[alive++] = p;  // stable, so drawing order stays birth order
  }
  particles_.resize(alive);

  if (emitting_) {
    const double duration = std::max(static_cast<double>(settings.duration), 0.0);
    double end = time_ + step;
    for (;;) {
      double segEnd = std::min(end, duration);
      RunBursts(time_, segEnd);
      if (settings.rateOverTime > 0) {
        rateCarry_ += settings.rateOverTime * std::max(segEnd - time_, 0.0);
        int n = static_cast<int>(rateCarry_ + kTimeSlack);
        rateCarry_ -= n;
        Emit(n);
      }
      if (end + kTimeSlack < duration) {
        time_ = end;
        break;
      }
      if (settings.looping && duration > 1e-3) {  // shorter cycles would never end a frame
        end = std::max(end - duration, 0.0);
        time_ = 0;
        RunBursts(-1, 0);
        continue;
      }
      time_ = duration;
      emitting_ = false;
      break;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(RenderContext& ctx) {
  const ParticleSettings& s = settings;
  if (particles_.empty() || s.sprites.empty() || tint_.a <= 0) return;
  const bool local = !s.worldSpace;
  const Mat4 emitter = local ? transform().localToWorld() : Mat4{};
  const float z = transform().position().z;

  // One upload per sprite per frame, sized for the largest particle so a
  // reduced copy is used only when every particle is drawn small.
  struct Source {
    SDL_Texture* tex = nullptr;
    const Texture* pixels = nullptr;  // what tex was uploaded from
    SDL_Rect rect{};
    float aspect = 1;  // height over width
    Vec2 pivot;
    bool tried = false;
  };
  std::vector<Source> sources(s.sprites.size());
  const float largest = s.size.max * std::max({s.sizeStart, s.sizeEnd, 0.0f});
  auto source = [&](int i) -> const Source& {
    Source& src = sources[static_cast<size_t>(i)];
    if (src.tried) return src;
    src.tried = true;
    const Sprite* sp = s.sprites[static_cast<size_t>(i)].get();
    if (!sp || !sp->texture || sp->rect.w <= 0 || sp->rect.h <= 0) return src;
    float drawScale = largest * ctx.pixelsPerUnit / static_cast<float>(sp->rect.w);
    src.tex = sp->texture->Upload(ctx.sdl, drawScale);
    if (!src.tex) return src;
    src.pixels = &sp->texture->SourceFor(drawScale);
    // A halved copy of an odd side is one more than half: scale each axis.
    int tw = 0, th = 0;
    SDL_QueryTexture(src.tex, nullptr, nullptr, &tw, &th);
    const float kx = static_cast<float>(tw) / static_cast<float>(sp->texture->width());
    const float ky = static_cast<float>(th) / static_cast<float>(sp->texture->height());
    const PixelRect& r = sp->rect;
    src.rect = {static_cast<int>(std::lround(r.x * kx)), static_cast<int>(std::lround(r.y * ky)),
                std::max(1, static_cast<int>(std::lround(r.w * kx))),
                std::max(1, static_cast<int>(std::lround(r.h * ky)))};
    src.aspect = static_cast<float>(r.h) / static_cast<float>(r.w);
    src.pivot = sp->pivot;
    return src;
  };

  for (const Particle& p : particles_) {
    const Source& src = source(std::clamp(p.sprite, 0, static_cast<int>(sources.size()) - 1));
    if (!src.tex) continue;
    float life = p.age / p.lifetime;
    float alpha = 1;
    if (s.fadeOut > 0 && life > 1 - s.fadeOut) alpha *= (1 - life) / s.fadeOut;
    if (s.fadeIn > 0 && life < s.fadeIn) alpha *= life / s.fadeIn;
    Color c = p.color * tint_;
    c.a *= std::clamp(alpha, 0.0f, 1.0f);
    if (c.a < 1.0f / 255) continue;
    float mult = s.sizeStart + (s.sizeEnd - s.sizeStart) * tween::EaseValue(s.sizeEase, life);
    float w = p.size * mult, h = w * src.aspect;
    if (w <= 0) continue;
    // The unit square turned and scaled about the sprite's pivot, built by
    // hand: a quaternion per particle would cost more than the rest together.
    float cs = std::cos(p.rotation * kDeg2Rad), sn = std::sin(p.rotation * kDeg2Rad);
    Mat4 m;
    m.m[0][0] = cs * w;
    m.m[0][1] = sn * w;
    m.m[1][0] = -sn * h;
    m.m[1][1] = cs * h;
    m.t = {p.position.x - m.m[0][0] * src.pivot.x - m.m[1][0] * src.pivot.y,
           p.position.y - m.m[0][1] * src.pivot.x - m.m[1][1] * src.pivot.y, local ? 0.0f : z};
    DrawTexturedQuad(ctx, src.tex, src.rect, local ? emitter * m : m, c, src.pixels);
  }
}

}  // namespace eng
