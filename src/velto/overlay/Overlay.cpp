/*
 * Keeps the overlay's panels and the pictures of the present frame in the one shared
 * OverlayPanels, and answers whether the toolkit wants the input.
 */
#include "velto/overlay/Overlay.h"

#include <imgui.h>

#include <utility>

#include "velto/overlay/OverlayPanels.h"

namespace velto {

int Overlay::AddPanel(Panel panel) {
  OverlayPanels& panels = OverlayPanels::Get();
  panels.entries.push_back({++panels.lastId, std::make_shared<Panel>(std::move(panel))});
  return panels.lastId;
}

void Overlay::RemovePanel(int id) {
  std::erase_if(OverlayPanels::Get().entries, [id](const auto& entry) { return entry.id == id; });
}

void* Overlay::PictureId(const Ref<Texture>& picture) {
  std::vector<Ref<Texture>>& pictures = OverlayPanels::Get().pictures;
  pictures.push_back(picture);
  // The id is a base plus the picture's place in the list, not an address: the third gets the base
  // plus 2.
  return reinterpret_cast<void*>(OverlayPanels::kFirstPictureId + pictures.size() - 1);
}

bool Overlay::TakesPointer() {
  // GetIO needs a toolkit context, so isShown is tested first.
  return OverlayPanels::Get().isShown && ImGui::GetIO().WantCaptureMouse;
}

bool Overlay::TakesKeyboard() {
  return OverlayPanels::Get().isShown && ImGui::GetIO().WantCaptureKeyboard;
}

}  // namespace velto
