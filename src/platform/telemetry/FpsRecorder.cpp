/*
 * Samples the frame rate and condenses it into one summary. Start creates a scene object whose
 * FpsComponent counts frames and passes a rate to Add after each interval; Add updates the
 * counters, and Finish saves the summary and destroys the object. The component points back to its
 * recorder without owning it, so the recorder must remove the object before it goes, which its
 * destructor ensures.
 */
#include "platform/telemetry/FpsRecorder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace com::corvane::fluxo {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

// Names each sampler object, from 1 for the whole process.
int samplerCount = 0;

}  // namespace

double FpsRecorder::Now() { return static_cast<float>(Time::GetRealtimeSinceStartup()); }

// The dot period becomes seconds, 5000 giving 5.0, and counts from construction, so the first dot
// comes one full period later.
FpsRecorder::FpsRecorder(float interval, int cusTs, int lTs1, int lTs2, int lTs3, int dotFreq)
    : mLTs1(lTs1),
      mLTs2(lTs2),
      mLTs3(lTs3),
      mCusTs(cusTs),
      mDotFreq(static_cast<float>(dotFreq) / kMillisecondsPerSecond),
      mLastDotTime(Now()),
      mInterval(interval) {}

FpsRecorder::~FpsRecorder() { DestroySampler(); }

void FpsRecorder::resetData() {
  mFps.clear();
  mFpsDots.clear();
  mLastFps = -1;
  mLastInfo.reset();
  mHTimes = mLTimes = mLTimes1 = mLTimes2 = mLTimes3 = mCusTimes = 0;
  // A threshold that is off reports -1 instead of 0. Add never changes it, because no rate of 0 or
  // more lies below such a threshold.
  if (mLTs1 <= 0) mLTimes1 = -1;
  if (mLTs2 <= 0) mLTimes2 = -1;
  if (mLTs3 <= 0) mLTimes3 = -1;
}

void FpsRecorder::Start() {
  resetData();
  SceneObject& sampler = SceneObject::Create("FluxoFpsGameObject" + std::to_string(++samplerCount));
  sampler.AddComponent<FpsComponent>().SetRecorder(this,
                                                   std::max(mInterval, FpsComponent::minInterval));
  sampler.KeepAcrossLoads();
  mSamplerObject = &sampler;
}

void FpsRecorder::Add(int fps) {
  if (fps < 0) return;
  mFps.push_back(fps);
  // The first sample, and one that follows a 0, has nothing to be compared with.
  if (mLastFps >= 1) {
    const int drop = fps - mLastFps;
    // A fall is negative: 60 to 48 is -12 and heavy, 60 to 50 is -10 and light, 60 to 56 is -4 and
    // neither. The custom count below is independent, so one fall can count in both.
    if (drop < hTs) {
      ++mHTimes;
    } else if (drop >= llTs && drop < lrTs) {
      ++mLTimes;
    }
    if (drop <= mCusTs) ++mCusTimes;
  }
  mLastFps = fps;
  const double now = Now();
  if (mDotFreq > 0 && mLastDotTime + mDotFreq <= now) {
    mFpsDots.push_back(fps);
    mLastDotTime = now;
    // Each dot counts once, at the first threshold above it: with 20, 30 and 40, a dot of 25
    // raises only mLTimes2.
    if (fps < mLTs1) {
      ++mLTimes1;
    } else if (fps < mLTs2) {
      ++mLTimes2;
    } else if (fps < mLTs3) {
      ++mLTimes3;
    }
  }
}

void FpsRecorder::Finish() {
  if (!mLastInfo) Save();
  DestroySampler();
}

void FpsRecorder::Clear() {
  resetData();
  DestroySampler();
}

// The sum has 64 bits, as a long unpaced run would overflow 32.
void FpsRecorder::Save() {
  // The extremes and the mean need at least one sample; without any, mLastInfo stays empty.
  if (mFps.empty()) return;
  const auto [least, most] = std::minmax_element(mFps.begin(), mFps.end());
  const std::int64_t sum = std::accumulate(mFps.begin(), mFps.end(), std::int64_t(0));
  const float mean = static_cast<float>(sum) / static_cast<float>(mFps.size());
  // One decimal, ties to even, in single precision: 30.25 gives 30.2.
  const float avg = std::nearbyint(mean * 10.0f) / 10.0f;
  mLastInfo = FpsInfo{.avg = avg,
                      .max = *most,
                      .min = *least,
                      .totalTimes = static_cast<int>(mFps.size()),
                      .heavyTimes = mHTimes,
                      .lightTimes = mLTimes,
                      .lightTimes1 = mLTimes1,
                      .lightTimes2 = mLTimes2,
                      .lightTimes3 = mLTimes3,
                      .cusTimes = mCusTimes,
                      .fpsdots = GetFpsDotsStr()};
}

std::string FpsRecorder::GetFpsDotsStr() const {
  std::string dots;
  // The last dot has its comma too: 60 and 58 give "60,58,".
  for (int dot : mFpsDots) dots += std::to_string(dot) + ",";
  return dots;
}

void FpsRecorder::DestroySampler() {
  if (mSamplerObject) Destroy(mSamplerObject.Get());
  // Resetting the handle lets Finish, Clear and the destructor follow one another without
  // destroying the object twice.
  mSamplerObject = {};
}

void FpsComponent::SetRecorder(FpsRecorder* recorder, float interval) {
  mRecorder = recorder;
  mInterval = interval;
}

void FpsComponent::OnFirstFrame() {
  mLastTime = FpsRecorder::Now();
  mFrames = 0;
}

void FpsComponent::OnEveryFrame() {
  ++mFrames;
  const double now = FpsRecorder::Now();
  if (!(now > mLastTime + mInterval)) return;
  // Divides by the time really passed, not by mInterval, and cuts the fraction: 12 frames in 0.21
  // s give 57.
  const int fps = static_cast<int>(mFrames / (now - mLastTime));
  mFrames = 0;
  mLastTime = now;
  if (mRecorder) mRecorder->Add(fps);
}

}  // namespace com::corvane::fluxo
