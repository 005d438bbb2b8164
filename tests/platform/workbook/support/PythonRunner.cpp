/*
 * Starts python3 as a child whose standard output goes into a pipe, reads that pipe to its end and
 * then collects the exit status. Anything but a normal exit with 0 becomes an exception that
 * carries the output.
 */
#include "PythonRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

std::string RunPython(const std::string& script, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // The system's interpreter, which the Debian package of the independent reader serves.
  std::vector<std::string> argv = {"/usr/bin/python3", "-c", script};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end before reading, or read would never see the end of the
  // output.
  close(fds[1]);
  std::string out;
  if (spawned == 0) {
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0)
      out.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  if (spawned != 0) throw std::runtime_error("python3 cannot be started");
  int status = 0;
  // The wait follows the reading, because a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("python3 failed; it printed:\n" + out);
  return out;
}
