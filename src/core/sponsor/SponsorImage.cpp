/*
 * Decodes a downloaded picture only after the cheaper checks have passed: the response and its
 * MIME type, the body size, then the dimensions.
 */
#include "core/sponsor/SponsorImage.h"

#include <QBuffer>
#include <QImageReader>

namespace SponsorImage {

QImage decode(const HttpResponse &response) {
    QByteArray format;
    if (response.mimeType == u"image/png")
        format = "png";
    else if (response.mimeType == u"image/jpeg")
        format = "jpeg";
    else if (response.mimeType == u"image/gif")
        format = "gif";
    if (!response.received || format.isEmpty() || response.body.size() >= maxBytes)
        return {};

    QBuffer buffer;
    buffer.setData(response.body);
    buffer.open(QIODevice::ReadOnly);
    // Only the claimed format's decoder sees the bytes, never one guessed from their content.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The dimensions are asked for before the pixels are decoded, so an oversized picture is
    // refused early. 2000 x 2000 is exactly 4,000,000 and passes; the product is taken in 64 bits.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    return image;
}

} // namespace SponsorImage
