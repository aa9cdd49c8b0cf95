#pragma once

// Runs a program on pipes and talks to it as a co-process does: a line at a time, each sent
// only after the program has asked for it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pty_session.hpp"

namespace plindor::testing {

// Which of the program's pipe ends are non-blocking, as a parent that shares them may leave
// them (O_NONBLOCK belongs to the pipe end, not to one process's descriptor).
struct NonBlocking {
  bool input = false;
  bool output = false;
};

class PipeSession {
 public:
  explicit PipeSession(const std::vector<std::string>& argv, const EnvChanges& env = {},
                       NonBlocking non_blocking = {}) {
    const ExecImage image(argv, env);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      const int ends[2] = {::fcntl(in[0], F_DUPFD_CLOEXEC, 3), ::fcntl(out[1], F_DUPFD_CLOEXEC, 3)};
      for (const int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      ::dup2(ends[0], 0);
      ::dup2(ends[1], 1);
      if (non_blocking.input) ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
      if (non_blocking.output) ::fcntl(1, F_SETFL, ::fcntl(1, F_GETFL) | O_NONBLOCK);
      image.exec();
    }
    pid_ = child;
    ::close(in[0]);
    ::close(out[1]);
    to_child_ = in[1];
    from_child_ = out[0];
    ::fcntl(to_child_, F_SETFL, O_NONBLOCK);
    old_pipe_action_ = ::signal(SIGPIPE, SIG_IGN);
  }

  ~PipeSession() {
    close_input();
    if (from_child_ >= 0) ::close(from_child_);
    if (!ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::signal(SIGPIPE, old_pipe_action_);
  }
  PipeSession(const PipeSession&) = delete;
  PipeSession& operator=(const PipeSession&) = delete;

  // Sends all of `bytes`, reading what the program prints meanwhile; false if it stopped
  // taking them.
  bool send(std::string_view bytes) {
    const auto deadline = Clock::now() + kPatience;
    while (!bytes.empty() && to_child_ >= 0 && Clock::now() <= deadline) {
      pollfd ready[2] = {{to_child_, POLLOUT, 0}, {from_child_, POLLIN, 0}};
      if (::poll(ready, 2, 100) < 0 && errno != EINTR) return false;
      if (ready[1].revents != 0) read_some();
      if (ready[0].revents == 0) continue;
      const ssize_t written = ::write(to_child_, bytes.data(), bytes.size());
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
      if (written < 0 && errno != EAGAIN && errno != EINTR) return false;
    }
    return bytes.empty();
  }

  // Reads until the output after `from` holds `piece`, or the output ends, or time is up.
  bool read_until(std::string_view piece, std::size_t from = 0) {
    const auto deadline = Clock::now() + kPatience;
    while (output_.find(piece, from) == std::string::npos) {
      if (from_child_ < 0 || Clock::now() > deadline) return false;
      pollfd ready{from_child_, POLLIN, 0};
      if (::poll(&ready, 1, 100) > 0) read_some();
    }
    return true;
  }

  // True when the program has printed nothing new for `ms` milliseconds.
  bool quiet_for(int ms) {
    pollfd ready{from_child_, POLLIN, 0};
    return from_child_ < 0 || ::poll(&ready, 1, ms) == 0;
  }

  void close_input() {
    if (to_child_ >= 0) ::close(to_child_);
    to_child_ = -1;
  }

  // The status once the program has ended, after reading the rest of its output.
  std::optional<int> wait_status() {
    close_input();
    read_until(std::string_view("\0", 1) /* never printed: reads to the end */);
    const auto deadline = Clock::now() + kPatience;
    int status = 0;
    while (Clock::now() <= deadline) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return status;
      }
      ::poll(nullptr, 0, 10);
    }
    return std::nullopt;
  }

  // The most memory the running program has held so far, in KiB (VmHWM).
  long peak_memory_kib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return -1;
  }

  const std::string& output() const { return output_; }

 private:
  void read_some() {
    char buffer[65536];
    const ssize_t got = ::read(from_child_, buffer, sizeof buffer);
    if (got > 0) {
      output_.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      ::close(from_child_);
      from_child_ = -1;
    }
  }

  pid_t pid_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  bool ended_ = false;
  std::string output_;
  void (*old_pipe_action_)(int) = SIG_DFL;
};

}  // namespace plindor::testing
