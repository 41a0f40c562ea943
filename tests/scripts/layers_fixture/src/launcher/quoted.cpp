// Reaches Windows through a toolkit header.
#include "launcher/fine.h"
#include "platform/unique_handle.h"
