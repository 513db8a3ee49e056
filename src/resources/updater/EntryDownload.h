#pragma once

#include <memory>
#include <string>

#include "resources/XFat.h"
#include "resources/updater/Downloader.h"
#include "velto/scene/Task.h"

// One attempt to bring a pack or loose file from the content server. It works in temporary files of
// its own, so the live file is untouched until the new one has been checked. Failures of the disk
// throw velto::FileError; those of the server are verdicts.
class EntryDownload {
 public:
  enum class Verdict { Good, Failed, WrongChecksum, UnknownCompression };

  // The content server's folder for this platform, with its closing "/".
  static std::string GetResourceRoot(std::string_view resRoot);

  // Starts the transfer.
  EntryDownload(Downloader& downloader, std::string_view resRoot,
                std::shared_ptr<XFat::Entry> entry);
  EntryDownload(const EntryDownload&) = delete;
  ~EntryDownload();

  // Once the downloader has ended: unpacks the file if it is zipped, and judges it.
  velto::Task Check();
  Verdict GetVerdict() const { return verdict_; }
  const std::string& GetReason() const { return reason_; }
  std::uint32_t GetChecksum() const { return checksum_; }

  // Puts a good file in its place, and makes the entry say so.
  void Store();

 private:
  velto::Task Unpack();

  Downloader& downloader_;
  std::shared_ptr<XFat::Entry> entry_;
  std::string fullPath_;
  std::string downloadPath_;
  std::string unpackedPath_;
  Verdict verdict_ = Verdict::Failed;
  std::string reason_;
  std::uint32_t checksum_ = 0;
};
