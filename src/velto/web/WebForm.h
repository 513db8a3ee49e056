#pragma once

#include <optional>
#include <string>
#include <vector>

#include "velto/core/Bytes.h"
#include "velto/core/Class.h"

namespace velto {

// The fields of a posted form. It is sent URL-encoded, or in several parts once it holds a file.
class WebForm final : public Shared {
 public:
  struct Encoded {
    std::string contentType;
    Bytes body;
  };

  static void Describe(Class<WebForm>& c);

  void AddField(std::string name, std::string value);
  void AddFile(std::string name, std::string content, std::optional<std::string> fileName = {},
               std::optional<std::string> mimeType = {});

  Encoded Encode() const;

 private:
  struct Entry {
    std::string name;
    std::string content;
    std::string fileName;
    std::string mimeType;  // empty for a plain field
  };

  Encoded EncodeAsQuery() const;
  Encoded EncodeAsMultipart() const;

  std::vector<Entry> entries_;
  bool hasFile_ = false;
};

}  // namespace velto
