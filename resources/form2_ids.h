/* Control numbers of the launcher editor. Each array has eight elements, row 0 to 7.
   None is IDOK or IDCANCEL: the window has no default or cancel button. */
#pragma once

#define IDC_FORM2_LABEL2      100
#define IDC_FORM2_RTEXT_0     110 /* ..117 */
#define IDC_FORM2_EDITADD_0   120 /* ..127 */
#define IDC_FORM2_RUNADD_0    130 /* ..137 */
#define IDC_FORM2_ADDFORMAT_0 140 /* ..147 */
#define IDC_FORM2_COMMAND3    150 /* OK */
#define IDC_FORM2_COMMAND1    151 /* キャンセル */
