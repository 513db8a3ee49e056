/*
 * Enters the debug classes in the list it is given, ProfilerSample through Script and the
 * components through Stored, so a new debug component needs its entry here.
 */
#include "debug/DebugClasses.h"

#include "debug/EditorHelpBall.h"
#include "debug/EditorMapGird.h"
#include "debug/EditorMovePathCanvas.h"
#include "debug/LogViewer.h"
#include "debug/PlayerDebug.h"
#include "debug/ProfilerSample.h"
#include "debug/TextProfiler.h"
#include "debug/UITestInitialize.h"

void AddDebugClasses(velto::ClassList& list) {
  list.Script<ProfilerSample>().Stored<TextProfiler, UITestInitialize, PlayerDebug, LogViewer>();
  list.Stored<EditorMapGird, EditorChapterMapGird, EditorHelpBall, EditorPointRange,
              EditorMovePathCanvas>();
}
