/*
 * Synthesises sound effects and music loops from code, with no recorded samples. Each recipe
 * function layers pitched voices and filtered noise in a buffer, and sets the final level with
 * normalise as its last step. Noise and random choices start from fixed seeds written into the
 * recipes. Loops need extra care at the seam: their shaping curves complete whole cycles, and
 * their noise is folded or wrapped. The table at the end pairs each name with its function, so
 * listing the sounds does not synthesise them.
 */
#include "sounds.h"
#include "timbres.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

using namespace synth;
constexpr double kPi = std::numbers::pi;

using namespace timbre;
const std::vector<Partial> kPlop{{1, 1, 0.05}, {2, 0.12, 0.02}};

// A squared sine that is 0 at both ends and 1 in the middle, with no corner where it starts or
// stops. For len 0.4, t = 0.1 gives 0.5. The clamp holds it at 0 outside the range, where the sine
// would otherwise swing up again.
double hump(double t, double len) {
    const double x = std::sin(kPi * std::clamp(t / len, 0.0, 1.0));
    return x * x;
}

// The level climbs over the first 2 ms to soften the onset while the exponential already falls.
// With decay 0.012 it is about 0.85 at 2 ms and 0.37 at 12 ms.
Buffer tick(double seconds, std::uint32_t seed, double hz, double q, double decay) {
    return filtered_noise(seconds, seed, [hz](double) { return hz; }, q,
                          [decay](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / decay); });
}

Buffer click() {
    Buffer b = silence(0.12);
    // The pitch falls from 1320 to 990 Hz, a fourth, and the voice ends 20 ms before the buffer
    // does.
    add_voice(b, {.start = 0, .length = 0.1, .hz = 1320, .amp = 0.6, .attack = 0.002, .release = 0.05, .glide_to = 990},
              kPlop);
    normalise(b, 0.55);
    return b;
}

Buffer finger_click() {
    Buffer b = silence(0.13);
    // Here the pitch rises instead, from 420 to 760 Hz, which sets this sound apart from click.
    add_voice(b, {.start = 0, .length = 0.11, .hz = 420, .amp = 0.6, .attack = 0.004, .release = 0.05, .glide_to = 760},
              {{1, 1, 0.06}, {2, 0.15, 0.03}});
    normalise(b, 0.5);
    return b;
}

// Loops: shaping curves repeat exactly every loop length, and fold_loop hides
// where the noise itself restarts.
Buffer brush() {
    constexpr double loop = 1.5, overlap = 0.12;
    // Four whole strokes fit the 1.5 s loop, so the curve has the same value and slope at both
    // ends. A fractional count would jump at the seam.
    const double strokes = 4 / loop;
    const auto stroke = [=](double t) { return 0.5 - 0.5 * std::cos(2 * kPi * strokes * t); };
    // Each stroke moves brightness and loudness together: the centre goes from 1900 to 2600 Hz as
    // the level goes from 0.35 to 1. The buffer is longer than the loop by the overlap that
    // fold_loop consumes.
    Buffer bristles = filtered_noise(loop + overlap, 11, [&](double t) { return 1900 + 700 * stroke(t); }, 0.9,
                                     [&](double t) { return 0.35 + 0.65 * stroke(t); });
    Buffer body = filtered_noise(loop + overlap, 12, [](double) { return 650.0; }, 0.7,
                                 [&](double t) { return 0.3 + 0.3 * stroke(t); });
    mix(bristles, body, 0, 0.6);
    Buffer b = fold_loop(bristles, samples(overlap));
    normalise(b, 0.35);
    return b;
}

Buffer ejection() {
    constexpr double loop = 1.5, overlap = 0.12;
    // The two sines make 2 and 13 whole cycles per loop. These counts share no factor, so the
    // combined flutter takes the full 1.5 s to repeat. It stays between 0.64 and 1.
    const auto flutter = [=](double t) {
        return 0.82 + 0.12 * std::sin(2 * kPi * 2 / loop * t) + 0.06 * std::sin(2 * kPi * 13 / loop * t);
    };
    Buffer hiss = filtered_noise(loop + overlap, 21, [](double) { return 4800.0; }, 0.55, flutter);
    Buffer body = filtered_noise(loop + overlap, 22, [](double) { return 1600.0; }, 0.5, flutter);
    mix(hiss, body, 0, 0.35);
    Buffer b = fold_loop(hiss, samples(overlap));
    normalise(b, 0.3);
    return b;
}

