/*
 * Runs the settings service against a stage, real storage files and a fake device, then tests the
 * device adapters, localized labels and the ping readout. Tests change a setting through the
 * service and read it back through the model, the files, the labels or the recorded messages.
 * Launch can be called again within a test to play the next run of the game: it binds anew and
 * replaces both pointers, while the files and the fake device stay. Persistence and the pause
 * manager are bound before the first launch.
 */
#include "engine/localization/LocalizationInstaller.h"
#include "framework/config/localization/LanguageChangedNotify.h"
#include "framework/config/localization/LocalizedText.h"
#include "framework/core/pause/PauseManager.h"
#include "framework/core/persistence/PersistenceDataService.h"
#include "platform/crypto/Gzip.h"
#include "platform/host/Application.h"
#include "platform/scene/ViewTypes.h"
#include "platform/storage/Files.h"
#include "profile/animationsettings/PTDSettingsService.h"
#include "profile/animationsettings/PTDSettingsServiceModel.h"
#include "profile/settingswindow/PingShower.h"
#include "support/Buses.h"
#include "support/LogWatch.h"
#include "support/stage/StageTest.h"

using CV::Framework::Core::PersistenceData::DefaultPersistenceDataInstaller;

namespace Testing {
namespace {

using namespace Plumtide::Services::Settings;
using CV::Framework::Settings::AndroidDeviceSettingsAdapter;
using CV::Framework::Settings::DefaultDeviceSettingsAdapter;
using CV::Framework::Settings::DeviceSettingsAdapterFactory;
using CV::Framework::Settings::IDeviceSettingsAdapter;
using namespace CV::Framework::Localization;
using namespace CV::Framework::Localization::Core;
using CV::Framework::Localization::Core::PlatformClient::Messages::LocalizationLanguageChangedNotify;
using Plumtide::Scenes::Generic::Settings::PopUps::PTDSettingsPopUp::PingShower;

/// The system's notification permission, and its settings screen.
struct FakeDevice {
  // The fixture and the adapters share one device, so a change made here is seen by an adapter
  // that was handed out earlier.
  bool Permitted = true;
  int Opened = 0;
  int AdaptersHandedOut = 0;
};

/// Hands out adapters that ask the fake device.
struct FakeAdapterFactory final : DeviceSettingsAdapterFactory {
  DESCRIBE_BASES(FakeAdapterFactory, DeviceSettingsAdapterFactory)
  explicit FakeAdapterFactory(std::shared_ptr<FakeDevice> device) : Device(std::move(device)) {}

  struct Adapter final : IDeviceSettingsAdapter {
    explicit Adapter(std::shared_ptr<FakeDevice> device) : Device(std::move(device)) {}
    bool IsNotificationPermitted() const override { return Device->Permitted; }
    void OpenNotificationSettings() override { ++Device->Opened; }
    std::shared_ptr<FakeDevice> Device;
  };

  std::unique_ptr<IDeviceSettingsAdapter> GetDeviceSettingsAdapter() const override {
    // The method is const, but the count lies behind the shared pointer and can still be raised.
    ++Device->AdaptersHandedOut;
    return std::make_unique<Adapter>(Device);
  }

  std::shared_ptr<FakeDevice> Device;
};

struct Settings : StageTest, Buses {
  Settings() {
    DefaultPersistenceDataInstaller::InstallBindings(*Services);
    // NonLazy has the manager made at the start instead of when something first resolves it, so it
    // is there to hear the application pause and resume.
    Services->Bind<CV::Framework::Core::Pause::PauseManager>().NonLazy();
    Launch();
  }

