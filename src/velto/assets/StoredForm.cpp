/*
 * Wraps the stored form's reader and writer for plain text. The reader gets an empty AssetFile, so
 * there is no source behind its paths.
 */
#include "velto/assets/StoredForm.h"

#include "velto/assets/StoredReader.h"
#include "velto/assets/StoredWriter.h"

namespace velto {

void ReadStoredForm(std::string_view json, StoredTarget target) {
  StoredReader reader({});
  reader.ReadDocument(json, [&](const Json& document) { reader.Read(document, target); });
}

std::string WriteStoredForm(StoredTarget source) {
  constexpr int kIndent = 2;
  return StoredWriter().Write(source).dump(kIndent) + '\n';
}

}  // namespace velto
