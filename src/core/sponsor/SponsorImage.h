#pragma once

#include "core/ports/HttpSession.h"

#include <QImage>

// Turns a downloaded message picture into an image, or refuses it.
namespace SponsorImage {
// Bodies of this size or more are refused (and their transfer abandoned on the way).
constexpr qint64 maxBytes = 1000000;
// A picture for a 28-pixel strip never needs more; a small file claiming more is a bomb.
constexpr qint64 maxPixels = 4000000;

// The picture, when the answer is PNG, JPEG or GIF by its MIME type, below the byte cap, within
// the pixel cap and decodable as the format it claims; a null image otherwise.
QImage decode(const HttpResponse &response);
} // namespace SponsorImage
