#pragma once

// A lighter family than the windows, for pieces such as list items: the caller places each one, and nothing layers,
// queues or remembers them.

#include <memory>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveProperty.h"

namespace CV::Framework::Core::MVC {

enum class State { None, Open, Close, Hide };

}  // namespace CV::Framework::Core::MVC

namespace CV::Framework::Core::MVC::Parameters {

/// The base of the data that an element is opened with.
struct IParameters {
  virtual ~IParameters() = default;
};

}  // namespace CV::Framework::Core::MVC::Parameters

namespace CV::Framework::Core::MVC {

using Parameters::IParameters;

class IModel {
 public:
  virtual ~IModel() = default;
  virtual void SetParameters(const std::shared_ptr<IParameters>& parameters) = 0;

  ReactiveProperty<MVC::State> State;
};

class Model : public Object, public IModel {
 public:
  void SetParameters(const std::shared_ptr<IParameters>&) override {}
};

}  // namespace CV::Framework::Core::MVC
