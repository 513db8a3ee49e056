#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velto/core/Handle.h"
#include "velto/scene/Component.h"

namespace com::corvane::fluxo {

// A measurement's frame-rate summary.
struct FpsInfo {
  float avg = 0;
  int max = 0, min = 0, totalTimes = 0, heavyTimes = 0, lightTimes = 0, lightTimes1 = 0,
      lightTimes2 = 0, lightTimes3 = 0, cusTimes = 0;
  std::string fpsdots;
};

// Collects one measurement's frame-rate samples: drops against the sample before, and a dot
// sample now and then against three thresholds.
class FpsRecorder {
 public:
  static constexpr int hTs = -10, llTs = -10, lrTs = -4;

  // Thresholds of 0 or less are off; dotFreq is in milliseconds.
  FpsRecorder(float interval, int cusTs, int lTs1, int lTs2, int lTs3, int dotFreq);
  ~FpsRecorder();

  // Starts sampling on a scene object of its own.
  void Start();
  void Add(int fps);
  // Saves the summary, unless there is one, and stops sampling.
  void Finish();
  void Clear();
  void Save();
  std::string GetFpsDotsStr() const;

  const std::optional<FpsInfo>& GetLastInfo() const { return mLastInfo; }
  float GetInterval() const { return mInterval; }

  // The engine's real time, as the measurement counts it.
  static double Now();

 private:
  void resetData();
  void DestroySampler();

  int mLTs1 = -1, mLTs2 = -2, mLTs3 = -3;
  int mCusTs = 0;
  float mDotFreq = 1;
  double mLastDotTime = 0;
  std::vector<int> mFps, mFpsDots;
  int mLastFps = -1;
  int mHTimes = 0, mLTimes = 0, mLTimes1 = 0, mLTimes2 = 0, mLTimes3 = 0, mCusTimes = 0;
  float mInterval = 0;
  velto::Handle<velto::SceneObject> mSamplerObject;
  std::optional<FpsInfo> mLastInfo;
};

// Counts frames and hands the recorder one sample per interval.
class FpsComponent : public velto::ScriptBehaviour {
 public:
  static constexpr float minInterval = 0.01f;

  void SetRecorder(FpsRecorder* recorder, float interval);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

 private:
  FpsRecorder* mRecorder = nullptr;  // it destroys this object before it goes
  double mLastTime = 0;
  int mFrames = 0;
  float mInterval = 1;
};

}  // namespace com::corvane::fluxo
