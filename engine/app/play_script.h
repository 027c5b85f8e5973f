#pragma once
// Play scripts drive the game as a person would, one command a line:
//   wait SECONDS | tap TARGET | press TARGET | release | drag TARGET TARGET SECONDS
//   screenshot FILE | expect-scene NAME | expect-active NAME
//   dump-tree FILE | dump-prefs FILE | memory-peak LABEL | quit
// memory-peak logs the peak resident memory since the start or the last
// memory-peak ("Memory peak LABEL: 160.3 MiB") and starts a new count (the
// one the system reports for the whole process at its exit too).
// A TARGET is "X,Y" in reference pixels (730 x 1334, origin top left), "@name"
// (the centre of the active object with that name; "@name[2]" the second
// one of that name) or "#tag". Blank lines and
// lines starting with '#' followed by a space are comments.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class PlayScript {
 public:
  struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
  };
  enum class Status { Running, Finished, Failed, Quit };

  // What a script may ask for; beyond these it is an error at parse time.
  static constexpr double kMaxSeconds = 600;        // one wait or drag
  static constexpr double kMaxCoordinate = 100000;  // |X| and |Y| of an X,Y target
  static constexpr std::size_t kMaxLineLength = 4096;
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  // Resolves a TARGET to screen pixels (y up); nullopt with a reason if not found.
  using Resolver = std::function<std::optional<Vec2>(const std::string& target, std::string& why)>;
  // Runs instant commands (screenshot, dumps) that need the game's services.
  struct Services {
    Resolver resolve;
    std::function<bool(const std::string& file, std::string& why)> screenshot;
    std::function<bool(const std::string& file, std::string& why)> dumpTree;
    std::function<bool(const std::string& file, std::string& why)> dumpPrefs;
    std::function<std::string()> activeScene;
    std::function<bool(const std::string& name)> isActive;
  };

  // Parses the whole script; an unknown command or a malformed line is an
  // error naming its line number.
  static std::optional<PlayScript> Parse(const std::string& text, std::string& error);
  static std::optional<PlayScript> Load(const std::string& file, std::string& error);

  // Called before each frame: feeds the pointer for this frame and runs the
  // commands that are due. `dt` is the coming frame's length.
  Status BeforeFrame(double dt, const Services& services);
  const std::string& failure() const { return failure_; }
  const std::vector<Command>& commands() const { return commands_; }

 private:
  Status Fail(const Command& c, const std::string& why);
  std::vector<Command> commands_;
  size_t next_ = 0;
  // The command in progress over several frames.
  int step_ = 0;
  double waited_ = 0;
  Vec2 from_, to_, last_;
  int dragFrames_ = 0;
  std::string failure_;
};

}  // namespace eng
