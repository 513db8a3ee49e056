// The example game, booted as the player boots it and left to play itself.
#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "Bench.h"
#include "Sampler.h"
#include "publishing/LocalServices.h"
#include "scripting/startup/BindAll.h"
#include "scripting/startup/BuildSettings.h"
#include "scripting/startup/DarozoroComponent.h"
#include "scripting/startup/InitializerComponent.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/assets/SceneManager.h"
#include "velto/device/Input.h"
#include "velto/device/Screen.h"
#include "velto/lua/Machine.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

namespace {

using namespace velto;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kTimedFrames = 600;
constexpr int kQualityFrames = 120;
constexpr int kRematches = 20;
constexpr double kMegabyte = 1024 * 1024;

// Its physicsTime holds the time of the latest physics step. Its late-frame callback tells the
// Sampler that generated code from here on is the driver's, until Duel::Step takes that back at
// the next frame.
class Probe : public ScriptBehaviour {
 public:
  void OnPhysicsStep() override { physicsTime = Time::GetTime(); }
  void OnLateFrame() override { Sampler::SetDrawing(true); }

  float physicsTime = 0;
};

// Boots the example game on local services, brings it to a running fight and then lets it be
// stepped frame by frame and questioned through Lua.
class Duel {
 public:
  Duel() : services_(RepositoryPath("examples/duel"), RuntimePlatform::Android) {
    const std::string versionUrl = services_.Serve();
    GetAllClasses();
    EngineOptions options;
    options.fixedStep = true;
    options.trustedRootFile = services_.GetCertificateFile();
    options.dataFolder = folder_.PathOf("");
    options.package = services_.GetPackage();
    // The engine can't be made earlier, since its options need the certificate, the package and
    // the data folder of the members before it.
    engine_.emplace(options);
    BuildSettings settings = BuildSettings::Load();
    settings.versionUrl = versionUrl;
    settings.Apply();
    SceneManager::LoadScene(DarozoroComponent::kFirstScene);
    // StepUntil asks Lua, so the scripts must have started first.
    engine_->Run([] { return Application::GetFramesSinceScriptsStarted() > 0; });
    // The field is tested first, so IsUnderWay is called only once step is there.
    StepUntil("require('duel').step and require('duel').IsUnderWay()");
    probe_ = &SceneObject::Create("Probe").AddComponent<Probe>();
  }

  // The script's first result must be a number, which is why scripts run only for their effect end
  // with "return 0".
  static float Run(const std::string& script) {
    return InitializerComponent::GetLuaInstance()->RunText(script, "bench")[0].As<float>().value();
  }

  void Step() {
    // The probe set this late in the previous frame; the new frame begins with scripts again.
    Sampler::SetDrawing(false);
    engine_->Step();
    glFinish();  // or the driver's threads would draw during the next frame
  }

  void StepUntil(const std::string& condition) {
    // The condition is a Lua expression, and nil and false both count as not yet. It is tested
    // once every ten frames, so up to nine frames may pass after it came true, and it gives up
    // after 10,000 tests, which is 100,000 frames.
    for (int frames = 0; !Run("return (" + condition + ") and 1 or 0"); ++frames) {
      Require(frames < 10'000, "It never came to this: {0}", condition);
      for (int i = 0; i < 10; ++i) Step();
    }
  }

  float GetPhysicsTime() const { return probe_->physicsTime; }

 private:
  // Members are destroyed in reverse order, so the engine goes before the services and the folder
  // that it uses.
  TemporaryFolder folder_;
  LocalServices services_;
  std::optional<Engine> engine_;
  Handle<Probe> probe_;
};

struct Frames {
  double mean, slow;  // milliseconds
  double peakMegabytes;
  std::array<double, Sampler::kLayerCount> shares;
};

// The frames are timed first and sampled in a second round of the same length, so that the
// sampling signals don't weigh on the times.
Frames TimeFrames(Duel& duel) {
  Frames frames = {};
  std::vector<double> times;
  for (int i = 0; i < kTimedFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    duel.Step();
    times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    frames.mean += times.back() / kTimedFrames;
  }
  std::ranges::sort(times);
  // Index 600 * 99 / 100 = 594 of the sorted times, which leaves five frames that are as slow or
  // slower.
  frames.slow = times[kTimedFrames * 99 / 100];
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in units of 1024 bytes: 204,800 of them are 200 MB. It is the highest
  // value since the process began, so later measurements can't be told apart from it and it is
  // read early.
  frames.peakMegabytes = static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;

  Sampler sampler;
  for (int i = 0; i < kTimedFrames; ++i) duel.Step();
  frames.shares = sampler.TakeShares();
  return frames;
}

double MeasureGrowthOverRematches(Duel& duel) {
  // The small picture and the fourfold speed get the fights over in less time. Neither is set
  // back, so this has to be the last measurement on a duel.
  Screen::SetResolution(160, 90);
  Time::SetTimeScale(4);
  // Waits for a fight to be under way and then for its end, so that a fight already over when this
  // is called isn't counted.
  const auto residentAfter = [&](int fights) {
    for (int i = 0; i < fights; ++i) {
      duel.StepUntil("not require('duel').isOver");
      duel.StepUntil("require('duel').isOver");
    }
    double size = 0, resident = 0;
    // The second number in statm is the resident size in pages: 25,600 pages of 4,096 bytes are
    // 100 MB.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / kMegabyte;
  };
  // Three fights go first, so that what the game loads once and keeps doesn't pass for growth.
  const double before = residentAfter(3);
  return residentAfter(kRematches) - before;
}

// The worst of several taps on the attack button, which meet the physics steps in every phase.
double CountPhysicsStepsToScript(Duel& duel) {
  // Makes a listener the player that the buttons report to. The global heardAt keeps the time of
  // the first releaseOne; other events leave it false, and later ones don't change it.
  Duel::Run(R"(
    local listener, module = Velto.SceneObject("Listener"), {}
    function module:dealPlayerInputEvent(event)
      heardAt = heardAt or event.stringParameter == "releaseOne" and Velto.Time.time
    end
    LuaComponent.Bind(listener, module, {})
    BasicTool.SetButtonPlayer(listener)
    return 0)");
  float worst = 0;
  for (int tap = 0; tap < 6; ++tap) {
    // Forgets the previous tap, or StepUntil would return at once with the old time.
    Duel::Run("heardAt = nil return 0");
    Input::Inject("touch down 0 1180 92");
    duel.Step();
    // The time of the last physics step before the finger lifts, from which the delay is counted.
    const float tappedAt = duel.GetPhysicsTime();
    Input::Inject("touch up 0");
    // StepUntil may run some frames too many, but heardAt holds the moment of the event itself, so
    // they don't add to the result.
    duel.StepUntil("heardAt");
    worst = std::max(worst, Duel::Run("return heardAt") - tappedAt);
  }
  // Both times lie on physics steps, so the quotient is whole but for float error, which rounding
  // removes.
  return std::round(worst / Time::GetPhysicsStep());
}

double MeanFrame(Duel& duel) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kQualityFrames; ++i) duel.Step();
  return Milliseconds(std::chrono::steady_clock::now() - start).count() / kQualityFrames;
}

