/*
 * Makes in-memory assets around raw bytes, either handed over directly or taken from a text asset.
 */
#include "resources/BufferAsset.h"

#include "velto/assets/TextAsset.h"

using namespace velto;

void BufferAsset::Describe(Class<BufferAsset>& c) {
  c.Base<DataAsset>().Field("_buffer", &BufferAsset::_buffer, Stored);
}

Ref<BufferAsset> BufferAsset::Of(Bytes bytes) {
  Ref<BufferAsset> asset = Make<BufferAsset>();
  asset->init(std::move(bytes));
  return asset;
}

Ref<BufferAsset> BufferAsset::OfText(const Ref<Object>& text) {
  const Ref<TextAsset> source = Cast<TextAsset>(text);
  // An object that is no text asset gives a null reference, not an asset with zero bytes.
  if (!source) return nullptr;
  Ref<BufferAsset> asset = Make<BufferAsset>();
  asset->init(source.Get());
  return asset;
}

void BufferAsset::init(const TextAsset* text) {
  if (text) _buffer = text->GetBytes();
}
