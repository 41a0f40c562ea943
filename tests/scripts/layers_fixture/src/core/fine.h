// Platform-free, and keeps to it.
#include <string>
#include "core/fine.h"
