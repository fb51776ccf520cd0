// A test fixture with a fresh temporary folder per test for the profile file: the launcher and
// profile-file tests read and write `File()` there and look at its bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace launchertest {

class TProfileFolderTest : public ::testing::Test {
protected:
    explicit TProfileFolderTest(std::string prefix) : Prefix(std::move(prefix)) {}

    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 (Prefix + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string File() const { return (Folder / "profiles.dat").string(); }

    std::vector<char> FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path Folder;

private:
    std::string Prefix;
};

} // namespace launchertest
