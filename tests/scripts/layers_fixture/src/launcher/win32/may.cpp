// Win32 code may.
#include <windows.h>
#include "ui/dialog.h"
