// The rows of the inbox window, shown from their template in a scene.

#include "clubhouse/npc/NpcFactory.h"
#include "framework/core/time/Epoch.h"
#include "framework/core/time/TimerPool.h"
#include "profile/player/LevelStrategy.h"
#include "shop/catalog/EntityFactory.h"
#include "shop/catalog/ShopConfig.h"
#include "shop/catalog/ShopModel.h"
#include "social/SocialInstaller.h"
#include "social/friends/FriendServiceModel.h"
#include "social/inbox/ui/PTDInboxWindow.h"
#include "support/FakeInventory.h"
#include "ui/SharedUiTest.h"

namespace Testing {
namespace {

using namespace Plumtide;
using namespace Plumtide::Social::Inbox;
using CV::Framework::Inbox::IInboxService;

// Notes the ids it is asked to claim or delete and changes no mail for them, so a test sees
// exactly what a row requested. Marking as read does set the flag, because the rows show it.
struct RecordingInbox final : Object, IInboxService {
  DESCRIBE_BASES(RecordingInbox, IInboxService)

  bool HasDeletableMails() const override { return false; }
  std::vector<InboxMailPtr> GetAllClaimableMails() const override { return {}; }
  void ClaimMails(std::vector<std::int64_t> mailIds) override { Claimed.push_back(std::move(mailIds)); }
  void DeleteIfPossible(InboxMailPtr mail) override { Deleted.push_back(mail->Id); }
  void MarkMailAsRead(InboxMailPtr mail) override { mail->Read = true; }

  std::vector<std::vector<std::int64_t>> Claimed;
  std::vector<std::int64_t> Deleted;
};

/// Pictures by address; any other address fails.
struct Pictures final : Object, CV::Framework::Core::AssetDownloading::IAssetDownloader<Sprite> {
  DESCRIBE_BASES(Pictures, IAssetDownloader<Sprite>)
  using Result = CV::Framework::Core::AssetDownloading::DownloadDataResult<Sprite>;

  Task<Result> Download(std::string url) override { co_return Answer(url); }
  // Calls back before it returns. A test can therefore check the outcome of a failed download
  // right after asking for it, without stepping a frame.
  void Download(std::string url, Callback<void(const Result&)> callback) override { callback(Answer(url)); }
  void RemoveFromCache(const std::vector<std::string>& /*assets*/) override {}

  Result Answer(const std::string& url) const {
    if (const auto known = Known.find(url); known != Known.end())
      return CV::Framework::Core::AssetDownloading::ResultModels::SuccessResult<Sprite>{known->second};
    return CV::Framework::Core::AssetDownloading::ResultModels::FailResult{.ErrorMessage = "Not Found"};
  }

  // Searched at each request, so a picture may be added after the service is bound, as long as it
  // is there before its address is asked for.
  std::map<std::string, Sprite> Known;
};

class MailRows : public SharedUiTest {
 protected:
  MailRows() {
    PtdInboxInstaller::RegisterViews();
    Services::Friends::RegisterSocialViews();
    Services->Bind<RecordingInbox>();
    Services->Bind<CV::Framework::Core::Timers::TimerPool>();
    Services->Bind<Services::Friends::FriendServiceModel>();
    Services->Bind<Services::Friends::FriendLpsConfig>();
    Services->Bind<Plumtide::Profile::PTDLevelStrategy>();
    Services->Bind<FakeInventory>();
    Services->Bind<Services::NPC::NpcFactory>();
    Services->Bind<CV::Framework::Shop::ShopModel>();
    Services->Bind<CV::Framework::Shop::Data::Conversion::EntityFactory>();
    Services->BindInstance(std::make_shared<CV::Framework::Shop::ShopConfig>());
    Services->Bind<Pictures>();
    // The view config and the reward factory are bound in the scene's container; the services
    // above are bound in the project's.
    Enter([](Container& scene) {
      scene.BindInstance(std::make_shared<InboxViewConfig>());
      scene.Bind<PtdInboxRewardFactory>();
    });
  }

  Ref<MailControllerView> Row() {
    const Ref<Node> node = Template::Load("Inbox/ItemMessage").Instantiate(canvas);
    // Sets the width and keeps the height that the template gave the row.
    node->SetSize({1400, node->Size().Y});
    return node->GetComponent<MailControllerView>();
  }

  // A read mail with a short body, the state in which a row offers deletion. The headline becomes
  // part of the row's path: "Old news" is tapped at "mail_Old news/delete", so use a distinct
  // headline for each mail a test has to tell apart.
  static InboxMailPtr ReadMail(std::int64_t id, std::string headline) {
    auto mail = std::make_shared<InboxMail>();
    mail->Id = id;
    mail->Headline = std::move(headline);
    mail->Body = "Come to the pier.";
    mail->Read = true;
    return mail;
  }

