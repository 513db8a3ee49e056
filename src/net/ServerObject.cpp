/*
 * Keeps a fixed row of slots and drives the servers in them from the engine's callbacks. Packets
 * are delivered in physics steps and in frames, while reconnects and pings run in frames only. A
 * free slot holds null, so FindSlot finds a given server or, when asked for null, a free place.
 */
#include "net/ServerObject.h"

#include <algorithm>

#include "net/NetProtocol.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "velto/device/Input.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

Ref<Server>* ServerObject::FindSlot(const Server* server) {
  const auto slot = std::find(servers_.begin(), servers_.end(), server);
  return slot == servers_.end() ? nullptr : &*slot;
}

void ServerObject::AddServer(Server& server) {
  // A second slot for the same server would pump it twice and use up one of the few places.
  if (FindSlot(&server)) return;
  Ref<Server>* slot = FindSlot(nullptr);
  if (!slot) return GLog::LogError("[AddServer] beyond max server count!");
  *slot = &server;
}

void ServerObject::RemoveServer(const Server& server) {
  Ref<Server>* slot = FindSlot(&server);
  if (!slot) return GLog::LogError("[RemoveServer] server(%d) never added!");
  *slot = nullptr;
}

void ServerObject::DisconnectAll() {
  for (Ref<Server>& server : servers_) {
    if (server) server->Disconnect();
    server = nullptr;
  }
}

void ServerObject::SendLog(const std::string& text) {
  for (const Ref<Server>& server : servers_) {
    if (!server || !server->isMain || !server->Connected()) continue;
    XNet::Packet packet = NetProtocol::Server::clientLog(text);
    return server->Send(packet);
  }
}

void ServerObject::OnCreated() {
  GetSceneObject().KeepAcrossLoads();
  // A duplicate leaves the first instance in charge, and scripts keep reaching that one.
  if (instance) return GLog::LogError("[ServerObject] instance duplicated!");
  instance = this;
}

void ServerObject::OnFirstFrame() {
  Server::Start();
  servers_ = {};
}

void ServerObject::OnPhysicsStep() {
  for (const Ref<Server>& server : servers_) {
    if (server) server->processReceivedPacket();
  }
}

void ServerObject::OnEveryFrame() {
  for (const Ref<Server>& server : servers_) {
    if (server) server->Update();
  }
  if (Input::GetKeyDown(KeyCode::Escape)) BasicTool::HandleEscape();
}

void ServerObject::OnDestroyed() {
  DisconnectAll();
  // A duplicate that is destroyed must not clear the pointer to the first instance.
  if (instance == this) instance = nullptr;
}
