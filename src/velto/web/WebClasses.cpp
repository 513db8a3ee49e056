/*
 * Registers the web classes that scripts can use with the list.
 */
#include "velto/web/WebClasses.h"

#include "velto/core/ClassList.h"
#include "velto/web/WebForm.h"
#include "velto/web/WebRequest.h"

namespace velto {

void AddWebClasses(ClassList& list) { list.Script<WebRequest, WebForm>(); }

}  // namespace velto
