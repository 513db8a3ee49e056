#pragma once

#include "velto/ui/UIBehaviour.h"
#include "velto/ui/VertexBuffer.h"

namespace velto::ui {

// Changes the triangles of the graphic beside it. Enabled effects apply in component order.
class MeshEffect : public UIBehaviour {
 public:
  static void Describe(Class<MeshEffect>& c);

  // It must not call Lua or change the hierarchy.
  virtual void ModifyMesh(VertexBuffer& buffer) = 0;

  // Has the graphic rebuilt; a subclass calls it when one of its settings changes.
  void MarkGeometryDirty();

  void OnEnabled() override { MarkGeometryDirty(); }
  void OnDisabled() override { MarkGeometryDirty(); }
};

}  // namespace velto::ui
