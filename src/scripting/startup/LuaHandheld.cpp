/*
 * Exposes the device's movie player and vibration to scripts. Each count of movie arguments is
 * registered as a form of its own, because a C++ default argument is not part of a function's type
 * and has to be applied in a call written here.
 */
#include "scripting/startup/LuaHandheld.h"

#include "velto/device/Handheld.h"

using namespace velto;

void LuaHandheld::Describe(Class<LuaHandheld>& c) {
  c.StaticMethod("PlayFullScreenMovie(path)",
                 [](std::string path) { Handheld::PlayFullScreenMovie(path); })
      .StaticMethod("PlayFullScreenMovie(path, background)",
                    [](std::string path, Color background) {
                      Handheld::PlayFullScreenMovie(path, background);
                    })
      .StaticMethod("PlayFullScreenMovie(path, background, controls)",
                    [](std::string path, Color background, MovieControls controls) {
                      // The scaling is spelled out, as leaving it off would take the default of
                      // Handheld.
                      Handheld::PlayFullScreenMovie(path, background, controls, MovieScaling::Fill);
                    })
      .Doc("Unlike the shorter forms, this one fills the screen.")
      .StaticMethod(
          "PlayFullScreenMovie(path, background, controls, scaling)",
          [](std::string path, Color background, MovieControls controls, MovieScaling scaling) {
            Handheld::PlayFullScreenMovie(path, background, controls, scaling);
          })
      .StaticMethod("Vibrate", &Handheld::Vibrate);
}
