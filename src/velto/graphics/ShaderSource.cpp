/*
 * Turns the text of a shader file, line by line, into a ShaderSource. Parser decides what each
 * line is: one that starts with '@' opens a section or includes another file, a line inside a code
 * section is kept as GLSL, and the rest are settings, which Words splits up. Settings ahead of the
 * first level or pass are defaults that are copied into each level as it opens, and shared code is
 * copied into passes in the same way. Mistakes in a line are raised as errors and gain the file
 * and line on their way out.
 */
#include "velto/graphics/ShaderSource.h"

#include <algorithm>
#include <cctype>

#include "velto/core/Text.h"

namespace velto {
namespace {

constexpr std::size_t kMaxPasses = 32;
constexpr std::size_t kMaxFiles = 32;

// The words of one line, without its comment.
class Words {
 public:
  // Cuts the line at the first "//", so no value can contain one. The words are views into the
  // caller's text, which must outlive them.
  explicit Words(std::string_view line) : rest_(Trim(line.substr(0, line.find("//")))) {}

  bool IsEmpty() const { return rest_.empty(); }

  std::string_view Take() {
    Require(!IsEmpty(), "a value is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    // Skipping the blanks here keeps rest_ either empty or at the start of a word, which IsEmpty
    // and TakeIf rely on.
    rest_ = TrimStart(rest_.substr(word.size()));
    return word;
  }

  std::string_view TakeRest() { return std::exchange(rest_, {}); }

  // Takes the next word only if it is this one.
  bool TakeIf(std::string_view word) {
    if (IsEmpty() || rest_.substr(0, rest_.find_first_of(" \t")) != word) return false;
    Take();
    return true;
  }

  std::string TakeIdentifier() {
    const std::string_view word = Take();
    Require(std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; }),
            "\"{0}\" is not a name", word);
    return std::string(word);
  }

  float TakeFloat() {
    const std::string_view word = Take();
    const std::optional<float> number = ParseFloat(word);
    Require(number, "\"{0}\" is not a number", word);
    return *number;
  }

  // Braces evaluate their elements from left to right, so the numbers are read in the order of the
  // line; a call with parentheses would not promise that.
  Vector4 TakeVector() { return {TakeFloat(), TakeFloat(), TakeFloat(), TakeFloat()}; }

  int TakeInt(int min, int max) {
    const std::string_view word = Take();
    const std::optional<int> number = ParseInt(word);
    Require(number && *number >= min && *number <= max,
            "\"{0}\" is not a whole number from {1} to {2}", word, min, max);
    return *number;
  }

  std::uint8_t TakeByte() { return static_cast<std::uint8_t>(TakeInt(0, UINT8_MAX)); }

  template <class E>
  E TakeEnum() {
    const std::string_view word = Take();
    for (const EnumInfo::Value& value : EnumOf<E>().GetValues()) {
      if (ToLower(value.name) == ToLower(word)) return static_cast<E>(value.number);
    }
    Fail("\"{0}\" is not a {1}", word, EnumOf<E>().GetName());
  }

 private:
  std::string_view rest_;
};

int ParseQueue(std::string_view word) {
  static constexpr std::pair<std::string_view, int> kQueues[] = {
      {"Background", RenderQueue::kBackground},
      {"Geometry", RenderQueue::kGeometry},
      {"AlphaTest", RenderQueue::kAlphaTest},
      {"Transparent", RenderQueue::kTransparent},
      {"Overlay", RenderQueue::kOverlay}};
  for (const auto& [name, queue] : kQueues) {
    if (word == name) return queue;
    if (!word.starts_with(name)) continue;
    // An offset follows the name directly. Its limits keep the sum between 0 and kLast: were the
    // queue 1000 and kLast 5000, it could run from -1000 to 4000.
    return queue + Words(word.substr(name.size())).TakeInt(-queue, RenderQueue::kLast - queue);
  }
  return Words(word).TakeInt(0, RenderQueue::kLast);
}

std::uint8_t ParseColorMask(std::string_view word) {
  if (word == "0") return 0;
  std::uint8_t mask = 0;
  for (char channel : word) {
    // The position in "ABGR" is the bit, so A is 1 and R is 8: "RGB" gives 8 + 4 + 2 = 14. The
    // order of the letters makes no difference.
    const std::size_t bit = std::string_view("ABGR").find(channel);
    Require(bit != std::string_view::npos, "\"{0}\" is not a colour mask", word);
    mask |= 1 << bit;
  }
  return mask;
}

BlendState ReadBlend(Words& words) {
  BlendState blend{words.TakeEnum<BlendFactor>(), words.TakeEnum<BlendFactor>()};
  // Two factors are enough; a third makes the fourth compulsory, since Take raises an error on an
  // empty line.
  if (words.IsEmpty()) return blend;
  blend.sourceAlpha = words.TakeEnum<BlendFactor>();
  blend.destinationAlpha = words.TakeEnum<BlendFactor>();
  return blend;
}

StencilState ReadStencil(Words& words) {
  StencilState stencil{words.TakeEnum<CompareFunction>(), words.TakeByte(),
                       words.TakeEnum<StencilOp>()};
  if (words.IsEmpty()) return stencil;
  stencil.readMask = words.TakeByte();
  stencil.writeMask = words.TakeByte();
  return stencil;
}

void ReadState(std::string_view key, Words& words, RenderState& state) {
  if (key == "blend") {
    state.blend = ReadBlend(words);
  } else if (key == "depthtest") {
    state.depthTest = words.TakeEnum<CompareFunction>();
  } else if (key == "depthwrite") {
    const std::string value = ToLower(words.Take());
    Require(value == "on" || value == "off", "depthwrite is either on or off");
    state.depthWrite = value == "on";
  } else if (key == "cull") {
    state.cull = words.TakeEnum<CullMode>();
  } else if (key == "colormask") {
    state.colorMask = ParseColorMask(words.Take());
  } else if (key == "offset") {
    state.depthOffset = static_cast<std::int8_t>(words.TakeInt(INT8_MIN, INT8_MAX));
  } else if (key == "stencil") {
    state.stencil = ReadStencil(words);
  } else {
    Fail("\"{0}\" is not a setting of a pass", key);
  }
}

class Parser {
 public:
  Parser(ShaderSource& source, const Shader::IncludeReader& readInclude)
      : source_(source), readInclude_(readInclude) {}