Buffer loading() {
    constexpr double len = 1.5;
    Buffer b = silence(len);
    const int notes[] = {72, 76, 79, 81, 84, 88, 91, 96};  // C major pentatonic, rising
    for (int i = 0; i < 8; ++i) {
        // Starts run from 0.02 to 1.14 s, and every voice is cut to end with the buffer, so the
        // last note still has 0.36 s to ring.
        const double start = 0.02 + i * 0.16;
        const double amp = 0.28 - i * 0.015;
        add_voice(b, {.start = start, .length = len - start, .hz = midi_hz(notes[i]), .amp = amp, .attack = 0.004,
                      .release = 0.15},
                  kBell);
        // A faint copy an octave higher follows each note by 30 ms at 18% of its level.
        add_voice(b, {.start = start + 0.03, .length = len - start - 0.03, .hz = midi_hz(notes[i] + 12),
                      .amp = amp * 0.18, .attack = 0.004, .release = 0.15},
                  kBell);
    }
    normalise(b, 0.5);
    return b;
}

Buffer whoosh(double len, double from_hz, double peak_hz, std::uint32_t seed) {
    return filtered_noise(len, seed,
                          [=](double t) {
                              const double x = t / len;
                              // The ratio is raised to a power so that the sweep moves evenly in
                              // pitch rather than in hertz; both frequencies must be positive. The
                              // factor 0.8 puts the peak at 62.5% of the length and stops the fall
                              // part way: 500 to 3000 Hz over 0.45 s peaks near 0.28 s and ends
                              // near 1430 Hz.
                              return from_hz * std::pow(peak_hz / from_hz, std::sin(kPi * std::min(x * 0.8, 1.0)));
                          },
                          1.3, [=](double t) { return hump(t, len); });
}

Buffer move_to_gallery() {
    Buffer b = silence(1.2);
    Buffer w = whoosh(0.45, 500, 3000, 31);
    // The sweep is levelled before mixing to fix its balance against the chime; the final
    // normalise then scales both together.
    normalise(w, 0.5);
    mix(b, w, 0);
    const int chime[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.3 + i * 0.08;
        add_voice(b, {.start = start, .length = 1.2 - start, .hz = midi_hz(chime[i]), .amp = 0.25, .attack = 0.004,
                      .release = 0.2},
                  kBell);
    }
    normalise(b, 0.5);
    return b;
}

Buffer move_to_trash() {
    Buffer b = silence(0.7);
    // Each call to next() advances one shared sequence, so adding, removing or reordering a draw
    // changes every crinkle after it.
    Noise dice(41);
    // Paper crinkles: a cluster of tiny, differently tuned bursts.
    for (int i = 0; i < 11; ++i) {
        // With draws between -1 and 1, bursts start from 0 to 0.28 s and are tuned from 1400 to
        // 3400 Hz. The latest ends at 0.33 s, just before the thud at 0.34 s.
        const double at = 0.28 * (0.5 + 0.5 * dice.next());
        const double hz = 2400 + 1000 * dice.next();
        Buffer c = tick(0.05, 100 + static_cast<std::uint32_t>(i), hz, 1.4, 0.008 + 0.004 * (1 + dice.next()));
        normalise(c, 0.25 + 0.1 * dice.next());
        mix(b, c, at);
    }
    Buffer thud = silence(0.3);
    add_voice(thud, {.start = 0, .length = 0.28, .hz = 170, .amp = 0.6, .attack = 0.004, .release = 0.1, .glide_to = 70},
              {{1, 1, 0.09}});
    mix(b, thud, 0.34);
    // The length is fixed before fading, so that the fade lands on the real end of the sound.
    b.resize(samples(0.7));
    fade_ends(b, 0.002, 0.05);
    normalise(b, 0.5);
    return b;
}

