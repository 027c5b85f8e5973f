/*
 * Makes sounds as float sample buffers and packs them into 16-bit WAV bytes. add_voice sums tones
 * into a buffer that already has its length, filtered_noise returns a new one, and mix layers one
 * buffer over another. Nothing limits the level while sounds add up, so normalise belongs after
 * the last layer and before encode_wav, which clips whatever exceeds 1.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker::synth {

// Rounds to the nearest sample and treats negative times as 0; 0.5 s is 22050 samples.
std::size_t samples(double seconds) { return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate)); }
Buffer silence(double seconds) { return Buffer(samples(seconds), 0.0f); }
double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace {
// Half a cosine wave from 0 to 1, flat at both ends so that fades begin and end without a corner.
// Input outside 0..1 holds the end value.
double smooth_step01(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}
}  // namespace

void add_voice(Buffer& out, const Note& n, const std::vector<Partial>& partials, bool wrap) {
    if (out.empty()) return;
    const std::size_t first = samples(n.start);
    const std::size_t count = samples(n.length);
    const double dt = 1.0 / kRate;
    std::vector<double> phase(partials.size(), 0.0);
    // The slide is even in pitch: from 440 to 880 Hz over 1 s the rate is ln 2, so halfway the
    // note is at about 622 Hz.
    const double glide_rate = n.glide_to > 0 ? std::log(n.glide_to / n.hz) / std::max(n.length, 1e-3) : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i;
        if (!wrap && at >= out.size()) break;
        const double t = static_cast<double>(i) * dt;
        // Attack and release multiply, so a note shorter than the two together never reaches full
        // level. The small floors prevent division by zero.
        const double env = smooth_step01(t / std::max(n.attack, 1e-4)) *
                           smooth_step01((n.length - t) / std::max(n.release, 1e-4));
        const double hz = n.hz * std::exp(glide_rate * t);
        double v = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const Partial& p = partials[k];
            const double decay = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
            v += p.gain * decay * std::sin(phase[k]);
            // Phase is summed sample by sample because hz may change between samples; sin(2 pi hz
            // t) would give the wrong pitch during a glide.
            phase[k] += 2 * std::numbers::pi * hz * p.ratio * dt;
            if (phase[k] > 2 * std::numbers::pi) phase[k] -= 2 * std::numbers::pi;
        }
        out[at % out.size()] += static_cast<float>(n.amp * env * v);
    }
}

// A nonzero state never becomes 0 here, and the constructor replaces a zero seed. The state thus
// stays within 1..4294967295, which the division maps to -1..1.
float Noise::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(static_cast<double>(s_) / 2147483647.5 - 1.0);
}

Svf::Out Svf::run(float x, double cutoff_hz, double q) {
    // tan grows without bound towards half the sample rate, so the cutoff stops at 0.45 * 44100 =
    // 19845 Hz.
    const double g = std::tan(std::numbers::pi * std::clamp(cutoff_hz, 20.0, kRate * 0.45) / kRate);
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // These two states carry over to the next call, so each signal needs its own Svf, run once per
    // sample in order.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
}

Buffer filtered_noise(double seconds, std::uint32_t seed, const std::function<double(double)>& cutoff_hz,
                      double q, const std::function<double(double)>& amp) {
    Buffer b = silence(seconds);
    Noise noise(seed);
    // Each stage's band output peaks at about q times its input, so the two together give about q
    // squared: raising q also makes the noise louder.
    Svf f1, f2;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double fc = cutoff_hz(t);
        // Two band-pass stages in series: a rounder, less hissy band.
        const float v = f2.run(f1.run(noise.next(), fc, q).band, fc, q).band;
        b[i] = static_cast<float>(v * amp(t));
    }
    return b;
}

void mix(Buffer& into, const Buffer& from, double at_seconds, double gain) {
    const std::size_t at = samples(at_seconds);
    // Grows the target when needed and fills any gap with silence; it never shortens it.
    if (into.size() < at + from.size()) into.resize(at + from.size(), 0.0f);
    for (std::size_t i = 0; i < from.size(); ++i) into[at + i] += static_cast<float>(from[i] * gain);
}

void normalise(Buffer& b, double peak) {
    float top = 0;
    for (float v : b) top = std::max(top, std::abs(v));
    // Silence has no peak to scale by, and going on would divide by zero.
    if (top <= 0) return;
    const float g = static_cast<float>(peak / top);
    for (float& v : b) v *= g;
}

void fade_ends(Buffer& b, double in_seconds, double out_seconds) {
    const std::size_t fi = std::min(samples(in_seconds), b.size());
    const std::size_t fo = std::min(samples(out_seconds), b.size());
    for (std::size_t i = 0; i < fi; ++i) b[i] *= static_cast<float>(smooth_step01(static_cast<double>(i) / fi));
    for (std::size_t i = 0; i < fo; ++i)
        b[b.size() - 1 - i] *= static_cast<float>(smooth_step01(static_cast<double>(i) / fo));
}

Buffer fold_loop(const Buffer& b, std::size_t overlap) {
    // At most half the buffer, so head and tail never overlap. With 10 samples and an overlap of
    // 4, n is 6 and samples 6..9 blend into 0..3. The result starts close to sample 6, which is
    // what follows sample 5 at its end.
    overlap = std::min(overlap, b.size() / 2);
    const std::size_t n = b.size() - overlap;
    Buffer out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < overlap; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / overlap;
        const double in = std::sin(0.5 * std::numbers::pi * x);
        const double fade = std::cos(0.5 * std::numbers::pi * x);
        out[i] = static_cast<float>(b[i] * in + b[n + i] * fade);
    }
    return out;
}

std::string encode_wav(const Buffer& b) {
    std::string out;
    // Bytes are shifted out lowest first, as WAV requires, whatever the machine's own byte order.
    const auto u32 = [&](std::uint32_t v) { for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xff)); };
    const auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v & 0xff)); out.push_back(static_cast<char>(v >> 8)); };
    const auto data_bytes = static_cast<std::uint32_t>(b.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data header make 36.
    u32(36 + data_bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data_bytes);
    for (float v : b) {
        // Without the clamp, 1.2 would become 39320 and wrap to -26216 in 16 bits, a loud click.
        const long s = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    return out;
}

}  // namespace baker::synth
