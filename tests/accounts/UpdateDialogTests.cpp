/*
 * Checks the update dialog when no store link is known: a tap on its button must log a warning,
 * open no page and leave the player with the dialog again.
 */
#include "accounts/login/RequiredUpdate.h"
#include "framework/core/application/AppUpdateUrlResolver.h"
#include "platform/device/Browser.h"
#include "ui/SharedUiTest.h"

namespace Testing {
namespace {

namespace Resolver = CV::Framework::Core::ApplicationInfo::AppUpdateUrlResolver;

struct UpdateDialog : SharedUiTest {
  UpdateDialog() {
    Enter();
    // Addresses meant for the browser are collected here, so a test can prove that none was
    // opened.
    Browser::Intercept({&stage, [this](const std::string& url) { opened.push_back(url); }});
  }
  ~UpdateDialog() override {
    // The resolver outlives the fixture; without this, later tests would get the answer set here.
    Resolver::Init({Lifetime::Forever(), [] { return Resolver::DefaultUrl(); }});
  }

  std::vector<std::string> opened;
};

TEST_F(UpdateDialog, WithoutAStoreLinkItWarnsOpensNothingAndComesBack) {
  Resolver::Init({&stage, [] { return std::string(); }});
  CV::Framework::Login::ShowUpdateRequiredDialog(&stage);
  player.WaitFor("dialog");
  StepFor(500ms);
  player.Tap("dialog/first");
  EXPECT_TRUE(WasLogged("app url is empty"));
  EXPECT_TRUE(opened.empty());
  StepFor(500ms);
  EXPECT_EQ(player.TextOf("dialog/first"), "UPDATE");
}

}  // namespace
}  // namespace Testing
