/*
 * Registers the engine's C++ types in two groups: items that QML creates by name, and the types
 * handed to ViewTypes. It has to run before QML loads a template that imports Plumtide.Native, as
 * the import fails while nothing is registered under that module.
 */
#include "platform/host/EngineTypes.h"

#include <QQmlEngine>

#include "platform/animation/Animator.h"
#include "platform/animation/TweenAnimation.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/ParticlesItem.h"
#include "platform/effects/Renderer.h"
#include "platform/scene/ViewDeclaration.h"
#include "platform/scene/ViewTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FilePicker.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LabelItem.h"
#include "platform/widgets/PageCurl.h"
#include "platform/widgets/PageCurlItem.h"
#include "platform/widgets/Pager.h"
#include "platform/widgets/PictureItem.h"
#include "platform/widgets/Polyline.h"
#include "platform/widgets/PolylineItem.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/SlabItem.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SortingGroup.h"
#include "platform/widgets/StillItem.h"
#include "platform/widgets/Toggle.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/DrawnByY.h"
#include "platform/world/Listener.h"
#include "platform/world/PathMover.h"
#include "platform/world/WorldItem.h"

namespace Platform {
namespace {

// Fixes the module and its version 1.0 in one place, so that all items share one import. QML
// creates the items itself, so each type needs a default constructor.
template <class Item>
void Register(const char* name) {
  qmlRegisterType<Item>("Plumtide.Native", 1, 0, name);
}

}  // namespace

void RegisterEngineTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a second call returns at once and registers nothing
  // twice.
  if (std::exchange(registered, true)) return;

  // The string is the name that templates use, and it can differ from the class: SlabItem is
  // SlabShape in QML. Renaming one here breaks the templates that use it.
  Register<DrawnByY>("DrawnByY");
  Register<PathMover>("PathMover");
  Register<ViewDeclaration>("View");
  Register<LabelItem>("Label");
  Register<ParticlesItem>("Particles");
  Register<PageCurlItem>("PageCurl");
  Register<PictureItem>("Picture");
  Register<StillItem>("Still");
  Register<PolylineItem>("Polyline");
  Register<SlabItem>("SlabShape");
  Register<WorldItem>("World");

  ViewTypes::Register<Animator, Button, Camera, Canvas, Collider, FilePicker, Image, InputField, Label, Listener,
                      PageCurl, PageFlipper, Pager, ParticleSystem, Polyline, Renderer, ScrollView, Slider,
                      SortingGroup, Toggle, TweenAnimation>();
}

}  // namespace Platform
