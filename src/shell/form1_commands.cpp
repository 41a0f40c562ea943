// The handlers of Form1's menu items whose commands belong to other subsystems.
#include "shell/form1.h"

namespace shell {

void Form1::OnWinSaikidou() {}
void Form1::OnWinSyuuryou() {}
void Form1::OnSutannbai() {}
void Form1::OnRantya() { LoadLauncherMenu(); }
void Form1::OnRntyaHensyuu() {}
void Form1::OnAdress(std::int16_t) {}
void Form1::OnScrRun() {}
void Form1::OnScrOnOff() { RefreshScreenSaverChecks(); }
void Form1::OnScrOn() {}
void Form1::OnScrOff() {}
void Form1::OnGomiKara() {}
void Form1::OnGomiZyoutai() {}
void Form1::OnSaikinnClere() {}
void Form1::OnEditOkuru() {}
void Form1::OnHP() {}

void Form1::LoadLauncherMenu() {}
void Form1::RefreshScreenSaverChecks() {}

}  // namespace shell
