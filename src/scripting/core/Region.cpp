#include "scripting/core/Region.h"

Region::Language Region::GetRegion(std::string_view code) {
  return code == "en" ? Language::English : Language::Chinese;
}

std::string Region::GetRegionName(Language language) {
  if (language == Language::Chinese) return "cn";
  return language == Language::English ? "en" : "";
}
