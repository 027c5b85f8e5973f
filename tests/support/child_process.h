#pragma once
// Runs a program (the game itself) as a child process and reads its log, for
// tests that need a real process: one killed mid-save, scripts played end to
// end.
#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

struct Child {
  pid_t pid = -1;
  int err = -1;  // the read end of the child's standard error (its log)
};

// Starts `exe` with `args`, its standard error piped to us, its standard
// output dropped, in `cwd` when one is given (screenshots land there).
Child Spawn(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd = {});
// Reads the child's log until it holds `marker` (true) or the log ends.
bool WaitForLine(const Child& c, const std::string& marker, std::string& log);
// Reads the rest of the log and waits for the child: its exit status, or
// -1 when it did not exit normally (killed).
int Finish(Child& c, std::string* log = nullptr);

// Finish, but kills the child with SIGKILL once `seconds` have passed
// without it exiting (a hang); `hung` tells which happened.
int FinishWithin(Child& c, double seconds, std::string* log, bool* hung);

}  // namespace test
