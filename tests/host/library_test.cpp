/*
 * Checks how the host finds, loads, describes and refuses control libraries, using the variants of
 * the sample. Each test starts a host whose library path is the sample folder and loads by bare
 * name, by full path or through a class name. The refused ones must leave a message and nothing
 * loaded; the good ones are compared with the tables the sample registers. The last test opens a
 * form on a control built over a standard window class.
 */
#include "fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(HostTest, EachBrokenLibraryGivesOneClearFailure) {
    File("JUNK.VBX", "not a shared object");
    // A bare name is looked up on the library path, a full path is taken as it is, so ABSENT and
    // GONE.VBX fail with different words. BADENUM gives 4 as its highest value, which makes 5
    // values, but lists only two names.
    const std::pair<std::string, std::string> cases[] = {
        {"ABSENT", "ABSENT: no library of that name"},
        {"NOTERM", "the export VBTERMCC is missing"},
        {"REFUSE", "registration refused"},
        {"BADENUM", "malformed model: enumeration Mode does not list its 5 values"},
        {(folder_ / "JUNK.VBX").string(), "not a library: "},
        {(folder_ / "GONE.VBX").string(), "no such library"},
    };
    host::Host& host = Start(host::Mode::Design);
    for (const auto& [name, message] : cases) {
        host::Failure failure;
        EXPECT_EQ(host.Load(name, &failure), nullptr) << name;
        EXPECT_THAT(failure.Message(), HasSubstr(message)) << name;
    }
    // The loader's own reason names the file too: the message names it once.
    host::Failure failure;
    const std::string junk = (folder_ / "JUNK.VBX").string();
    EXPECT_EQ(host.Load(junk, &failure), nullptr);
    // The failure keeps the place and the reason apart; the path belongs in the first only, or the
    // joined message would show it twice.
    EXPECT_EQ(failure.where, junk);
    EXPECT_THAT(failure.what, ::testing::Not(HasSubstr(junk)));
    // Stricter than FormLeftovers: a library load or module still alive counts as an error here,
    // because every load above was refused.
    EXPECT_THAT(AliveBesides({"class"}), ::testing::IsEmpty()); // nothing stays loaded
}

TEST_F(HostTest, LoadsOnceByNameOrPathAndFindsTheClass) {
    host::Host& host = Start(host::Mode::Design);
    host::Failure failure;
    const host::Library* byName = host.Load("sample", &failure);
    ASSERT_NE(byName, nullptr) << failure.Message();
    // The same pointer must come back, so one library is not loaded twice under a short name and a
    // path. Lower case finds it as well, for the library and for the class.
    EXPECT_EQ(host.Load(std::string(SAMPLE_FOLDER) + "/SAMPLE.VBX", &failure), byName);
    EXPECT_EQ(host.LibraryOfClass("qysample", &failure), byName);
    EXPECT_EQ(byName->Name(), "SAMPLE");
    // 4 is the length of the toolbox bytes the sample registers as bitmap 8000.
    EXPECT_EQ(byName->Resource(static_cast<int>(ResourceType::Bitmap), 8000).size(), 4u);
    EXPECT_EQ(host.LibraryOfClass("QyNothing", &failure), nullptr);
    EXPECT_THAT(failure.Message(), HasSubstr("unknown control class QyNothing: no library in "));
}

TEST_F(HostTest, DescribesTheRegisteredModel) {
    host::Host& host = Start(host::Mode::Design);
    host::Failure failure;
    const host::Library* library = host.Load("SAMPLE", &failure);
    ASSERT_NE(library, nullptr) << failure.Message();
    const std::vector<std::string> lines = library->Describe();
    ASSERT_EQ(lines.size(), 9u + 29u + 6u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 9),
                ElementsAre("class QySample", "parent-class \"\"", "model-flags 0x26", "class-style 0x8",
                            "window-style 0x40000000", "record-size 49", "default-property 5",
                            "default-event 0", "value-property 14"));
    EXPECT_EQ(lines[9], "property 0 CtlName standard");
    EXPECT_EQ(lines[9 + 14], "property 14 Count type=2 flags=0x12600 offset=4 default=0");
    EXPECT_EQ(lines[9 + 18], "property 18 Mode type=6 flags=0x12200 offset=16 default=1 values=\"0 - Off\", "
                             "\"1 - On\", \"2 - Auto\"");
    EXPECT_EQ(lines[9 + 26], "property 26 DragMode standard");
    EXPECT_THAT(std::vector(lines.end() - 6, lines.end()),
                ElementsAre("event 0 Changed profile=\"Count As Integer, Text As String\"",
                            "event 1 KeyPress standard", "event 2 MouseDown standard",
                            "event 3 GotFocus standard", "event 4 DragOver standard",
                            "event 5 DragDrop standard"));
}

TEST_F(HostTest, SuperclassesTheStandardClass) {
    host::Host& host = Start(host::Mode::Run);
    // Read from the standard class before the library is loaded, to compare with the class the
    // host derives from it.
    WNDCLASS button;
    ASSERT_TRUE(GetClassInfo(HINSTANCE{}, "Button", &button));
    host::Failure failure;
    ASSERT_NE(host.Load("PUSH", &failure), nullptr) << failure.Message();
    host::Form* form = Open("Begin Form F\n   Begin QyPush Go\n      Caption = \"Go\"\n   End\nEnd\n");
    ASSERT_NE(form, nullptr);
    const HWND window = form->Find("Go")->Window();
    char name[32] = {};
    GetClassName(window, name, sizeof name);
    EXPECT_STREQ(name, "ThunderQyPush");
    // The derived class must reserve the same extra window bytes as Button, whose own procedure
    // relies on them.
    EXPECT_EQ(GetClassWord(window, GCW_CBWNDEXTRA), button.cbWndExtra);
    EXPECT_EQ(Get(form->Find("Go"), "Caption"), host::Value::Text("Go"));
    host.CloseForm(form);
    // Each variant is a library of its own with its own log, so the file has to be named.
    TakeLog("PUSH.VBX");
}

} // namespace
