#include "platform/effects/ShadedImageNode.h"

#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>
#include <cstring>

#include "platform/math/Geometry.h"
#include "platform/qt/ImageNode.h"

namespace Platform {
namespace {

/// Where the uniform block of the programs keeps its values: the matrix, the opacity, then the clearing.
constexpr int OpacityOffset = 64;
constexpr int ClearingOffset = 68;

class AreaMaskMaterial final : public QSGMaterial {
 public:
  AreaMaskMaterial() { setFlag(Blending); }

  QSGMaterialType* type() const override {
    static QSGMaterialType type;
    return &type;
  }

  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

  int compare(const QSGMaterial* other) const override {
    const auto& that = *static_cast<const AreaMaskMaterial*>(other);
    if (Texture != that.Texture) return Texture->comparisonKey() < that.Texture->comparisonKey() ? -1 : 1;
    return Clearing < that.Clearing ? -1 : Clearing > that.Clearing ? 1 : 0;
  }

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
    source->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = source;
  }
};

QSGMaterialShader* AreaMaskMaterial::createShader(QSGRendererInterface::RenderMode) const { return new AreaMaskShader; }

}  // namespace

class ShadedImageNode::Shaded final : public QSGGeometryNode {
 public:
  Shaded() : _geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    setGeometry(&_geometry);
    setMaterial(&_material);
  }

  void Show(QQuickWindow& window, const QImage& image, const QRectF& rect, float clearing) {
    const std::shared_ptr<QSGTexture> texture = ImageNode::TextureOf(window, image);
    if (texture != _texture || rect != _rect) {
      _texture = texture;
      _rect = rect;
      _texture->setFiltering(QSGTexture::Linear);
      _material.Texture = _texture.get();
      QSGGeometry::updateTexturedRectGeometry(&_geometry, rect, _texture->normalizedTextureSubRect());
      markDirty(DirtyGeometry | DirtyMaterial);
    }
    if (_material.Clearing != clearing) {
      _material.Clearing = clearing;
      markDirty(DirtyMaterial);
    }
  }

 private:
  QSGGeometry _geometry;
  AreaMaskMaterial _material;
  std::shared_ptr<QSGTexture> _texture;
  QRectF _rect;
};

ShadedImageNode::ShadedImageNode() { appendChildNode(_shaded = new Shaded); }

void ShadedImageNode::Show(QQuickWindow& window, const QImage& image, const QRectF& rect, float clearing) {
  _shaded->Show(window, image, rect, Clamp01(clearing));
}

}  // namespace Platform