  void ReadFile(std::string_view text, std::string_view name) {
    // This is also what ends a file that includes itself, since each inclusion counts anew.
    Require(source_.files.size() < kMaxFiles, "a shader is made of at most {0} files", kMaxFiles);
    // Counted before the name is added, so this is the index of the file itself in source_.files.
    Place place{source_.files.size()};
    source_.files.emplace_back(name);
    allText_ += text;
    MarkPlace(place);
    for (const std::string& line : Split(WithoutByteOrderMark(text), '\n')) {
      ++place.line;
      try {
        ReadLine(line, place);
      } catch (const Error& error) {
        // An error from an included file passes through here once for each file in the chain, so
        // the message names them all, as in "a:3: b:5: ...".
        Fail("{0}:{1}: {2}", name, place.line, error.what());
      }
    }
  }

  // A switch doubles the programs, so a texture has one only if the code asks for it.
  void AddTextureSwitches() {
    for (const ShaderSource::TextureProperty& texture : source_.textures) {
      const std::string name = texture.id.GetName() + "_SET";
      // Any mention will do, even in a comment or an included file: for a texture "_Glow" the text
      // searched for is "_Glow_SET".
      if (allText_.find(name) != std::string::npos) AddSwitch({name, texture.id, true});
    }
  }

 private:
  struct Place {
    std::size_t file;
    int line = 0;
  };

  void ReadLine(std::string_view line, Place place) {
    Words words(line);
    if (TrimStart(line).starts_with('@')) {
      OpenSection(words);
      // After an @include within a section, the numbering has to return to this file; place is a
      // copy, which the included lines did not change.
      MarkPlace(place);
    } else if (code_) {
      // Code is kept whole, comments too. One line in gives one line out, so the count from the
      // last #line stays right.
      code_->append(line).push_back('\n');
      return;
    } else if (!words.IsEmpty()) {
      ReadSetting(words.Take(), words);
    }
    // A setting takes just the words it needs, so this catches whatever is left over.
    if (!words.IsEmpty()) Fail("\"{0}\" is too much for this line", words.TakeRest());
  }

  // Tells the compiler that the code goes on after this line.
  void MarkPlace(Place place) {
    const std::size_t next = place.file * ShaderSource::kLinesPerFile + place.line + 1;
    if (code_) *code_ += Format("#line {0}\n", next);
  }

  void Include(std::string_view name) {
    const std::optional<Bytes> text = readInclude_ ? readInclude_(name) : std::nullopt;
    Require(text, "there is no file \"{0}\" to include", name);
    ReadFile(AsText(*text), name);
  }

  void OpenSection(Words& words) {
    const std::string_view section = words.Take();
    // Comes before code_ is cleared, so that an include in the middle of a section adds to that
    // section.
    if (section == "@include") return Include(words.TakeRest());
    // OpenPass can move the passes in memory, and with them the string that code_ points into, so
    // the pointer is dropped first.
    code_ = nullptr;
    if (section == "@level") return OpenLevel(words.TakeInt(0, INT_MAX));
    if (section == "@pass") {
      words.TakeRest();
      return OpenPass();
    }
    ShaderCode& code = pass_ ? pass_->code : sharedCode_;
    if (section == "@common") code_ = &code.common;
    if (section == "@vertex") code_ = &code.vertex;
    if (section == "@fragment") code_ = &code.fragment;
    Require(code_, "there is no section \"{0}\"", section);
  }