Buffer screenshot() {
    Buffer b = silence(0.38);
    for (int i = 0; i < 2; ++i) {
        // Two ticks 0.12 s apart, the second lower in both its noise and its short tone, read as
        // one double click.
        const double at = 0.01 + i * 0.12;
        Buffer c = tick(0.08, 51 + static_cast<std::uint32_t>(i), i == 0 ? 2600 : 2100, 1.1, 0.012);
        normalise(c, 0.5);
        mix(b, c, at);
        add_voice(b, {.start = at, .length = 0.05, .hz = i == 0 ? 900.0 : 700.0, .amp = 0.18, .attack = 0.001,
                      .release = 0.03},
                  {{1, 1, 0.012}});
    }
    b.resize(samples(0.38));
    fade_ends(b, 0.001, 0.05);
    normalise(b, 0.5);
    return b;
}

Buffer show_sticker() {
    Buffer b = silence(0.32);
    add_voice(b, {.start = 0, .length = 0.1, .hz = 260, .amp = 0.6, .attack = 0.003, .release = 0.05, .glide_to = 900},
              {{1, 1, 0.05}, {2, 0.1, 0.02}});
    // The bell enters while the rising pop is still sounding and ends exactly with the buffer at
    // 0.32 s.
    add_voice(b, {.start = 0.06, .length = 0.26, .hz = midi_hz(96), .amp = 0.12, .attack = 0.003, .release = 0.1},
              kBell);
    normalise(b, 0.5);
    return b;
}

Buffer firework() {
    constexpr double len = 2.0;
    Buffer b = silence(len);
    Noise dice(61);
    const double bursts[] = {0.08, 0.68, 1.15};
    const int sparkle[] = {84, 86, 88, 91, 93, 96};
    for (int k = 0; k < 3; ++k) {
        const double at = bursts[k];
        // The noise centre drops from 420 to 170 Hz in 0.3 s and then holds, so each burst starts
        // brighter than it ends.
        Buffer whump = filtered_noise(0.6, 70 + static_cast<std::uint32_t>(k), [](double t) { return 420 - 250 * std::min(t / 0.3, 1.0); },
                                      0.7, [](double t) { return std::min(1.0, t / 0.006) * std::exp(-t / 0.12); });
        normalise(whump, 0.45);
        mix(b, whump, at);
        // Crackle: sparse, soft ticks that thin out as the burst fades.
        for (int i = 0; i < 22; ++i) {
            // The exponent 1.5 crowds ticks toward the start: a middle draw of 0.5 lands 0.21 s
            // into the 0.6 s spread instead of 0.3 s.
            const double when = at + 0.08 + 0.6 * std::pow(0.5 + 0.5 * dice.next(), 1.5);
            // Multiplying k by 40 leaves room for the 22 ticks of a burst, so seeds do not repeat
            // between bursts: 200 to 221, 240 to 261, 280 to 301.
            Buffer c = tick(0.03, 200 + static_cast<std::uint32_t>(k * 40 + i), 3200 + 1200 * dice.next(), 1.6, 0.004);
            // The level falls with distance from the burst, from about 0.109 for the earliest
            // possible tick to 0.029 for the latest.
            normalise(c, 0.12 * (1.0 - (when - at) / 0.9));
            mix(b, c, when);
        }
        for (int i = 0; i < 3; ++i) {
            const double when = at + 0.1 + 0.12 * i;
            // Scaling by 5.99 rather than 6 keeps the index at 5 or below even for a draw of
            // exactly 1. This relies on draws staying within -1 to 1.
            const int note = sparkle[static_cast<int>((dice.next() * 0.5 + 0.5) * 5.99)];
            // The last sparkle starts at 1.49 s and ends at 1.99 s, just inside the buffer; a
            // later burst would need a larger len.
            add_voice(b, {.start = when, .length = 0.5, .hz = midi_hz(note), .amp = 0.05, .attack = 0.003,
                          .release = 0.2},
                      kBell);
        }
    }
    b.resize(samples(len));
    fade_ends(b, 0.002, 0.3);
    normalise(b, 0.5);
    return b;
}

Buffer nail_fly() {
    // The whoosh itself serves as the buffer, so the quiet rising tone must end within its 0.4 s;
    // it stops at 0.36 s.
    Buffer b = whoosh(0.4, 700, 2600, 81);
    add_voice(b, {.start = 0.02, .length = 0.34, .hz = 500, .amp = 0.05, .attack = 0.1, .release = 0.15, .glide_to = 900},
              {{1, 1, 0}});
    fade_ends(b, 0.005, 0.02);
    normalise(b, 0.45);
    return b;
}

