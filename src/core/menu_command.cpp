#include "core/menu_command.h"

#include "form1_ids.h"

namespace core {

std::optional<MenuChoice> MenuChoiceFromId(std::uint32_t id) {
    if (id >= IDM_ADRESS_0 && id < IDM_ADRESS_0 + 8)
        return MenuChoice{MenuCommand::Adress, static_cast<std::int16_t>(id - IDM_ADRESS_0)};

    struct Entry {
        std::uint32_t id;
        MenuCommand command;
    };
    static constexpr Entry kTable[] = {
        {IDM_WIN_SAIKIDOU, MenuCommand::WinSaikidou},
        {IDM_WIN_SYUURYOU, MenuCommand::WinSyuuryou},
        {IDM_SUTANNBAI, MenuCommand::Sutannbai},
        {IDM_RNTYA_HENSYUU, MenuCommand::RntyaHensyuu},
        {IDM_SCR_RUN, MenuCommand::ScrRun},
        {IDM_SCR_ON, MenuCommand::ScrOn},
        {IDM_SCR_OFF, MenuCommand::ScrOff},
        {IDM_GOMIKARA, MenuCommand::GomiKara},
        {IDM_GOMIZYOUTAI, MenuCommand::GomiZyoutai},
        {IDM_SAIKINNCLERE, MenuCommand::SaikinnClere},
        {IDM_EDITOKURU, MenuCommand::EditOkuru},
        {IDM_HP, MenuCommand::HP},
        {IDM_END, MenuCommand::End},
    };
    for (const Entry& entry : kTable)
        if (entry.id == id) return MenuChoice{entry.command};
    return std::nullopt;
}

}  // namespace core
