#pragma once

#include <QString>

class QUrl;

// How a host from outside (the sponsor feed's links) is shown to the user, and texts from there
// made safe to read.
namespace HostName {

// The host in its Unicode form where that reads as what it is, and in its ASCII form ("xn--…")
// where it could pass for another: a label that mixes scripts, or a label written wholly in a
// script whose letters look like Latin ones (Cyrillic, Greek, …) under a Latin top-level
// domain, as browsers decide.
QString forDisplay(const QUrl &url);

// `text` without the characters that change the order in which the rest is shown (bidirectional
// embeddings, overrides, isolates and marks): "gnp.exe" cannot be made to read "exe.png".
QString withoutDirectionControls(QString text);

} // namespace HostName
