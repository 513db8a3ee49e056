/*
 * Fills the text or image beside the component on its first frame, from two Lua functions that all
 * instances share. A text takes the answer at once and may then get a font size for the language;
 * an image takes it as a resource path and gets its sprite when the load ends. The target may be
 * gone after a script call or a load, so it is tested again before use.
 */
#include "ui/localization/UILocalizeComponent.h"

#include "resources/XRes.h"
#include "scripting/core/Region.h"
#include "scripting/core/ScriptHost.h"
#include "ui/text/TextStyleComponent.h"
#include "velto/graphics/SpriteRenderer.h"
#include "velto/lua/Machine.h"
#include "velto/ui/Image.h"
#include "velto/ui/Text.h"

using namespace velto;

namespace {

lua::Function luaTextLocalizeFunc;
lua::Function luaImageLocalizeFunc;

// The function's answer, with nil as the empty text; nothing while there is no such function.
std::optional<std::string> AskScripts(lua::Function& function, const char* name,
                                      const std::string& key) {
  const lua::Machine* machine = ScriptHost::GetMainMachine();
  // Looked up again at each call until found, so a component that starts before the scripts define
  // the function doesn't spoil it for later ones.
  if (!function && machine) function = machine->GetFunction(name);
  if (!function) return std::nullopt;
  const lua::Value answer = function.Call(key)[0];
  if (answer.IsNil()) return "";
  Require(answer.IsString(), "The result of {0} for {1} cannot be cast to a string", name, key);
  return answer.ToString();
}

void ShowPicture(ui::Image& image, const SceneObject* picture) {
  const auto* renderer = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
  // No picture, or one without a sprite renderer, hides the image instead of leaving its old
  // sprite.
  if (!renderer) return image.SetEnabled(false);
  image.SetSprite(renderer->GetSprite());
  image.SetNativeSize();
}

}  // namespace

void UILocalizeComponent::FontOverride::Describe(Class<FontOverride>& c) {
  c.Field("size", &FontOverride::size, Stored);
}

void UILocalizeComponent::Describe(Class<UILocalizeComponent>& c) {
  c.Base<ScriptBehaviour>()
      .Field("key", &UILocalizeComponent::key, Stored)
      .Field("fontOverride", &UILocalizeComponent::fontOverride, Stored);
}

void UILocalizeComponent::Reinit() {
  luaTextLocalizeFunc = {};
  luaImageLocalizeFunc = {};
}

void UILocalizeComponent::OnFirstFrame() {
  if (auto* text = GetComponent<ui::Text>()) {
    if (!key.empty()) LocalizeText(*text);
    // The script called for the text may have destroyed this component or the text.
    if (IsAlive() && text->IsAlive()) OverrideFontSize(*text);
  } else if (auto* image = GetComponent<ui::Image>(); image && !key.empty()) {
    LocalizeImage(*image);
  }
}

void UILocalizeComponent::LocalizeText(ui::Text& text) {
  const auto words = AskScripts(luaTextLocalizeFunc, "ui_text_localize", key);
  if (words && text.IsAlive()) text.SetText(*words);
}

void UILocalizeComponent::OverrideFontSize(ui::Text& text) {
  const auto language = static_cast<std::size_t>(Region::GetLocals());
  // A language past the end of the list keeps the text's own size.
  if (language >= fontOverride.size() || fontOverride[language].size <= 0) return;
  text.SetFontSize(fontOverride[language].size);
  if (auto* style = GetComponent<TextStyleComponent>()) style->applySize = false;
}

void UILocalizeComponent::LocalizeImage(ui::Image& image) {
  const Handle<ui::Image> target = &image;
  // Without a function the key itself is the path; a nil answer gives an empty path instead.
  const std::string path = AskScripts(luaImageLocalizeFunc, "ui_image_localize", key).value_or(key);
  // An empty path is refused and logged, and the image keeps its sprite.
  XRes::LoadAsync<SceneObject>(path, [target, isRefused = path.empty()](Ref<SceneObject> picture) {
    if (target && !isRefused) ShowPicture(*target, picture.Get());
  });
}
