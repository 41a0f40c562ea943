// The recycle-bin query through the real shell, over a trash folder the test fills.
#include <gtest/gtest.h>

#include "commands/win32/win32_system.h"
#include "trash_folder.h"

namespace {

class RecycleBinQuery : public ::testing::Test {
protected:
    void SetUp() override {
        trash_ = commands_test::TrashFolder::FromEnvironment();
        if (!trash_) GTEST_SKIP() << "skipped: XDG_DATA_HOME is not set for this test";
        trash_->Remove();
    }
    void TearDown() override {
        if (trash_) trash_->Remove();
    }

    std::optional<commands_test::TrashFolder> trash_;
    commands::Win32System system_;
};

TEST_F(RecycleBinQuery, CountsEveryFileAndTheirBytes) {
    trash_->Add(L"a.txt", 1000);
    trash_->Add(L"b.bin", 2048);
    trash_->Add(L"empty.dat", 0);

    const core::RecycleBinCounts counts = system_.QueryRecycleBins();
    EXPECT_EQ(counts.totalBytes, 3048);
    EXPECT_EQ(counts.itemCount, 3);
}

TEST_F(RecycleBinQuery, EmptyTrashGivesZeroCounts) {
    trash_->MakeEmpty();
    const core::RecycleBinCounts counts = system_.QueryRecycleBins();
    EXPECT_EQ(counts.totalBytes, 0);
    EXPECT_EQ(counts.itemCount, 0);
}

TEST_F(RecycleBinQuery, FailedQueryGivesZeroCounts) {
    // Without the trash folders the shell's query fails; the record's zeros stand.
    const core::RecycleBinCounts counts = system_.QueryRecycleBins();
    EXPECT_EQ(counts.totalBytes, 0);
    EXPECT_EQ(counts.itemCount, 0);
}

}  // namespace
