/* Control numbers of the Send To editor window; read by its layout table, by C++ and by
   the tests that drive the window from outside. */
#pragma once

#define IDC_FORM3_FRAME1   3101
#define IDC_FORM3_LABEL1   3102
#define IDC_FORM3_TEXT1    3103
#define IDC_FORM3_COMMAND1 3104
#define IDC_FORM3_COMMAND2 3105
#define IDC_FORM3_FRAME2   3106
#define IDC_FORM3_LABEL3   3107
#define IDC_FORM3_TEXT2    3108
#define IDC_FORM3_COMMAND4 3109
#define IDC_FORM3_COMMAND3 3110
#define IDC_FORM3_FRAME3   3111
#define IDC_FORM3_LABEL4   3112
#define IDC_FORM3_COMMAND5 3113
#define IDC_FORM3_LABEL2   3114
#define IDC_FORM3_FILE1    3115
