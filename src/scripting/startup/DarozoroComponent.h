#pragma once

#include "velto/scene/Component.h"

// The application's root object, which the first scene places and which lives to the end. It sets
// up the screen, plays the splash movies and hands over to the scene "First".
class DarozoroComponent : public velto::ScriptBehaviour {
 public:
  // The scene that holds it, and that the program loads to start the game.
  static constexpr const char* kFirstScene = "Launch";

  static inline velto::Handle<DarozoroComponent> instance;

  void AddServerObject();
  void DelServerObject();
  // Drops what the root object holds for the scripts of the run before.
  void Reinit();

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnQuit() override { hasQuit_ = true; }
  void OnDestroyed() override;

 private:
  void OnUnreferenced() override;
  velto::Transform& AddContainer(std::string name);
  velto::Task GameBoot();

  bool hasQuit_ = false;
};

class Darozoro : public DarozoroComponent {};
