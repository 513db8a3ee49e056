#pragma once

#include "velto/assets/Asset.h"

namespace velto {
class TextAsset;
}

// The raw bytes of a file, as XRes hands them out. It is made in memory and never stored.
class BufferAsset : public velto::DataAsset {
 public:
  static void Describe(velto::Class<BufferAsset>& c);

  static velto::Ref<BufferAsset> Of(velto::Bytes bytes);
  // The bytes of a text asset; empty for anything else.
  static velto::Ref<BufferAsset> OfText(const velto::Ref<velto::Object>& text);

  velto::Bytes& bytes() { return _buffer; }

  void init(std::size_t length) { _buffer.assign(length, 0); }
  void init(velto::Bytes bytes) { _buffer = std::move(bytes); }
  // Null leaves the bytes as they are.
  void init(const velto::TextAsset* text);

 private:
  velto::Bytes _buffer;
};
