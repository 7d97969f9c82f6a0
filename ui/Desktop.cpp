#include "Desktop.h"

// Platform and look.

// Window states and placement.
