/*
 * Puts the asset classes on a class list, with Asset ahead of DataAsset and AsyncOperation ahead
 * of AssetRequest.
 */
#include "velto/assets/AssetClasses.h"

#include "velto/assets/Resources.h"
#include "velto/assets/SceneManager.h"
#include "velto/assets/TextAsset.h"
#include "velto/core/ClassList.h"

namespace velto {

void AddAssetClasses(ClassList& list) {
  list.Script<Asset, DataAsset, TextAsset, AsyncOperation, AssetRequest, Resources, SceneManager>();
}

}  // namespace velto
