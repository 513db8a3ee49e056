#pragma once

#include "velto/assets/Asset.h"
#include "velto/core/Class.h"

// The base of the scripts' read-only views of a data asset. A view keeps its asset alive. One that
// was made from anything else holds none, and its members raise an Error.
template <class Config>
class ConfigView : public velto::Shared {
 public:
  explicit ConfigView(velto::Object* object) : config_(velto::Cast<Config>(object)) {}

 protected:
  Config* FindConfig() const { return config_.Get(); }

  // A copy of one field of the asset.
  template <auto field>
  static auto Read(const ConfigView& view) {
    velto::Require(view.config_, "the view holds no {0}", velto::ClassOf<Config>().name);
    return (*view.config_).*field;
  }

 private:
  velto::Ref<Config> config_;
};
