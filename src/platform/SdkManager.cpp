#include "platform/SdkManager.h"

#include "audio/voice/VoiceAgent.h"
#include "platform/OskitAgent.h"

using namespace velto;

void SdkManager::Describe(Class<SdkManager>& c) {
  c.Doc("Boots the platform services; hands the signed-in player to voice chat.")
      .Constructor<>()
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("Init", &SdkManager::Init)
      .StaticMethod("DoLogin(userName, pid, open_id)", &DoLogin)
      .StaticMethod("DoShowUserCenter", &DoShowUserCenter);
}

SdkManager& SdkManager::Instance() {
  static const auto& instance = *new Ref<SdkManager>(Make<SdkManager>());
  return *instance;
}

void SdkManager::Init() { OskitAgent::instance().Init(); }

void SdkManager::DoLogin(const std::string& userName, const std::string& pid,
                         const std::string& open_id) {
  VoiceAgent::Login(userName, pid, open_id);
}