  void OpenLevel(int lod) {
    // Takes the defaults as they stand now. From here on ReadSetting writes to this level and no
    // longer to head_.
    source_.levels.push_back({lod, head_.queue, head_.tags});
    // With no pass open, code sections go to sharedCode_ again, and settings to the level.
    pass_ = nullptr;
  }

  void OpenPass() {
    Require(++passCount_ <= kMaxPasses, "a shader has at most {0} passes", kMaxPasses);
    if (source_.levels.empty()) OpenLevel(head_.lod);
    pass_ = &source_.levels.back().passes.emplace_back();
    // This is a copy, so shared code that is added later reaches only the passes opened after it.
    pass_->code = sharedCode_;
  }

  void ReadSetting(std::string_view key, Words& words) {
    // Once a pass is open, settings belong to it until the next @level.
    if (pass_) return ReadState(key, words, pass_->state);
    ShaderLevel& level = source_.levels.empty() ? head_ : source_.levels.back();
    if (key == "name") {
      source_.name = words.TakeRest();
    } else if (key == "queue") {
      const std::string_view queue = words.Take();
      level.queue = ParseQueue(queue);
      // A "Queue" tag of its own is what replacements go by.
      if (!tagsQueue_) level.tags["Queue"] = queue;
    } else if (key == "tag") {
      const std::string_view name = words.Take();
      // The flag stops later queue lines from replacing the tag; what an earlier one put there is
      // overwritten below.
      tagsQueue_ = tagsQueue_ || name == "Queue";
      level.tags[std::string(name)] = words.TakeRest();
    } else if (key == "keywords") {
      while (!words.IsEmpty()) {
        const std::string name = words.TakeIdentifier();
        AddSwitch({name, name});
      }
    } else {
      ReadProperty(key, words);
    }
  }

  void ReadProperty(std::string_view kind, Words& words) {
    Require(kind == "float" || kind == "vector" || kind == "color" || kind == "texture",
            "\"{0}\" is not a setting of a shader", kind);
    const std::string name = words.TakeIdentifier();
    Require(!source_.defaults.Find(name), "\"{0}\" is declared twice", name);
    if (kind == "texture") {
      // A cube samples black unless it names a colour.
      const bool isCube = words.TakeIf("cube");
      const SolidTexture fallback =
          isCube && words.IsEmpty() ? SolidTexture::Black : words.TakeEnum<SolidTexture>();
      return AddTexture(name, fallback, isCube);
    }
    if (kind == "float") source_.defaults.SetFloat(name, words.TakeFloat());
    if (kind == "vector") source_.defaults.SetVector(name, words.TakeVector());
    if (kind == "color") source_.defaults.SetColor(name, ToColor(words.TakeVector()));
    source_.declarations += Format("uniform {0} {1};\n", kind == "float" ? "float" : "vec4", name);
  }

  void AddTexture(const std::string& name, SolidTexture fallback, bool isCube) {
    const PropertyId id(name);
    source_.textures.push_back({id, fallback, isCube});
    source_.defaults.SetTexture(id, nullptr);
    source_.defaults.SetVector(id.GetTiling(), {1, 1, 0, 0});
    source_.declarations += Format("uniform {1} {0};\nuniform vec4 {0}_ST, {0}_TexelSize;\n", name,
                                   isCube ? "samplerCube" : "sampler2D");
  }

  void AddSwitch(ShaderSwitch added) {
    // Keywords and textures share these places, as the key of ShaderPass::programs has 32 bits for
    // the combination.
    Require(source_.switches.size() < ShaderSource::kMaxSwitches, "there are too many keywords");
    source_.switches.push_back(std::move(added));
  }

  ShaderSource& source_;
  const Shader::IncludeReader& readInclude_;
  std::string allText_;
  ShaderLevel head_{.tags = {{"Queue", "Geometry"}}};
  ShaderCode sharedCode_;
  ShaderPass* pass_ = nullptr;
  std::string* code_ = nullptr;
  // Counted over all levels together.
  std::size_t passCount_ = 0;
  bool tagsQueue_ = false;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, std::string_view file,
                                 const Shader::IncludeReader& readInclude) {
  ShaderSource source;
  Parser parser(source, readInclude);
  parser.ReadFile(text, file);
  parser.AddTextureSwitches();
  Require(!source.levels.empty(), "{0}: the shader has no @pass", file);
  return source;
}

}  // namespace velto