Buffer item_unlocked() {
    constexpr double len = 1.5;
    Buffer b = silence(len);
    // Three layers follow one another: a quick marimba run, a held bell chord from 0.32 s, and
    // faint high notes from 0.45 s. All use the notes C, E and G, so they can overlap without
    // clashing.
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        const double start = i * 0.1;
        add_voice(b, {.start = start, .length = 0.5, .hz = midi_hz(run[i]), .amp = 0.3, .attack = 0.003, .release = 0.15},
                  kMarimba);
    }
    for (int note : {84, 88, 91}) {
        add_voice(b, {.start = 0.32, .length = len - 0.32, .hz = midi_hz(note), .amp = 0.2, .attack = 0.004,
                      .release = 0.3},
                  kBell);
    }
    const int twinkle[] = {96, 100, 103, 108};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.45 + i * 0.09;
        add_voice(b, {.start = start, .length = 0.6, .hz = midi_hz(twinkle[i]), .amp = 0.04, .attack = 0.003,
                      .release = 0.25},
                  kBell);
    }
    normalise(b, 0.5);
    return b;
}

// --- music ---------------------------------------------------------------

int note_number(std::string_view name) {
    // Semitones above C, indexed from the letter A. Octave numbers change at C, so A and B count
    // as the top of their octave: B5 is 83 and C6 is 84.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note " + std::string(name));
    int n = steps[name[0] - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') { ++n; ++i; }
    if (i < name.size() && name[i] == 'b') { --n; ++i; }
    // The rest of the name is the octave, and the added 1 makes C4 equal 60; F#4 gives 66 and Bb3
    // gives 58. A name with no octave makes stoi throw.
    return 12 * (std::stoi(std::string(name.substr(i))) + 1) + n;
}

struct Step {
    double beat, beats;
    int note;  // < 0 for a rest
};

// "E5:1 G5:0.5 r:1 ..." -> timed notes; bars ('|') are for the reader only.
std::vector<Step> parse_line(const std::string& text) {
    std::vector<Step> out;
    std::istringstream in(text);
    std::string word;
    double beat = 0;
    while (in >> word) {
        if (word == "|") continue;
        const auto colon = word.find(':');
        // Without a colon, npos + 1 wraps to 0 and stod receives the whole word, which throws for
        // a note name.
        const double beats = std::stod(word.substr(colon + 1));
        const std::string name = word.substr(0, colon);
        out.push_back({beat, beats, name == "r" ? -1 : note_number(name)});
        beat += beats;
    }
    return out;
}

// The bottle flip's sounds: soft, round and short, for small ears.
Buffer bottle_fly() {
    Buffer b = whoosh(0.55, 450, 2200, 91);
    // The tone climbs exactly one octave, 392 to 784 Hz, under the whoosh.
    add_voice(b, {.start = 0.02, .length = 0.5, .hz = 392, .amp = 0.05, .attack = 0.08, .release = 0.2, .glide_to = 784},
              {{1, 1, 0}});
    fade_ends(b, 0.005, 0.03);
    normalise(b, 0.4);
    return b;
}

Buffer bottle_correct() {
    Buffer b = silence(0.9);
    // E5 to B5, a rising fifth.
    const int notes[] = {76, 83};
    for (int i = 0; i < 2; ++i)
        add_voice(b, {.start = i * 0.12, .length = 0.7, .hz = midi_hz(notes[i]), .amp = 0.3, .attack = 0.003,
                      .release = 0.3},
                  kBell);
    normalise(b, 0.45);
    return b;
}

Buffer bottle_wrong() {
    Buffer b = silence(0.6);
    add_voice(b, {.start = 0, .length = 0.22, .hz = midi_hz(64), .amp = 0.3, .attack = 0.006, .release = 0.1},
              kMarimba);
    // The second note starts before the first has ended and sags two semitones, from 60 to 58.
    add_voice(b, {.start = 0.16, .length = 0.4, .hz = midi_hz(60), .amp = 0.3, .attack = 0.006, .release = 0.2,
                  .glide_to = midi_hz(58)},
              kMarimba);
    normalise(b, 0.38);
    return b;
}

Buffer bottle_win() {
    constexpr double len = 2.2;
    Buffer b = silence(len);
    const int run[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i)
        add_voice(b, {.start = i * 0.11, .length = 0.45, .hz = midi_hz(run[i]), .amp = 0.28, .attack = 0.003,
                      .release = 0.15},
                  kMarimba);
    // The chord enters at 0.6 s, while the last run note, begun at 0.44 s, is still ringing.
    for (int note : {72, 76, 79, 84})
        add_voice(b, {.start = 0.6, .length = len - 0.6, .hz = midi_hz(note), .amp = 0.14, .attack = 0.01, .release = 0.6},
                  kBell);
    normalise(b, 0.5);
    return b;
}

Buffer bottle_fail() {
    constexpr double len = 1.6;
    Buffer b = silence(len);
    const int fall[] = {72, 69, 65, 64};
    // Notes last longer than the 0.22 s between starts, so they join smoothly; the final one is
    // held for 0.7 s with a slower release.
    for (int i = 0; i < 4; ++i)
        add_voice(b, {.start = i * 0.22, .length = i == 3 ? 0.7 : 0.3, .hz = midi_hz(fall[i]), .amp = 0.26,
                      .attack = 0.005, .release = i == 3 ? 0.4 : 0.12},
                  kMarimba);
    normalise(b, 0.4);
    return b;
}

// A light, bouncy loop for the games: a marimba figure over a soft bass.
Buffer bottle_music() {
    constexpr double bpm = 112, beat = 60.0 / bpm;
    constexpr int bars = 4;
    Buffer b = silence(bars * 4 * beat);
    const int roots[bars] = {48, 45, 41, 43};
    // Semitones above the bar's root: 12 is the octave, 19 the fifth above it, 24 two octaves, and
    // 16 marks the third, which is adjusted per bar below.
    const int figure[8] = {12, 16, 19, 16, 24, 19, 16, 19};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        // The second bar is A minor, so its third is 3 semitones: root 45 plus 15 gives C4, where
        // an unadjusted 16 would give C sharp.
        const int third = bar == 1 ? 3 : 4;
        for (int i = 0; i < 8; ++i) {
            const int step = figure[i] == 16 ? 12 + third : figure[i];
            // The last note of the figure starts about 0.27 s before the loop ends but lasts 0.5
            // s, so it crosses the seam.
            add_voice(b, {.start = t0 + i * beat / 2, .length = 0.5, .hz = midi_hz(roots[bar] + step),
                          .amp = i % 2 ? 0.1 : 0.14, .attack = 0.004, .release = 0.18},
                      kMarimba, true);
        }
        for (int k = 0; k < 2; ++k)
            add_voice(b, {.start = t0 + k * 2 * beat, .length = 1.8 * beat, .hz = midi_hz(roots[bar] - 12 + 7 * k),
                          .amp = 0.22, .attack = 0.015, .release = 0.2},
                      kBass, true);
    }
    normalise(b, 0.5);
    return b;
}

