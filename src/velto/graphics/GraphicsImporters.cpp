/*
 * Turns picture and shader files into assets. A picture has two importers, told apart by the type
 * asked for: as a Texture2D it is decoded, and as a Sprite it is first loaded as that texture,
 * from which the sprites are then cut. Each importer reads the settings structs that it needs from
 * the same file's settings, one struct at a time.
 */
#include "velto/graphics/GraphicsImporters.h"

#include <map>
#include <optional>

#include "velto/assets/Importer.h"
#include "velto/graphics/Shader.h"
#include "velto/graphics/Sprite.h"

namespace velto {
namespace {

struct TextureSettings {
  static void Describe(Class<TextureSettings>& c) {
    c.Field("filterMode", &TextureSettings::filterMode)
        .Field("wrapMode", &TextureSettings::wrapMode)
        .Field("mipmaps", &TextureSettings::mipmaps);
  }

  FilterMode filterMode = FilterMode::Bilinear;
  // Empty when the settings name none, since the fallback depends on the importer: Repeat for a
  // texture, Clamp for sprites.
  std::optional<TextureWrapMode> wrapMode;
  bool mipmaps = false;
};

struct SpriteCut {
  static void Describe(Class<SpriteCut>& c) {
    c.Field("rect", &SpriteCut::rect)
        .Field("pivot", &SpriteCut::pivot)
        .Field("border", &SpriteCut::border);
  }

  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border{0};
};

// One scale for the whole sheet, and the extra sprites by name. The main sprite's own cut is not
// among them: it is read as a SpriteCut of its own.
struct SheetSettings {
  static void Describe(Class<SheetSettings>& c) {
    c.Field("pixelsPerUnit", &SheetSettings::pixelsPerUnit)
        .Field("sprites", &SheetSettings::sprites);
  }

  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  std::map<std::string, SpriteCut> sprites;
};

template <class T>
T ReadSettings(const ImportContext& file) {
  // Starts from the struct's defaults, for the settings to write over.
  T settings;
  file.ReadSettings(settings);
  return settings;
}

Ref<Object> ImportTexture(ImportContext& file) {
  const auto settings = ReadSettings<TextureSettings>(file);
  const Ref<Texture2D> texture = Texture2D::Decode(file.GetBytes());
  texture->SetFilterMode(settings.filterMode);
  texture->SetWrapMode(settings.wrapMode.value_or(TextureWrapMode::Repeat));
  texture->SetMipmaps(settings.mipmaps);
  return texture;
}

Ref<Object> ImportSprites(ImportContext& file) {
  // Loads its own path as the other type, so that all the sprites cut below are made from one
  // texture.
  const Ref<Texture2D> texture = file.Load<Texture2D>(file.GetPath());
  if (!texture) return nullptr;  // The texture's importer has said why.
  // Repeating would bleed the opposite edge into a sprite's own.
  texture->SetWrapMode(
      ReadSettings<TextureSettings>(file).wrapMode.value_or(TextureWrapMode::Clamp));

  const auto sheet = ReadSettings<SheetSettings>(file);
  const auto cutOut = [&](const SpriteCut& cut) {
    return Sprite::Create(*texture, cut.rect, cut.pivot, sheet.pixelsPerUnit, cut.border);
  };
  for (const auto& [name, cut] : sheet.sprites) file.AddSubAsset(name, cutOut(cut));
  return cutOut(ReadSettings<SpriteCut>(file));
}

Ref<Object> ImportShader(ImportContext& file) {
  // The callback refers to the import context, so it must not be called once this import is over.
  return Shader::Parse(AsText(file.GetBytes()), file.GetPath(),
                       [&](std::string_view name) { return file.ReadSibling(name); });
}

}  // namespace

void AddGraphicsImporters() {
  Importer::Add<Texture2D>({".png", ".jpg", ".jpeg"}, &ImportTexture);
  Importer::Add<Sprite>({".png", ".jpg", ".jpeg"}, &ImportSprites);
  Importer::Add<Shader>({".shader"}, &ImportShader);
}

}  // namespace velto
