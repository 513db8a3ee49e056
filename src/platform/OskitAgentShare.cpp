// The facade's shares to the messaging and chat services, and its screenshots.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/OskitAgent.h"
#include "scripting/core/GLog.h"
#include "standins/AndroidEnvironment.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/device/Screen.h"
#include "velto/graphics/Texture2D.h"
#include "velto/scene/Application.h"

using namespace velto;
using Oskit::Text;

namespace {

// Small screenshots are this many times smaller each way.
constexpr int kShareRate = 4;
constexpr int kFullSize = 1;

Oskit::eTalkoScene TalkoScene(int scene) { return static_cast<Oskit::eTalkoScene>(scene); }
Oskit::eChattoScene ChattoScene(int scene) { return static_cast<Oskit::eChattoScene>(scene); }

// What the platform library takes as a text's length.
int CharacterCount(const Text& text) {
  return text ? static_cast<int>(ToCodePoints(*text).size()) : 0;
}

std::string ShareFolder() {
  if (Application::GetPlatform() != RuntimePlatform::Android) {
    return Application::GetPersistentDataPath();
  }
  return OskitAgent::androidGetSDCard();
}

std::string InShareFolder(const Text& fileName) {
  return ShareFolder() + "/" + fileName.value_or("");
}

// Each pixel of the smaller picture is the mean of the block of the screen that it covers, so the
// whole screen shows however its size divides; a side shorter than the rate still gives one pixel.
Ref<Texture2D> Reduce(const Texture2D& screen, int rate) {
  const int width = screen.GetWidth(), height = screen.GetHeight();
  const int smallWidth = std::max(1, width / rate), smallHeight = std::max(1, height / rate);
  const std::vector<Color32> pixels = screen.GetPixels();
  std::vector<Color32> reduced;
  reduced.reserve(static_cast<std::size_t>(smallWidth) * smallHeight);
  for (int y = 0; y < smallHeight; ++y) {
    const int top = y * height / smallHeight, bottom = (y + 1) * height / smallHeight;
    for (int x = 0; x < smallWidth; ++x) {
      const int left = x * width / smallWidth, right = (x + 1) * width / smallWidth;
      int sums[3] = {};
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Color32 pixel = pixels[static_cast<std::size_t>(row) * width + column];
          sums[0] += pixel.r, sums[1] += pixel.g, sums[2] += pixel.b;
        }
      }
      const int count = (bottom - top) * (right - left);
      const auto mean = [count](int sum) {
        return static_cast<std::uint8_t>((sum + count / 2) / count);
      };
      reduced.emplace_back(mean(sums[0]), mean(sums[1]), mean(sums[2]), 255);
    }
  }
  const Ref<Texture2D> picture = Make<Texture2D>(smallWidth, smallHeight, TextureFormat::RGB24);
  picture->SetPixels(reduced);
  return picture;
}

// What has been drawn this frame, as PNG; the rows come out top first, as a PNG keeps them.
Bytes ReadScreen(int rate) {
  const int width = Screen::GetWidth(), height = Screen::GetHeight();
  const Ref<Texture2D> screen = Make<Texture2D>(width, height, TextureFormat::RGB24);
  screen->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
  return (rate == kFullSize ? screen : Reduce(*screen, rate))->EncodeToPng();
}

// A share whose file cannot be written is not sent.
bool WriteShareFile(const std::string& path, const Bytes& png) {
  try {
    WriteFileAtomically(path, png);
    return true;
  } catch (const Error& failure) {
    GLog::LogError("The screenshot cannot be written: {0}", failure.what());
    return false;
  }
}

void LogSaved(const std::string& path) { GLog::Info("{0}", "Screenshot (" + path + ") saved!"); }

// Without a path the PNG only goes to the action; with one, the file is written first.
void Deliver(const std::string& path, const Bytes& png, const OskitAgent::ShareAction& action) {
  if (path.empty()) return action(png);
  if (!WriteShareFile(path, png)) return;
  action(png);
  LogSaved(path);
}

