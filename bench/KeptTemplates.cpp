// The game keeps the templates that Qt compiles in its data folder (see Play): Qt maps each one from there once it has
// saved it, and a returning player's game maps them without compiling them. Tests compile every template on the heap,
// with Qt's disk cache off. Over the tapper's hour that heap then holds some 3 MB more, a gap that widens as the tapper
// finds new windows: it adds about 1 MB an hour to the growth that the bench reports, which the game does not have. So
// the tapper's bench starts Qt as the game does, with the folder of compiled templates in its data folder; bench/run
// lets a first walk of the same seed fill it, so that the measured walk is that of a returning player.

#include <gtest/gtest.h>

#include "platform/storage/CompiledTemplates.h"
#include "support/stage/Headless.h"

namespace {

class KeptTemplates : public testing::Environment {
 public:
  void SetUp() override {
    using namespace Platform;
    Testing::Headless::Start(
        CompiledTemplates::Prepare({Paths::Content() / "qml", Paths::Content() / "templates", Paths::Program()}));
  }
};

[[maybe_unused]] testing::Environment* const keptTemplates = testing::AddGlobalTestEnvironment(new KeptTemplates);

}  // namespace
