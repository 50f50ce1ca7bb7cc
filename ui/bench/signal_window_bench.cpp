// How long a signal that ends the session (SIGTERM, SIGHUP) still ends the
// window program as by default, right after it is started: the time from
// the start of the process (fork) until its handler stands, which is the
// first thing main sets up (ui/application.cpp). Before that the dynamic
// loader maps and relocates Qt and the libraries it needs, and their static
// initialisers run. The handler is seen as SIGTERM in SigCgt of
// /proc/PID/status, polled; then SIGTERM ends the program.
//
//   signal_window_bench PROGRAM [RUNS]
//   QT_QPA_PLATFORM=offscreen build/release/ui/signal_window_bench build/release/ui/section-calc 50
//
// Prints the least, the median and the largest time of RUNS starts (20 by
// default). Linux only.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

bool HandlesSigterm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: signal_window_bench PROGRAM [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  std::vector<double> milliseconds;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execl(argv[1], argv[1], static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    while (!HandlesSigterm(pid)) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "signal_window_bench: %s ended before it handled SIGTERM\n", argv[1]);
        return 2;
      }
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("== From the start of %s until its SIGTERM handler stands, %d starts\n", argv[1], runs);
  std::printf("  least %.1f ms, median %.1f ms, largest %.1f ms\n", milliseconds.front(),
              milliseconds[milliseconds.size() / 2], milliseconds.back());
  return 0;
}
