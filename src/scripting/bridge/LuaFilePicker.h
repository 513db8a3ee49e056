#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/BufferAsset.h"

// Picks where a chunk comes from: the packed store or, once a patch has replaced it, its own file.
class LuaFilePicker {
 public:
  static constexpr std::string_view AssetPath = "files/LuaBigFileBufferAsset";

  // The store is kept until the next call, since scripts require modules in every scene.
  static void InitPicker();
  static void ReleasePicker();

  // Both take a chunk's asset name. The first asks the store alone.
  static std::optional<velto::Bytes> GetLuaBytesByFileName(const std::string& name);
  static velto::Ref<BufferAsset> LoadLuaAsset(const std::string& name);
};
