/*
 * Draws an image that clears by a given amount, using a shader program of its own once clearing
 * has begun and a plain image node before that. Show swaps between the two child nodes, so at most
 * one exists at a time. The shaded node lays out the triangles and holds the material, whose
 * shader copies matrix, opacity and clearing into the uniform block and binds the texture.
 */
#include "platform/effects/ShadedImageNode.h"

#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>
#include <cstring>
#include <utility>

#include "platform/math/Geometry.h"
#include "platform/qt/ImageNode.h"

namespace Platform {
namespace {

/// Where the uniform block of the programs keeps its values: the matrix, the opacity, then the clearing.
constexpr int OpacityOffset = 64;
// These offsets must match the block in the compiled programs: the matrix takes 16 floats of 4
// bytes, so opacity starts at 64 and clearing at 68.
constexpr int ClearingOffset = 68;

class AreaMaskMaterial final : public QSGMaterial {
 public:
  AreaMaskMaterial() { setFlag(Blending); }

  QSGMaterialType* type() const override {
    // The address identifies the kind of material to the renderer, so all instances have to return
    // the same object.
    static QSGMaterialType type;
    return &type;
  }

  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

  // A result of 0 lets the renderer draw two nodes with one set of uniforms, so whatever the
  // shader reads from the material has to be compared here.
  int compare(const QSGMaterial* other) const override {
    const auto& that = *static_cast<const AreaMaskMaterial*>(other);
    if (Texture != that.Texture) return Texture->comparisonKey() < that.Texture->comparisonKey() ? -1 : 1;
    return Clearing < that.Clearing ? -1 : Clearing > that.Clearing ? 1 : 0;
  }

  // Not owned: the picture held by the Shaded node keeps it alive.
  QSGTexture* Texture = nullptr;
  float Clearing = 0;
};

class AreaMaskShader final : public QSGMaterialShader {
 public:
  AreaMaskShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/programs/AreaMask.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/programs/AreaMask.frag.qsb"));
  }

  bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
    QByteArray& block = *state.uniformData();
    // The offset of the opacity doubles as the size of the matrix. It is copied only when it has
    // changed, while the two floats below are written each time, as they may differ between
    // materials.
    if (state.isMatrixDirty()) std::memcpy(block.data(), state.combinedMatrix().constData(), OpacityOffset);
    const float opacity = state.opacity();
    std::memcpy(block.data() + OpacityOffset, &opacity, sizeof opacity);
    const float clearing = static_cast<AreaMaskMaterial*>(newMaterial)->Clearing;
    std::memcpy(block.data() + ClearingOffset, &clearing, sizeof clearing);
    return true;
  }

  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
                          QSGMaterial*) override {
    if (binding != 1) return;
    QSGTexture* source = static_cast<AreaMaskMaterial*>(newMaterial)->Texture;
    // Pending uploads have to be queued before the draw that samples the texture.
    source->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = source;
  }
};

QSGMaterialShader* AreaMaskMaterial::createShader(QSGRendererInterface::RenderMode) const { return new AreaMaskShader; }

}  // namespace

class ShadedImageNode::Shaded final : public QSGGeometryNode {
 public:
  Shaded() {
    setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    // The geometry is allocated and so handed to the node, whereas the material is a member and
    // must not be flagged as owned.
    setFlag(OwnsGeometry);
    setMaterial(&_material);
  }

  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect, float clearing) {
    std::shared_ptr<const ImageNode::Picture> picture = ImageNode::PictureOf(window, image);
    // The triangles depend only on picture and rectangle, so a frame that merely clears further
    // skips laying them out.
    if (picture != _picture || rect != _rect) {
      _picture = std::move(picture);
      _rect = rect;
      _picture->Texture->setFiltering(QSGTexture::Linear);
      // Set together with _picture, since the old texture may be gone once the old picture is
      // released.
      _material.Texture = _picture->Texture.get();
      // What is clear stays clear, however far the area has cleared.
      std::vector<QRect> shown = _picture->Covering;
      // Covering and blended parts go into one list, because as the area clears even opaque pixels
      // need blending.
      shown.insert(shown.end(), _picture->Blended.begin(), _picture->Blended.end());
      ImageNode::Lay(*this, shown, *_picture, rect);
      markDirty(DirtyMaterial);
    }
    if (_material.Clearing != clearing) {
      _material.Clearing = clearing;
      markDirty(DirtyMaterial);
    }
  }

 private:
  AreaMaskMaterial _material;
  std::shared_ptr<const ImageNode::Picture> _picture;
  QRectF _rect;
};

void ShadedImageNode::Show(QQuickWindow& window, const QImage& image, const QRectF& rect, float clearing) {
  // Clamping first sends negative amounts down the plain path too.
  clearing = Clamp01(clearing);
  // Before the area begins to clear, the program draws each pixel as it is, and so does a plain picture, which need
  // not blend what it covers wholly.
  if (clearing == 0) {
    if (_shaded != nullptr) {
      removeChildNode(_shaded);
      // The pointer is cleared along with the deletion, as the null checks here decide which node
      // exists.
      delete std::exchange(_shaded, nullptr);
    }
    if (_plain == nullptr) appendChildNode(_plain = new ImageNode);
    _plain->Show(window, image, rect);
    return;
  }
  if (_plain != nullptr) {
    removeChildNode(_plain);
    delete std::exchange(_plain, nullptr);
  }
  if (_shaded == nullptr) appendChildNode(_shaded = new Shaded);
  _shaded->Show(window, image, rect, clearing);
}

}  // namespace Platform
