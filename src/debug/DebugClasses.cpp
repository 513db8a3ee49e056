#include "debug/DebugClasses.h"

#include "debug/ProfilerSample.h"
#include "debug/TextProfiler.h"
#include "debug/UITestInitialize.h"

void AddDebugClasses(velto::ClassList& list) {
  list.Script<ProfilerSample>().Stored<TextProfiler, UITestInitialize>();
}
