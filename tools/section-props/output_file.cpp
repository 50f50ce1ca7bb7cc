/*
 * Measures and shortens the file behind a descriptor, with the platform's calls wrapped in two
 * sets of helpers of the same signatures. The constructor notes the starting position once, and
 * the later measuring and cutting are relative to it, so the object must exist before the first
 * byte is written. Bytes still in a stream's buffer are not counted.
 */
#include "tools/section-props/output_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>  // SEEK_CUR

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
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
// A seek by zero reports the offset without moving it, or -1 on failure.
std::int64_t Offset(int descriptor) { return lseek(descriptor, 0, SEEK_CUR); }
bool Truncate(int descriptor, std::int64_t size) { return ftruncate(descriptor, size) == 0; }
bool Regular(const FileStatus& status) { return S_ISREG(status.st_mode); }
bool Appending(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  return flags >= 0 && (flags & O_APPEND) != 0;
}
#endif

}  // namespace

DescriptorOutputFile::DescriptorOutputFile(int descriptor) : descriptor_(descriptor) {
  FileStatus status{};
  // Leaving here keeps regular_ false, so both methods below refuse.
  if (Status(descriptor, status) != 0 || !Regular(status)) return;
  append_ = Appending(descriptor);
  // Every write of a file opened to append goes to its end, wherever the
  // offset stands.
  start_ = append_ ? static_cast<std::int64_t>(status.st_size) : Offset(descriptor);
  regular_ = start_ >= 0;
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
