// The entry point of the network module: the program loads this module, and Qt Network with it,
// only when the sponsor first goes onto the network.
#include "core/modules/HttpSessionModule.h"
#include "platform/network/NetworkSession.h"

#include <QtGlobal>
#include <string_view>
#include <type_traits>

extern "C" Q_DECL_EXPORT HttpSession *hailstand_create_http_session(int interfaceVersion) {
    if (interfaceVersion != HttpSessionModule::interfaceVersion)
        return nullptr;
    return new NetworkSession;
}

// The program looks the function up by name and calls it through this type.
static_assert(std::string_view(HttpSessionModule::entryPoint) == "hailstand_create_http_session");
static_assert(std::is_same_v<decltype(&hailstand_create_http_session), HttpSessionModule::Create>);
