/*
 * Reads the build's settings from a text asset and copies them into the application's globals;
 * Load changes nothing outside the object it returns, so the values count only after Apply.
 */
#include "scripting/startup/BuildSettings.h"

#include "scripting/core/GameConfig.h"
#include "velto/assets/Resources.h"
#include "velto/assets/StoredForm.h"
#include "velto/assets/TextAsset.h"

using namespace velto;

void BuildSettings::Describe(Class<BuildSettings>& c) {
  c.Field("versionCode", &BuildSettings::versionCode, Stored)
      .Field("versionUrl", &BuildSettings::versionUrl, Stored);
}

BuildSettings BuildSettings::Load() {
  BuildSettings settings;
  if (const auto text = Resources::Load<TextAsset>(kAssetPath)) {
    ReadStoredForm(text->GetText(), settings);
  }
  return settings;
}

void BuildSettings::Apply() const {
  // The code is kept in two places, and both are set here so that they agree.
  GameVersion::code = versionCode;
  GameConfig::version.SetVersionCode(versionCode);
  // An empty versionUrl leaves versionRequestUrl as it was.
  if (!versionUrl.empty()) GameConfig::versionRequestUrl = versionUrl;
}
