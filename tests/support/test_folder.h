// A scratch folder of the running test's own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

// Named after the test and the process, so that two builds whose tests run at once never share one.
inline std::filesystem::path TestFolder(std::string_view kind) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(::testing::TempDir()) /
           (std::string(kind) + "-" + std::to_string(getpid())) /
           (std::string(test->test_suite_name()) + "." + test->name());
}
