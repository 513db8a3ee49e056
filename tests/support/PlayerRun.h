#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/Process.h"
#include "velto/core/Color.h"

// The pixels of a PNG file.
struct Screenshot {
  // Raises an Error when the file holds no picture.
  static Screenshot Read(const std::string& file);

  // From the bottom left, as the screen counts.
  velto::Color32 At(int x, int y) const;

  int width = 0;
  int height = 0;
  std::vector<velto::Color32> pixels;  // the top row first
};

// Lua for a task that waits on answers from another thread while the frames run unpaced: in each
// frame it waits, some real time passes. pause(frames) waits so many frames, and
// pauseUntil(condition, most) until the condition holds, for at most so many.
extern const char* const kRealTimePauses;

// A game in a temporary folder, played by the real player:
//
//   PlayerRun game({{"scripts/main.lua", "function main() print('hi') return true end"}});
//   EXPECT_EQ(game.Play({"--frames", "3"}).output, "hi\n");
//   EXPECT_EQ(game.GetScreenshot().At(0, 0), velto::Color32(0, 0, 0));
//
// Every run is headless with a fixed step on a 320x180 screen, and all share one data folder. The
// options come last, so they can change the size or the folder.
class PlayerRun {
 public:
  explicit PlayerRun(const FileSet& files = {});
  explicit PlayerRun(std::initializer_list<FileSet::value_type> files)
      : PlayerRun(FileSet(files)) {}

  // Add or replace files of the game.
  void Write(const FileSet& files);
  void CopyFolder(const std::string& folder);

  ProcessResult Play(const std::vector<std::string>& options = {}) {
    return Start(options)->Wait();
  }
  std::unique_ptr<Process> Start(const std::vector<std::string>& options = {});

  // The last frame of the last run.
  Screenshot GetScreenshot() const { return Screenshot::Read(GetScreenshotFile()); }

  std::string GetGameFolder() const { return folder_.PathOf("game"); }
  std::string GetDataFolder() const { return folder_.PathOf("data"); }
  std::string GetScreenshotFile() const { return folder_.PathOf("screenshot.png"); }

  bool hasWindow = false;  // needs a VirtualDisplay

 private:
  TemporaryFolder folder_;
};