Buffer music() {
    constexpr double bpm = 100, beat = 60.0 / bpm;
    constexpr int bars = 8;
    constexpr double loop = bars * 4 * beat;  // 19.2 s
    Buffer b = silence(loop);

    // The durations must add up to 32 beats, four for each of the eight bars, to stay aligned with
    // the chords below.
    const std::vector<Step> melody = parse_line(
        "E5:1 G5:1 C6:1.5 B5:0.5 | D6:1 B5:1 G5:2 | A5:1 C6:1 E6:1 D6:1 | C6:1 A5:1 F5:2 | "
        "G5:0.5 A5:0.5 G5:0.5 E5:0.5 C5:1 E5:1 | F5:1 A5:1 C6:1 A5:1 | B5:1 D6:1 G6:1.5 F6:0.5 | D6:1 B5:1 G5:1 r:1");
    for (const Step& s : melody) {
        if (s.note < 0) continue;
        // Each note rings 0.45 s into what follows, up to a cap: one beat lasts 1.05 s, while a
        // two-beat note is cut from 1.65 to 1.3 s.
        add_voice(b, {.start = s.beat * beat, .length = std::min(s.beats * beat + 0.45, 1.3), .hz = midi_hz(s.note),
                      .amp = 0.24, .attack = 0.004, .release = 0.2},
                  kMarimba, true);
    }

    // C G Am F C F G G: ending on the dominant leans back into the first bar.
    struct Chord { int root; int tones[4]; };
    // Tones rise within each chord, and the fourth repeats the first an octave higher. The last
    // bar swaps G (67) for F (65), making a seventh chord whose root comes from the bass.
    const Chord chords[bars] = {
        {48, {60, 64, 67, 72}}, {43, {59, 62, 67, 71}}, {45, {57, 60, 64, 69}}, {41, {57, 60, 65, 69}},
        {48, {60, 64, 67, 72}}, {41, {57, 60, 65, 69}}, {43, {59, 62, 67, 71}}, {43, {59, 62, 65, 71}},
    };
    // Indexes into the chord's tones. The first bar plays 60 67 64 67 72 67 64 67, with the top
    // note on the third beat.
    const int arp[8] = {0, 2, 1, 2, 3, 2, 1, 2};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar];
        const double t0 = bar * 4 * beat;
        add_voice(b, {.start = t0, .length = 2 * beat, .hz = midi_hz(c.root), .amp = 0.3, .attack = 0.012, .release = 0.15},
                  kBass, true);
        add_voice(b, {.start = t0 + 2 * beat, .length = 2 * beat, .hz = midi_hz(c.root + 7), .amp = 0.24,
                      .attack = 0.012, .release = 0.15},
                  kBass, true);
        for (int i = 0; i < 8; ++i) {
            add_voice(b, {.start = t0 + i * beat / 2, .length = 1.1, .hz = midi_hz(c.tones[arp[i]]),
                          .amp = i % 2 ? 0.05 : 0.07, .attack = 0.004, .release = 0.3},
                      kBell, true);
        }
        // The pad takes three tones, since the fourth only doubles the first. It lasts 0.3 s
        // beyond the bar, covering the slow attack of the next chord.
        for (int k = 0; k < 3; ++k) {
            add_voice(b, {.start = t0, .length = 4 * beat + 0.3, .hz = midi_hz(c.tones[k]), .amp = 0.025, .attack = 0.35,
                          .release = 0.5},
                      kPad, true);
        }
    }

    // A soft shaker on the eighths keeps the pulse without a hard drum.
    for (int i = 0; i < bars * 8; ++i) {
        // Offbeats get a shorter, quieter tick, and each eighth has its own seed so the noise
        // varies from one to the next.
        Buffer s = tick(0.06, 300 + static_cast<std::uint32_t>(i), 6500, 0.8, i % 2 ? 0.012 : 0.02);
        normalise(s, i % 2 ? 0.025 : 0.04);
        // The index wraps, so a tick running past the end would continue at the start of the loop.
        // At present the last one ends at 18.96 s of 19.2.
        for (std::size_t k = 0; k < s.size(); ++k) b[(samples(i * beat / 2) + k) % b.size()] += s[k];
    }

    normalise(b, 0.55);
    return b;
}

}  // namespace

const std::vector<SoundRecipe>& sound_recipes() {
    static std::vector<SoundRecipe> recipes{
        {"bottle_correct", bottle_correct},
        {"bottle_fail", bottle_fail},
        {"bottle_fly", bottle_fly},
        {"bottle_music", bottle_music},
        {"bottle_win", bottle_win},
        {"bottle_wrong", bottle_wrong},
        {"brush", brush},
        {"click", click},
        {"ejection", ejection},
        {"finger_click", finger_click},
        {"firework", firework},
        {"item_unlocked", item_unlocked},
        {"loading", loading},
        {"move_to_gallery", move_to_gallery},
        {"move_to_trash", move_to_trash},
        {"music", music},
        {"nail_fly", nail_fly},
        {"screenshot", screenshot},
        {"show_sticker", show_sticker},
    };
    // A static initialiser runs once, so the minigame recipes are appended on the first call and
    // later calls add no duplicates. Both iterators must belong to one container, so
    // minigame_sound_recipes has to return a reference.
    static const bool joined = [] {
        recipes.insert(recipes.end(), minigame_sound_recipes().begin(), minigame_sound_recipes().end());
        return true;
    }();
    (void)joined;
    return recipes;
}

}  // namespace baker