  RecordingInbox& Inbox() { return *Services->Resolve<RecordingInbox>(); }
};

TEST_F(MailRows, DeleteAsksFirstAndThenDeletesTheMailThatWasTappedEvenIfTheRowShowsAnotherByThen) {
  const Ref<MailControllerView> row = Row();
  row->Init(ReadMail(1, "Old news"));
  StepFrames(2);
  player.Tap("mail_Old news/delete");
  player.WaitFor("dialog");
  // The tap has opened the question and nothing more; no deletion may be requested before the
  // answer.
  EXPECT_THAT(Inbox().Deleted, testing::IsEmpty());

  // The list has given the row to another mail while the question was open.
  row->Init(ReadMail(2, "Fresh news"));
  // Confirms. The id has to be the one held at the tap, 1, although the row now shows mail 2.
  player.Tap("dialog/first");
  player.WaitUntilGone("dialog");
  EXPECT_THAT(Inbox().Deleted, testing::ElementsAre(1));

  player.Tap("mail_Fresh news/delete");
  // The second button declines, so the list of deletions still holds mail 1 alone.
  player.Tap("dialog/second");
  player.WaitUntilGone("dialog");
  EXPECT_THAT(Inbox().Deleted, testing::ElementsAre(1));
}

TEST_F(MailRows, ExpandingReadsTheMailAndARecycledRowStartsCollapsed) {
  const Ref<MailControllerView> row = Row();
  auto unread = ReadMail(3, "Long story");
  unread->Read = false;
  // Five lines, so that there is something to expand.
  unread->Body = "One.\nTwo.\nThree.\nFour.\nFive.";
  row->Init(unread);
  StepFrames(2);
  // An unread mail offers no deletion. The button appears once the tap below has marked the mail
  // as read.
  EXPECT_FALSE(player.Sees("mail_Long story/delete"));
  player.Tap("mail_Long story/read");
  EXPECT_TRUE(*unread->Read);
  EXPECT_TRUE(row->IsExpanded());
  EXPECT_TRUE(player.Sees("mail_Long story/hide"));
  EXPECT_TRUE(player.Sees("mail_Long story/delete"));

  // Init must undo the expansion that mail 3 left on the row, or the next mail would open expanded
  // with a hide button.
  row->Init(ReadMail(4, "Short"));
  EXPECT_FALSE(row->IsExpanded());
  EXPECT_FALSE(player.Sees("mail_Short/hide"));
}

// The words of the language stand outside the time's format, so that none of them can end its quoted literal.
TEST_F(MailRows, TheCountdownShowsTheLargestUnitsOfTheTimeLeftAfterTheLocalizedWords) {
  const Ref<MailControllerView> row = Row();
  // The extra 30 seconds keep the minutes steady: after the step of 1.1 seconds, 4min 30s is still
  // 04m, while exactly 4min would have dropped to 03m. Units above the largest one in use are left
  // out, so 5 hours show no days and 59 minutes no hours.
  for (const auto& [left, shown] : {std::pair{2 * 24h + 3h + 4min + 30s, "Expires in 2d 03h 04m"},
                                    {5h + 6min + 30s, "Expires in 05h 06m"},
                                    {59min + 30s, "Expires in 59m"}}) {
    auto mail = ReadMail(5, "Sale");
    mail->ExpirationTimer = Services->Resolve<CV::Framework::Core::Timers::TimerPool>()->Get();
    // The timer takes the moment of its end as a timestamp, not a duration, so the time left is
    // added to the present in seconds.
    mail->ExpirationTimer->StartTimer(CV::Framework::Core::Timers::Epoch::ConvertToTimestamp(Time::UtcNow()) +
                                          std::chrono::duration_cast<Seconds>(left).count(),
                                      nullptr);
    row->Init(mail);
    // Lets more than a second go by, so the text is checked on a running countdown and not just as
    // Init first wrote it.
    StepFor(1100ms);
    EXPECT_EQ(player.TextOf("mail_Sale/expires"), shown);
  }
}

TEST_F(MailRows, APictureForTheBodyShowsOnceDownloadedAndABlankAddressHidesIt) {
  const Ref<MailControllerView> row = Row();
  row->Init(ReadMail(6, "Postcard"));
  StepFrames(2);
  const Sprite coin = Sprite::Load("Icons/coin");
  // Must be known before SetBodyIcon asks for it, because the answer comes at once and a miss
  // counts as a failure.
  Services->Resolve<Pictures>()->Known["https://pictures.test/pier.png"] = coin;
  const Ref<PTDMailControllerViewExtension> extension = row->GetNode().GetComponent<PTDMailControllerViewExtension>();
  const Ref<Image> picture = row->GetNode().Find("bodyIcon")->GetComponent<Image>();
  EXPECT_FALSE(player.Sees("mail_Postcard/bodyIcon"));

  extension->SetBodyIcon("https://pictures.test/pier.png");
  StepFrames(1);
  EXPECT_TRUE(player.Sees("mail_Postcard/bodyIcon"));
  // Being visible does not prove that the picture arrived, so its size is compared with that of
  // the coin.
  EXPECT_EQ(picture->GetSprite().Size(), coin.Size());

  // The failure is written to the log within this call, with the address and the downloader's own
  // message.
  extension->SetBodyIcon("https://pictures.test/gone.png");
  EXPECT_TRUE(WasLogged("Failed to load image 'https://pictures.test/gone.png': Not Found"));

  // Two spaces count as no address: the picture is hidden instead of a download being tried.
  extension->SetBodyIcon("  ");
  StepFrames(1);
  EXPECT_FALSE(player.Sees("mail_Postcard/bodyIcon"));
}

}  // namespace
}  // namespace Testing
