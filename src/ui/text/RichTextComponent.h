#pragma once

#include <map>
#include <string>
#include <vector>

#include "velto/graphics/SpriteRenderer.h"
#include "velto/ui/Image.h"
#include "velto/ui/Text.h"

// One picture of a rich text: where its placeholder stands, and what it shows.
struct RichTextPicItem {
  std::string ToString() const;

  int index = 0;  // of the placeholder, in characters of the shown text
  std::string spriteName;
  float picSize = 0;        // 0 when the placeholder was cut off
  velto::Vector3 startPos;  // the placeholder's lower left corner, in the text's space
  int offsetY = 0;
};

// A picture object of a rich text, on a child "rich image".
class ImageExtension final : public velto::Shared {
 public:
  static void Describe(velto::Class<ImageExtension>& c);

  velto::SceneObject* GetSceneObject() const;
  // One and a half times the size given.
  void SetRatioSize(float width, float height);
  // A cached picture shows at once; another is loaded from "UISprites/UI/" and shows if the image
  // still has that name when it arrives.
  void SetSpriteName(const std::string& name);

  velto::Handle<velto::ui::Image> relativeImage;

 private:
  std::string spriteName_;
};

// A UI text with pictures inside it. Scripts set `richText`, where ≙name≙ or ≙name,offsetY≙ is a
// picture and ≙≙ a ≙; every rebuild shows its decoded form as the text.
class RichTextComponent : public velto::ui::Text {
 public:
  static void Describe(velto::Class<RichTextComponent>& c);

  static constexpr char32_t CHAR = U'\u2259';

  // A second picture of one name is an Error. The names are used as they are given.
  static void AddCacheImage(const std::string& key, velto::SpriteRenderer& img);
  static velto::SpriteRenderer* GetCacheImage(const std::string& key);

  const std::string& GetRichText() const { return _richText; }
  void SetRichText(std::string text);

  // The shown text of a source; fills picInfos.
  virtual std::string DecodePic(const std::string& s);

  void OnCreated() override;
  void OnLateFrame() override;

  // The renderer whose sprite stands for each inline picture's name. A restart empties it.
  static inline std::map<std::string, velto::Handle<velto::SpriteRenderer>> cacheImages;

  std::vector<RichTextPicItem> picInfos;
  std::vector<velto::Ref<ImageExtension>> images;
  std::string _richText;
  bool isNeedRebuild = false;

 protected:
  void PopulateMesh(velto::ui::VertexBuffer& buffer) override;

 private:
  void AdoptPictures();
  void AddPicture(std::string_view body, std::size_t index);
  velto::Ref<ImageExtension> AddImage();
  void Place(ImageExtension& image, const RichTextPicItem& picture, velto::Vector2 pivotOffset);
};

class RichText : public RichTextComponent {};
