// A header no list names, in angle brackets.
#include <vector>
#include <winbase.h>
