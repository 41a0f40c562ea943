// A program that only carries an icon: the launcher tests register it to see its icon
// in the menu. Started by mistake, it ends at once.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
