#include "platform/SdkManager.h"

#include "platform/OskitAgent.h"

SdkManager& SdkManager::Instance() {
  static SdkManager manager;
  return manager;
}

void SdkManager::Init() { OskitAgent::instance().Init(); }
