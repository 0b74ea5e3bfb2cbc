// KERNEL: global memory, ANSI text, versions, libraries and the clock.
#pragma once

#include "platform/module.h"
#include "platform/types.h"

#include <cstdint>

// ---- Global memory -------------------------------------------------------------------------------
// A block lives until GlobalFree; GlobalLock answers its address, which stays valid until the matching
// GlobalUnlock. Locks nest. Sizes are 32 bits, as on the original machine, and a block holds at most
// 16 MB less 64 KB.

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD size);
// Answers 0 on success and the handle itself when it could not be freed (it is still locked or stale).
HGLOBAL GlobalFree(HGLOBAL block);
void* GlobalLock(HGLOBAL block);
bool GlobalUnlock(HGLOBAL block); // true while the block is still locked
DWORD GlobalSize(HGLOBAL block);

// ---- ANSI text -----------------------------------------------------------------------------------
// Text is NUL-terminated Windows-1252. Nothing here follows the process's locale.

int lstrlen(const char* text); // 0 for null
char* lstrcpy(char* destination, const char* source);
char* lstrcpyn(char* destination, const char* source, int size); // copies at most size - 1, always ends
char* lstrcat(char* destination, const char* source);
// Dictionary order: letters compare without case first, case breaks ties; 0 only for equal bytes.
int lstrcmp(const char* a, const char* b);
int lstrcmpi(const char* a, const char* b);

char* AnsiUpper(char* text); // in place, answers text
char* AnsiLower(char* text);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
bool IsCharAlpha(char c);
bool IsCharAlphaNumeric(char c);
bool IsCharUpper(char c);
bool IsCharLower(char c);

// Code page 437 to Windows-1252 and back; a character without a place becomes '_' .
void OemToAnsi(const char* oem, char* ansi);
void AnsiToOem(const char* ansi, char* oem);
// The character a byte of Windows-1252 stands for; the code page's five holes give the C1 controls.
char32_t UnicodeOfAnsi(BYTE c);

// ---- Versions ------------------------------------------------------------------------------------
// Low byte: the major version, next byte: the minor version ("3.10" is 0x0A03).
DWORD GetVersion();
void SetWindowsVersion(BYTE major, BYTE minor);

// "C:\WINDOWS", without the trailing backslash; answers the length.
int GetWindowsDirectory(char* buffer, int size);

// ---- Profile files -------------------------------------------------------------------------------
// WIN.INI and private profile files, by DOS path; a name without a directory is in the Windows
// directory. Sections and keys match without case. Values lose their outer blanks and one pair of
// quotes. A read copies at most size - 1 bytes, ends them, and answers how many it copied; a missing
// file or key gives the default. With a null key, the section's keys are copied instead, each ended and
// the whole ended once more.
int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size);
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                            int size, const char* fileName);
// The value's leading digits; 0 for a value that does not begin with one, the default for no key.
UINT GetProfileInt(const char* section, const char* key, int defaultValue);
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);
// Creates the file, the section and the key as needed; a null value removes the key, a null key the
// section. Every other line stays as it was. Fails, writing nothing, for a read-only file and for
// texts that would make other lines (a line break anywhere, "]" in a section, "=" in a key, a key
// that begins with ";" or "[").
bool WriteProfileString(const char* section, const char* key, const char* value);
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

// ---- Libraries -----------------------------------------------------------------------------------
// The platform's own libraries (such as "SHELL.DLL") loaded by name; a handle below 32 is an error.
HINSTANCE LoadLibrary(const char* name);
void FreeLibrary(HINSTANCE library);
// name may be an ordinal: MAKEINTRESOURCE(n).
FARPROC GetProcAddress(HINSTANCE library, const char* name);

// Resource names are texts or numbers; a number travels in the pointer.
inline const char* MAKEINTRESOURCE(ResourceId id) {
    return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id));
}
inline bool IS_INTRESOURCE(const char* name) {
    return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF;
}

// ---- The clock -----------------------------------------------------------------------------------
// Milliseconds since the desktop started. Headless it moves only when the host moves it.
DWORD GetTickCount();
