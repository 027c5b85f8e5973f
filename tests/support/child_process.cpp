/*
 * Starts a program with its standard error on a pipe and gathers that text until a marker, the end
 * of the stream or a deadline. Spawn hands back the process id and the read end, WaitForLine may
 * be called while the child runs, and Finish or FinishWithin ends the use by closing the pipe and
 * reaping the process, once per Child.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace test {

Child Spawn(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd) {
  // argv needs writable char pointers, so the strings are copied into locals that outlive the
  // spawn call.
  std::vector<std::string> copy = args;
  std::string program = exe;
  std::vector<char*> argv{program.data()};
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  Child c;
  if (posix_spawn(&c.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end open, reads would never report the end of the log, even
  // after the child had exited.
  close(fds[1]);
  c.err = fds[0];
  return c;
}

bool WaitForLine(const Child& c, const std::string& marker, std::string& log) {
  char buf[4096];
  for (;;) {
    ssize_t n = read(c.err, buf, sizeof buf);
    if (n <= 0) return false;
    log.append(buf, static_cast<size_t>(n));
    // The whole log is searched, not just the new bytes, so a marker split over two reads is still
    // found.
    if (!marker.empty() && log.find(marker) != std::string::npos) return true;
  }
}

int Finish(Child& c, std::string* log) {
  std::string rest;
  // An empty marker never matches, so this drains the pipe to its end; a child blocked on a full
  // pipe could not exit for waitpid.
  WaitForLine(c, "", rest);
  if (log) *log += rest;
  close(c.err);
  int status = 0;
  if (c.pid > 0) waitpid(c.pid, &status, 0);
  return c.pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int FinishWithin(Child& c, double seconds, std::string* log, bool* hung) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  *hung = false;
  std::string rest;
  char buf[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      *hung = true;
      if (c.pid > 0) kill(c.pid, SIGKILL);
      break;
    }
    pollfd p{c.err, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = read(c.err, buf, sizeof buf);
    if (n <= 0) break;
    rest.append(buf, static_cast<size_t>(n));
  }
  if (log) *log += rest;
  return Finish(c, log);
}

}  // namespace test
