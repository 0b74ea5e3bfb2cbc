// The entries of a control library, seen as the host sees them: loaded on its own, with a dispatcher
// that stands for the host.
#include "abi/vbapi.h"
#include "resources/tool/version.h"

#include "platform/census.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Registration {
    int calls = 0;
    HINSTANCE module;
    const MODEL* model = nullptr;
    BOOL answer = 1;
};

Registration registration;

BOOL RegisterModelForTest(HINSTANCE module, const MODEL* model) {
    ++registration.calls;
    registration.module = module;
    registration.model = model;
    return registration.answer;
}

FARPROC DispatchForTest(int operation) {
    return operation == static_cast<int>(HostOp::RegisterModel)
               ? reinterpret_cast<FARPROC>(RegisterModelForTest)
               : nullptr;
}

class Entries : public ::testing::Test {
protected:
    void SetUp() override {
        registration = {};
        SetHostDispatcher(DispatchForTest);
        library_ = dlopen(QUILLORY_CONTROL_DIRECTORY "/JOSKARN.VBX", RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
    }

    void TearDown() override {
        if (library_ != nullptr) {
            dlclose(library_);
        }
        SetHostDispatcher(nullptr);
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
    }

    template <class Function>
    Function Entry(const char* name) const {
        return reinterpret_cast<Function>(dlsym(library_, name));
    }

    void* library_ = nullptr;
};

TEST_F(Entries, AnswerTheSameModelBeforeAndAfterRegistration) {
    const auto getModelInfo = Entry<VBGETMODELINFO_PROC>("VBGETMODELINFO");
    const auto initialize = Entry<VBINITCC_PROC>("VBINITCC");
    ASSERT_NE(getModelInfo, nullptr);
    ASSERT_NE(initialize, nullptr);

    const MODELINFO* before = getModelInfo(VB_VERSION);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->usVersion, VB_VERSION);
    ASSERT_NE(before->models[0], nullptr);
    EXPECT_EQ(before->models[1], nullptr); // one model a library

    EXPECT_EQ(initialize(VB_VERSION, 0), 1);
    EXPECT_EQ(registration.calls, 1);
    EXPECT_TRUE(registration.module);
    EXPECT_EQ(registration.model, before->models[0]);
    EXPECT_EQ(getModelInfo(VB_VERSION), before);

    const MODEL& model = *before->models[0];
    EXPECT_STREQ(model.className, "QyNote");
    EXPECT_EQ(model.ctlProc, Entry<CTLPROC>("MININOTECTLPROC"));
    EXPECT_EQ(model.idBmpPalette, 8000);
    // Standard entries count: Help is at position 15.
    EXPECT_STREQ(model.properties[15]->name, "Help");
}

TEST_F(Entries, ARefusedRegistrationIsVbinitccsAnswer) {
    registration.answer = 0;
    EXPECT_EQ(Entry<VBINITCC_PROC>("VBINITCC")(VB_VERSION, 1), 0);
    EXPECT_EQ(registration.calls, 1);
}

TEST_F(Entries, ExportOnlyTheEntries) {
    for (const char* name : {"VBINITCC", "VBGETMODELINFO", "VBTERMCC", "WEP", "MININOTECTLPROC"}) {
        EXPECT_NE(dlsym(library_, name), nullptr) << name;
    }
    // The framework and the resources inside stay hidden.
    for (const char* name :
         {"_Z8StrEqualPKcS0_", "_Z16LibraryResourcesv", "_Z14ModuleInstancev", "kControlLibrary"}) {
        EXPECT_EQ(dlsym(library_, name), nullptr) << name;
    }
    Entry<VBTERMCC_PROC>("VBTERMCC")();
    EXPECT_EQ(registration.calls, 0);
}

TEST_F(Entries, RegisterTheResourcesUntilUnload) {
    Entry<VBINITCC_PROC>("VBINITCC")(VB_VERSION, 0);
    const HINSTANCE module = registration.module;
    EXPECT_FALSE(FindResource(module, ResourceType::Bitmap, 8000).empty());
    EXPECT_FALSE(FindResource(module, ResourceType::Bitmap, 8001).empty());
    EXPECT_FALSE(FindResource(module, ResourceType::Bitmap, 8003).empty());
    EXPECT_FALSE(FindResource(module, ResourceType::Bitmap, 8006).empty());
    for (ResourceId pattern = 103; pattern <= 154; ++pattern) {
        const bool used = pattern != 104 && pattern != 120 && pattern != 121 && pattern != 122 &&
                          pattern != 123 && pattern != 124 && pattern != 125 && pattern != 146 &&
                          pattern != 147;
        EXPECT_EQ(FindResource(module, ResourceType::Bitmap, pattern).empty(), !used) << pattern;
    }
    const std::span<const BYTE> version = FindResource(module, ResourceType::Version, 1);
    const std::vector<std::uint8_t> expected = resources::VersionBlock("JOSKARN", "Joskarn");
    EXPECT_EQ(std::vector<std::uint8_t>(version.begin(), version.end()), expected);

    dlclose(library_);
    library_ = nullptr;
    EXPECT_TRUE(FindResource(module, ResourceType::Bitmap, 8000).empty());
}

} // namespace