  /// Binds the settings afresh, as a new run would.
  void Launch() {
    InstallSettings(*Services);
    // Bound after the installer, so that the fake is the factory in use, and before Start and the
    // resolving of the service, which takes its adapter when it is made.
    Services->BindInstance(std::make_shared<FakeAdapterFactory>(device));
    Services->Start();
    service = Services->Resolve<IPTDSettingsService>();
    model = Services->Resolve<IPTDSettingsServiceModel>();
  }

  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::shared_ptr<IPTDSettingsService> service;
  std::shared_ptr<IPTDSettingsServiceModel> model;
};

TEST_F(Settings, AreKeptForTheNextRun) {
  service->SetMusicActive(false);
  service->SetLanguageCode("de");
  service->SetAnimationsEnabled(false);
  // Notifications are never switched off in this test. The false expected below comes from the
  // permission that is gone when the next run starts.
  device->Permitted = false;
  Launch();

  EXPECT_FALSE(*model->MusicActive());
  EXPECT_TRUE(*model->SoundActive());
  EXPECT_FALSE(*model->NotificationsActive());
  EXPECT_EQ(*model->LanguageCode(), "de");
  EXPECT_FALSE(*model->AreAnimationsEnabled());
}

// The files as the game has always written them: a player's settings survive an update of the game.
TEST_F(Settings, AreReadFromAndWrittenToTheFilesAsTheyStand) {
  const Path framework = Paths::Data() / "CV.Framework.Settings.SettingsServiceData";
  const Path game = Paths::Data() / "Plumtide.Services.Settings.PTDSettingsServiceData";
  // The JSON is compressed and then turned into text for the file; the reader below undoes the
  // steps in reverse. It returns parsed JSON, so key order and spacing do not matter in the
  // comparisons.
  const auto store = [](const Path& file, std::string_view json) {
    Files::Write(file, ToText(Gzip::Compress(AsBytes(json))));
  };
  const auto stored = [](const Path& file) {
    return Json::Parse(ToText(*Gzip::Decompress(ToBytes(Files::Read(file)))));
  };
  store(framework,
        R"({"MusicActive": false, "SoundActive": true, "NotificationsActive": false, "LanguageCode": "de"})");
  store(game, R"({"AreAnimationsEnabled": false})");
  // The constructor has launched once already, before these files were written, so only a second
  // launch can pick them up.
  Launch();

  EXPECT_FALSE(*model->MusicActive());
  EXPECT_TRUE(*model->SoundActive());
  // The device permits notifications here, so this false is the one from the file.
  EXPECT_FALSE(*model->NotificationsActive());
  EXPECT_EQ(*model->LanguageCode(), "de");
  EXPECT_FALSE(*model->AreAnimationsEnabled());

  // One change writes the file at once and in full: the three other values must come out as they
  // were read. The animation switch lives in the game's own file, which is checked separately.
  service->SetSoundActive(false);
  EXPECT_EQ(stored(framework),
            Json::Parse(
                R"({"MusicActive": false, "SoundActive": false, "NotificationsActive": false, "LanguageCode": "de"})"));
  service->SetAnimationsEnabled(true);
  EXPECT_EQ(stored(game), Json::Parse(R"({"AreAnimationsEnabled": true})"));
}

TEST_F(Settings, NotificationsFollowTheSystemWhenTheGameResumes) {
  service->SetNotificationsActive(true);
  service->SetNotificationsActive(false);
  // Of the two requests only one leads to the system's screen. The model goes on showing what the
  // system permits, so it is still true after the request to switch off.
  EXPECT_EQ(device->Opened, 1);
  EXPECT_TRUE(*model->NotificationsActive());

  device->Permitted = false;
  // True means paused and false resumed. The permission changes without any notice to the game,
  // and the model takes it over when the game comes back.
  Application::PauseChanged().Raise(true);
  Application::PauseChanged().Raise(false);
  EXPECT_FALSE(*model->NotificationsActive());
}

TEST_F(Settings, TheServiceAsksTheAdapterThatTheFactoryHandsItOnceWhenMade) {
  EXPECT_EQ(device->AdaptersHandedOut, 1);
  // The permission goes after the service has been made, and its one adapter still has to answer
  // for it: the requests open one screen and no second adapter is handed out.
  device->Permitted = false;
  service->SetNotificationsActive(true);
  service->SetNotificationsActive(false);
  EXPECT_EQ(device->Opened, 1);
  EXPECT_EQ(device->AdaptersHandedOut, 1);
}

// A desktop has no Java class to ask: its factory hands out the adapter that permits and opens nothing.
TEST(DeviceSettingsAdapters, TheDesktopGetsTheDefaultAdapterAndAndroidsFailsSafelyWithoutJava) {
  const auto adapter = DeviceSettingsAdapterFactory().GetDeviceSettingsAdapter();
  ASSERT_NE(dynamic_cast<DefaultDeviceSettingsAdapter*>(adapter.get()), nullptr);
  EXPECT_TRUE(adapter->IsNotificationPermitted());

  const std::string failure = "ERROR parsed:java.lang.ClassNotFoundException: com.cv.settings.Settings";
  // The error is announced before the adapter is made, since its calls are meant to log it.
  ExpectError(failure);
  AndroidDeviceSettingsAdapter android;
  // Not being able to ask counts as not permitted, and opening the screen below merely logs the
  // failure.
  EXPECT_FALSE(android.IsNotificationPermitted());
  android.OpenNotificationSettings();
  EXPECT_EQ(CountLogged(failure), 2);
}

TEST_F(Settings, ANewLanguageReachesTheLabelsAndTheServer) {
  // Recording starts before "en" is set, so the single message found at the end shows that neither
  // "en" nor "xx" was sent to the server.
  const auto& told = Record<LocalizationLanguageChangedNotify>();
  ViewTypes::Register<LocalizedText>();
  service->SetLanguageCode("en");
  Services->Create<Plumtide::Services::Localization::LocalizationInstaller>()->InstallBindings(*Services);
  Show(R"(Column {
    Heading { objectName: "fixed"; textKey: "lbl_currency_coins" }
    Heading { objectName: "view"; View { type: "LocalizedText"; property string localizedKey: "lbl_currency_coins" } }
  })");
  // One label takes its text from textKey, the other from a LocalizedText view inside it; joining
  // them checks both ways at once.
  EXPECT_EQ(player.TextOf("fixed") + player.TextOf("view"), "CoinsCoins");

