/*
 * Adds the script and stored classes of the resource and localization code to the list it is
 * given.
 */
#include "resources/ResourceClasses.h"

#include "resources/BufferAsset.h"
#include "resources/XRes.h"
#include "resources/updater/DownloadStragety.h"
#include "ui/localization/TextLocalizationObject.h"

void AddResourceClasses(velto::ClassList& list) {
  list.Script<DownloadStragety, XRes>()
      .Stored<BufferAsset, TextLocalizationObject, TextLocalization>();
}
