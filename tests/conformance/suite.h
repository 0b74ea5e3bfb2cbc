// What the suite-wide tests know of a control library: only what its model says. Every library of the
// build is found by its file, its properties and events are read from the model it registers, and
// each test runs on a ground of its own: drives on a temporary folder, a WIN.INI, two pictures.
#pragma once

#include "abi/vbapi.h"
#include "host/host.h"
#include "tests/support/ground_fixture.h"
#include "tests/support/host_fixture.h"
#include "tests/support/libraries.h"
#include "tests/support/picture_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace suite {

// A host that moves records at every call and finds the libraries of this build wherever it runs.
inline host::Options HostOptions(host::Mode mode) {
    return {.mode = mode, .moveRecords = true, .libraryPath = {ControlDirectory()}};
}

struct Property {
    std::string name;
    DWORD type = 0;
    DWORD flags = 0; // the library's own PF_ flags; 0 for a standard property
    int enumMax = 0;
    bool standard = false;
    int code = -1; // the standard property's code

    bool Array() const { return (flags & PF_fPropArray) != 0; }
    bool ReadOnlyAtRunTime() const { return (flags & PF_fNoRuntimeW) != 0; }
    bool WriteOnlyAtRunTime() const { return (flags & PF_fNoRuntimeR) != 0; }
    // Whether it may be written at all: the name, the index, the window and the container are the host's.
    bool Writable() const {
        return !(standard && (code == STDPROP_CTLNAME || code == STDPROP_INDEX || code == STDPROP_HWND ||
                              code == STDPROP_PARENT));
    }
};

struct StandardFacts {
    int code;
    const char* name;
    DWORD type;
    int enumMax;
};

// The standard properties as every host presents them.
inline const StandardFacts* Standard(int code) {
    static const StandardFacts facts[] = {
        {STDPROP_CTLNAME, "CtlName", DT_HSZ, 0},
        {STDPROP_INDEX, "Index", DT_SHORT, 0},
        {STDPROP_HWND, "hWnd", DT_SHORT, 0},
        {STDPROP_BACKCOLOR, "BackColor", DT_COLOR, 0},
        {STDPROP_FORECOLOR, "ForeColor", DT_COLOR, 0},
        {STDPROP_LEFT, "Left", DT_SHORT, 0},
        {STDPROP_TOP, "Top", DT_SHORT, 0},
        {STDPROP_WIDTH, "Width", DT_SHORT, 0},
        {STDPROP_HEIGHT, "Height", DT_SHORT, 0},
        {STDPROP_ENABLED, "Enabled", DT_BOOL, 0},
        {STDPROP_VISIBLE, "Visible", DT_BOOL, 0},
        {STDPROP_MOUSEPOINTER, "MousePointer", DT_ENUM, 12},
        {STDPROP_CAPTION, "Caption", DT_HSZ, 0},
        {STDPROP_FONTNAME, "FontName", DT_HSZ, 0},
        {STDPROP_FONTBOLD, "FontBold", DT_BOOL, 0},
        {STDPROP_FONTITALIC, "FontItalic", DT_BOOL, 0},
        {STDPROP_FONTSTRIKE, "FontStrikethru", DT_BOOL, 0},
        {STDPROP_FONTUNDER, "FontUnderline", DT_BOOL, 0},
        {STDPROP_FONTSIZE, "FontSize", DT_REAL, 0},
        {STDPROP_TABINDEX, "TabIndex", DT_SHORT, 0},
        {STDPROP_PARENT, "Parent", DT_SHORT, 0},
        {STDPROP_DRAGMODE, "DragMode", DT_ENUM, 1},
        {STDPROP_DRAGICON, "DragIcon", DT_PICTURE, 0},
        {STDPROP_BORDERSTYLEOFF, "BorderStyle", DT_ENUM, 1},
        {STDPROP_TABSTOP, "TabStop", DT_BOOL, 0},
        {STDPROP_TAG, "Tag", DT_HSZ, 0},
        {STDPROP_TEXT, "Text", DT_HSZ, 0},
        {STDPROP_BORDERSTYLEON, "BorderStyle", DT_ENUM, 1},
    };
    for (const StandardFacts& fact : facts) {
        if (fact.code == code) {
            return &fact;
        }
    }
    return nullptr;
}

inline std::vector<Property> PropertiesOf(const MODEL& model) {
    std::vector<Property> properties;
    for (const PPROPINFO* entry = model.properties; entry != nullptr && *entry != nullptr; ++entry) {
        Property property;
        if (IsStandardItem(*entry)) {
            const StandardFacts* facts = Standard(StandardItemCode(*entry));
            if (facts == nullptr) {
                ADD_FAILURE() << model.className << " lists the unknown standard property "
                              << StandardItemCode(*entry);
                continue;
            }
            property = {facts->name, facts->type, 0, facts->enumMax, true, facts->code};
        } else {
            const PROPINFO& info = **entry;
            property = {info.name, info.fl & DT_TYPE_MASK, info.fl & ~DT_TYPE_MASK, info.enumMax, false, -1};
        }
        properties.push_back(property);
    }
    return properties;
}

