/*
 * Turns the text form of pictures into packed DIBs in two steps. ParsePictures reads a file line
 * by line, each line being a comment, a picture's header, a palette entry or a row of pixels, and
 * checks that every row fits its picture and its palette. EncodePicture relies on those checks: it
 * looks letters up without testing them, builds a colour table, and lays out the header, table,
 * colour rows and mask as little-endian bytes. The two share no state but the Picture passed
 * between them.
 */
#include "resources/tool/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace resources {

namespace {

// Exactly six hex digits, so the conversion by std::stoul in ParsePictures can neither fail nor
// overflow.
bool IsHexColour(const std::string& word) {
    return word.size() == 6 && std::all_of(word.begin(), word.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The fourth conversion is there to catch trailing text: "28x28" fills three fields and passes,
// while "28x28x" fills four and is refused. Both sides must lie within 1 to 256.
bool ParseSize(const std::string& word, int* width, int* height) {
    char x = 0;
    char rest = 0;
    return std::sscanf(word.c_str(), "%d%c%d%c", width, &x, height, &rest) == 3 && x == 'x' && *width > 0 &&
           *height > 0 && *width <= 256 && *height <= 256;
}

// Low byte first, whatever the host's own order; bits above the sixteenth are dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows bottom up, each padded to 32 bits.
void PutRows(std::vector<std::uint8_t>& out, int width, int height, int bits,
             const std::vector<std::vector<int>>& indexes) {
    // For 28 pixels of 4 bits: 112 bits, (112 + 31) / 32 = 4 whole double words, so 16 bytes, of
    // which the last 2 are padding.
    const int stride = (width * bits + 31) / 32 * 4;
    for (int row = height - 1; row >= 0; --row) {
        std::vector<std::uint8_t> line(stride, 0);
        for (int column = 0; column < width; ++column) {
            const int bit = column * bits;
            // The leftmost pixel takes the highest bits. At 4 bits, column 0 is shifted by 4 and
            // column 1 by 0. The depths used are 1, 4 and 8, so a pixel never straddles two bytes.
            const int shift = 8 - bits - bit % 8;
            line[bit / 8] |= static_cast<std::uint8_t>(indexes[row][column] << shift);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
}

} // namespace

bool ParsePictures(const std::string& text, const std::string& fileName, std::vector<Picture>* out,
                   std::string* error) {
    // Pictures collect here and reach out only at the very end, so a faulty file adds nothing to
    // the caller's list.
    std::vector<Picture> file;
    std::vector<Picture>* pictures = &file;
    std::map<char, std::optional<std::uint32_t>> filePalette;
    std::istringstream stream(text);
    int number = 0;
    // Holds number by reference, so the message names the line being read at the time of the
    // failure.
    const auto fail = [&](const std::string& what) {
        *error = fileName + ":" + std::to_string(number) + ": " + what;
        return false;
    };
    for (std::string line; std::getline(stream, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> words = Words(line);
        // Comments are recognised before rows, so a row of pixels cannot begin with a hash.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        // Fetched anew for each line, because push_back may move the pictures in memory.
        Picture* current = pictures->empty() ? nullptr : &pictures->back();
        const bool wantsRows = current != nullptr && static_cast<int>(current->rows.size()) < current->height;
        if (words[0] == "bitmap" || words[0] == "icon" || words[0] == "cursor") {
            if (wantsRows) {
                return fail("the picture before has too few rows");
            }
            Picture picture;
            picture.kind = words[0] == "bitmap" ? PictureKind::Bitmap
                           : words[0] == "icon" ? PictureKind::Icon
                                                : PictureKind::Cursor;
            const std::size_t expected = picture.kind == PictureKind::Cursor ? 4 : 3;
            // The number must fit in 16 bits and not be 0. A cursor has one word more than the
            // others, for its hot spot.
            if (words.size() != expected || std::sscanf(words[1].c_str(), "%d", &picture.id) != 1 ||
                picture.id <= 0 || picture.id > 0xFFFF ||
                !ParseSize(words[2], &picture.width, &picture.height)) {
                return fail("expected \"" + words[0] + " ID WIDTHxHEIGHT" +
                            (picture.kind == PictureKind::Cursor ? " X,Y" : "") + "\"");
            }
            // The hot spot counts from 0, so a 32x32 cursor takes 0 to 31 both ways.
            if (picture.kind == PictureKind::Cursor &&
                (std::sscanf(words[3].c_str(), "%d,%d", &picture.hotX, &picture.hotY) != 2 ||
                 picture.hotX < 0 || picture.hotY < 0 || picture.hotX >= picture.width ||
                 picture.hotY >= picture.height)) {
                return fail("the hot spot must be X,Y inside the cursor");
            }
            // A copy, so a letter that the picture defines again changes for this picture alone.
            picture.palette = filePalette;
            pictures->push_back(picture);
            continue;
        }
        // A palette line has its letter in the first column and comes before the picture's first
        // row. Before any header it goes to the file's palette, after one to that picture's. Once
        // rows have begun, a line such as "k 000000" is taken for a row and refused.
        const bool paletteLine = words.size() >= 2 && words[0].size() == 1 && line.find(words[0]) == 0 &&
                                 (IsHexColour(words[1]) || words[1] == "none") &&
                                 (current == nullptr || current->rows.empty());
        if (paletteLine) {
            std::optional<std::uint32_t> colour;
            if (words[1] != "none") {
                colour = static_cast<std::uint32_t>(std::stoul(words[1], nullptr, 16));
            }
            (current != nullptr ? current->palette : filePalette)[words[0][0]] = colour;
            continue;
        }
        if (!wantsRows) {
            return fail(current == nullptr ? "a row before any picture"
                                           : "more rows than the picture's height");
        }
        const std::string& row = words[0];
        // A row is a single word, which is why a space cannot serve as a palette letter.
        if (words.size() != 1 || static_cast<int>(row.size()) != current->width) {
            return fail("a row of " + std::to_string(current->width) + " letters expected");
        }
        // Checked here so that palette.at in EncodePicture finds each letter. Bitmaps are written
        // without a mask, so a transparent pixel would have nowhere to be recorded.
        for (char letter : row) {
            const auto colour = current->palette.find(letter);
            if (colour == current->palette.end()) {
                return fail(std::string("the letter '") + letter + "' is not in the palette");
            }
            if (!colour->second && current->kind == PictureKind::Bitmap) {
                return fail("a bitmap has no transparent pixels");
            }
        }
        current->rows.push_back(row);
    }
    // The other pictures were checked when the next header came; the last has none after it.
    if (!pictures->empty() && static_cast<int>(pictures->back().rows.size()) < pictures->back().height) {
        return fail("the last picture has too few rows");
    }
    out->insert(out->end(), file.begin(), file.end());
    return true;
}

// Expects a picture with as many rows and columns as it states and all letters in its palette;
// at() throws for a letter that is missing.
std::vector<std::uint8_t> EncodePicture(const Picture& picture) {
    // The colour table in the order of first use; a transparent pixel shows black under its mask.
    std::vector<std::uint32_t> colours;
    std::vector<std::vector<int>> indexes(picture.height, std::vector<int>(picture.width));
    std::vector<std::vector<int>> mask(picture.height, std::vector<int>(picture.width));
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const std::optional<std::uint32_t> colour = picture.palette.at(picture.rows[row][column]);
            const std::uint32_t shown = colour.value_or(0x000000);
            // Colours are compared by value, so two letters of one colour share an entry, and a
            // transparent pixel shares the entry of real black.
            auto at = std::find(colours.begin(), colours.end(), shown);
            if (at == colours.end()) {
                at = colours.insert(colours.end(), shown);
            }
            indexes[row][column] = static_cast<int>(at - colours.begin());
            // A mask bit of 1 keeps the screen's pixel when the mask is ANDed in, and the black
            // colour then leaves it unchanged when XORed.
            mask[row][column] = colour ? 0 : 1;
        }
    }
    const bool masked = picture.kind != PictureKind::Bitmap;
    // Palette letters are single characters, so a parsed picture has at most 256 colours and 8
    // bits always suffice.
    const int bits = picture.kind == PictureKind::Cursor && colours.size() <= 2 ? 1
                     : colours.size() <= 16                                     ? 4
                                                                                : 8;
    const int tableSize = 1 << bits;
    // Filled up with black, because the table is written at its full size of 2, 16 or 256 entries.
    colours.resize(tableSize, 0x000000);

    std::vector<std::uint8_t> out;
    if (picture.kind == PictureKind::Cursor) {
        Put16(out, picture.hotX);
        Put16(out, picture.hotY);
    }
    const int colourStride = (picture.width * bits + 31) / 32 * 4;
    const int maskStride = (picture.width + 31) / 32 * 4;
    Put32(out, 40);
    Put32(out, picture.width);
    // The doubled height announces the mask rows that follow the colour rows.
    Put32(out, masked ? 2 * picture.height : picture.height);
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, 0); // uncompressed
    // A 32x32 icon of 4 bits has 16 bytes of colour and 4 of mask to a row: 20 * 32 = 640.
    Put32(out, (colourStride + (masked ? maskStride : 0)) * picture.height);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, tableSize);
    Put32(out, 0);
    for (std::uint32_t colour : colours) {
        out.push_back(static_cast<std::uint8_t>(colour));       // blue
        out.push_back(static_cast<std::uint8_t>(colour >> 8));  // green
        out.push_back(static_cast<std::uint8_t>(colour >> 16)); // red
        out.push_back(0);
    }
    PutRows(out, picture.width, picture.height, bits, indexes);
    if (masked) {
        PutRows(out, picture.width, picture.height, 1, mask);
    }
    return out;
}

} // namespace resources
