#include "standins/CrashReport.h"

#include "standins/Telemetry.h"

using namespace velto;

namespace {

JavaValue SetFilter(const JavaArguments& arguments) {
  Telemetry::Record("crash filter " + arguments.Get<std::string>(0));
  return {};
}

JavaValue Close(const JavaArguments&) {
  Telemetry::Record("crash reporter closed");
  return {};
}

}  // namespace

JavaClass CrashReport::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Define(kName, {{"setCrashRegularFilter", SetFilter}, {"closeCrashReport", Close}});
  }
  return JavaClass(kName);
}
