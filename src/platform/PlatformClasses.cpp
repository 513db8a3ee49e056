#include "platform/PlatformClasses.h"

#include "platform/OskitAgent.h"
#include "platform/PhoneUtility.h"

void AddPlatformClasses(velto::ClassList& list) { list.Script<PhoneUtility, OskitAgent>(); }
