#pragma once

#include "core/pager/KeyPress.h"

class QKeyEvent;

// Turns a Qt key event into the portable key vocabulary of the pager.
namespace KeyMapping {
KeyPress toKeyPress(const QKeyEvent &event);
}
