#include "velto/web/WebModule.h"

#include "velto/web/WebRequest.h"

namespace velto {

// Destruction hooks may have sent more since the engine stopped.
WebModule::~WebModule() { Stop(); }

void WebModule::BeginFrame() { WebRequest::FinishDue(); }

void WebModule::Stop() {
  Transfer::AbortAll();
  WebRequest::ForgetAll();
}

}  // namespace velto
