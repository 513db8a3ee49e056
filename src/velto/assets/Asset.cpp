/*
 * Clones an asset through a new object of its class, whose OnEnabled runs once fields and name are
 * set, and calls OnDestroyed before marking the object destroyed.
 */
#include "velto/assets/Asset.h"

#include "velto/core/Log.h"
#include "velto/scene/SceneObject.h"

namespace velto {

void Asset::Describe(Class<Asset>& c) { c.Base<Object>(); }

Ref<Object> Asset::Clone() const {
  const Ref<Asset> copy = Cast<Asset>(GetClass().Create());
  CopyStoredFields(*this, *copy);
  copy->SetName(name_ + "(Clone)");
  copy->OnEnabled();
  return copy;
}

void Asset::TearDown() {
  Guarded([&] { OnDestroyed(); });
  MarkDestroyed();
}

void DataAsset::Describe(Class<DataAsset>& c) { c.Base<Asset>(); }

}  // namespace velto