  // The unknown code changes nothing, while "DE" is accepted whatever its case and reaches the
  // server as "de".
  service->SetLanguageCode("xx");
  service->SetLanguageCode("DE");

  EXPECT_EQ(player.TextOf("fixed") + player.TextOf("view"), "MünzenMünzen");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Language, "de");

  // A localized text on an item without a label has nothing to show, in either language.
  Show(
      R"(Item { objectName: "bare"; View { type: "LocalizedText"; property string localizedKey: "lbl_currency_coins" } })");
  service->SetLanguageCode("en");
  EXPECT_TRUE(player.Sees("bare"));
}

struct PingReadout : StageTest {};

TEST_F(PingReadout, TakesTheColourOfTheFirstThresholdAboveThePingAndGoesOnceMade) {
  ViewTypes::Register<PingShower>();
  // Hidden, it is not started, and stays.
  const Ref<Node> readout = Show(R"(Item {
    visible: false
    View { type: "PingShower"; property Item text: label
           property var thresholds: [{pingThreshold: 100, textColor: "#00ff00"}, {pingThreshold: 300, textColor: "#ff0000"}] }
    Label { id: label; objectName: "ping"; color: "#0000ff" }
  })");
  auto& shower = *readout->GetComponent<PingShower>();
  const auto shown = [&] { return readout->GetComponentInChildren<Label>(); };
  const Color green{0, 1, 0};
  const Color red{1, 0, 0};
  // A ping takes the colour of the first threshold strictly above it: 40 is below 100 and green,
  // but 100 is not, so it falls to 300 and red. At 900 no threshold is left and the last colour is
  // used. The label starts out blue, so a colour that was never set would show.
  for (const auto& [ping, colour] : {std::pair(40, green), {100, red}, {299, red}, {900, red}}) {
    shower.OnAveragePingChanged(ping);
    EXPECT_EQ(shown()->Text(), fmt::format("Ping: {}ms", ping));
    EXPECT_EQ(shown()->GetColor(), colour) << ping;
  }
  // Becoming visible starts the component, which then removes the readout, and the Ref turns
  // false. The reference to the shower must not be used from here on.
  readout->SetActive(true);
  StepFor(100ms);
  EXPECT_FALSE(readout);
}

}  // namespace
}  // namespace Testing
