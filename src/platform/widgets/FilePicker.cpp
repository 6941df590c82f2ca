#include "platform/widgets/FilePicker.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "platform/host/Stage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SortingLift.h"
#include "platform/widgets/Label.h"

namespace Platform {
namespace {

/// Where the desktop has no file dialog of its own, Qt shows one of its own: a pop-up in the window's overlay, which it
/// hands to the window.
std::vector<QObject*> QtFileDialogs() {
  std::vector<QObject*> dialogs;
  for (QObject* child : Stage::Current().Window().children()) {
    if (child->inherits("QQuickPopup")) dialogs.push_back(child);
  }
  return dialogs;
}

/// The overlay lies under the game's layers, and the pop-up lets taps through to the game. Lifted over every layer and
/// made modal, it covers the game until the player answers, as the desktop's own does: nothing behind it takes a tap,
/// and so no second picker opens while one is open.
void CoverTheGame(QObject& dialog) {
  dialog.setProperty("modal", true);
  for (QQuickItem* top : Stage::Current().Root().childItems()) {
    if (top->inherits("QQuickOverlay")) top->setZ(SortingLift::OverEveryLayer());
  }
}

/// The player's pictures, where the desktop keeps them; else their home.
std::string PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString folder = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
  return QUrl::fromLocalFile(folder).toString().toStdString();
}

/// Callers name the title by its text key; without texts, the key is all there is to show.
std::string TitleText(const std::string& title) {
  const Label::Lookup& lookup = *Label::Localizer();
  return title.empty() || !lookup ? title : lookup(title);
}

}  // namespace

Task<std::optional<Path>> FilePicker::PickImage(std::string title) {
  const Ref<Node> node = Template::Load("Platform/FilePicker").Instantiate(Scene::Project()->Root());
  const Ref<FilePicker> picker = node->GetComponent<FilePicker>();
  const TaskCompletionSource<> closed;
  picker->On("closed", {picker.Get(), [closed] { closed.TrySetResult(); }});
  picker->Set("title", TitleText(title));
  picker->Set("folder", PicturesFolder());
  const std::vector<QObject*> before = QtFileDialogs();
  picker->Call("open");
  QPointer<QObject> qtDialog;
  for (QObject* dialog : QtFileDialogs()) {
    if (std::ranges::find(before, dialog) == before.end()) qtDialog = dialog;
  }
  if (qtDialog) CoverTheGame(*qtDialog);
  co_await closed.GetTask();

  const auto file = picker->Get<std::string>("file");
  node->Destroy();
  // Else the window keeps Qt's dialog, with its list of files, for as long as the game runs. Not at once: the answer
  // comes from within the dialog.
  if (qtDialog) qtDialog->deleteLater();
  co_return file.empty() ? std::nullopt : std::optional<Path>(file);
}

}  // namespace Platform
