#pragma once
// The process-wide sound output over SDL2_mixer, its play log and the master
// volume.
//
// After Open the device is Active (a device is open and the mixer plays) or
// Silent (none could be opened: one log line, then nothing is heard). Clips
// and sources behave the same in every state, Closed included: a source's
// isPlaying follows the world clock, so what the game sees never depends on
// the machine it runs on.
//
// Headless opens force SDL's dummy driver, so a headless run never reaches
// real speakers, and keep a play log that tests and play scripts read.
#include <string>
#include <vector>

namespace eng {

enum class PlayEvent { Play, Stop };

struct PlayLogEntry {
  double time = 0;     // world time of the Play or Stop
  std::string clip;    // the clip's name
  std::string source;  // the name of the source's object
  PlayEvent event = PlayEvent::Play;
  float volume = 0;  // what a listener hears: source volume x master, 0 when muted
  bool operator==(const PlayLogEntry&) const = default;
};

class AudioDevice {
 public:
  enum class State { Closed, Silent, Active };

  // Opens SDL audio and the mixer (44100 Hz, stereo, 16-bit); mixer channels
  // are allocated as sources first play. Returns true when the device is
  // Active. Opening an open device closes it first. Main thread only.
  static bool Open(bool headless);
  // Halts every channel, frees every clip's samples (clips keep their name and
  // duration, and play silently afterwards) and closes the mixer. Call before
  // SDL_Quit. Main thread only; harmless when closed.
  static void Close();

  static State state();
  static bool headless();

  // Every Play and every Stop of a playing source since the last headless
  // Open or ClearPlayLog, oldest first; empty unless opened headless. The
  // reference stays valid until the next Open or ClearPlayLog. Main thread.
  static const std::vector<PlayLogEntry>& PlayLog();
  static void ClearPlayLog();
};

// The master volume every source is heard through. Main thread only.
class AudioListener {
 public:
  // Clamped to 0..1; kept across Close and Open.
  static void SetVolume(float volume);
  static float volume();
};

}  // namespace eng
