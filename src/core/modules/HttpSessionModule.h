#pragma once

#include "core/ports/HttpSession.h"

// The network session built as a module of its own, which the program loads on the sponsor's
// first request: Qt Network and the libraries under it (TLS, Kerberos, proxies) are only needed
// when a sponsor feed is set, and most programs never fetch one. The module exports one C
// function that makes its session.
//
// The program and the module pass C++ objects to each other, so both come from the same build;
// the interface number keeps a module of an older layout from being used.
namespace HttpSessionModule {

inline constexpr int interfaceVersion = 1;

// The name of the exported function, of type `Create`.
inline constexpr char entryPoint[] = "hailstand_create_http_session";

// Makes a session the caller owns, for use on the main thread; null when the module was built
// for another interface.
using Create = HttpSession *(*)(int interfaceVersion);

} // namespace HttpSessionModule
