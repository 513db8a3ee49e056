// The script facade's head pictures: local heads, downloaded heads and faces, and their disk cache.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "resources/XRes.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GUtility.h"
#include "velto/core/Error.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/graphics/GifPicture.h"
#include "velto/graphics/Sprite.h"
#include "velto/graphics/SpriteRenderer.h"
#include "velto/scene/Application.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/ui/Image.h"
#include "velto/web/WebRequest.h"

using namespace velto;

// Each map leads from an image to the path or address it waits for. A new head request removes the
// image from the other two maps, so it waits in one at most, and an older load finds on its return
// that it is no longer wanted.
BasicTool::PendingLoads BasicTool::localHeadLoading;
BasicTool::PendingLoads BasicTool::socialHeadLoading;
BasicTool::PendingLoads BasicTool::cacheHeadLoading;

namespace {

using ImageHandle = Handle<ui::Image>;
using Done = Callback<void()>;

constexpr const char* kLocalHeads = "UISprites/UI/common/heroheadmini/";
constexpr const char* kFallbackHead = "UISprites/UI/common/verycommon/default";
constexpr const char* kHeadIcons = "/HeadIcons/";
constexpr const char* kBeatFace = "/BeatFace/";
// The limits count picture files, not bytes.
constexpr int kHeadIconsKept = 50;
constexpr int kFacesKept = 10;
constexpr float kFaceSeconds = 5;

struct CacheSlot {
  std::string folder;
  std::string file;
  int size;
};

// The folder text ends with a slash and the path adds one, so it holds "//" as scripts expect.
CacheSlot SlotFor(const std::string& url, const char* folderName, int size) {
  // With the data path "/data", heads go to "/data/HeadIcons/" and a file is "/data/HeadIcons//"
  // plus its name.
  std::string folder = Application::GetPersistentDataPath() + folderName;
  // The hash turns an address of whatever length and characters into a valid file name, the same
  // one each time. The ending is fixed because CacheTexture writes PNG whatever the server sent.
  std::string file = folder + "/" + GUtility::Md5Sum(url) + ".png";
  return {std::move(folder), std::move(file), size};
}

void MakeFolderQuietly(const std::string& folder) {
  try {
    MakeFolders(folder);
  } catch (const std::exception& error) {
    // Only logged, since a picture can be shown without being cached; CacheTexture tries to make
    // the folder again.
    GLog::LogError("The picture cache {0} cannot be made: {1}", folder, error.what());
  }
}

bool Holds(const BasicTool::PendingLoads& loads, const ImageHandle& image,
           const std::string& what) {
  const auto found = loads.find(image);
  // The lookup alone may find the entry of a destroyed image whose slot this one has taken, hence
  // the test for the same image. The text tells a newer request from this one.
  return found != loads.end() && found->first.IsSameAs(image) && found->second == what;
}

// An image's entry in one of the pending maps, removed when the load ends or its task is stopped,
// unless a later request has taken it over by then.
class PendingEntry {
 public:
  PendingEntry(BasicTool::PendingLoads& loads, ImageHandle image, std::string what)
      : loads_(loads), image_(std::move(image)), what_(std::move(what)) {
    // Emplace does not replace an existing key, so the old entry has to go first.
    loads_.erase(image_);  // also a destroyed image's entry in the same slot
    loads_.emplace(image_, what_);
  }
  // A copy would remove the entry when it is destroyed, while the load is still running.
  PendingEntry(const PendingEntry&) = delete;
  PendingEntry& operator=(const PendingEntry&) = delete;
  ~PendingEntry() { Release(); }

  // The image lives and still waits for this load.
  bool IsWaited() const { return image_ && !released_ && Holds(loads_, image_, what_); }

  void Release() {
    // The exchange makes a second call do nothing, so the destructor can follow an explicit
    // Release without removing an entry made in between.
    if (!std::exchange(released_, true) && Holds(loads_, image_, what_)) loads_.erase(image_);
  }

