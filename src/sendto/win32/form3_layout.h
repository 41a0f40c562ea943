// The Send To editor window as its definition lays it out, in twips. Controls inside a
// frame are placed relative to the frame. Table order is creation order and so tab order:
// File1, Command1, Text1, Command2, Command3, Command4, Text2, Command5 (frames and labels
// take no focus).
#pragma once

#include <array>
#include <string_view>

#include "form3_ids.h"
#include "ui/window_layout.h"

namespace sendto {

inline constexpr ui::WindowLayout kForm3Window = {7860, 6885, 7320, 5595};

inline constexpr auto kForm3Controls = [] {
    using K = ui::ControlKind;
    return std::array<ui::ControlLayout, 15>{{
        {K::Label, IDC_FORM3_LABEL2, L"送るメニューの中身", 3045, 210, 2115, 330},
        {K::FileList, IDC_FORM3_FILE1, L"", 2940, 420, 4215, 5130},

        {K::Frame, IDC_FORM3_FRAME1, L"ファイルを追加", 105, 210, 2745, 1695},
        {K::Label, IDC_FORM3_LABEL1, L"追加するファイルのパス名", 210, 315, 2220, 225, IDC_FORM3_FRAME1},
        {K::Button, IDC_FORM3_COMMAND1, L"参照", 1995, 630, 600, 310, IDC_FORM3_FRAME1},
        {K::TextBox, IDC_FORM3_TEXT1, L"", 210, 630, 1695, 330, IDC_FORM3_FRAME1},
        {K::Button, IDC_FORM3_COMMAND2, L"送るに追加する", 210, 1050, 2400, 435, IDC_FORM3_FRAME1},

        {K::Frame, IDC_FORM3_FRAME2, L"フォルダを追加", 105, 2100, 2745, 1695},
        {K::Label, IDC_FORM3_LABEL3, L"追加するフォルダのパス名", 210, 315, 2115, 225, IDC_FORM3_FRAME2},
        {K::Button, IDC_FORM3_COMMAND3, L"送るに追加する", 210, 1050, 2400, 435, IDC_FORM3_FRAME2},
        {K::Button, IDC_FORM3_COMMAND4, L"参照", 1995, 630, 600, 310, IDC_FORM3_FRAME2},
        {K::TextBox, IDC_FORM3_TEXT2, L"", 210, 630, 1695, 330, IDC_FORM3_FRAME2},

        {K::Frame, IDC_FORM3_FRAME3, L"削除する", 105, 3990, 2745, 1485},
        {K::Label, IDC_FORM3_LABEL4, L"消したい項目を右から選択してください", 105, 315, 2220, 435, IDC_FORM3_FRAME3},
        {K::Button, IDC_FORM3_COMMAND5, L"項目を削除する", 210, 840, 2400, 435, IDC_FORM3_FRAME3},
    }};
}();

}  // namespace sendto
