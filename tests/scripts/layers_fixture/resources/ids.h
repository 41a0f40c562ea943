// An id header that reaches Windows.
#include <winuser.h>