 private:
  BasicTool::PendingLoads& loads_;
  ImageHandle image_;
  std::string what_;
  bool released_ = false;
};

void Show(ui::Image& image, Texture2D& texture) {
  // The sprite covers the whole texture, with its pivot in the middle.
  const Ref<Sprite> sprite = Sprite::Create(
      texture,
      Rect(0, 0, static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())),
      {0.5f, 0.5f});
  image.SetSprite(sprite.Get());
}

void Call(const Done& done) {
  if (done) done();
}

enum class AnswerKind { NotPicture, Gif, Picture };

// Parameters and spaces are dropped first: "image/gif; charset=binary" is a GIF, and a lone
// "image" is a picture of no particular kind.
AnswerKind KindOf(const std::optional<std::string>& contentType) {
  if (!contentType) return AnswerKind::NotPicture;
  // Without a semicolon, find gives npos and the whole text is kept.
  std::string type = contentType->substr(0, contentType->find(';'));
  std::erase_if(type, [](char c) { return c == ' ' || c == '\t'; });
  const std::size_t slash = type.find('/');
  if (type.substr(0, slash) != "image") return AnswerKind::NotPicture;
  // "image/GIF; charset=binary" is cut to "image/GIF" and its second half lowered to "gif".
  // Without a slash the second half is empty and the answer counts as a plain picture.
  const std::string subtype = slash == type.npos ? "" : ToLower(type.substr(slash + 1));
  return subtype == "gif" ? AnswerKind::Gif : AnswerKind::Picture;
}

// Server addresses must not reach local files or the package.
bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

Ref<WebRequest> ReadCached(const std::string& file) {
  // Encoded because the data path may hold spaces or signs that have a meaning in an address.
  return WebRequest::Get("file://" + PercentEncode(file));
}

// Null stands for bytes that are no readable picture, so callers test the texture instead of
// catching.
Ref<Texture2D> DecodeQuietly(ByteView bytes) {
  try {
    return Texture2D::Decode(bytes);
  } catch (const Error&) {
    return nullptr;
  }
}

// Carries a result out of a task, which returns none. Being shared, it stays valid for whichever
// of the two tasks ends last.
struct Decoded : Shared {
  Ref<Texture2D> texture;
};

// A GIF answer gives its first frame, after logging when it gives none. The frames after it are
// never shown, so they are not decoded.
Task DecodeAnswer(Ref<WebRequest> request, AnswerKind kind, Ref<Decoded> result) {
  if (kind != AnswerKind::Gif) {
    result->texture = DecodeQuietly(request->GetBytes());
    co_return;
  }
  const Ref<GifDecoding> gif = Make<GifDecoding>();
  // The final 1 is the limit on frames.
  co_await Coroutines::Run(
      DecodeGifInSteps(request->GetBytes(), FilterMode::Bilinear, TextureWrapMode::Clamp, gif, 1));
  if (gif->result) result->texture = gif->result->frames.front();
  if (!result->texture) GLog::LogError("Gif texture get error.");
}

// An unreadable file stays where it is: only a download writes the cache.
Task ReadCachedPicture(std::string file, Ref<Decoded> result) {
  const Ref<WebRequest> read = ReadCached(file);
  co_await read;
  if (!read->GetError()) result->texture = DecodeQuietly(read->GetBytes());
}

AnswerKind KindOfAnswer(const Ref<WebRequest>& request) {
  // A null request, from a refused address, counts like a failed one.
  return request && !request->GetError() ? KindOf(request->GetResponseHeader("Content-Type"))
                                         : AnswerKind::NotPicture;
}

