/*
 * Adds the post-processing and auxiliary-camera scripts to the given class list in one chain,
 * together with the enum DepthRenderLev that the depth cameras hold as a field.
 */
#include "render/post/PostClasses.h"

#include "render/post/CameraImageEffects.h"
#include "render/post/DepthViews.h"
#include "render/post/HeatDistortEffect.h"
#include "render/post/SimpleBlur.h"

void AddPostClasses(velto::ClassList& list) {
  list.Script<BloomImageEffect, SimpleBlur, SimpleBlurTarget, WaterManager>()
      .Stored<RadialBlur, ImageEffectRadialBlur, HeatDistortEffect, HeatDistort>()
      .Stored<DistortPostEffect, StartStoryBlur, EffectBlend, flip>()
      .Stored<DepthManagerEnv, DepthManagersPlayer, DepthRenderLev, CreatIceTex>()
      .Stored<WaterfallDistort, FastGlass, TestDepthMap, RenderToCubemap>();
}
