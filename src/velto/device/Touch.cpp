/*
 * Registers the touch's fields for scripts under the quoted names; a Doc call describes the field
 * registered just before it, or the type when it comes first.
 */
#include "velto/device/Touch.h"

namespace velto {

void Touch::Describe(Class<Touch>& c) {
  c.Doc("One finger on the screen, or the mouse while its first button is down.")
      .Field("fingerId", &Touch::fingerId)
      .Doc("The lowest number that was free when the touch began.")
      .Field("phase", &Touch::phase)
      .Field("position", &Touch::position)
      .Field("deltaPosition", &Touch::deltaPosition)
      .Field("pressure", &Touch::pressure)
      .Doc("1 is an average press.");
}

}  // namespace velto
