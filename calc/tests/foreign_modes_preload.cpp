// A library to preload (LD_PRELOAD) into the batch tool or the window, in
// the part of another library that changes the floating-point modes of the
// process behind the program's back, as an input method, a graphics driver
// or a library built with -ffast-math may:
//
//   SECTION_FOREIGN_MXCSR=0x8040   bits set in MXCSR (here flush-to-zero and
//                                  denormals-are-zero; 0x6000 rounds toward
//                                  zero, 0x4000 upward)
//   SECTION_FOREIGN_X87=0x0F7F     the x87 control word loaded (here round
//                                  toward zero)
//   SECTION_FOREIGN_FPCR=0x1000000 bits set in the aarch64 FPCR (here FZ)
//
// They are set when the library is loaded, before main, and again after
// every poll() and ppoll() returns: an event loop waits in one of them
// between two events, so the modes are foreign again whenever an event is
// handled, whatever the program put in force at its start.

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>

#include <cstdint>
#include <cstdlib>

namespace {

std::uint64_t Setting(const char* name, bool& given) {
  const char* text = std::getenv(name);
  given = text != nullptr && *text != '\0';
  return given ? std::strtoull(text, nullptr, 0) : 0;
}

void MakeModesForeign() {
  bool given = false;
#if defined(__x86_64__)
  if (const auto bits = static_cast<std::uint32_t>(Setting("SECTION_FOREIGN_MXCSR", given)); given) {
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr |= bits;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
  }
  if (const auto control = static_cast<std::uint16_t>(Setting("SECTION_FOREIGN_X87", given)); given)
    asm volatile("fnclex\n\tfldcw %0" : : "m"(control));
#elif defined(__aarch64__)
  if (const std::uint64_t bits = Setting("SECTION_FOREIGN_FPCR", given); given) {
    std::uint64_t fpcr;
    asm volatile("mrs %0, fpcr" : "=r"(fpcr));
    fpcr |= bits;
    asm volatile("msr fpcr, %0" : : "r"(fpcr));
  }
#endif
}

__attribute__((constructor)) void AtLoad() { MakeModesForeign(); }

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int poll(struct pollfd* fds, nfds_t count, int timeout) {
  static const auto next = Next<int (*)(struct pollfd*, nfds_t, int)>("poll");
  const int result = next(fds, count, timeout);
  MakeModesForeign();
  return result;
}

extern "C" int ppoll(struct pollfd* fds, nfds_t count, const struct timespec* timeout,
                     const sigset_t* mask) {
  static const auto next =
      Next<int (*)(struct pollfd*, nfds_t, const struct timespec*, const sigset_t*)>("ppoll");
  const int result = next(fds, count, timeout, mask);
  MakeModesForeign();
  return result;
}
