/*
 * Describes a file's bytes to the class system and offers them as text.
 */
#include "velto/assets/TextAsset.h"

#include "velto/core/Text.h"

namespace velto {

void TextAsset::Describe(Class<TextAsset>& c) {
  c.Base<Asset>()
      .Doc("The content of a file.")
      .Field("bytes", &TextAsset::bytes_, Stored | Script | ReadOnly)
      .Property("text", &TextAsset::GetText);
}

// The view points into bytes_, so it must not outlive the asset.
std::string_view TextAsset::GetText() const { return WithoutByteOrderMark(AsText(bytes_)); }

}  // namespace velto
