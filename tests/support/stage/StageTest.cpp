/*
 * Writes a test's QML to a file with a fresh number in the data folder, instantiates it, and steps
 * frames before returning the node.
 */
#include "support/stage/StageTest.h"

#include "platform/assets/Template.h"
#include "platform/storage/Files.h"

namespace Testing {

Ref<Node> StageTest::Show(std::string_view qml, Ref<Node> parent) {
  const Path file = Paths::Data() / fmt::format("{0}/Shown{0}.qml", ++_shown);
  Files::Write(file, fmt::format("import Plumtide.Kit\n{}", qml));
  const Ref<Node> node = Template(file).Instantiate(parent);
  StepFrames();
  return node;
}

}  // namespace Testing
