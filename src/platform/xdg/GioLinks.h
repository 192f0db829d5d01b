#pragma once

#include <QString>
#include <QUrl>

// Links handed to the desktop's registered applications through GIO, which, unlike
// QDesktopServices, says whether a handler exists and whether starting it failed.
namespace GioLinks {
// Whether an application is registered as the default for links of the scheme.
bool hasHandler(const QString &scheme);
// Starts the scheme's default application with the link as it stands; false when there is no
// such application or it could not be started.
bool open(const QUrl &url);
} // namespace GioLinks
