/*
 * Collects the fields and files of a form and turns them into a content type and a body. Entries
 * keep the order in which they were added, and one file is enough to switch Encode from the query
 * form to multipart for all of them. Encoding changes nothing, so a form can be sent again.
 */
#include "velto/web/WebForm.h"

#include "velto/core/Digest.h"
#include "velto/core/Text.h"

namespace velto {
namespace {

// Keeps a name from ending its quotes or its line.
std::string Escaped(std::string_view name) {
  return Replace(Replace(Replace(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

}  // namespace

void WebForm::Describe(Class<WebForm>& c) {
  c.Doc("The fields and files of a posted form.")
      .Constructor<>()
      .Method("AddField(name, value)", &WebForm::AddField)
      .Method("AddFile(name, content, fileName, mimeType)", &WebForm::AddFile);
}

void WebForm::AddField(std::string name, std::string value) {
  entries_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddFile(std::string name, std::string content, std::optional<std::string> fileName,
                      std::optional<std::string> mimeType) {
  // An empty type counts as missing, because EncodeAsMultipart takes an entry without a type for a
  // plain field and would drop its file name.
  if (!mimeType || mimeType->empty()) mimeType = "application/octet-stream";
  entries_.push_back({name, std::move(content), fileName.value_or(name), *mimeType});
  hasFile_ = true;
}

WebForm::Encoded WebForm::Encode() const {
  return hasFile_ ? EncodeAsMultipart() : EncodeAsQuery();
}

WebForm::Encoded WebForm::EncodeAsQuery() const {
  std::string body;
  for (const Entry& entry : entries_) {
    if (!body.empty()) body += '&';
    // Both sides are encoded, so the value 1&2 becomes 1%262 and does not start a new field.
    body += PercentEncode(entry.name) + '=' + PercentEncode(entry.content);
  }
  return {"application/x-www-form-urlencoded", ToBytes(body)};
}

WebForm::Encoded WebForm::EncodeAsMultipart() const {
  // No content can hold the digest of them all.
  std::string boundary;
  // Each round hashes the previous boundary with the next content's digest, so the same form gets
  // the same boundary.
  for (const Entry& entry : entries_) {
    boundary = Md5Hex(AsBytes(boundary + Md5Hex(AsBytes(entry.content))));
  }

  std::string body;
  for (const Entry& entry : entries_) {
    body += Format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"", boundary,
                   Escaped(entry.name));
    if (!entry.mimeType.empty()) {
      body += Format("; filename=\"{0}\"\r\nContent-Type: {1}", Escaped(entry.fileName),
                     Escaped(entry.mimeType));
    }
    body.append("\r\n\r\n").append(entry.content).append("\r\n");
  }
  body += Format("--{0}--\r\n", boundary);
  return {"multipart/form-data; boundary=" + boundary, ToBytes(body)};
}

}  // namespace velto
