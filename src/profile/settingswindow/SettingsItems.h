/*
 * Defines the items of the help and language lists, the data they open with, and the factory and
 * managers that make them. A mapper registers a creator for a type key; a call to open an item
 * then finds that creator, waits for the item and passes it the data. The key is separate from the
 * item's class, which lets the game's manager ask under its own keys and still receive the
 * framework's items. Creators have to be registered before the first item of their kind is opened,
 * since an unknown key throws.
 */
#pragma once

// The entries of the settings window's lists, made from their templates one by one.

#include <functional>
#include <map>
#include <string>

#include "framework/assets/ViewFactory.h"
#include "platform/core/Callback.h"
#include "platform/core/TypeId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"

namespace CV::Framework::Settings {
class ISettingsServiceModel;
}

namespace CV::Framework::SettingsWindow::ItemOpenData {

/// What an item is opened with.
class IItemOpenData {
 public:
  // Also makes the type polymorphic, which the dynamic_cast in each item's Open needs.
  virtual ~IItemOpenData() = default;
};

// Both fields are localization keys, not texts; the item passes them to SetTextKey.
struct HelpOpenData final : IItemOpenData {
  HelpOpenData(std::string questionLocalizedKey, std::string answerLocalizedKey)
      : QuestionLocalizedKey(std::move(questionLocalizedKey)), AnswerLocalizedKey(std::move(answerLocalizedKey)) {}
  std::string QuestionLocalizedKey;
  std::string AnswerLocalizedKey;
};

struct LanguageItemOpenData final : IItemOpenData {
  LanguageItemOpenData(std::string languageName, std::string languageCode, Ref<Node> toggleGroup,
                       Callback<void(std::string)> clickEvent)
      : LanguageName(std::move(languageName)),
        LanguageCode(std::move(languageCode)),
        ToggleGroup(std::move(toggleGroup)),
        ClickEvent(std::move(clickEvent)) {}
  std::string LanguageName;
  std::string LanguageCode;
  // May be null; the toggle is then put in no group.
  Ref<Node> ToggleGroup;
  Callback<void(std::string)> ClickEvent;
};

}  // namespace CV::Framework::SettingsWindow::ItemOpenData

namespace CV::Framework::SettingsWindow::Items {

using ItemOpenData::IItemOpenData;

class IItem {
 public:
  virtual ~IItem() = default;
  // The data must be of the item's own kind, or the cast inside throws std::bad_cast. The manager
  // calls this once the item has been made.
  virtual void Open(const IItemOpenData& data) = 0;
  virtual void Close() = 0;
};

// Joins the scene component with the item interface, so that creators can return one reference
// type for both kinds.
class Item : public Component, public IItem {
 public:
  DESCRIBE_BASES(Item, Component, IItem)
};

/// One question, whose answer unfolds on a tap.
class HelpItem : public Item {
 public:
  void Open(const IItemOpenData& data) override;
  // Ends the tap subscription only; the node and the state of the answer stay as they are.
  void Close() override { _listening.Renew(); }

 private:
  Wired<Label> _questionLocalizedText{this, "questionLocalizedText"};
  Wired<Label> _answerLocalizedText{this, "answerLocalizedText"};
  Wired<Button> _questionButton{this, "questionButton"};
  Scope _listening{this};
};

/// One language, as a toggle of the pop-up's group.
class LanguageItem : public Item {
 public:
  void Open(const IItemOpenData& data) override;
  void Close() override { _listening.Renew(); }

 private:
  Wired<Label> _languageName{this, "languageName"};
  Wired<Toggle> _languageToggle{this, "languageToggle"};
  Inject<Settings::ISettingsServiceModel> _settingsServiceModel;
  // Kept for the toggle's handler, which may run after the open data is gone.
  std::string _languageCode;
  Callback<void(std::string)> _clickEvent;
  // Renewed at each opening as well, so an item opened twice has one handler.
  Scope _listening{this};
};

}  // namespace CV::Framework::SettingsWindow::Items

