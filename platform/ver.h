// VER: the version resource of a file, read as data and never by loading it: 16-bit (NE) and 32- or
// 64-bit (PE) executables, and the suite's own libraries. Every block is handed out in the 16-bit
// layout; the text of a 32-bit resource comes in Windows-1252. A file without one, or a damaged one,
// has none.
#pragma once

#include "platform/types.h"

// The fixed part, VerQueryValue(block, "\\").
struct VS_FIXEDFILEINFO {
    DWORD dwSignature; // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

constexpr DWORD VS_FF_DEBUG = 0x01;
constexpr DWORD VS_FF_PRERELEASE = 0x02;
constexpr DWORD VS_FF_PATCHED = 0x04;

constexpr DWORD VFT_APP = 1;
constexpr DWORD VFT_DLL = 2;
constexpr DWORD VFT_DRV = 3;
constexpr DWORD VFT_FONT = 4;
constexpr DWORD VFT_VXD = 5;
constexpr DWORD VFT_STATIC_LIB = 7;

// The bytes that the file's version block needs; 0 when it has none. *handle is set to 0.
DWORD GetFileVersionInfoSize(const char* fileName, DWORD* handle);
// Copies the block, at most size bytes; false when the file has none.
bool GetFileVersionInfo(const char* fileName, DWORD handle, DWORD size, void* data);
// Finds a value by its path of keys ("\\", "\\VarFileInfo\\Translation",
// "\\StringFileInfo\\040904E4\\CompanyName"; keys match without case). *value points into the block;
// *size is its length in bytes, a text's end included. False when there is no such value.
bool VerQueryValue(const void* block, const char* subBlock, void** value, UINT* size);
// The name of a language ("U.S. English" for 0x0409), cut to size - 1; answers its length.
UINT VerLanguageName(UINT language, char* buffer, UINT size);
