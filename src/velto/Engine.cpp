#include "velto/Engine.h"

#include <chrono>
#include <thread>

#include "velto/EngineModules.h"
#include "velto/core/Log.h"
#include "velto/device/Handheld.h"
#include "velto/device/NativeLibrary.h"

namespace velto {

Engine::Engine(EngineOptions options) {
  Application::Reset(std::move(options));
  NativeLibrary::TellDataFolder();
  Log::SetMainThread();
  AddEngineModules(loop_);
}

void Engine::Step() { loop_.Step(Application::GetFramePeriod()); }

void Engine::Run(const Callback<bool()>& isOver) {
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<float>;
  const bool isFixed = Application::GetOptions().fixedStep;
  Clock::time_point frameStart = Clock::now();
  Clock::time_point due = frameStart;
  float elapsed = Application::GetFramePeriod();
  while (!Application::IsQuitting()) {
    loop_.Step(isFixed ? Application::GetFramePeriod() : elapsed);
    if (isOver()) return;

    // Frames are due on a grid, so that oversleeping does not add up; a late frame moves the grid.
    const Duration period(Application::GetFramePeriod());
    const bool isPaced =
        !isFixed || realTimeScopes_ > 0 || Application::GetFramesSinceScriptsStarted() < 0;
    if (isPaced) due += std::chrono::duration_cast<Clock::duration>(period);
    due = std::max(due, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    elapsed = Duration(now - std::exchange(frameStart, now)).count();
    // Or a wait that began after a movie would be over at once.
    elapsed = std::max(0.0f, elapsed - Handheld::TakeMovieSeconds());
  }
}

}  // namespace velto
