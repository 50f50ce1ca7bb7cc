#pragma once
// Work items 0 .. count − 1 on up to `jobs` threads, each thread taking the
// next item not yet taken. Each thread puts the numeric rules in force for
// itself first (a new thread starts with the system's default
// floating-point state, which on Windows is not ours), and the calling
// thread is one of them; the new ones start with the termination signals
// blocked, so that the thread that writes takes them (output_file.h). The
// results must not depend on which thread takes which item.

#include <cstddef>
#include <functional>

namespace section_props {

void OnThreads(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work);

}  // namespace section_props
