#pragma once

#include <string>

#include "velto/scene/Object.h"

namespace velto {

// An object outside the scene that its users share and may change: hold it with a Ref. It is freed
// when nothing refers to it, or destroyed like any other object, which empties those Refs.
class Asset : public Object {
 public:
  static void Describe(Class<Asset>& c);

  const std::string& GetName() const final { return name_; }
  void SetName(std::string name) final { name_ = std::move(name); }

  // Copies the stored fields. A class that has other state overrides it.
  Ref<Object> Clone() const override;

  // Once its stored fields are in place, after loading or cloning.
  virtual void OnEnabled() {}

 protected:
  // Once, when it is destroyed or freed: the place to give back memory that is not its own.
  virtual void OnDestroyed() {}

 private:
  void TearDown() final;

  std::string name_;
};

// The base of the assets that are only their described fields.
class DataAsset : public Asset {
 public:
  static void Describe(Class<DataAsset>& c);
};

}  // namespace velto