// A frame with post-processing and the reflection at a quality, against one with both Off.
double QualityCost(Duel& duel, int quality) {
  // Puts one number in both qualities: -1 is Off, 0 is Low and 1 is High.
  const auto apply = [](int post) {
    Duel::Run(Format(R"(local p = RenderLevelInfoObject.EnvironmentInfo()
                        p:SetDefaults()
                        p.postFXQuality, p.reflectionQuality = {0}, {0}
                        RenderLevelManager.Instance:ForceApplyEnviromentSettings(p)
                        return 0)",
                     post));
  };
  // Off is measured anew right before each quality, so that both means come from neighbouring
  // stretches of the duel. The last call leaves it Off for whatever is measured next.
  apply(-1);
  const double off = MeanFrame(duel);
  apply(quality);
  const double on = MeanFrame(duel);
  apply(-1);
  return on / off;
}

struct Figures {
  Frames frames;
  double stepsToScript, growthMegabytes, highQualityCost, lowQualityCost;
};

// One run gives them all: the framework's singletons last as long as the process.
const Figures& GetFigures() {
  static const Figures figures = [] {
    Duel duel;
    // Comes first, while the screen, the speed and the effects are still as the game set them.
    const Frames frames = TimeFrames(duel);
    const double high = QualityCost(duel, 1);
    const double low = QualityCost(duel, 0);
    // Braces evaluate from left to right, so the taps come before the rematches, which shrink the
    // screen that the touch position is meant for.
    return Figures{frames, CountPhysicsStepsToScript(duel), MeasureGrowthOverRematches(duel), high,
                   low};
  }();
  return figures;
}

const Frames& GetFrames() { return GetFigures().frames; }

// Adds up the shares of the given layers: with a mean of 10 ms and shares of 0.1 and 0.2 it gives
// 3 ms.
template <Sampler::Layer... layers>
double TimeIn() {
  return GetFrames().mean * (GetFrames().shares[layers] + ...);
}

using enum Sampler::Layer;
// The values are functions, so the duel runs only when the first reading is asked for. 1000.0 / 30
// is the 33.3 ms of a frame at 30 a second, and the 20 rematches in a name are kRematches.
const bench::Reading kReadings[] = {
    {"duel/a frame at 1280x720", [] { return GetFrames().mean; }, "ms", 1000.0 / 30},
    {"duel/the slowest frame but for one in 100", [] { return GetFrames().slow; }, "ms",
     1000.0 / 30},
    {"duel/of a frame: scripts", TimeIn<kScripts>, "ms"},
    {"duel/of a frame: framework", TimeIn<kFramework>, "ms"},
    {"duel/of a frame: engine", TimeIn<kEngine>, "ms"},
    {"duel/of a frame: these three", TimeIn<kScripts, kFramework, kEngine>, "ms", 2},
    {"duel/of a frame: GL driver", TimeIn<kDriver>, "ms"},
    {"duel/peak memory", [] { return GetFrames().peakMegabytes; }, "MB", 400},
    {"duel/growth of memory over 20 rematches", [] { return GetFigures().growthMegabytes; }, "MB",
     2},
    {"duel/physics steps from a tap to the script", [] { return GetFigures().stepsToScript; }, "",
     1},
    {"duel/a frame with post-processing and reflection at High, to one with both Off",
     [] { return GetFigures().highQualityCost; }, "x", 2},
    {"duel/the same at Low", [] { return GetFigures().lowQualityCost; }, "x", 1.2},
};

}  // namespace