Task SocialHead(std::string url, ImageHandle image, Done done) {
  const CacheSlot slot = SlotFor(url, kHeadIcons, kHeadIconsKept);
  MakeFolderQuietly(slot.folder);
  // Done before the first wait, so a local head still on its way can no longer cover this one.
  BasicTool::localHeadLoading.erase(image);
  const Ref<Decoded> decoded = Make<Decoded>();
  if (FileExists(slot.file)) {
    BasicTool::socialHeadLoading.erase(image);
    // Lives in the task's frame across the wait, so stopping the task destroys it and clears the
    // map.
    PendingEntry entry(BasicTool::cacheHeadLoading, image, url);
    co_await Coroutines::Run(ReadCachedPicture(slot.file, decoded));
    // During the wait the image may have been destroyed or given another request; IsWaited covers
    // both.
    if (decoded->texture && entry.IsWaited()) Show(*image, *decoded->texture);
    // Released before the callback, so that code run by it finds the image free and can start
    // another load.
    entry.Release();
    co_return Call(done);
  }
  BasicTool::cacheHeadLoading.erase(image);
  PendingEntry entry(BasicTool::socialHeadLoading, image, url);
  const Ref<WebRequest> request = IsWebAddress(url) ? WebRequest::Get(url) : nullptr;
  // A refused address still waits one frame, so the fallback and the callback come later than the
  // call, as with a real download.
  if (request)
    co_await request;
  else
    co_await NextFrame();
  const AnswerKind kind = KindOfAnswer(request);
  if (kind == AnswerKind::NotPicture) {
    // Only a request that still owns the image may cover it with the fallback.
    if (!entry.IsWaited()) co_return Call(done);
    // The local load makes an entry of its own and takes over the callback, so done is not called
    // here.
    entry.Release();
    co_return BasicTool::DoSetPlayerHeadLocal(kFallbackHead, *image, std::move(done));
  }
  co_await Coroutines::Run(DecodeAnswer(request, kind, decoded));
  if (decoded->texture) {
    if (entry.IsWaited()) Show(*image, *decoded->texture);
    // Stored even when the image has moved on, as the download is complete and a later request can
    // use it.
    BasicTool::CacheTexture(*decoded->texture, slot.file, slot.folder, slot.size);
  }
  entry.Release();
  Call(done);
}

// Makes no entry in the pending maps, so a live image is the one condition for showing the face. A
// failure leaves the image as it was, with no default picture.
Task FaceImage(std::string url, ImageHandle image, Done done) {
  const CacheSlot slot = SlotFor(url, kBeatFace, kFacesKept);
  MakeFolderQuietly(slot.folder);
  const Ref<Decoded> decoded = Make<Decoded>();
  if (FileExists(slot.file)) {
    co_await Coroutines::Run(ReadCachedPicture(slot.file, decoded));
    if (decoded->texture && image) Show(*image, *decoded->texture);
    co_return Call(done);
  }
  const Ref<WebRequest> request = IsWebAddress(url) ? WebRequest::Get(url) : nullptr;
  const float start = Time::GetTime();
  // Polled each frame instead of awaited, so that the wait can be given up. Time::GetTime is game
  // time, and the limit covers the download, not the decoding after it.
  while (request && !request->IsDone()) {
    co_await NextFrame();
    if (Time::GetTime() - start >= kFaceSeconds) {
      // The limit is tested before IsDone is asked again, so an answer that arrives in the very
      // frame where 5 s are reached is dropped too.
      request->Abort();
      co_return Call(done);
    }
  }
  if (!request) co_await NextFrame();
  const AnswerKind kind = KindOfAnswer(request);
  if (kind != AnswerKind::NotPicture) {
    co_await Coroutines::Run(DecodeAnswer(request, kind, decoded));
    if (decoded->texture) {
      if (image) Show(*image, *decoded->texture);
      BasicTool::CacheTexture(*decoded->texture, slot.file, slot.folder, slot.size);
    }
  }
  Call(done);
}

}  // namespace

