/*
 * Maps a shader LOD to an adjustment mode, testing the higher threshold first: 1100 gives NONE,
 * 1050 NO_REFLECTIONS, 999 NO_REFLECTIONS_OR_SPECULAR.
 */
#include "render/quality/RenderGlobals.h"

void RenderGlobals::SetEnvironmentAdjustment(int lod) {
  if (lod >= kReflectionsLod) {
    EnvironmentAdjustmentMode = eADJUSTMENT_MODE::NONE;
  } else if (lod >= kSpecularLod) {
    EnvironmentAdjustmentMode = eADJUSTMENT_MODE::NO_REFLECTIONS;
  } else {
    EnvironmentAdjustmentMode = eADJUSTMENT_MODE::NO_REFLECTIONS_OR_SPECULAR;
  }
}
