/*
 * Times rebuilding the geometry of a text with pictures in it, against a plain text that shows the
 * decoded string. Rebuild serves both sides: it sets the text and runs one frame untimed, then
 * only marks the geometry dirty and fetches it again.
 */
#include "Bench.h"
#include "support/TestFiles.h"
#include "ui/text/RichTextComponent.h"
#include "velto/Engine.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

constexpr int kPictures = 50;
constexpr int kCharacters = 2000;

// 2,000 characters of words, with a picture every 40.
std::string Source() {
  std::string source;
  for (int picture = 0; picture < kPictures; ++picture) {
    source += "≙coin≙";
    // The picture's mark is 6 characters, so 2000 / 50 - 6 = 34 follow it, in the pattern "abcde
    // abcde ". That makes 40 for each picture; in UTF-8 bytes the string is longer.
    for (int i = 0; i < kCharacters / kPictures - 6; ++i) source += i % 6 == 5 ? ' ' : 'a' + i % 6;
  }
  return source;
}

template <class T>
T& AddText(Canvas& canvas) {
  SceneObject& object = SceneObject::Create("Text", &canvas.GetTransform());
  object.AddComponent<RectTransform>().SetSizeDelta({800, 2000});
  return object.AddComponent<T>();
}

void Rebuild(benchmark::State& state, bool isRich) {
  Engine engine{MakeTestOptions()};
  auto& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
  ui::Text* text = nullptr;
  if (isRich) {
    auto& rich = AddText<RichTextComponent>(canvas);
    rich.SetRichText(Source());
    text = &rich;
  } else {
    // This component stands outside the canvas and serves only to decode the marks, so the plain
    // text gets the converted string and not the raw one.
    auto& decoder = SceneObject::Create("Decoder").AddComponent<RichTextComponent>();
    text = &AddText<ui::Text>(canvas);
    text->SetText(decoder.DecodePic(Source()));
  }
  engine.Step();
  for (auto _ : state) {
    // Marked in every pass, so that the fetch below has to build the geometry anew.
    text->MarkGeometryDirty();
    benchmark::DoNotOptimize(text->GetGeometry().GetVertices().size());
  }
}

const bench::Comparison kRebuild(
    "ui/rebuilding a 2,000-character rich text with 50 pictures",
    [](benchmark::State& state) { Rebuild(state, true); },
    [](benchmark::State& state) { Rebuild(state, false); }, 1.5);

}  // namespace
