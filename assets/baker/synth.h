// A tiny, deterministic synthesiser for the game's sounds: soft tones with
// smooth envelopes and gently filtered noise. Everything is float mono at
// 44.1 kHz until encode_wav.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace baker::synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

Buffer silence(double seconds);
std::size_t samples(double seconds);
double midi_hz(double note);

// One partial of a voice: frequency ratio, relative gain and its own decay
// time constant (seconds; <= 0 means it does not decay). Bells and marimbas
// are a few such partials whose upper ones die quickly.
struct Partial {
    double ratio = 1, gain = 1, decay = 0;
};

struct Note {
    double start = 0;    // seconds
    double length = 1;   // seconds, including release
    double hz = 440;
    double amp = 0.3;
    double attack = 0.005;
    double release = 0.06;  // raised-cosine fade that lands exactly on zero
    double glide_to = 0;    // if > 0, pitch slides exponentially to this
};

// Adds a note. With wrap, samples past the end continue at the start, which
// is how loops stay seamless: a note ringing over the seam ends at the top.
void add_voice(Buffer& out, const Note& n, const std::vector<Partial>& partials, bool wrap = false);

// xorshift: the same seed gives the same noise on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
    float next();  // -1..1
private:
    std::uint32_t s_;
};

// Topology-preserving state-variable filter; stable while the cutoff moves,
// which sweeps (whooshes) need.
class Svf {
public:
    struct Out { float low, band, high; };
    Out run(float x, double cutoff_hz, double q);
private:
    double ic1_ = 0, ic2_ = 0;
};

// Band-passed noise shaped by an amplitude curve; both curves take seconds.
Buffer filtered_noise(double seconds, std::uint32_t seed, const std::function<double(double)>& cutoff_hz,
                      double q, const std::function<double(double)>& amp);

void mix(Buffer& into, const Buffer& from, double at_seconds, double gain = 1.0);
void normalise(Buffer& b, double peak);
// Raised-cosine fades at both ends so a one-shot starts and stops at silence.
void fade_ends(Buffer& b, double in_seconds, double out_seconds);
// Folds the last `overlap` samples over the first with an equal-power
// crossfade, leaving `b.size() - overlap` samples that repeat without a seam.
Buffer fold_loop(const Buffer& b, std::size_t overlap);

std::string encode_wav(const Buffer& b);

}  // namespace baker::synth
