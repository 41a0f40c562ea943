// The launcher's fixed texts, shown exactly so.
#pragma once

#include <string_view>

namespace launcher {

inline constexpr std::wstring_view kNotRegisteredText = L"ソフトが登録されていません。";
inline constexpr std::wstring_view kErrorTitle = L"エラー";

inline constexpr std::wstring_view kStartFailedText =
    L"ファイルが見つかりません。または設定が不正です。\r\n設定をやり直すことをお勧めします。";
inline constexpr std::wstring_view kStartFailedTitle = L"エラーです";

// Followed by CR LF and the system's reason.
inline constexpr std::wstring_view kSaveFailedText = L"登録内容を保存できませんでした。";

inline constexpr std::wstring_view kProgramFilter =
    L"実行ファイル（*.exe）|*.exe|その他の実行ファイル（*.scr;*.bat;*.com）|*.scr;*.bat;*.com";

inline constexpr std::wstring_view kNamePrompt =
    L"登録するソフトの名称を教えてください\r\n（後から直接テキストボックスに入力する事もできます。）";
inline constexpr std::wstring_view kNameTitle = L"ソフトの名称";

inline constexpr std::wstring_view kEditorCaption = L"ぽこ丸：ランチャーの編集";

}  // namespace launcher
