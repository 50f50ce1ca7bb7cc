#pragma once
// The tool's standard output as a file: what can be done after a write to it
// failed (a full disk, a limit on the file size). A regular file is cut back
// to the end of the last whole row, so that what it holds is a prefix of the
// table; a pipe, a terminal or a device cannot be cut back, and its last row
// may stay cut short.

#include <cstdint>

namespace section_props {

class OutputFile {
 public:
  // Whether the output is a regular file, which can be cut back.
  virtual bool IsRegularFile() const = 0;
  // How many bytes of the tool's output the file holds now, counted from
  // where the tool began to write; false when that cannot be told.
  virtual bool BytesWritten(std::uint64_t& bytes) const = 0;
  // Cuts the file back to the first `bytes` bytes of the tool's output.
  virtual bool CutBackTo(std::uint64_t bytes) = 0;

 protected:
  ~OutputFile() = default;
};

// The file behind a file descriptor (1, standard output), as it stands when
// the tool starts: its kind and where the tool's bytes begin in it (at the
// current offset, or at the end for a file opened to append, as `>>` opens
// it).
class DescriptorOutputFile final : public OutputFile {
 public:
  explicit DescriptorOutputFile(int descriptor);
  bool IsRegularFile() const override { return regular_; }
  bool BytesWritten(std::uint64_t& bytes) const override;
  bool CutBackTo(std::uint64_t bytes) override;

 private:
  int descriptor_;
  bool regular_ = false;
  bool append_ = false;
  std::int64_t start_ = 0;
};

}  // namespace section_props
