// The version properties of the file-information control, from a file's version resource. Each call
// reads the resource afresh and keeps nothing.
#pragma once

#include "platform/types.h"

#include <string>

enum class VersionText {
    Version, // "2.0.0.1"
    InternalName,
    FileName,
    Company,
    Comment,
    ProductName,
    FileDescription,
    Copyright,
    Trademarks,
    LanguageName,
};

enum class VersionValue { Debug, Beta, Patched, ModuleType, LanguageCode };

// The strings are cut to 1023 characters. Answers false when the block could not be read or no
// translation was found, true otherwise, a file without a version resource among them; out is empty
// unless a text was found.
bool GetVersionText(VersionText property, std::string* out, const char* fileName);
LONG GetVersionValue(VersionValue property, const char* fileName);
// The four version words run together and read as a number: 2.0.0.1 gives 2001.
float GetVersionNumber(const char* fileName);

// The text of one string entry of a translation ("\StringFileInfo\040904E4\CompanyName"), or null.
const char* ProbeTranslation(DWORD translation, const char* entry, const void* block);
// The same as a text, empty when there is none.
void QueryVersionString(std::string* out, DWORD translation, const char* entry, const void* block);
