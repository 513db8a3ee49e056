// The manifest's file format.
#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "resources/JsonMembers.h"
#include "resources/XFat.h"

using namespace json_members;
using namespace velto;

namespace {

std::vector<std::string> TakeTexts(Json& object, const char* name) {
  Json::array_t list = TakeList(object, name);
  std::vector<std::string> texts;
  texts.reserve(list.size());
  for (Json& text : list) {
    Require(text.is_string(), "\"{0}\" holds something that is not a text", name);
    texts.push_back(std::move(text.get_ref<std::string&>()));
  }
  return texts;
}

template <class T>
std::shared_ptr<T> TakeEntry(Json& object) {
  auto entry = std::make_shared<T>();
  if constexpr (std::is_same_v<T, XFat::Pack>) {
    entry->files = TakeTexts(object, "files");
    entry->dependencies = TakeTexts(object, "dependencies");
  } else if constexpr (std::is_same_v<T, XFat::Scene>) {
    entry->bundle = TakeText(object, "bundle");
  }
  entry->name = TakeText(object, "name");
  Require(XFat::IsSafeName(*entry), "No entry may be named \"{0}\"", entry->name);
  ReadNumber(object, "checksum", entry->checksum);
  ReadNumber(object, "location", entry->location);
  ReadNumber(object, "cacheType", entry->cacheType);
  ReadNumber(object, "packageType", entry->packageType);
  ReadNumber(object, "compressionType", entry->compressionType);
  ReadNumber(object, "size", entry->size);
  return entry;
}

// "x" and "x/y" cannot both be stored: one needs a folder where the other is a file.
template <class Entries>
void RequireNoFileAsFolder(const Entries& entries) {
  std::unordered_set<std::string_view> names;
  for (const auto& entry : entries) names.insert(entry->name);
  for (const auto& entry : entries) {
    const std::string_view name = entry->name;
    for (std::size_t slash = name.find('/'); slash != std::string_view::npos;
         slash = name.find('/', slash + 1)) {
      Require(!names.contains(name.substr(0, slash)),
              "No entry may be named \"{0}\": \"{1}\" is a file", name, name.substr(0, slash));
    }
  }
}

template <class T>
typename EntryTable<T>::Entries TakeEntries(Json& document, const char* name) {
  EntryTable<T> table;
  for (Json& object : TakeList(document, name)) table.Replace(TakeEntry<T>(object));
  typename EntryTable<T>::Entries entries = table.List();
  if constexpr (!std::is_same_v<T, XFat::Scene>) RequireNoFileAsFolder(entries);
  return entries;
}

// Appends straight to one text: a patch saves the whole manifest after every file.
class Writer {
 public:
  explicit Writer(bool pretty) : pretty_(pretty) {}

  std::string Write(const XFat::XFatInfo& info) && {
    Open('{');
    Member("packs", info.packs);
    Member("files", info.files);
    Member("scenes", info.scenes);
    Close('}');
    return std::move(text_);
  }

 private:
  static constexpr int kIndent = 2;

  void BreakLine() {
    if (pretty_) text_.append(1, '\n').append(depth_ * kIndent, ' ');
  }

  void Open(char bracket) {
    text_ += bracket;
    ++depth_;
    isFirst_ = true;
  }

  void BeginItem() {
    if (!std::exchange(isFirst_, false)) text_ += ',';
    BreakLine();
  }

  void Close(char bracket) {
    --depth_;
    if (!std::exchange(isFirst_, false)) BreakLine();
    text_ += bracket;
  }

  template <class T>
  void Member(std::string_view name, const T& value) {
    BeginItem();
    text_.append(1, '"').append(name).append(pretty_ ? "\": " : "\":");
    Value(value);
  }

  template <class T>
    requires std::is_scalar_v<T>
  void Value(T number) {
    text_ += std::to_string(static_cast<std::int64_t>(number));
  }

  void Value(const std::string& text) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
      text_.append(1, '"').append(text).append(1, '"');
    } else {
      text_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }

  template <class T>
  void Value(const std::vector<T>& list) {
    Open('[');
    for (const T& item : list) {
      BeginItem();
      Value(item);
    }
    Close(']');
  }

  template <class T>
  void Value(const std::shared_ptr<T>& entry) {
    Open('{');
    if constexpr (std::is_same_v<T, XFat::Pack>) {
      Member("files", entry->files);
      Member("dependencies", entry->dependencies);
    } else if constexpr (std::is_same_v<T, XFat::Scene>) {
      Member("bundle", entry->bundle);
    }
    Member("checksum", entry->checksum);
    Member("name", entry->name);
    Member("location", entry->location);
    Member("cacheType", entry->cacheType);
    Member("packageType", entry->packageType);
    Member("compressionType", entry->compressionType);
    Member("size", entry->size);
    Close('}');
  }

  std::string text_;
  int depth_ = 0;
  bool pretty_;
  bool isFirst_ = true;
};

}  // namespace

std::optional<XFat::XFatInfo> XFat::XFatInfo::Parse(std::string_view text, std::string* reason) {
  try {
    Json document = ParseShallow(text);
    Require(document.contains("packs") || document.contains("files") || document.contains("scenes"),
            "The document has no packs, files or scenes");
    XFatInfo info;
    info.packs = TakeEntries<Pack>(document, "packs");
    info.files = TakeEntries<File>(document, "files");
    info.scenes = TakeEntries<Scene>(document, "scenes");
    return info;
  } catch (const std::exception& failure) {
    if (reason) *reason = failure.what();
    return std::nullopt;
  }
}

std::string XFat::XFatInfo::ToJson(bool pretty) const { return Writer(pretty).Write(*this); }
