#include "platform/xdg/GioLinks.h"

#include <gio/gio.h>

namespace GioLinks {

bool hasHandler(const QString &scheme) {
    if (scheme.isEmpty())
        return false;
    GAppInfo *app = g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!app)
        return false;
    g_object_unref(app);
    return true;
}

bool open(const QUrl &url) {
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // GIO hands the text to the application's argument list itself; no shell sees it.
    const QByteArray link = url.toEncoded();
    GError *error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(link.constData(), nullptr, &error);
    if (error)
        g_error_free(error);
    return launched;
}

} // namespace GioLinks
