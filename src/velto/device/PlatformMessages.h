#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velto {

// How the platform's own code talks to the game: a message to a scene object by name, with one
// text. Any thread may post; messages reach their object in a later frame's input step, in the
// order posted, through SendMessage to the oldest active object of that name.
class PlatformMessages {
 public:
  static void Post(std::string_view objectName, std::string_view method,
                   std::optional<std::string> text);

  // The engine's input step. A missing object or method is a warning; a receiver's error is logged
  // and goes no further.
  static void Deliver();
  // Forgets what is waiting, for a new engine.
  static void Clear();
};

}  // namespace velto
