/*
 * Registers the toolkit's base component, with ScriptBehaviour as its own base.
 */
#include "velto/ui/UIBehaviour.h"

namespace velto::ui {

void UIBehaviour::Describe(Class<UIBehaviour>& c) { c.Base<ScriptBehaviour>(); }

}  // namespace velto::ui
