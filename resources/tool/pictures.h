// Pictures as we keep them: text that reads and edits in a diff, turned into the packed DIBs that
// the platform loads.
//
//     # comments start with a hash
//     . C0C0C0            a palette letter and its colour (RRGGBB); before the first picture, the
//     k 000000            letter holds for every picture of the file
//     bitmap 8000 28x28   or: icon ID WxH, cursor ID WxH X,Y (the hot spot)
//     _ none              transparent, for icons and cursors
//     ..kk..              the rows, top down, one letter a pixel
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace resources {

enum class PictureKind { Bitmap, Icon, Cursor };

struct Picture {
    PictureKind kind = PictureKind::Bitmap;
    int id = 0;
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::map<char, std::optional<std::uint32_t>> palette; // 0xRRGGBB; none is transparent
    std::vector<std::string> rows;
};

// Appends the pictures of one file; false with a message naming the line on any fault.
bool ParsePictures(const std::string& text, const std::string& fileName, std::vector<Picture>* pictures,
                   std::string* error);

// A packed DIB: BITMAPINFOHEADER, colour table, rows bottom up. Icons are of twice the height, with the
// one-bit AND mask after the colours; cursors start with the hot spot's two words. Four bits a pixel
// (eight above 16 colours; cursors of two colours take one).
std::vector<std::uint8_t> EncodePicture(const Picture& picture);

// An 8 by 8 picture of four bits a pixel from a pixel rule.
template <class ColourAt>
Picture PatternPicture(int id, ColourAt colourAt) {
    Picture picture;
    picture.id = id;
    picture.width = 8;
    picture.height = 8;
    char next = 'a';
    std::map<std::uint32_t, char> letters;
    for (int row = 0; row < 8; ++row) {
        std::string line;
        for (int column = 0; column < 8; ++column) {
            const std::uint32_t colour = colourAt(row, column);
            auto [at, added] = letters.try_emplace(colour, next);
            if (added) {
                picture.palette[next++] = colour;
            }
            line += at->second;
        }
        picture.rows.push_back(line);
    }
    return picture;
}

} // namespace resources
