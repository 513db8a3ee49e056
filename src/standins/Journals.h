#pragma once

#include <string_view>

#include "standins/Journal.h"
#include "velto/device/JavaClass.h"

// The journals of the Java stand-ins, in the data folder of the running engine.
class Journals {
 public:
  static Journal& Get(std::string_view name);

  // Java values as a journal writes them: objects by their class name, floats in shortest form.
  static Journal::Json ToJson(const velto::JavaValue& value);
  static Journal::Json ToJson(const velto::JavaArguments& arguments);
  // A method that journals its call and then does `work`.
  static velto::JavaClass::Method Noting(std::string_view journal, std::string_view method,
                                         velto::JavaClass::Method work = {});
};
