/*
 * Turns marked-up source into plain text with one wide space per picture, and lays image objects
 * over those spaces. PopulateMesh decodes the source, builds the mesh and reads each placeholder's
 * corner from it into picInfos. It then sets isNeedRebuild, and the next OnLateFrame creates,
 * activates and places the child objects. picInfos and images are paired by position in their
 * lists, and image objects are reused from one rebuild to the next.
 */
#include "ui/text/RichTextComponent.h"

#include <algorithm>

#include "resources/XRes.h"
#include "velto/core/Format.h"
#include "velto/core/Text.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

// CHAR and the placeholder in UTF-8.
constexpr std::string_view kMark = "\u2259";
constexpr std::string_view kPlaceholder = "\u3000";
constexpr const char* kPictureObject = "rich image";
// Shown for a name that no file may have.
constexpr const char* kFallbackPicture = "d83cdf07";
constexpr float kPictureScale = 1.5f;
// Where a picture stands over its placeholder, in font sizes.
constexpr float kAcross = 0.5f * 1.2f;
constexpr float kUpward = 0.5f / 1.144f;
constexpr std::size_t kBottomLeftOfQuad = 4;
// Each character is taken to have six indices, of which the one at offset 4 refers to its lower
// left corner.
constexpr std::size_t kQuadVertices = 6;

// Of a valid text: the bytes that start a character.
std::size_t CountCharacters(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx and are skipped, so "a≙", four bytes long, counts as
  // two characters.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

std::string NormalisedName(std::string_view name) {
  std::string normal = ToLower(name);
  std::erase(normal, ' ');
  // "My Icon" becomes "myicon". A name with a zero byte inside is replaced as a whole.
  return normal.find('\0') == std::string::npos ? normal : kFallbackPicture;
}

void Show(ui::Image& image, Sprite* sprite) {
  image.SetSprite(sprite);
  image.SetColor(Color::White());
}

}  // namespace

std::string RichTextPicItem::ToString() const {
  return Format("index:{0},spriteName:{1},picSize:{2}", index, spriteName, picSize);
}

void ImageExtension::Describe(Class<ImageExtension>& c) {
  c.Doc("A picture object of a rich text.")
      .Property("sceneObject", &ImageExtension::GetSceneObject)
      .Method("SetRatioSize(width, height)", &ImageExtension::SetRatioSize)
      .Doc("One and a half times the size given.")
      .Property("spriteName", nullptr, &ImageExtension::SetSpriteName)
      .Doc("A cached picture shows at once, another once it is loaded from \"UISprites/UI/\".");
}

SceneObject* ImageExtension::GetSceneObject() const {
  return relativeImage ? &relativeImage->GetSceneObject() : nullptr;
}

void ImageExtension::SetRatioSize(float width, float height) {
  if (relativeImage)
    relativeImage->GetRectTransform().SetSizeDelta(Vector2(width, height) * kPictureScale);
}

void ImageExtension::SetSpriteName(const std::string& name) {
  // An empty name keeps the picture shown so far.
  if (name.empty() || !relativeImage) return;
  // Stored before the lookup, so that a load still under way for an earlier name no longer matches
  // when it ends.
  spriteName_ = name;
  const auto cached = RichTextComponent::cacheImages.find(name);
  // An entry whose renderer has been destroyed counts as not cached, and the picture is loaded
  // instead.
  if (cached != RichTextComponent::cacheImages.end() && cached->second)
    return Show(*relativeImage, cached->second->GetSprite());
  // A handle, because the picture object may be gone by the time the load completes.
  const Handle<ImageExtension> self = this;
  XRes::LoadAsync<SceneObject>(
      Format("UISprites/UI/{0}", name), [self, name](Ref<SceneObject> picture) {
        const auto* renderer = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
        // Loads may finish in another order than they began: if "a" arrives after "b" was asked
        // for, it is dropped. A failed load leaves the image as it is.
        if (renderer && self && self->relativeImage && self->spriteName_ == name)
          Show(*self->relativeImage, renderer->GetSprite());
      });
}

