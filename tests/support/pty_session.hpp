#pragma once

// Runs a program on a pseudo-terminal or on pipes, for tests of the real binary. Every wait
// has a generous limit, so a fault makes a test fail instead of hang.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

extern char** environ;

namespace plindor::testing {

using Clock = std::chrono::steady_clock;
// Only a run that fails waits this long. A program under wine on a loaded machine has taken more
// than 10 s to print its first line.
inline constexpr auto kPatience = std::chrono::seconds(60);

// Variables to set (a value) or to remove (no value), over the test's own environment.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// The environment and argument vectors are built before fork: the child only execs.
class ExecImage {
 public:
  ExecImage(const std::vector<std::string>& argv, const EnvChanges& changes) : argv_(argv) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      const std::string name(text.substr(0, text.find('=')));
      if (!changes.contains(name)) env_.emplace_back(text);
    }
    for (const auto& [name, value] : changes) {
      if (value) env_.push_back(name + "=" + *value);
    }
    for (auto& arg : argv_) argv_pointers_.push_back(arg.data());
    argv_pointers_.push_back(nullptr);
    for (auto& entry : env_) env_pointers_.push_back(entry.data());
    env_pointers_.push_back(nullptr);
  }

  // In the child: default signal actions and mask, as a shell would give a new job.
  [[noreturn]] void exec() const {
    for (const int signal_number :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGCHLD}) {
      ::signal(signal_number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(argv_pointers_[0], argv_pointers_.data(), env_pointers_.data());
    ::_exit(127);
  }

 private:
  std::vector<std::string> argv_;
  std::vector<std::string> env_;
  std::vector<char*> argv_pointers_;
  std::vector<char*> env_pointers_;
};

