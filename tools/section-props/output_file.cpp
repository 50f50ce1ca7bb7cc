#include "tools/section-props/output_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstdio>  // SEEK_CUR

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace section_props {

namespace {

#if defined(_WIN32)
using FileStatus = struct _stat64;
int Status(int descriptor, FileStatus& status) { return _fstat64(descriptor, &status); }
std::int64_t Offset(int descriptor) { return _lseeki64(descriptor, 0, SEEK_CUR); }
bool Truncate(int descriptor, std::int64_t size) { return _chsize_s(descriptor, size) == 0; }
bool Regular(const FileStatus& status) { return (status.st_mode & _S_IFMT) == _S_IFREG; }
bool Appending(int) { return false; }  // the console opens `>>` at the end, not to append
#else
using FileStatus = struct stat;
int Status(int descriptor, FileStatus& status) { return fstat(descriptor, &status); }
std::int64_t Offset(int descriptor) { return lseek(descriptor, 0, SEEK_CUR); }
bool Truncate(int descriptor, std::int64_t size) { return ftruncate(descriptor, size) == 0; }
bool Regular(const FileStatus& status) { return S_ISREG(status.st_mode); }
bool Appending(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  return flags >= 0 && (flags & O_APPEND) != 0;
}
#endif

#if !defined(_WIN32)
constexpr int kTerminationSignals[] = {SIGHUP, SIGINT, SIGTERM};

// What the handler reads: set before it is installed, then only the count
// of whole bytes changes. A lock-free atomic is safe to read in a handler.
int gDescriptor = -1;
off_t gCutTo = 0;  // where the tool's bytes begin in the file
std::atomic<std::uint64_t> gWholeBytes{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

extern "C" void CutBackAndEnd(int signal) {
  // ftruncate, sigaction and raise are async-signal-safe (POSIX.1-2008);
  // errno is the only other state they touch, and the process ends.
  static_cast<void>(ftruncate(gDescriptor, gCutTo + static_cast<off_t>(gWholeBytes.load())));
  struct sigaction defaultAction {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  sigaction(signal, &defaultAction, nullptr);
  // Blocked while the handler runs: taken, by its default action, on the
  // way out of it.
  raise(signal);
}

void CutBackOnTermination(int descriptor, std::int64_t start) {
  gDescriptor = descriptor;
  gCutTo = static_cast<off_t>(start);
  struct sigaction action {};
  action.sa_handler = CutBackAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal : kTerminationSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kTerminationSignals) {
    // A signal ignored at the start (nohup, a background job) stays ignored.
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
      sigaction(signal, &action, nullptr);
  }
}

void NoCutBackOnTermination() {
  for (const int signal : kTerminationSignals) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != CutBackAndEnd) continue;
    current.sa_handler = SIG_DFL;
    sigaction(signal, &current, nullptr);
  }
}
#endif

}  // namespace

TerminationSignalsBlocked::TerminationSignalsBlocked() {
#if !defined(_WIN32)
  sigset_t blocked;
  sigemptyset(&blocked);
  for (const int signal : kTerminationSignals) sigaddset(&blocked, signal);
  pthread_sigmask(SIG_BLOCK, &blocked, &saved_);
#endif
}

TerminationSignalsBlocked::~TerminationSignalsBlocked() {
#if !defined(_WIN32)
  pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
#endif
}

DescriptorOutputFile::DescriptorOutputFile(int descriptor) : descriptor_(descriptor) {
  FileStatus status{};
  if (Status(descriptor, status) != 0 || !Regular(status)) return;
  append_ = Appending(descriptor);
  // Every write of a file opened to append goes to its end, wherever the
  // offset stands.
  start_ = append_ ? static_cast<std::int64_t>(status.st_size) : Offset(descriptor);
  regular_ = start_ >= 0;
#if !defined(_WIN32)
  if (regular_) CutBackOnTermination(descriptor, start_);
#endif
}

DescriptorOutputFile::~DescriptorOutputFile() {
#if !defined(_WIN32)
  if (regular_) NoCutBackOnTermination();
#endif
}

void DescriptorOutputFile::WholeRowsWritten(std::uint64_t bytes) {
#if !defined(_WIN32)
  gWholeBytes.store(bytes);
#else
  static_cast<void>(bytes);
#endif
}

bool DescriptorOutputFile::BytesWritten(std::uint64_t& bytes) const {
  if (!regular_) return false;
  std::int64_t end;
  if (append_) {
    FileStatus status{};
    if (Status(descriptor_, status) != 0) return false;
    end = static_cast<std::int64_t>(status.st_size);
  } else {
    end = Offset(descriptor_);
  }
  // A file now shorter than at the start has no usable count: the cast would turn the negative
  // difference into a huge one.
  if (end < start_) return false;
  bytes = static_cast<std::uint64_t>(end - start_);
  return true;
}

bool DescriptorOutputFile::CutBackTo(std::uint64_t bytes) {
  if (!regular_) return false;
  // With start_ 500 and bytes 120 the new size is 620, so the 500 bytes already there stay.
  return Truncate(descriptor_, start_ + static_cast<std::int64_t>(bytes));
}

}  // namespace section_props
