#include "resources/ResourceClasses.h"

#include "resources/BufferAsset.h"
#include "resources/XRes.h"

void AddResourceClasses(velto::ClassList& list) { list.Script<XRes>().Stored<BufferAsset>(); }
