// The pictures of the file controls: one table of file types, one rule that picks a file's picture by
// its extension, and the drive and folder pictures. The file lists, the tabbed file list and the file
// and drive combo box all choose through these.
#pragma once

#include "abi/vbapi.h"
#include "platform/types.h"

#include <optional>
#include <string>

// FilesDisplay: how much is asked to choose a file's picture.
enum FilesDisplay : BYTE { kQuickDisplay = 0, kCheckAssociations = 1, kExtensiveMode = 2 };

inline constexpr char kFilesDisplayTexts[] = "0 - Quick display\0"
                                             "1 - Check Winfile associations\0"
                                             "2 - Extensive mode\0";

// The pictures, bitmap resources of every file control's library.
enum FilePicture : WORD {
    kPictureDocument = 8008, // a file with an association
    kPictureProgram = 8010,  // EXE COM PIF BAT
    kPictureDatabase = 8011,
    kPictureSpreadsheet = 8012,
    kPictureHelp = 8014,
    kPictureArchive = 8015,
    kPicturePicture = 8016,
    kPictureMacro = 8017,
    kPictureSound = 8019,
    kPictureBlankTwin = 8021, // the combo's last resort: the blank page again
    kPictureHardDisk = 8022,
    kPictureFloppy = 8023,
    kPictureCdRom = 8024,
    kPictureMemory = 8025,
    kPictureNetwork = 8026,
    kPictureFolder = 8027,
    kPictureOpenFolder = 8028,
    kPictureBlank = 8029, // nothing else matched
    kPictureFont = 163,
    kPictureBackup = 164,
};

// The picture of a file by its extension, of any case; null for one that matches nothing. In Extensive
// mode a file that neither the table nor the associations know gets unmatched.
WORD FileTypePicture(const char* extension, BYTE filesDisplay, WORD unmatched = kPictureBlank);

// The extension of an item: its second field at separator ("." for file names, ";" for the program's
// items); empty when there is none. One longer than limit matches nothing and is none.
std::optional<std::string> ItemExtension(const std::string& item, char separator, std::size_t limit);

// A name as the file controls show it: upper-cased with UpperCase, lower-cased without.
std::string CasedName(std::string name, bool upper);

// What a program's item shows: the first field of one holding exactly one ";" (the second names its
// type), else the whole item.
std::string UserItemShown(const std::string& item);

// The file lists' drive kinds (2 to 6) and the combo's (0 to 6) as pictures.
WORD DriveIconPicture(char kind);
WORD DriveKindPicture(SHORT kind);

// Draws one of the library's pictures at its own size, its magenta showing what lies under it.
void DrawLibraryPicture(HDC dc, WORD id, int x, int y);
// The same, centred by its own height in a band from top of the height given.
void DrawLibraryPictureCentred(HDC dc, WORD id, int x, int top, int height);

// y of a picture centred in an item as if it were 14 pixels high.
inline int PictureTop(int top, int bottom) {
    return top + (bottom - top - 14) / 2;
}
