#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Fetches one HTTPS address at a time into a file, beside the frames. Start a download, then ask
// once in each frame until it is no longer Downloading.
class Downloader {
 public:
  // Both run on the transfer's thread, and may outlive the downloader.
  using ProgressFunction = std::function<void(int percent)>;
  using CompleteFunction = std::function<void(bool success)>;

  explicit Downloader(ProgressFunction progress = {}, CompleteFunction complete = {});
  Downloader(const Downloader&) = delete;
  // A transfer under way runs on, but its file is not kept.
  ~Downloader();

  // The file appears whole or not at all.
  void Download(std::string url, std::string path);

  bool Downloading() const;
  int Progress() const;

  // Of the last download, once it has ended.
  bool Finish() const;
  std::string ExceptionError() const;
  bool IsDiskFull() const;
  // The file's CRC-32, summed as it arrived.
  std::uint32_t GetChecksum() const;

  // The least rise in percent between two calls of the progress function.
  int notifyDelta = 10;

 private:
  struct State;

  ProgressFunction _progressCallback;
  CompleteFunction _completeCallback;
  std::shared_ptr<State> state_;
};