void RichTextComponent::Describe(Class<RichTextComponent>& c) {
  using Self = RichTextComponent;
  c.Base<ui::Text>()
      .Doc(
          "A UI text with pictures inside it. Set `richText`, where ≙name≙ or ≙name,offsetY≙ is a "
          "picture and ≙≙ a ≙; every rebuild overwrites `text` with its decoded form.")
      .StaticMethod("AddCacheImage(key, img)", &Self::AddCacheImage)
      .Doc("A second picture of one name is an error.")
      .StaticMethod("GetCacheImage(key)", &Self::GetCacheImage)
      .StaticProperty(
          "cacheImages", [] { return cacheImages; },
          [](std::map<std::string, Handle<SpriteRenderer>> images) {
            cacheImages = std::move(images);
          })
      .Doc("Reading gives a copy; writing replaces them all.")
      .Field("images", &Self::images, Script)
      .Property("richText", &Self::GetRichText, &Self::SetRichText, Stored | Script)
      .Method("DecodePic(s)", &Self::DecodePic);
}

void RichTextComponent::AddCacheImage(const std::string& key, SpriteRenderer& img) {
  // Checked first because emplace would silently keep the old entry.
  Require(!cacheImages.contains(key), "Duplicate key: the picture \"{0}\" is cached already", key);
  cacheImages.emplace(key, &img);
}

SpriteRenderer* RichTextComponent::GetCacheImage(const std::string& key) {
  const auto found = cacheImages.find(key);
  // Null both for an unknown name and for one whose renderer no longer exists.
  return found == cacheImages.end() ? nullptr : found->second.Get();
}

void RichTextComponent::SetRichText(std::string text) {
  if (text == _richText) return;
  _richText = std::move(text);
  // Decoding waits for PopulateMesh, so the shown text and picInfos still belong to the old source
  // until then.
  MarkGeometryDirty();
}

// The source is read as UTF-8, a malformed sequence as U+FFFD. In valid UTF-8 a mark's bytes stand
// for nothing else, so the marks are found among the bytes; a picture's index counts characters.
std::string RichTextComponent::DecodePic(const std::string& s) {
  // Cleared even for an empty source, so that no picture of the previous text remains.
  picInfos.clear();
  if (s.empty()) return s;
  const std::string source = RepairUtf8(s);
  const std::string_view view = source;
  std::string shown;
  shown.reserve(source.size());
  std::size_t shownLength = 0;  // in characters
  const auto show = [&](std::string_view part) {
    shown += part;
    shownLength += CountCharacters(part);
  };
  std::size_t p = 0;
  for (;;) {
    const std::size_t mark = view.find(kMark, p);
    // A mark in the last place opens nothing; the loop ends here and the mark is cut off below.
    if (mark == std::string_view::npos || mark + kMark.size() == view.size()) break;
    const std::size_t body = mark + kMark.size();
    if (view.substr(body).starts_with(kMark)) {  // a literal mark
      // The part shown includes the first mark of the pair, and p then moves past the second, so
      // "≙≙" comes out as one "≙".
      show(view.substr(p, body - p));
      p = body + kMark.size();
      continue;
    }
    show(view.substr(p, mark - p));
    const std::size_t close = view.find(kMark, body);
    if (close == std::string_view::npos) return shown;  // drops the unclosed rest
    // Added before the placeholder is shown, so that the length so far is the placeholder's own
    // index. "ab≙icon≙c" gives "ab", a picture at index 2, the placeholder and "c".
    AddPicture(view.substr(body, close - body), shownLength);
    show(kPlaceholder);
    p = close + kMark.size();
  }
  std::string_view rest = view.substr(p);
  if (rest.ends_with(kMark)) rest.remove_suffix(kMark.size());
  shown += rest;
  return shown;
}

// Of three or more parts, the first is the name and the second the offset.
void RichTextComponent::AddPicture(std::string_view body, std::size_t index) {
  const std::size_t comma = body.find(',');
  RichTextPicItem& picture = picInfos.emplace_back();
  picture.index = static_cast<int>(index);
  // Without a comma the length is npos, which takes the whole body as the name.
  picture.spriteName = NormalisedName(body.substr(0, comma));
  picture.picSize = static_cast<float>(GetFontSize());
  if (comma == std::string_view::npos) return;
  const std::string_view offset = body.substr(comma + 1);
  // "icon,12" gives an offset of 12; an offset that does not parse counts as 0.
  picture.offsetY = ParseInt(offset.substr(0, offset.find(','))).value_or(0);
}

