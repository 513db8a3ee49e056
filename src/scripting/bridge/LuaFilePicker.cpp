/*
 * Supplies Lua chunks from the packed store, which InitPicker loads and ReleasePicker drops, or
 * through XRes. While no store is held, GetLuaBytesByFileName gives nothing and LoadLuaAsset turns
 * to XRes.
 */
#include "scripting/bridge/LuaFilePicker.h"

#include "resources/XFat.h"
#include "resources/XRes.h"
#include "scripting/bridge/LuaBigFileBufferAsset.h"
#include "scripting/core/GLog.h"
#include "velto/assets/Importer.h"
#include "velto/assets/Resources.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

Ref<LuaBigFileBufferAsset> store;

Ref<Object> ImportStore(ImportContext& file) {
  return LuaBigFileBufferAsset::Decode(file.GetBytes());
}

void ReportMissingStore() {
  GLog::LogError("Highest alert!!!  LuaBigFileBufferAsset    NULLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL");
}

}  // namespace

void LuaFilePicker::InitPicker() {
  // The importer is registered before the load below, which needs it to decode the store's file
  // type.
  Importer::Add<LuaBigFileBufferAsset>({std::string(LuaBigFileBufferAsset::kExtension)},
                                       &ImportStore);
  store = Resources::Load<LuaBigFileBufferAsset>(AssetPath);
  if (!store) return ReportMissingStore();
  GLog::Log("InitPicker SUCCESS!!!!!");
}

void LuaFilePicker::ReleasePicker() { store = nullptr; }

std::optional<Bytes> LuaFilePicker::GetLuaBytesByFileName(const std::string& name) {
  return store ? store->GetChunk(name) : std::nullopt;
}

Ref<BufferAsset> LuaFilePicker::LoadLuaAsset(const std::string& name) {
  // Only this lookup uses lower case; the store and XRes get the name unchanged.
  const XFat::AssetInfo* info = XFat::Instance().Find(ToLower(name));
  if (info && info->location == XFat::Location::Resource) {
    if (store) {
      std::optional<Bytes> chunk = store->GetChunk(name);
      // A chunk missing from the store gives null, without a second try through XRes.
      return chunk ? BufferAsset::Of(std::move(*chunk)) : nullptr;
    }
    ReportMissingStore();
  }
  return XRes::Load<BufferAsset>(name);
}