// A task keeps its own values, so several shares can wait for one frame's end.
Task TakeScreenshot(std::string path, int rate, OskitAgent::ShareAction completion) {
  co_await EndOfFrame();
  Deliver(path, ReadScreen(rate), completion);
}

// Its flag is 1, and there is no failure to report. The agent owns the task, so outlives it.
Task TakeCaptureScreenshot(OskitAgent& agent, std::string path) {
  co_await EndOfFrame();
  const Bytes png = ReadScreen(kFullSize);
  if (!WriteShareFile(path, png)) co_return;
  LogSaved(path);
  const nlohmann::ordered_json answer = {{"flag", 1}, {"imgPath", path}};
  agent.CallLuaFunc("CaptureScreenshotCallback",
                    answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace

void OskitAgent::DescribeShares(Class<OskitAgent>& c) {
  using A = OskitAgent;
  c.Method("SendToTalko(scene, title, desc, url, imgFileName)", &A::SendToTalko)
      .Doc("Sends a quarter-size screenshot, saved under the file name, at the end of the frame.")
      .Method("SendToTalkoEX(scene, title, desc, url, imgFilePath, picture)", &A::SendToTalkoEX)
      .Method("SendTalkoWithPhoto(scene, imgFileName)", &A::SendTalkoWithPhoto)
      .Method("SendTalkoWithPhotoEX(scene, imgFilePath, picture)", &A::SendTalkoWithPhotoEX)
      .Method("SendTalkoWithCard(scene, title, desc, url, imgFileName, jsonString)",
              &A::SendTalkoWithCard)
      .Method("AddTalkoFriend(openID, desc, msg)", &A::AddTalkoFriend)
      .Method(
          "SendTalkoGameFriend(act, openid, title, desc, previewText, imgNetUrl, targetUrl, "
          "gameTag, extInfo)",
          &A::SendTalkoGameFriend)
      .Method("OpenChattoDeeplink(link)", &A::OpenChattoDeeplink)
      .Method("SendToChatto(title, desc, mediaTagName, imgFileName, messageExt)", &A::SendToChatto)
      .Method("SendToChattoEX(title, desc, mediaTagName, picture!, messageExt)", &A::SendToChattoEX)
      .Method("SendToChattoWithPhoto(scene, mediaTagName, imgFileName, messageExt, messageAction)",
              &A::SendToChattoWithPhoto)
      .Method(
          "SendToChattoWithPhotoEX(scene, mediaTagName, imgFilePath, messageExt, "
          "messageAction, picture)",
          &A::SendToChattoWithPhotoEX)
      .Method("SendKJGameFriend(openid, title, desc, mediaId, messageExt, mediaTagName, extInfo)",
              &A::SendKJGameFriend)
      .Message("CaptureScreenshot(fileName)", &A::CaptureScreenshot);
}

std::string OskitAgent::GetFullPath(const Text& fileName) {
  std::string path = InShareFolder(fileName);
  GLog::Info("{0}", "GetFullPath = " + path);
  return path;
}

std::string OskitAgent::androidGetSDCard() {
  if (Application::GetPlatform() != RuntimePlatform::Android) return "";
  const auto directory =
      AndroidEnvironment::Get().CallFor<JavaObject>("getExternalStorageDirectory");
  return JavaClass(directory.className).CallFor<std::string>("getPath");
}

void OskitAgent::SendToTalko(int scene, const Text& title, const Text& desc, const Text& url,
                             const Text& imgFileName) {
  std::string path = GetFullPath(imgFileName);
  StartTask(TakeScreenshot(path, kShareRate, [=](const Bytes&) {
    PlatformLayer().HBSendToTalko(TalkoScene(scene), title, desc, url, path, CharacterCount(path));
  }));
}

void OskitAgent::SendToTalkoEX(int scene, const Text& title, const Text& desc, const Text& url,
                               const Text& imgFilePath, Texture2D*) {
  PlatformLayer().HBSendToTalko(TalkoScene(scene), title, desc, url, imgFilePath,
                                CharacterCount(imgFilePath));
}

void OskitAgent::SendTalkoWithPhoto(int scene, const Text& imgFileName) {
  std::string path = GetFullPath(imgFileName);
  StartTask(TakeScreenshot(path, kFullSize, [=](const Bytes&) {
    PlatformLayer().HBSendToTalkoWithPhoto(TalkoScene(scene), path);
  }));
}

void OskitAgent::SendTalkoWithPhotoEX(int scene, const Text& imgFilePath, Texture2D*) {
  PlatformLayer().HBSendToTalkoWithPhoto(TalkoScene(scene), imgFilePath);
}

void OskitAgent::SendTalkoWithCard(int scene, const Text& title, const Text& desc, const Text& url,
                                   const Text& imgFileName, const Text& jsonString) {
  PlatformLayer().HBSendToTalkoWithCard(TalkoScene(scene), title, desc, url, imgFileName,
                                        jsonString);
}

void OskitAgent::AddTalkoFriend(const Text& openID, const Text& desc, const Text& msg) {
  PlatformLayer().HBAddGameFriendToTalko(openID, desc, msg);
}

// The platform takes the summary, the target, the picture and the preview in another order.
bool OskitAgent::SendTalkoGameFriend(int act, const Text& openid, const Text& title,
                                     const Text& desc, const Text& previewText,
                                     const Text& imgNetUrl, const Text& targetUrl,
                                     const Text& gameTag, const Text& extInfo) {
  return PlatformLayer().HBSendToTalkoGameFriend(act, openid, title, desc, targetUrl, imgNetUrl,
                                                 previewText, gameTag, extInfo);
}

void OskitAgent::OpenChattoDeeplink(const Text& link) {
  PlatformLayer().HBOpenChattoDeeplink(link);
}

void OskitAgent::SendToChatto(const Text& title, const Text& desc, const Text& mediaTagName,
                              const Text&, const Text& messageExt) {
  StartTask(TakeScreenshot("", kShareRate, [=](const Bytes& png) {
    PlatformLayer().HBSendToChatto(title, desc, mediaTagName, &png, static_cast<int>(png.size()),
                                   messageExt);
  }));
}

void OskitAgent::SendToChattoEX(const Text& title, const Text& desc, const Text& mediaTagName,
                                Texture2D* picture, const Text& messageExt) {
  Require(picture, "SendToChattoEX needs a picture to send");
  const Bytes png = picture->EncodeToPng();
  PlatformLayer().HBSendToChatto(title, desc, mediaTagName, &png, static_cast<int>(png.size()),
                                 messageExt);
}

void OskitAgent::SendToChattoWithPhoto(int scene, const Text& mediaTagName, const Text& imgFileName,
                                       const Text& messageExt, const Text& messageAction) {
  std::string path = GetFullPath(imgFileName);
  StartTask(TakeScreenshot(path, kFullSize, [=](const Bytes&) {
    PlatformLayer().HBSendToChattoWithPhotoPath(ChattoScene(scene), mediaTagName, path, messageExt,
                                                messageAction);
  }));
}

void OskitAgent::SendToChattoWithPhotoEX(int scene, const Text& mediaTagName,
                                         const Text& imgFilePath, const Text& messageExt,
                                         const Text& messageAction, Texture2D*) {
  PlatformLayer().HBSendToChattoWithPhotoPath(ChattoScene(scene), mediaTagName, imgFilePath,
                                              messageExt, messageAction);
}

bool OskitAgent::SendKJGameFriend(const Text& openid, const Text& title, const Text& desc,
                                  const Text& mediaId, const Text& messageExt,
                                  const Text& mediaTagName, const Text& extInfo) {
  return PlatformLayer().HBSendToKJGameFriend(openid, title, desc, mediaId, messageExt,
                                              mediaTagName, extInfo);
}

void OskitAgent::CaptureScreenshot(const Text& fileName) {
  std::string path = InShareFolder(fileName);
  GLog::Info("{0}", "CaptureScreenshot Save = " + path);
  StartTask(TakeCaptureScreenshot(*this, std::move(path)));
}

void OskitAgent::ScreenshotEX(const Text& path, Texture2D* picture, const ShareAction& action) {
  Require(picture, "ScreenshotEX needs a picture");
  Deliver(path.value_or(""), picture->EncodeToPng(), action);
}
