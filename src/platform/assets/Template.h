#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/storage/Paths.h"

namespace Platform {

/// A QML file under content/templates from which nodes are made. It names their view classes and wires their fields.
class Template {
 public:
  /// None.
  Template() = default;
  explicit Template(Path file) : _file(std::move(file)) {}

  /// None if the address has no file. "Generic/Dialog.prefab" and "Generic/Dialog" are the same.
  static Template Load(std::string_view address);

  explicit operator bool() const { return !_file.empty(); }
  std::string Name() const { return _file.stem(); }

  /// Makes the nodes under `parent` (or in the active scene) and wakes their views, which get their services from
  /// that scene's container. `beforeAwake` sees them wired but still asleep. Throws if the file is faulty.
  Ref<Node> Instantiate(Ref<Node> parent = {}, const Callback<void(Node&)>& beforeAwake = {}) const;

  /// Makes and wires the nodes without waking their views, and destroys them again. For the content check.
  void Verify() const;

 private:
  Path _file;
};

}  // namespace Platform
