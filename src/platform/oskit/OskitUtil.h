#pragma once

#include <string_view>

namespace Oskit {

// The platform-services layer's own log: information lines that start "OSKIT Velto:".
class OskitUtil {
 public:
  static constexpr std::string_view VeltoTag = "OSKIT Velto";

  // Writes the message as it stands; it is never read as a format.
  static void Log(std::string_view message);
  // A result text for the log: a sign-in's pf_key and token values are left out.
  static std::string WithoutSecrets(std::string_view text);
};

}  // namespace Oskit