inline std::vector<std::string> EventsOf(const MODEL& model) {
    static const char* const standard[] = {"Click",     "DblClick",  "DragDrop",  "DragOver",
                                           "GotFocus",  "KeyDown",   "KeyPress",  "KeyUp",
                                           "LostFocus", "MouseDown", "MouseMove", "MouseUp"};
    std::vector<std::string> events;
    for (const PEVENTINFO* entry = model.events; entry != nullptr && *entry != nullptr; ++entry) {
        if (IsStandardItem(*entry)) {
            const int code = StandardItemCode(*entry);
            if (code >= 0 && code < static_cast<int>(std::size(standard))) {
                events.emplace_back(standard[code]);
            }
        } else {
            events.emplace_back((*entry)->name);
        }
    }
    return events;
}

// A long text that wraps, with a tab, a line break and the top half of the code page in it.
inline std::string LongText() {
    std::string text;
    while (text.size() < 2000) {
        text += "Lorem ipsum dolor sit amet, \xE9t\xE9 \x80 caf\xE9\t12,345.67 (x) [y] {z} ";
    }
    text += "\r\nend";
    return text;
}

// The values at and just past the edges of the property's type. An enumeration's value one past its
// last comes last.
inline std::vector<host::Value> Boundaries(const Property& property, const std::filesystem::path& bitmap,
                                           const std::filesystem::path& icon) {
    using host::Value;
    switch (property.type) {
    case DT_HSZ:
        return {Value::Text(""), Value::Text("A"), Value::Text(LongText()), Value::Text("Quillory 1.0")};
    case DT_SHORT:
        if (property.standard && (property.code == STDPROP_WIDTH || property.code == STDPROP_HEIGHT ||
                                  property.code == STDPROP_LEFT || property.code == STDPROP_TOP)) {
            return {Value::Number(0),      Value::Number(-1), Value::Number(32767),
                    Value::Number(-32768), Value::Number(1),  Value::Number(40)};
        }
        return {Value::Number(-32768), Value::Number(32767), Value::Number(-1), Value::Number(0),
                Value::Number(1)};
    case DT_LONG:
        return {Value::Number(std::numeric_limits<std::int32_t>::min()),
                Value::Number(std::numeric_limits<std::int32_t>::max()), Value::Number(-1), Value::Number(0),
                Value::Number(1)};
    case DT_BOOL:
        return {Value::Boolean(true), Value::Boolean(false), Value::Boolean(true)};
    case DT_COLOR:
        return {Value::Colour(0),          Value::Colour(0xFFFFFF),   Value::Colour(0x80000005),
                Value::Colour(0x80000018), Value::Colour(0xFFFFFFFF), Value::Colour(0x00808080)};
    case DT_ENUM: {
        std::vector<Value> values;
        for (int value = 0; value <= property.enumMax; ++value) {
            values.push_back(Value::Number(value));
        }
        values.push_back(Value::Number(property.enumMax + 1));
        return values;
    }
    case DT_REAL:
        return {Value::Real(0),     Value::Real(-1), Value::Real(3.4e38),
                Value::Real(1e-30), Value::Real(1),  Value::Real(9.75)};
    case DT_PICTURE:
        return {Value::Text(bitmap.string()), Value::Text(icon.string()), Value::Text(""),
                Value::Text(bitmap.string())};
    default:
        return {};
    }
}

// A temporary folder as drives C: (with its Windows directory and a WIN.INI) and D:, holding a bitmap
// and an icon, under a test that brings its own host or starts them through the shared fixture. The
// census is asked when the test has ended.
template <class Base>
class Ground : public Base {
protected:
    Ground() : Base("suite") {}
    using Base::Drive;
    using Base::File;
    using Base::folder_;
    using Base::WriteWinIni;

    void SetUp() override {
        Drive('C');
        Drive('D');
        WriteWinIni("intl", "sShortDate=MM/dd/yy\n");
        File("c/DATA/NOTES.TXT", "notes\n");
        File("c/DATA/SUB/README.DOC", "readme\n");
        // A diagonal stripe; the icon sees through on the left of every other row.
        const auto stripe = [](int size) {
            return [size](int x, int y) -> std::uint32_t { return x == size - 1 - y ? 0x0000FF : 0xC0C0C0; };
        };
        File(kBitmap, pictures::Bitmap(16, 16, stripe(16)));
        File(kIcon, pictures::Icon(32, 32, stripe(32), [](int x, int y) { return x < 16 && y % 2 == 0; }));
    }

    std::filesystem::path Bitmap() const { return folder_ / kBitmap; }
    std::filesystem::path Icon() const { return folder_ / kIcon; }

private:
    static constexpr const char* kBitmap = "c/DATA/PICTURE.BMP";
    static constexpr const char* kIcon = "c/DATA/PICTURE.ICO";
};

} // namespace suite
