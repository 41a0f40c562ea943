// The popup menu's command table: which handler a chosen item runs.
#pragma once

#include <cstdint>
#include <optional>

namespace core {

enum class MenuCommand {
    WinSaikidou,
    WinSyuuryou,
    Sutannbai,
    RntyaHensyuu,
    Adress,  // one of the eight launcher entries; the index says which
    ScrRun,
    ScrOn,
    ScrOff,
    GomiKara,
    GomiZyoutai,
    SaikinnClere,
    EditOkuru,
    HP,
    End,
};

struct MenuChoice {
    MenuCommand command;
    std::int16_t index = 0;  // Adress(index); 0 for every other command
    bool operator==(const MenuChoice&) const = default;
};

// Items without a handler (separators, the submenus) and unknown numbers give nothing.
std::optional<MenuChoice> MenuChoiceFromId(std::uint32_t id);

}  // namespace core
