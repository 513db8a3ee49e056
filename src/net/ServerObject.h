#pragma once

#include <array>
#include <string>

#include "net/Server.h"
#include "velto/scene/Component.h"

// Holds the active connections and pumps them in every physics step and frame. It also passes the
// Escape key on to the scripts.
class ServerObject final : public velto::ScriptBehaviour {
 public:
  static constexpr int MAX_SERVER = 3;

  static inline velto::Handle<ServerObject> instance;

  void AddServer(Server& server);
  void RemoveServer(const Server& server);
  void DisconnectAll();
  // Through the first main connection that is connected, if there is one.
  void SendLog(const std::string& text);

  void OnCreated() override;
  // Empties the slots, so scripts must not start before it.
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnEveryFrame() override;
  void OnDestroyed() override;

 private:
  velto::Ref<Server>* FindSlot(const Server* server);

  std::array<velto::Ref<Server>, MAX_SERVER> servers_;
};
