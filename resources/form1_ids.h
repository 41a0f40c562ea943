/* Resource and command numbers of the main window's menu tree; read by the .rc and by C++. */
#pragma once

#define IDR_FORM1_MENU       100
#define IDI_APPLICATION_ICON 1
#define IDI_TRAY_ICON        101

#define IDM_WIN_SAIKIDOU     1001
#define IDM_WIN_SYUURYOU     1002
#define IDM_SUTANNBAI        1003
#define IDM_RNTYA_HENSYUU    1010
#define IDM_ADRESS_0         1020 /* ..1027 for Adress(0) to Adress(7) */
#define IDM_SCR_RUN          1030
#define IDM_SCR_ON           1031
#define IDM_SCR_OFF          1032
#define IDM_GOMIKARA         1040
#define IDM_GOMIZYOUTAI      1041
#define IDM_SAIKINNCLERE     1050
#define IDM_EDITOKURU        1060
#define IDM_HP               1070
#define IDM_END              1080
