#pragma once

// The formats that Qt cannot write. Both are uncompressed, with alpha.

#include "platform/core/Bytes.h"

class QImage;

namespace Platform {

Bytes EncodeTga(const QImage& image);
Bytes EncodeExr(const QImage& image);

}  // namespace Platform
