#include "platform/widgets/FilePicker.h"

#include "platform/scene/Scene.h"

namespace Platform {

Task<std::optional<Path>> FilePicker::PickImage(std::string title) {
  const Ref<Node> node = Template::Load("Platform/FilePicker").Instantiate(Scene::Project()->Root());
  const Ref<FilePicker> picker = node->GetComponent<FilePicker>();
  const TaskCompletionSource<> closed;
  picker->On("closed", {picker.Get(), [closed] { closed.TrySetResult(); }});
  picker->Set("title", title);
  picker->Call("open");
  co_await closed.GetTask();

  const auto file = picker->Get<std::string>("file");
  node->Destroy();
  co_return file.empty() ? std::nullopt : std::optional<Path>(file);
}

}  // namespace Platform
