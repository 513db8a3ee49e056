/*
 * Defines the crash reporter's class on first request, with two methods that are only noted in the
 * journal.
 */
#include "standins/CrashReport.h"

#include "standins/Journals.h"

using namespace velto;

JavaClass CrashReport::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Define(
        kName, {{"setCrashRegularFilter", Journals::Noting("crashreport", "setCrashRegularFilter")},
                {"closeCrashReport", Journals::Noting("crashreport", "closeCrashReport")}});
  }
  return JavaClass(kName);
}
