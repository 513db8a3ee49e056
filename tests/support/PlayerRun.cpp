/*
 * Lays out a game in a temporary folder, starts the player on it as a separate process and reads
 * back the picture it saves. The files persist between runs, so Write can change a game before the
 * next Start.
 */
#include "support/PlayerRun.h"

#include <stb_image.h>

#include "velto/core/Files.h"

using namespace velto;

// os.clock counts processor time, so the wait spins rather than sleeps. pauseUntil returns
// silently when its frames run out, so the script must check the condition itself.
const char* const kRealTimePauses = R"lua(
local kRealSecondsPerFrame = 0.002
function pause(frames)
  for _ = 1, frames do
    local until_ = os.clock() + kRealSecondsPerFrame
    while os.clock() < until_ do end
    coroutine.yield()
  end
end
function pauseUntil(condition, most)
  for _ = 1, most do
    if condition() then return end
    pause(1)
  end
end
)lua";

Screenshot Screenshot::Read(const std::string& file) {
  Screenshot picture;
  // Asking for four channels makes every pixel four bytes, whatever the file holds.
  stbi_uc* data = stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, STBI_rgb_alpha);
  Require(data, "{0} holds no picture", file);
  for (int i = 0; i < picture.width * picture.height; ++i) {
    const stbi_uc* pixel = data + i * STBI_rgb_alpha;
    picture.pixels.emplace_back(pixel[0], pixel[1], pixel[2], pixel[3]);
  }
  stbi_image_free(data);
  return picture;
}

Color32 Screenshot::At(int x, int y) const {
  Require(x >= 0 && x < width && y >= 0 && y < height, "({0}, {1}) is off the screen", x, y);
  // Rows are stored top first, so y is flipped: at height 180, At(0, 0) reads row 179.
  return pixels[(height - 1 - y) * width + x];
}

PlayerRun::PlayerRun(const FileSet& files) {
  MakeFolders(GetGameFolder());
  Write(files);
}

void PlayerRun::Write(const FileSet& files) {
  for (const auto& [name, content] : files) {
    WriteFileAtomically(JoinPath(GetGameFolder(), name), content);
  }
}

void PlayerRun::CopyFolder(const std::string& folder) {
  for (const std::string& name : ListFilesRecursively(folder)) {
    Write({{name, ReadTextFile(JoinPath(folder, name)).value()}});
  }
}

std::unique_ptr<Process> PlayerRun::Start(const std::vector<std::string>& options) {
  // Otherwise a run that saves no picture would leave the previous one to be read.
  RemoveFile(GetScreenshotFile());
  std::vector<std::string> arguments = {GetGameFolder(), "--fixed-step", "--size=320x180",
                                        "--data=" + GetDataFolder(),
                                        "--screenshot=" + GetScreenshotFile()};
  if (!hasWindow) arguments.push_back("--headless");
  arguments.insert(arguments.end(), options.begin(), options.end());
  return std::make_unique<Process>("darozoro", std::move(arguments));
}
