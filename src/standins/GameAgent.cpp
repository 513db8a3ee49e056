/*
 * Defines the service's Java class on first request, giving each listed method the same treatment:
 * the call is noted under its own name.
 */
#include "standins/GameAgent.h"

#include "standins/Journals.h"

using namespace velto;

JavaClass GameAgent::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Methods methods;
    for (const char* method : {"setGameType", "setSdkPackageName", "setLogEnable", "setSdkConfig",
                               "printLog", "postException"}) {
      methods[method] = Journals::Noting("gritto", method);
    }
    JavaClass::Define(kName, std::move(methods));
  }
  return JavaClass(kName);
}
