/*
 * A timer signals the thread that made the Sampler, and the handler stores that thread's call
 * stack in a buffer reserved beforehand. Names are looked up only in TakeShares, after the timer
 * has stopped, because that work allocates and is too slow for a signal handler. Each sample then
 * goes to the innermost frame whose file or symbol points to a layer. Buffer, count and drawing
 * flag are shared by the whole file, so two Samplers at once would write over each other.
 */
#include "Sampler.h"

#include <dlfcn.h>
#include <link.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <vector>

namespace {

// One sample every 0.47 ms is about 2,100 a second, so the buffer lasts for some 94 seconds;
// signals after that are ignored.
constexpr long kPeriodNanoseconds = 470'000;
constexpr int kMostSamples = 200'000;
constexpr int kHandlerFrames = 2;  // the handler and the kernel's return from it

// Of the 14 frames the first kHandlerFrames belong to the signal, which leaves up to 12 of the
// interrupted code.
struct Sample {
  std::array<void*, 14> frames;
  int depth;
  bool isDrawing;
};

std::vector<Sample> samples;
std::atomic<int> sampleCount;
std::atomic<bool> isDrawing;

// Stops at generated code and at the Lua machine: their frames cannot be unwound from just
// anywhere.
_Unwind_Reason_Code AddFrame(_Unwind_Context* context, void* target) {
  Sample& sample = *static_cast<Sample*>(target);
  void* address = reinterpret_cast<void*>(_Unwind_GetIP(context));
  // The address is stored before the tests for stopping, so the frame in generated code or in the
  // Lua machine is itself part of the sample. The count relies on depth being zero at the start.
  sample.frames[sample.depth++] = address;
  dl_find_object file;
  const bool isLast = sample.depth == std::ssize(sample.frames) ||
                      _dl_find_object(address, &file) != 0 ||
                      std::strstr(file.dlfo_link_map->l_name, "luajit");
  return isLast ? _URC_END_OF_STACK : _URC_NO_REASON;
}

// The unwinder holds its lock while it searches, also for a Lua error that unwinds C++ frames, and
// unwinding again from a signal taken there would wait for that lock for ever.
bool IsInUnwinder(const void* context) {
  const auto* machine = static_cast<const ucontext_t*>(context);
  // The instruction that the signal interrupted, on x86-64.
  const auto* address = reinterpret_cast<const void*>(machine->uc_mcontext.gregs[REG_RIP]);
  dl_find_object file;
  return _dl_find_object(const_cast<void*>(address), &file) == 0 &&
         std::strstr(file.dlfo_link_map->l_name, "libgcc_s");
}

void TakeSample(int, siginfo_t*, void* context) {
  if (sampleCount == kMostSamples || IsInUnwinder(context)) return;
  Sample& sample = samples[sampleCount++];
  _Unwind_Backtrace(AddFrame, &sample);
  // Kept with the sample, since the flag will have changed by the time the sample is attributed.
  sample.isDrawing = isDrawing;
}

// Nothing for code that works on behalf of its caller: general libraries and local functions.
std::optional<Sampler::Layer> FindLayer(const Dl_info& place) {
  // The patterns for symbols match mangled names: _ZN5velto6Engine4StepEv is the engine's, while
  // _ZNSt6vector and the like are general and leave the choice to the caller's frame.
  static const std::regex kDriver("_dri|gallium|libE?GL|libgl|LLVM");
  static const std::regex kEngine("^_Z(Z|N|K)*5velto");
  static const std::regex kGeneral("^_Z(Z|N|K)*(S|3fmt|3glm|9__gnu)|^_Z(nw|dl)");
  const std::string_view file = place.dli_fname;
  if (file.find("luajit") != file.npos) return Sampler::kScripts;
  if (std::regex_search(place.dli_fname, kDriver)) return Sampler::kDriver;
  // The Lua machine and the driver can be shared libraries too, so they are tested before this
  // dismisses all others.
  if (file.find(".so") != file.npos || !place.dli_sname) return {};
  if (std::regex_search(place.dli_sname, kGeneral)) return {};
  return std::regex_search(place.dli_sname, kEngine) ? Sampler::kEngine : Sampler::kFramework;
}

Sampler::Layer Attribute(const Sample& sample) {
  // The same addresses come back in many samples, so each is looked up and matched only once.
  static std::map<void*, std::optional<Sampler::Layer>> known;
  for (int i = kHandlerFrames; i < sample.depth; ++i) {
    void* address = sample.frames[i];
    if (!known.contains(address)) {
      Dl_info place;
      // An address in no file is generated code. The answer depends on the sample's flag and not
      // on the address alone, so it isn't remembered.
      if (!dladdr(address, &place)) return sample.isDrawing ? Sampler::kDriver : Sampler::kScripts;
      known[address] = FindLayer(place);
    }
    if (known[address]) return *known[address];
  }
  // No frame pointed to a layer.
  return Sampler::kEngine;
}

}  // namespace

Sampler::Sampler() {
  // Done before the timer starts, because the handler must not allocate.
  samples.resize(kMostSamples);
  sampleCount = 0;

  struct sigaction action = {};
  action.sa_sigaction = TakeSample;
  action.sa_flags = SA_RESTART | SA_SIGINFO;
  // The handler has to be in place before the first signal, whose default action would end the
  // process.
  sigaction(SIGPROF, &action, nullptr);
  sigevent event = {};
  // Sends the signal to this one thread, so the Sampler must be made on the thread that it is to
  // watch.
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = SIGPROF;
  event._sigev_un._tid = gettid();
  timer_create(CLOCK_MONOTONIC, &event, &timer_);
  // The first pair is the interval and the second the delay before the first signal; a delay of
  // zero would leave the timer off.
  const itimerspec period = {{0, kPeriodNanoseconds}, {0, kPeriodNanoseconds}};
  timer_settime(timer_, 0, &period, nullptr);
}

Sampler::~Sampler() {
  // The timer goes first, so that no further signal is raised for a buffer that is gone.
  timer_delete(timer_);
  // Emptied rather than kept, so that the next Sampler's resize gives zeroed samples, from whose
  // depth AddFrame counts up.
  samples = std::vector<Sample>();
}

void Sampler::SetDrawing(bool value) { isDrawing = value; }

std::array<double, Sampler::kLayerCount> Sampler::TakeShares() {
  // A time of all zeros disarms the timer, and the samples then stay as they are while they are
  // counted.
  const itimerspec never = {};
  timer_settime(timer_, 0, &never, nullptr);
  std::array<double, kLayerCount> shares = {};
  for (int i = 0; i < sampleCount; ++i) shares[Attribute(samples[i])] += 1.0 / sampleCount;
  return shares;
}
