/*
 * Draws the particles of the item's ParticleSystem as scene graph nodes, one for each particle and
 * each copy in its trail. The sprite is rendered once to an image that the nodes share, and
 * position, turn, size and fading are set on the node. Qt calls updatePaintNode while the main
 * thread waits, which is why it can read the simulation directly.
 */
#include "platform/effects/ParticlesItem.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/ImageNode.h"
#include "platform/qt/ItemTree.h"
#include "platform/scene/ViewDeclaration.h"

namespace Platform {
namespace {

class ParticleNode final : public QSGTransformNode {
 public:
  ParticleNode() {
    // Both children belong to this node in the scene graph and are deleted with it.
    appendChildNode(Fading);
    Fading->appendChildNode(Picture);
  }

  QSGOpacityNode* const Fading = new QSGOpacityNode;
  ImageNode* const Picture = new ImageNode;
};

}  // namespace

ParticlesItem::ParticlesItem() {
  setFlag(ItemHasContents);
  ViewDeclaration::DeclareWidget(*this, "ParticleSystem");
}

const QImage& ParticlesItem::ImageOf(const Sprite& sprite, qreal pixels) {
  const int width = std::clamp(qCeil(pixels), 1, 512);
  // The image is made anew for another sprite or when more pixels are needed. A smaller request
  // reuses the larger image, so changing sizes do not render it repeatedly.
  if (std::exchange(_rendered, sprite) != sprite || _image.width() < width) {
    _image = sprite.Render({width, std::max(1, qRound(width * sprite.Size().Y / sprite.Size().X))});
  }
  return _image;
}

QSGNode* ParticlesItem::updatePaintNode(QSGNode* root, UpdatePaintNodeData*) {
  const Ref<Node> node = Node::Of(this);
  const Ref<ParticleSystem> system = node->GetComponent<ParticleSystem>();
  if (!system || !system->GetSprite() || system->Particles().empty()) {
    delete root;
    return nullptr;
  }
  if (root == nullptr) root = new QSGNode;

  // The difference of two points cancels the origin and leaves the screen length of one world
  // unit.
  const qreal pixelsPerUnit = (node->WorldToScreen({1, 0}) - node->WorldToScreen({})).X;
  // The upper end of the size range decides the resolution, so that the largest particles stay
  // sharp.
  const QImage& image = ImageOf(system->GetSprite(), _size.y() * pixelsPerUnit * window()->effectiveDevicePixelRatio());
  const QTransform fromWindow = ItemToWindow(*this).inverted();
  // Nodes of the last frame are reused in order. Once they run out, new ones are appended, and
  // those left over at the end are deleted.
  QSGNode* unused = root->firstChild();
  const auto draw = [&](const Particle& particle, Vector2 position, qreal share) {
    auto* shown = static_cast<ParticleNode*>(unused);
    const bool isNew = shown == nullptr;
    if (isNew) shown = new ParticleNode;
    unused = shown->nextSibling();

    const QPointF center = ToWindow(node->WorldToScreen(position));
    // A size of 0.5 at 100 pixels per unit is 50 wide, so an image 200 wide is scaled by 0.25.
    const qreal scale = particle.Size * share * pixelsPerUnit / image.width();
    // Scaling applies first, then the turn, the move and the way back from window to item
    // coordinates. The angle is negated because y points down in the window.
    shown->setMatrix(QTransform::fromTranslate(center.x(), center.y()).rotate(-particle.Rotation).scale(scale, scale) *
                     fromWindow);
    // With a fadeOut of 0.25, a particle at progress 0.9 has opacity 0.4.
    shown->Fading->setOpacity(share * share * (_fadeOut > 0 ? std::min(1.0, (1 - particle.Progress()) / _fadeOut) : 1));
    shown->Picture->Show(*window(), image,
                         QRectF(image.rect()).translated(-image.width() / 2.0, -image.height() / 2.0));
    if (isNew) root->appendChildNode(shown);
  };

  for (const Particle& particle : system->Particles()) {
    // The oldest copy is drawn first, so newer ones lie on top. With a trail of 4, the shares run
    // from 0.16 at age 4 to 0.64 at age 1.
    for (auto age = std::ssize(particle.Trail); age > 0; --age)
      draw(particle, particle.Trail[age - 1], 0.8 * (1 - age / (_trail + 1.0)));
    draw(particle, particle.Position, 1);
  }
  while (unused != nullptr) delete std::exchange(unused, unused->nextSibling());
  return root;
}

}  // namespace Platform