inline bool same_mode(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

// A program whose standard streams are the slave side of a pseudo-terminal. The test keeps
// the slave open too, to look at the terminal mode the program leaves.
//
// With `as_job`, the program runs as a job under a small session leader, the way a shell
// runs it: a process group whose parent is in another session is orphaned, and the kernel
// does not let Ctrl-Z stop it. The leader reports the program's wait statuses on a pipe.
class PtySession {
 public:
  explicit PtySession(const std::vector<std::string>& argv, const EnvChanges& env = {},
                      bool as_job = false) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("openpty failed");
    }
    ::tcgetattr(slave_, &start_mode_);
    const ExecImage image(argv, env);
    int report[2] = {-1, -1};
    if (as_job && ::pipe(report) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
      ::close(master_);
      if (!as_job) {
        if (::login_tty(slave_) != 0) ::_exit(126);
        image.exec();
      }
      ::close(report[0]);
      run_job_leader(image, report[1]);
    }
    pid_ = child;
    if (as_job) {
      ::close(report[1]);
      report_ = report[0];
      const auto job = read_report();
      if (!job) throw std::runtime_error("the job leader did not start the program");
      job_ = *job;
    }
  }

  ~PtySession() {
    if (!ended_) {
      if (job_ > 0) ::kill(job_, SIGKILL);
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    } else if (job_ > 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (master_ >= 0) ::close(master_);
    ::close(slave_);
    if (report_ >= 0) ::close(report_);
  }

  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The program's process id.
  pid_t pid() const { return job_ > 0 ? job_ : pid_; }

  void type(std::string_view keys) {
    while (!keys.empty()) {
      const ssize_t written = ::write(master_, keys.data(), keys.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw std::runtime_error("writing to the terminal failed");
      keys.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void close_master() {
    drain();
    ::close(master_);
    master_ = -1;
  }

  const std::string& output() const { return output_; }
  const termios& start_mode() const { return start_mode_; }

  termios mode() const {
    termios now{};
    ::tcgetattr(slave_, &now);
    return now;
  }

  // Reads output until `done` holds, checking it after every read and at least every 10 ms.
  bool wait_until(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + kPatience;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      read_for(10);
    }
    return true;
  }

  bool wait_for_text(std::string_view text, std::size_t from = 0) {
    return wait_until([&] { return output_.find(text, from) != std::string::npos; });
  }

  // Takes everything printed so far.
  void drain() {
    while (read_for(0)) {
    }
  }

  // Takes everything printed until nothing more has come for `quiet_ms`: the rest of one
  // write that the terminal hands on in pieces.
  void settle(int quiet_ms = 200) {
    while (read_for(quiet_ms)) {
    }
  }

  // The next wait status of the program: a stop (with `stops`) or its end.
  std::optional<int> wait_status(bool stops = false) {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() <= deadline) {
      if (job_ > 0) {
        if (const auto status = read_report_for(10)) {
          if (WIFSTOPPED(*status) && !stops) continue;
          if (!WIFSTOPPED(*status)) ended_ = true;
          drain();
          return status;
        }
      } else {
        int status = 0;
        const pid_t got = ::waitpid(pid_, &status, WNOHANG | (stops ? WUNTRACED : 0));
        if (got == pid_) {
          if (!WIFSTOPPED(status)) ended_ = true;
          drain();
          return status;
        }
      }
      read_for(10);
    }
    return std::nullopt;
  }

 private:
  [[noreturn]] void run_job_leader(const ExecImage& image, int report) {
    if (::setsid() < 0 || ::ioctl(slave_, TIOCSCTTY, 0) != 0) ::_exit(126);
    const pid_t job = ::fork();
    if (job == 0) {
      ::close(report);
      ::setpgid(0, 0);
      ::signal(SIGTTOU, SIG_IGN);
      ::tcsetpgrp(slave_, ::getpid());
      for (int fd = 0; fd <= 2; ++fd) ::dup2(slave_, fd);
      if (slave_ > 2) ::close(slave_);
      image.exec();
    }
    ::setpgid(job, job);
    ::signal(SIGTTOU, SIG_IGN);
    ::tcsetpgrp(slave_, job);
    send(report, job);
    for (;;) {
      int status = 0;
      if (::waitpid(job, &status, WUNTRACED) != job) {
        if (errno == EINTR) continue;
        ::_exit(125);
      }
      send(report, status);
      if (!WIFSTOPPED(status)) ::_exit(0);
    }
  }

  static void send(int fd, int value) {
    if (::write(fd, &value, sizeof value) != sizeof value) ::_exit(125);
  }

  std::optional<int> read_report() {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() <= deadline) {
      if (const auto value = read_report_for(10)) return value;
      read_for(0);
    }
    return std::nullopt;
  }

  std::optional<int> read_report_for(int timeout_ms) {
    pollfd ready{report_, POLLIN, 0};
    if (::poll(&ready, 1, timeout_ms) != 1) return std::nullopt;
    int value = 0;
    if (::read(report_, &value, sizeof value) != sizeof value) return std::nullopt;
    return value;
  }

  // Takes what the program has printed, waiting up to `timeout_ms` for the first of it.
  bool read_for(int timeout_ms) {
    if (master_ < 0) {
      if (timeout_ms > 0) ::poll(nullptr, 0, timeout_ms);
      return false;
    }
    pollfd ready{master_, POLLIN, 0};
    if (::poll(&ready, 1, timeout_ms) != 1 || (ready.revents & POLLIN) == 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int master_ = -1;
  int slave_ = -1;
  int report_ = -1;
  pid_t pid_ = -1;
  pid_t job_ = -1;
  bool ended_ = false;
  termios start_mode_{};
  std::string output_;
};

struct PipedRun {
  std::optional<int> status;  // none when it did not end in time
  std::string out;
  std::string err;
};

// Whether a program ended by exiting with `code`; when not, how it ended instead.
inline ::testing::AssertionResult exited_with(const std::optional<int>& status, int code) {
  if (!status) {
    return ::testing::AssertionFailure() << "it did not end within " << kPatience.count() << " s";
  }
  if (WIFSIGNALED(*status)) {
    return ::testing::AssertionFailure() << "it was ended by signal " << WTERMSIG(*status);
  }
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != code) {
    return ::testing::AssertionFailure() << "it exited with " << WEXITSTATUS(*status);
  }
  return ::testing::AssertionSuccess();
}

// Runs a program with `input` on a stdin pipe and its stdout and stderr on pipes.
inline PipedRun run_piped(const std::vector<std::string>& argv, std::string_view input,
                          const EnvChanges& env = {}) {
  const ExecImage image(argv, env);
  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Moved out of the way first: with a closed stdin, a pipe end may itself be 0, 1 or 2.
    const int ends[3] = {::fcntl(in[0], F_DUPFD_CLOEXEC, 3), ::fcntl(out[1], F_DUPFD_CLOEXEC, 3),
                         ::fcntl(err[1], F_DUPFD_CLOEXEC, 3)};
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
    for (int fd = 0; fd < 3; ++fd) ::dup2(ends[fd], fd);
    image.exec();
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  // A child that stops reading must not kill the test.
  const auto old_pipe_action = ::signal(SIGPIPE, SIG_IGN);

  PipedRun run;
  int to_child = in[1];
  if (input.empty()) {
    ::close(to_child);
    to_child = -1;
  }
  int from_out = out[0], from_err = err[0];
  const auto deadline = Clock::now() + kPatience;
  while ((from_out >= 0 || from_err >= 0) && Clock::now() <= deadline) {
    pollfd ready[3] = {{to_child, POLLOUT, 0}, {from_out, POLLIN, 0}, {from_err, POLLIN, 0}};
    if (::poll(ready, 3, 100) < 0 && errno != EINTR) break;
    if (to_child >= 0 && ready[0].revents != 0) {
      const ssize_t written = ::write(to_child, input.data(), input.size());
      if (written > 0) input.remove_prefix(static_cast<std::size_t>(written));
      if ((written < 0 && errno != EAGAIN && errno != EINTR) || input.empty()) {
        ::close(to_child);
        to_child = -1;
      }
    }
    for (auto [index, fd, text] :
         {std::tuple{1, &from_out, &run.out}, std::tuple{2, &from_err, &run.err}}) {
      if (*fd < 0 || ready[index].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = ::read(*fd, buffer, sizeof buffer);
      if (got > 0) {
        text->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(*fd);
        *fd = -1;
      }
    }
  }
  for (const int fd : {to_child, from_out, from_err}) {
    if (fd >= 0) ::close(fd);
  }
  int status = 0;
  while (Clock::now() <= deadline && run.status == std::nullopt) {
    if (::waitpid(child, &status, WNOHANG) == child) {
      run.status = status;
    } else {
      ::poll(nullptr, 0, 10);
    }
  }
  if (!run.status) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  ::signal(SIGPIPE, old_pipe_action);
  return run;
}

}  // namespace plindor::testing
