#pragma once

#include "debug/ProfilerSample.h"
#include "velto/ui/Text.h"

// A UI text whose rebuild is a profiler sample, named after its scene object.
class TextProfiler : public velto::ui::Text {
 protected:
  void PopulateMesh(velto::ui::VertexBuffer& buffer) override {
    ProfilerSample::BeginSample(GetName());
    Text::PopulateMesh(buffer);
    ProfilerSample::EndSample();
  }
};
