// The mini-games' sounds: small, soft effects for little ears (no buzzers,
// nothing sharp) and a gentle loop per game.
#include "sounds.h"
#include "timbres.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace baker {
namespace {

using namespace synth;
constexpr double kPi = std::numbers::pi;

using namespace timbre;
const std::vector<Partial> kSoft{{1, 1, 0.25}, {2, 0.1, 0.08}};

Buffer notes(double len, const std::vector<std::pair<double, int>>& at, double amp, const std::vector<Partial>& timbre,
             double ring = 0.5) {
    Buffer b = silence(len);
    for (const auto& [start, note] : at)
        add_voice(b, {.start = start, .length = std::min(ring, len - start), .hz = midi_hz(note), .amp = amp,
                      .attack = 0.004, .release = 0.15},
                  timbre);
    return b;
}

// The centre frequency ignores time and stays at hz. The squared sine lifts the noise from 0 to
// full at the middle and back to 0, so the burst has no hard edge.
Buffer puff(double len, std::uint32_t seed, double hz, double gain) {
    Buffer n = filtered_noise(len, seed, [hz](double) { return hz; }, 0.8, [len](double t) {
        // The clamp keeps the angle within one hump even if t goes slightly past len.
        const double x = std::sin(kPi * std::clamp(t / len, 0.0, 1.0));
        return x * x;
    });
    // The noise gets its level before the callers add voices, so gain sets the balance between the
    // two. The callers then normalise the whole mix.
    normalise(n, gain);
    return n;
}

// The glide from 620 to 930 Hz is a ratio of 1.5, a rising fifth.
Buffer touch() {
    Buffer b = silence(0.16);
    add_voice(b, {.start = 0, .length = 0.14, .hz = 620, .amp = 0.6, .attack = 0.003, .release = 0.07, .glide_to = 930},
              kSoft);
    normalise(b, 0.45);
    return b;
}

// Notes 84, 88 and 91 climb a C major chord in steps of 0.11 s. The last one is a bell that ends
// at 0.87, just inside the 0.9 s buffer.
Buffer correct() {
    Buffer b = notes(0.9, {{0, 84}, {0.11, 88}}, 0.3, kMarimba);
    add_voice(b, {.start = 0.22, .length = 0.65, .hz = midi_hz(91), .amp = 0.18, .attack = 0.004, .release = 0.3}, kBell);
    normalise(b, 0.5);
    return b;
}

// A mismatch: two low, round notes going down, a shrug rather than a buzzer.
Buffer wrong() {
    Buffer b = notes(0.6, {{0, 64}, {0.16, 60}}, 0.35, kSoft, 0.4);
    normalise(b, 0.4);
    return b;
}

// Three layers overlap: a marimba run up to note 84, a bell chord from 0.5 s to the end, and faint
// high bells on top.
Buffer win() {
    constexpr double len = 1.8;
    Buffer b = notes(len, {{0, 72}, {0.12, 76}, {0.24, 79}, {0.36, 84}}, 0.28, kMarimba);
    for (int n : {84, 88, 91})
        add_voice(b, {.start = 0.5, .length = len - 0.5, .hz = midi_hz(n), .amp = 0.16, .attack = 0.004, .release = 0.4},
                  kBell);
    // The modulo cycles the pitches 96, 100, 104, 96, 100, starting 0.08 s apart from 0.62 s.
    for (int i = 0; i < 5; ++i)
        add_voice(b, {.start = 0.62 + i * 0.08, .length = 0.5, .hz = midi_hz(96 + (i % 3) * 4), .amp = 0.04,
                      .attack = 0.003, .release = 0.2},
                  kBell);
    normalise(b, 0.5);
    return b;
}

// A loss: a slow, friendly "aww" down three notes.
Buffer fail() {
    Buffer b = notes(1.4, {{0, 67}, {0.22, 64}, {0.44, 60}}, 0.3, kSoft, 0.9);
    normalise(b, 0.4);
    return b;
}

// Four quiet bells step up by three semitones, 88, 91, 94 and 97, over a bright puff. The ends are
// faded before normalise, so the level is set on the faded sound.
Buffer appear() {
    Buffer b = puff(0.5, 91, 2600, 0.12);
    for (int i = 0; i < 4; ++i)
        add_voice(b, {.start = 0.05 + i * 0.07, .length = 0.4, .hz = midi_hz(88 + i * 3), .amp = 0.08, .attack = 0.003,
                      .release = 0.2},
                  kBell);
    fade_ends(b, 0.005, 0.05);
    normalise(b, 0.4);
    return b;
}

Buffer flap() {
    Buffer b = puff(0.16, 17, 900, 0.15);
    add_voice(b, {.start = 0, .length = 0.15, .hz = 420, .amp = 0.4, .attack = 0.005, .release = 0.08, .glide_to = 720},
              kSoft);
    fade_ends(b, 0.003, 0.03);
    normalise(b, 0.35);
    return b;
}

Buffer pass() {
    Buffer b = notes(0.5, {{0, 88}, {0.07, 93}}, 0.2, kBell, 0.45);
    normalise(b, 0.42);
    return b;
}

// A crash: a soft cushion bump and a little falling whistle.
Buffer crash() {
    Buffer b = puff(0.25, 23, 320, 0.35);
    add_voice(b, {.start = 0, .length = 0.22, .hz = 200, .amp = 0.5, .attack = 0.004, .release = 0.1, .glide_to = 110},
              kSoft);
    add_voice(b, {.start = 0.18, .length = 0.6, .hz = 900, .amp = 0.1, .attack = 0.02, .release = 0.2, .glide_to = 450},
              {{1, 1, 0}});
    fade_ends(b, 0.003, 0.05);
    normalise(b, 0.45);
    return b;
}

// A loop of `bars` bars of four beats: a melody (start beat, beats, note)
// on marimba or bell, a bass on beats 1 and 3 and a soft pad per chord.
struct Tune {
    double bpm;
    std::vector<std::tuple<double, double, int>> melody;
    std::vector<int> roots;  // one a bar
    // Borrowed, not owned: loop() reads through it, so the table must outlive that call.
    const std::vector<Partial>* lead;
};

// The length comes from the number of roots, not from the melody: four roots at 96 bpm give 16
// beats of 0.625 s, so 10 s. A melody has to fit those beats.
Buffer loop(const Tune& t) {
    const double beat = 60.0 / t.bpm;
    const double len = static_cast<double>(t.roots.size()) * 4 * beat;
    Buffer b = silence(len);
    for (const auto& [at, beats, note] : t.melody)
        add_voice(b, {.start = at * beat, .length = std::min(beats * beat + 0.4, 1.2), .hz = midi_hz(note), .amp = 0.2,
                      .attack = 0.004, .release = 0.2},
                  *t.lead, true);
    for (size_t bar = 0; bar < t.roots.size(); ++bar) {
        const double t0 = static_cast<double>(bar) * 4 * beat;
        const int r = t.roots[bar];
        // The bass plays an octave below the root, then the fifth above that: root 55 gives 43 on
        // beat 1 and 50 on beat 3.
        for (int k = 0; k < 2; ++k)
            add_voice(b, {.start = t0 + 2 * k * beat, .length = 2 * beat, .hz = midi_hz(r - 12 + 7 * k), .amp = 0.22,
                          .attack = 0.012, .release = 0.15},
                      kBass, true);
        // These offsets form a major chord an octave above the root, whatever the root is. Each
        // pad outlasts its bar by 0.3 s, the same time the next one takes to fade in, so the
        // chords blend.
        for (int off : {12, 16, 19})
            add_voice(b, {.start = t0, .length = 4 * beat + 0.3, .hz = midi_hz(r + off), .amp = 0.02, .attack = 0.3,
                          .release = 0.5},
                      kPad, true);
    }
    normalise(b, 0.45);
    return b;
}

// Memory: slow and thoughtful, bells in F.
Buffer memory_music() {
    return loop({84,
                 {{0, 1, 77}, {1, 1, 81}, {2, 2, 84}, {4, 1, 82}, {5, 1, 79}, {6, 2, 76}, {8, 1, 74}, {9, 1, 77},
                  {10, 2, 81}, {12, 1, 79}, {13, 1, 76}, {14, 2, 72}},
                 {53, 46, 50, 48},
                 &kBell});
}

// Puzzle: a light stepping tune in G.
Buffer puzzle_music() {
    return loop({96,
                 {{0, 0.5, 79}, {0.5, 0.5, 81}, {1, 1, 83}, {2, 1, 79}, {3, 1, 74}, {4, 0.5, 76}, {4.5, 0.5, 78},
                  {5, 1, 79}, {6, 2, 76}, {8, 0.5, 72}, {8.5, 0.5, 74}, {9, 1, 76}, {10, 1, 79}, {11, 1, 84},
                  {12, 1, 83}, {13, 1, 81}, {14, 2, 79}},
                 {55, 48, 52, 50},
                 &kMarimba});
}

// Flying: bouncy, in C, a little quicker.
Buffer flappy_music() {
    return loop({112,
                 {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 84}, {3, 1, 79}, {4, 0.5, 77},
                  {4.5, 0.5, 81}, {5, 0.5, 84}, {5.5, 0.5, 81}, {6, 2, 77}, {8, 0.5, 79}, {8.5, 0.5, 83},
                  {9, 0.5, 86}, {9.5, 0.5, 83}, {10, 1, 79}, {11, 1, 74}, {12, 1, 76}, {13, 1, 74}, {14, 2, 72}},
                 {48, 53, 55, 48},
                 &kMarimba});
}

}  // namespace

const std::vector<SoundRecipe>& minigame_sound_recipes() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Storing the functions renders nothing; a sound is made when its recipe's make
    // is called.
    static const std::vector<SoundRecipe> recipes{
        {"flappy_crash", crash},  {"flappy_flap", flap},   {"flappy_music", flappy_music}, {"flappy_pass", pass},
        {"memory_music", memory_music}, {"mg_appear", appear}, {"mg_correct", correct}, {"mg_fail", fail},
        {"mg_touch", touch},      {"mg_win", win},         {"mg_wrong", wrong},           {"puzzle_music", puzzle_music},
    };
    return recipes;
}

}  // namespace baker
