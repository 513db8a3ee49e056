/*
 * Turns the request records into JSON text: each ToJson, and ToRequestJson, hands its record to
 * one template, which asks the writer for the form that holds each value once.
 */
#include "platform/oskit/RequestRecords.h"

#include "platform/oskit/JsonMapping.h"

namespace Oskit {
namespace {

// R is the static type at the call, so a struct's added fields are written only through its own
// override.
template <class R>
std::string Compact(const R& record) {
  return json::WriteRecord(record, false);
}

}  // namespace

std::string RealNameAuthInfo::ToJson() const { return Compact(*this); }
std::string KJMessageTypeInfo::ToJson() const { return Compact(*this); }
std::string TypeInfoImage::ToJson() const { return Compact(*this); }
std::string TypeInfoVideo::ToJson() const { return Compact(*this); }
std::string TypeInfoLink::ToJson() const { return Compact(*this); }
std::string KJMessageButton::ToJson() const { return Compact(*this); }
std::string ButtonApp::ToJson() const { return Compact(*this); }
std::string ButtonWebview::ToJson() const { return Compact(*this); }
std::string ButtonRankView::ToJson() const { return Compact(*this); }
std::string ToRequestJson(const LocalMessageAndroid& message) { return Compact(message); }

}  // namespace Oskit
