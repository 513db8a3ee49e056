/*
 * Describes the behaviour class as a kind of DataAsset, with its documentation text.
 */
#include "velto/animation/StateMachineBehaviour.h"

namespace velto {

void StateMachineBehaviour::Describe(Class<StateMachineBehaviour>& c) {
  c.Base<DataAsset>().Doc("Code that hears when an animator enters and leaves a state.");
}

}  // namespace velto
