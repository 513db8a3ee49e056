#pragma once

#include <string_view>

#include "velto/assets/Asset.h"

namespace velto {

// The content of a file as it stands. Any file can be loaded as one.
class TextAsset : public Asset {
 public:
  static void Describe(Class<TextAsset>& c);

  TextAsset() = default;
  explicit TextAsset(Bytes bytes) : bytes_(std::move(bytes)) {}

  const Bytes& GetBytes() const { return bytes_; }
  // Without a byte order mark.
  std::string_view GetText() const;

 private:
  Bytes bytes_;
};

}  // namespace velto
