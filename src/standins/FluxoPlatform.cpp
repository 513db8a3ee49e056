/*
 * Defines the service's Java class on first request. Its methods are all noted in the journal, but
 * only FluxoStart also posts answers.
 */
#include "standins/FluxoPlatform.h"

#include "standins/Journals.h"
#include "velto/device/PlatformMessages.h"

using namespace velto;

namespace {

// Both answers are addressed to this name, so its spelling has to stay as the listener has it.
constexpr std::string_view kReceiver = "FluxoCallBackGameObejct";
constexpr std::string_view kQuality = "rtt=24|loss=0.0|jitter=3|signal=wifi";

JavaValue AnswerStart(const JavaArguments&) {
  // The configuration is posted before the quality text, and the order is kept for the receiver.
  PlatformMessages::Post(kReceiver, "FluxoStartCallback", std::string(FluxoPlatform::kStartAnswer));
  PlatformMessages::Post(kReceiver, "FluxoQualityCallback", std::string(kQuality));
  return {};
}

}  // namespace

JavaClass FluxoPlatform::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Methods methods = {
        {"FluxoStart", Journals::Noting("fluxo", "FluxoStart", AnswerStart)}};
    for (const char* method : {"FluxoInit", "FluxoSetUserName", "FluxoSaveGpuInfo", "FluxoSaveFps",
                               "FluxoEnd", "FluxoSetEvent"}) {
      methods[method] = Journals::Noting("fluxo", method);
    }
    JavaClass::Define(kName, std::move(methods));
  }
  return JavaClass(kName);
}
