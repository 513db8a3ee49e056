// What the version service answers, as the packer leaves it at the top of the server's tree.
#pragma once

#include <string>

#include "scripting/core/GameConfig.h"
#include "velto/assets/StoredForm.h"

using VersionRecord = GameConfig::VersionInfo;

inline constexpr const char* kVersionRecordFile = "version.json";

inline std::string ToJson(const VersionRecord& record) { return velto::WriteStoredForm(record); }
