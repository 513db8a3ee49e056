#include "velto/web/UrlOpener.h"

#include <algorithm>

#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/device/Window.h"

namespace velto {
namespace {

// The desktop would also open files and start programs, so only pages and stores get through.
constexpr std::string_view kSchemes[] = {"https://",     "http://",          "market://",
                                         "itms-apps://", "itms-services://", "mailto:"};

bool IsOpenable(const std::string& url) {
  const std::string lower = ToLower(url);
  return std::ranges::any_of(kSchemes, [&](auto scheme) { return lower.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool OpenUrl(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("Not opening \"{0}\": it is no address of a page or a store", url);
    return false;
  }
  Log::Info("Open URL: {0}", url);
  return !Window::IsVisible() || Window::Browse(url);
}

}  // namespace velto
