#include "platform/PlatformClasses.h"

#include "platform/FbAgent.h"
#include "platform/OskitAgent.h"
#include "platform/PhoneUtility.h"
#include "platform/Platform.h"
#include "platform/SdkManager.h"

void AddPlatformClasses(velto::ClassList& list) {
  list.Script<PhoneUtility, FbAgent, OskitAgent, Platform, SdkManager>();
}
