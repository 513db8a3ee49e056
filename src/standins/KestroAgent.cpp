/*
 * Counts posted frames and writes the count out with the next mark or tag. The counter is shared
 * by all marking methods, so a line tells the frames since the last such line, whichever method
 * wrote it.
 */
#include "standins/KestroAgent.h"

#include "standins/Journals.h"

using namespace velto;

namespace {

int framesSinceMark = 0;

JavaClass::Method Marking(const char* method) {
  return [method](const JavaArguments& arguments) -> JavaValue {
    // Reading and clearing are one step: after three frames, markLevelFin writes 3, and an endTag
    // straight after it writes 0.
    Journals::Get("kestro").Write({{"call", method},
                                   {"args", Journals::ToJson(arguments)},
                                   {"frames", std::exchange(framesSinceMark, 0)}});
    return {};
  };
}

}  // namespace

JavaClass KestroAgent::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Methods methods = {
        {"kestroInitForVelto",
         Journals::Noting("kestro", "kestroInitForVelto", [](const JavaArguments&) { return 0; })},
        {"postFrame",
         [](const JavaArguments&) -> JavaValue {
           ++framesSinceMark;
           return {};
         }},
    };
    for (const char* method : {"setUserId", "postNTL", "setVersionIden"}) {
      methods[method] = Journals::Noting("kestro", method);
    }
    for (const char* method :
         {"markLevelLoad", "markLevelLoadCompleted", "markLevelFin", "beginTag", "endTag"}) {
      methods[method] = Marking(method);
    }
    JavaClass::Define(kName, std::move(methods));
  }
  return JavaClass(kName);
}
