/*
 * Checks the mapping from a menu item's number to a MenuChoice, which is a command plus, for the
 * launcher items, a slot index. Numbers that belong to no item must give an empty optional instead
 * of some default command.
 */
#include "core/menu_command.h"

#include <gtest/gtest.h>

#include "form1_ids.h"

namespace {

using core::MenuChoice;
using core::MenuCommand;

TEST(MenuCommand, EveryItemReachesItsHandler) {
    struct Case {
        std::uint32_t id;
        MenuChoice expected;
    };
    // The launcher items share one command and differ in the index, the distance from
    // IDM_ADRESS_0: base + 7 gives slot 7.
    const Case cases[] = {
        {IDM_WIN_SAIKIDOU, {MenuCommand::WinSaikidou}},
        {IDM_WIN_SYUURYOU, {MenuCommand::WinSyuuryou}},
        {IDM_SUTANNBAI, {MenuCommand::Sutannbai}},
        {IDM_RNTYA_HENSYUU, {MenuCommand::RntyaHensyuu}},
        {IDM_ADRESS_0, {MenuCommand::Adress, 0}},
        {IDM_ADRESS_0 + 7, {MenuCommand::Adress, 7}},
        {IDM_SCR_RUN, {MenuCommand::ScrRun}},
        {IDM_SCR_ON, {MenuCommand::ScrOn}},
        {IDM_SCR_OFF, {MenuCommand::ScrOff}},
        {IDM_GOMIKARA, {MenuCommand::GomiKara}},
        {IDM_GOMIZYOUTAI, {MenuCommand::GomiZyoutai}},
        {IDM_SAIKINNCLERE, {MenuCommand::SaikinnClere}},
        {IDM_EDITOKURU, {MenuCommand::EditOkuru}},
        {IDM_HP, {MenuCommand::HP}},
        {IDM_END, {MenuCommand::End}},
    };
    for (const Case& c : cases) {
        const auto choice = core::MenuChoiceFromId(c.id);
        // Stops the test before the next line would dereference an empty optional.
        ASSERT_TRUE(choice.has_value()) << c.id;
        EXPECT_EQ(*choice, c.expected) << c.id;
    }
}

// The launcher range has eight numbers, base to base + 7, so base - 1 and base + 8 test both
// edges.
TEST(MenuCommand, NumbersWithoutAnItemChooseNothing) {
    // 0 is a dismissed menu; the others border on the launcher range.
    for (std::uint32_t id : {0u, 1u, IDM_ADRESS_0 - 1u, IDM_ADRESS_0 + 8u, 0xFFFFu})
        EXPECT_FALSE(core::MenuChoiceFromId(id).has_value()) << id;
}

}  // namespace