namespace Plumtide::Scenes::Generic::Settings::PTDItems {

/// The game's keys for the registrations; the items are the framework's.
class PTDHelpItem final {};
// Not an Item, and need not be: only its TypeId is used.
class PTDLanguageItem final {};

}  // namespace Plumtide::Scenes::Generic::Settings::PTDItems

namespace CV::Framework::SettingsWindow::Factories {

using Items::HelpItem;
using Items::LanguageItem;

class ItemFactory final : public AssetsManager::ViewFactory {
 public:
  DESCRIBE_BASES(ItemFactory, ViewFactory)

  static constexpr const char* HelpPopUpItemPath = "Settings/HelpPopUpItem";
  static constexpr const char* LanguagePopUpItemPath = "Settings/LanguagePopUpItem";

  Task<Ref<HelpItem>> CreateHelpItem(Ref<Node> parent) { return CreateView<HelpItem>(HelpPopUpItemPath, parent); }
  Task<Ref<LanguageItem>> CreateLanguageItem(Ref<Node> parent) {
    return CreateView<LanguageItem>(LanguagePopUpItemPath, parent);
  }
};

}  // namespace CV::Framework::SettingsWindow::Factories

namespace CV::Framework::SettingsWindow::Managers {

using ItemOpenData::IItemOpenData;
using Items::Item;

/// Makes list items by the type they were registered under.
class IItemManager {
 public:
  using Creator = std::function<Task<Ref<Item>>(Ref<Node> parent)>;

  virtual ~IItemManager() = default;
  /// Replaces an earlier creator of the type.
  template <class T>
  void Register(Creator create) {
    // T is only the key, so it need not be the class that the creator makes.
    RegisterCreator(TypeId::Of<T>(), std::move(create));
  }
  // May return before the item exists; the data is shared so that it lasts until then.
  virtual void OpenLanguageItem(Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) = 0;
  virtual void OpenHelpItem(Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) = 0;

 protected:
  // Virtual in place of Register, as a member template cannot be.
  virtual void RegisterCreator(TypeId type, Creator create) = 0;
};

/// Opens the framework's items.
class ItemManager : public Object, public IItemManager {
 public:
  DESCRIBE_BASES(ItemManager, IItemManager)

  void OpenLanguageItem(Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) override {
    Open(TypeId::Of<Items::LanguageItem>(), std::move(parent), std::move(inputData));
  }
  void OpenHelpItem(Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) override {
    Open(TypeId::Of<Items::HelpItem>(), std::move(parent), std::move(inputData));
  }

 protected:
  /// The item gets its data once its template has been made.
  Task<> Open(TypeId type, Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData);

 private:
  void RegisterCreator(TypeId type, Creator create) override { _itemCreators[type] = std::move(create); }

  // One creator per key; opening a key that is absent throws std::logic_error.
  std::map<TypeId, Creator> _itemCreators;
};

}  // namespace CV::Framework::SettingsWindow::Managers

namespace Plumtide::Scenes::Generic::Settings::Managers {

using CV::Framework::SettingsWindow::ItemOpenData::IItemOpenData;

/// Opens the items under the game's keys.
class PTDItemManager final : public CV::Framework::SettingsWindow::Managers::ItemManager {
 public:
  DESCRIBE_BASES(PTDItemManager, ItemManager)

  void OpenLanguageItem(Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) override {
    Open(TypeId::Of<PTDItems::PTDLanguageItem>(), std::move(parent), std::move(inputData));
  }
  void OpenHelpItem(Ref<Node> parent, std::shared_ptr<const IItemOpenData> inputData) override {
    Open(TypeId::Of<PTDItems::PTDHelpItem>(), std::move(parent), std::move(inputData));
  }
};

}  // namespace Plumtide::Scenes::Generic::Settings::Managers
