#pragma once

namespace velto {
class Material;
}

namespace velto::ui {

// The toolkit's built-in materials, made when they are first needed.
class UIMaterials {
 public:
  // The texture times the vertex colour, blended.
  static Material& GetPlain();
  // Marks where a mask's texture is not transparent, and shows nothing.
  static Material& GetMaskShape();

  static void Forget();
};

}  // namespace velto::ui
