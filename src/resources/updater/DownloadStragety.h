#pragma once

#include "velto/core/Callback.h"
#include "velto/scene/Task.h"

// Fetches a category of optional packs while the game runs. Its assets load as soon as their pack
// is stored. A pack that fails stays in its category, for the next run.
class DownloadStragety : public velto::Shared {
 public:
  static void Describe(velto::Class<DownloadStragety>& c);

  // Megabytes of 1,000,000 bytes, done and in all, after each file, stored or not. Then -1 for
  // done.
  using ProgressCallback = velto::Callback<void(float, float)>;

  // Raises an Error without a callback, or before the version service has answered.
  static velto::Task DownloadNextStrategy(int strategy, ProgressCallback progressCallback);
  // An earlier download goes on, but can no longer be stopped.
  static void StartDownload(int stragety, ProgressCallback progressCallback);
  static void StopDownload();

  // Until this holds, a download waits before its next file.
  static bool IsInWifiOrForceDownload();
  static void SetForceDownload(bool force) { _isForceDownload = force; }

 private:
  static inline bool _isForceDownload = false;
};
