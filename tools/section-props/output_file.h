#pragma once
// The tool's standard output as a file: what can be done after a write to it
// failed (a full disk, a limit on the file size). A regular file is cut back
// to the end of the last whole row, so that what it holds is a prefix of the
// table; a pipe, a terminal or a device cannot be cut back, and its last row
// may stay cut short.

#include <cstdint>

#if !defined(_WIN32)
#include <signal.h>
#endif

namespace section_props {

// Blocks the termination signals (SIGINT, SIGTERM, SIGHUP) on this thread
// for the length of the object: a thread started meanwhile keeps them
// blocked, so that the thread that writes the output takes them (nothing on
// Windows).
class TerminationSignalsBlocked {
 public:
  TerminationSignalsBlocked();
  ~TerminationSignalsBlocked();
  TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
  TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

#if !defined(_WIN32)
 private:
  sigset_t saved_;
#endif
};

class OutputFile {
 public:
  // Whether the output is a regular file, which can be cut back.
  virtual bool IsRegularFile() const = 0;
  // How many bytes of the tool's output the file holds now, counted from
  // where the tool began to write; false when that cannot be told.
  virtual bool BytesWritten(std::uint64_t& bytes) const = 0;
  // Cuts the file back to the first `bytes` bytes of the tool's output.
  virtual bool CutBackTo(std::uint64_t bytes) = 0;
  // The first `bytes` bytes of the tool's output are whole rows, handed to
  // the file and flushed: where a termination signal cuts it back to.
  virtual void WholeRowsWritten(std::uint64_t bytes) { static_cast<void>(bytes); }

 protected:
  ~OutputFile() = default;
};

// The file behind a file descriptor (1, standard output), as it stands when
// the tool starts: its kind and where the tool's bytes begin in it (at the
// current offset, or at the end for a file opened to append, as `>>` opens
// it).
//
// On POSIX systems a termination signal (SIGINT, SIGTERM, SIGHUP) that is
// not ignored when the tool starts then cuts a regular file back to the end
// of its last whole row, as a failed write does, and ends the process by
// that signal, as the signal's default action would have (status 130, 143
// or 129 in the shell). The handler only does what is safe in a signal
// handler: it reads an atomic count, calls ftruncate(2), resets the
// signal's action and raises the signal again, which ends the process when
// the handler returns. It cuts back to the last piece of rows written whole,
// not counting one being written when the signal came, so nothing written
// after it can lengthen the file: the signal must then be taken by the
// thread that writes, and the tool's other threads block these signals.
// (Windows: Ctrl+C ends the process without a cut; see docs/batch-tool.md.)
class DescriptorOutputFile final : public OutputFile {
 public:
  // Only one may exist: the signals' handler belongs to the process.
  explicit DescriptorOutputFile(int descriptor);
  ~DescriptorOutputFile();
  DescriptorOutputFile(const DescriptorOutputFile&) = delete;
  DescriptorOutputFile& operator=(const DescriptorOutputFile&) = delete;
  bool IsRegularFile() const override { return regular_; }
  bool BytesWritten(std::uint64_t& bytes) const override;
  bool CutBackTo(std::uint64_t bytes) override;
  void WholeRowsWritten(std::uint64_t bytes) override;

 private:
  int descriptor_;
  bool regular_ = false;
  bool append_ = false;
  std::int64_t start_ = 0;
};

}  // namespace section_props
