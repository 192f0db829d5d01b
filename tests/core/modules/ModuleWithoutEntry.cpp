// A loadable library that is not an address-book module: it lacks the entry point.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int hailstand_something_else() {
    return 1;
}
