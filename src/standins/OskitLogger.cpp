/*
 * Defines an empty Java class on first request and hands out its handle.
 */
#include "standins/OskitLogger.h"

using namespace velto;

JavaClass OskitLogger::Get() {
  if (!JavaClass::Exists(kName)) JavaClass::Define(kName, {});
  return JavaClass(kName);
}
