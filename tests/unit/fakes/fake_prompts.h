// A core::Prompts that shows nothing: it writes down every conversation with its texts,
// and answers the input box and the Open dialog from scripted queues.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompts.h"

namespace fakes {

class FakePrompts final : public core::Prompts {
public:
    struct Message {
        core::WindowRef owner;
        std::wstring text;
        core::MessageIcon icon;
        std::wstring title;
        bool operator==(const Message&) const = default;
    };
    struct TextQuestion {
        core::WindowRef owner;
        std::wstring prompt;
        std::wstring title;
        bool operator==(const TextQuestion&) const = default;
    };
    struct OpenDialog {
        core::WindowRef owner;
        std::wstring filter;
        std::wstring startFile;  // what the window's memory held when it was shown
        bool operator==(const OpenDialog&) const = default;
    };

    std::vector<Message> messages;
    std::vector<TextQuestion> textQuestions;
    std::vector<OpenDialog> openDialogs;

    // Scripted answers, taken front first. An input box with no answer left is
    // cancelled (the empty text); so is an Open dialog (nullopt).
    std::deque<std::wstring> textAnswers;
    std::deque<std::optional<std::wstring>> openAnswers;

    void ShowMessage(core::WindowRef owner, std::wstring_view text, core::MessageIcon icon,
                     std::wstring_view title) override {
        messages.push_back({owner, std::wstring(text), icon, std::wstring(title)});
    }

    std::wstring AskText(core::WindowRef owner, std::wstring_view prompt,
                         std::wstring_view title) override {
        textQuestions.push_back({owner, std::wstring(prompt), std::wstring(title)});
        if (textAnswers.empty()) return {};
        std::wstring answer = std::move(textAnswers.front());
        textAnswers.pop_front();
        return answer;
    }

    std::optional<std::wstring> ChooseFileToOpen(core::WindowRef owner, std::wstring_view filter,
                                                 core::OpenDialogMemory& memory) override {
        openDialogs.push_back({owner, std::wstring(filter), memory.lastFile});
        if (openAnswers.empty()) return std::nullopt;
        std::optional<std::wstring> answer = std::move(openAnswers.front());
        openAnswers.pop_front();
        if (answer) memory.lastFile = *answer;  // as the real dialog remembers its choice
        return answer;
    }
};

}  // namespace fakes