void BasicTool::DescribeHeads(Class<BasicTool>& c) {
  c.StaticProperty("localHeadLoading", [] { return localHeadLoading; })
      .Doc("What each image waits for; reading gives a copy.")
      .StaticProperty("socialHeadLoading", [] { return socialHeadLoading; })
      .StaticProperty("cacheHeadLoading", [] { return cacheHeadLoading; })
      .StaticMethod("SetPlayerHeadLocal(n, image, callback)", &SetPlayerHeadLocal)
      .StaticMethod("SetPlayerHeadSocial(url, image, callback)", &SetPlayerHeadSocial)
      .Doc(
          "Through the \"HeadIcons\" cache; a failed download or an answer that is no picture "
          "shows the default head.")
      .StaticMethod("SetFaceImage(url, image, callback)", &SetFaceImage)
      .Doc("Through the \"BeatFace\" cache; calls back after 5 s of game time at the latest.")
      .StaticMethod("CacheTexture(texture, filePath, folderPath, size)", &CacheTexture);
}

void BasicTool::SetPlayerHeadLocal(int n, ui::Image& image, Callback<void()> callback) {
  // For n = 12 the path is "UISprites/UI/common/heroheadmini/12".
  DoSetPlayerHeadLocal(kLocalHeads + std::to_string(n), image, std::move(callback));
}

// Takes a full path because it also serves the fallback of SocialHead, which is no numbered head.
void BasicTool::DoSetPlayerHeadLocal(std::string path, ui::Image& image,
                                     Callback<void()> callback) {
  const ImageHandle handle = &image;
  socialHeadLoading.erase(handle);
  cacheHeadLoading.erase(handle);
  // Held by the load's callback, so that a stopped load leaves no entry behind.
  auto entry = std::make_shared<PendingEntry>(localHeadLoading, handle, path);
  XRes::LoadAsync<SceneObject>(path, [handle, entry, callback](Ref<SceneObject> picture) {
    // The asset is an object whose SpriteRenderer holds the picture. If either is missing the
    // image stays unchanged, but the entry is still released and the callback still runs.
    const auto* renderer = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer && entry->IsWaited()) handle->SetSprite(renderer->GetSprite());
    entry->Release();
    Call(callback);
  });
}

Ref<RunningTask> BasicTool::SetPlayerHeadSocial(std::string url, ui::Image& image,
                                                Callback<void()> callback) {
  // The caller can stop the returned task; the steps after the current wait, the callback among
  // them, then do not run.
  return Coroutines::Run(SocialHead(std::move(url), &image, std::move(callback)));
}

Ref<RunningTask> BasicTool::SetFaceImage(std::string url, ui::Image& image,
                                         Callback<void()> callback) {
  return Coroutines::Run(FaceImage(std::move(url), &image, std::move(callback)));
}

// Files are replaced by rename, so their modification time is when they were made.
void BasicTool::CacheTexture(Texture2D& texture, std::string file, std::string folder, int size) {
  try {
    MakeFolders(folder);
    std::vector<std::string> pictures = ListFiles(folder);
    // Other files in the folder are neither counted nor removed.
    std::erase_if(pictures, [](const std::string& name) { return !name.ends_with(".png"); });
    // With a size of 50 and 50 pictures present, the oldest goes and the new one makes 50 again.
    // One file is removed per call, so a fuller folder keeps its surplus. The test for empty
    // matters when size is 0, as there is no oldest then.
    if (!pictures.empty() && static_cast<int>(pictures.size()) >= size) {
      std::string oldest;
      std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
      for (const std::string& name : pictures) {
        const auto time = std::filesystem::last_write_time(JoinPath(folder, name));
        // Reading a cached picture does not rewrite it, so the one written longest ago goes, even
        // if it is in frequent use.
        if (time < oldestTime) oldest = name, oldestTime = time;
      }
      RemoveFile(JoinPath(folder, oldest));
    }
    // Written as a whole or not at all, so FileExists does not lead a reader to half a picture.
    WriteFileAtomically(file, texture.EncodeToPng());
  } catch (const std::exception& error) {
    // A full disk or a file that vanishes during the scan ends here; callers have already shown
    // the picture and go on to their callback.
    GLog::LogError("The picture {0} was not cached: {1}", file, error.what());
  }
}
