/*
 * Exposes a sign-in component to scripts and finds or makes its one scene object by name. The only
 * request with an effect passes a name and a text to the function that scripts have set, and is
 * dropped when there is none.
 */
#include "platform/FbAgent.h"

#include "platform/PersistentObject.h"

using namespace velto;

void FbAgent::Describe(Class<FbAgent>& c) {
  c.Base<ScriptBehaviour>()
      .Doc("A social sign-in that this build lacks: requests do nothing, queries are fixed.")
      .StaticProperty("instance", [] { return &instance(); })
      .Field("FbLuaCallback", &FbAgent::FbLuaCallback, Script)
      .Method("Init", &FbAgent::Init)
      .Method("Login", &FbAgent::Login)
      .Method("LoginWithLoginInfo", &FbAgent::LoginWithLoginInfo)
      .Method("LogOut", &FbAgent::LogOut)
      .Method("APIGet(url, callback)", &FbAgent::APIGet)
      .Method("CallLuaFunc(funcName, paramStr)", &FbAgent::CallLuaFunc)
      .Method("IsInitComplete", &FbAgent::IsInitComplete)
      .Method("IsLoggedIn", &FbAgent::IsLoggedIn);
}

FbAgent& FbAgent::instance() { return FindOrMakePersistent<FbAgent>(kObjectName); }

// Either text may be null and is handed on as it is.
void FbAgent::CallLuaFunc(const Text& funcName, const Text& paramStr) {
  // A restart keeps the old scripts' function, which then counts as none.
  const auto callback = FbLuaCallback;  // it may replace itself
  if (!callback.IsGone()) callback(funcName, paramStr);
}