// The corners are read before the mesh effects copy the quads.
void RichTextComponent::PopulateMesh(ui::VertexBuffer& buffer) {
  // Must precede the base call, which builds the mesh from the decoded text, and refills picInfos
  // for the loop below.
  SetText(DecodePic(_richText));
  Text::PopulateMesh(buffer);
  const auto vertices = buffer.GetVertices();
  const auto indices = buffer.GetIndices();
  for (RichTextPicItem& picture : picInfos) {
    const std::size_t corner =
        static_cast<std::size_t>(picture.index) * kQuadVertices + kBottomLeftOfQuad;
    // A picture at index 2 looks at index entry 2 * 6 + 4 = 16. If the mesh ends before that, the
    // placeholder was not drawn, and size 0 makes its picture invisible.
    if (corner < indices.size()) {
      picture.startPos = vertices[indices[corner]].position;
    } else {
      picture.picSize = 0;
    }
  }
  // Only noted here; the child objects are touched later, outside the mesh build.
  isNeedRebuild = true;
}

void RichTextComponent::OnCreated() { AdoptPictures(); }

// A copy of a text, or one saved with its pictures, has their objects already: they serve it as its
// own, so that none stands there showing what its text no longer holds.
void RichTextComponent::AdoptPictures() {
  const Transform& transform = GetTransform();
  for (int i = 0; i < transform.GetChildCount(); ++i) {
    SceneObject& child = transform.GetChild(i).GetSceneObject();
    auto* image = child.GetName() == kPictureObject ? child.GetComponent<ui::Image>() : nullptr;
    if (!image) continue;
    const Ref<ImageExtension> extension = Make<ImageExtension>();
    // The extension starts without a name, so the first Place sets the sprite anew whatever the
    // adopted image was showing.
    extension->relativeImage = image;
    images.push_back(extension);
  }
}

void RichTextComponent::OnLateFrame() {
  if (!isNeedRebuild) return;
  isNeedRebuild = false;
  // Entries whose image was destroyed go first, or they would count as usable and leave a picture
  // without an object.
  std::erase_if(images, [](const Ref<ImageExtension>& image) {
    return !image || !Live(image->relativeImage);
  });
  while (images.size() < picInfos.size()) images.push_back(AddImage());
  const RectTransform& rect = GetRectTransform();
  const Vector2 size = rect.GetRect().GetSize();
  // Turns a position measured from the pivot into one measured from the centre: with pivot (0, 0)
  // and a size of 200 by 100 it adds (-100, -50).
  const Vector2 pivotOffset = (rect.GetPivot() - Vector2(0.5f, 0.5f)) * size;
  // Activation may reach scripts, which may change anything.
  const std::vector<Ref<ImageExtension>> shown = images;
  const std::vector<RichTextPicItem> pictures = picInfos;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SceneObject* object = shown[i]->GetSceneObject();
    // Surplus objects are switched off rather than destroyed, ready for a later text with more
    // pictures.
    if (object) object->SetActive(i < pictures.size());
    // The activation may have destroyed this text, and Place would then work on a dead object.
    if (!IsAlive()) return;
    if (object && i < pictures.size()) Place(*shown[i], pictures[i], pivotOffset);
  }
}

Ref<ImageExtension> RichTextComponent::AddImage() {
  SceneObject& object = SceneObject::Create(kPictureObject);
  object.AddComponent<RectTransform>();
  object.GetTransform().SetParent(&GetTransform(), false);
  auto& image = object.AddComponent<ui::Image>();
  image.SetColor(Color(1, 1, 1, 0));  // unseen until its sprite comes
  const Ref<ImageExtension> extension = Make<ImageExtension>();
  extension->relativeImage = &image;
  return extension;
}

void RichTextComponent::Place(ImageExtension& image, const RichTextPicItem& picture,
                              Vector2 pivotOffset) {
  image.SetSpriteName(picture.spriteName);
  image.SetRatioSize(picture.picSize, picture.picSize);
  if (!image.relativeImage) return;
  // At font size 20 the picture is 30 by 30 and stands 12 to the right of the corner and about 8.7
  // above it, plus the offset from the source.
  const Vector2 position = Vector2(picture.startPos.x + picture.picSize * kAcross,
                                   picture.startPos.y + static_cast<float>(picture.offsetY) +
                                       picture.picSize * kUpward) +
                           pivotOffset;
  image.relativeImage->GetRectTransform().SetAnchoredPosition(position);
  // One that would stand beyond the right edge is hidden.
  if (position.x > GetRectTransform().GetRect().width * 0.5f)
    image.relativeImage->GetSceneObject().SetActive(false);
}
