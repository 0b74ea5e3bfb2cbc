/*
 * Checks the resource tool's encoders against the bytes they must produce: the version block, and
 * the DIBs, icons and cursors made from pictures written as text. Word and Long read numbers out
 * of those bytes. Block parses one node of the version block and lists the nodes inside it, so the
 * test walks from the root down to the strings and the translation. The picture tests run text
 * through ParsePictures and then EncodePicture; the last one stops at the parser's messages.
 */
#include "resources/tool/pictures.h"
#include "resources/tool/version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: E4 04 in the file is 0x04E4. Both bytes must exist, as the index is not checked.
unsigned Word(const Bytes& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

std::uint32_t Long(const Bytes& bytes, std::size_t at) {
    return Word(bytes, at) | Word(bytes, at + 2) << 16;
}

// A block of the version resource as the file holds it.
struct Block {
    std::size_t at = 0;
    unsigned length = 0;
    unsigned valueLength = 0;
    std::string key;
    std::size_t value = 0; // where the value starts
    std::size_t end = 0;

    // The key is plain bytes with a closing zero, and the value starts at the next multiple of 4,
    // counted from the start of the data. For the root that is 4 + 15 + 1 = 20. The length covers
    // the children as well.
    static Block At(const Bytes& bytes, std::size_t at) {
        Block block;
        block.at = at;
        block.length = Word(bytes, at);
        block.valueLength = Word(bytes, at + 2);
        block.key = reinterpret_cast<const char*>(&bytes[at + 4]);
        block.value = (at + 4 + block.key.size() + 1 + 3) & ~std::size_t{3};
        block.end = at + block.length;
        return block;
    }

    std::vector<Block> Children(const Bytes& bytes) const {
        std::vector<Block> children;
        // Children follow the value on multiples of 4: in the root the first is at 20 + 52 = 72.
        // The end of one child is rounded up to find the next. A length of 0 would keep the loop
        // on the same spot.
        for (std::size_t next = (value + valueLength + 3) & ~std::size_t{3}; next < end;
             next = (children.back().end + 3) & ~std::size_t{3}) {
            children.push_back(At(bytes, next));
        }
        return children;
    }
};

TEST(VersionBlock, HasTheSixteenBitLayout) {
    const Bytes bytes = resources::VersionBlock("DUNSKEL2", "Sarnoquil");
    const Block root = Block::At(bytes, 0);
    EXPECT_EQ(root.length, bytes.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.value, 20u); // 4 + 16 bytes of key, on 32 bits
    ASSERT_EQ(root.valueLength, 52u);
    EXPECT_EQ(Long(bytes, root.value), 0xFEEF04BDu);
    EXPECT_EQ(Long(bytes, root.value + 8), 0x00020000u);  // file version 2.0
    EXPECT_EQ(Long(bytes, root.value + 12), 0x00000001u); // .0.1
    EXPECT_EQ(Long(bytes, root.value + 16), 0x00020000u); // product version
    EXPECT_EQ(Long(bytes, root.value + 20), 0x00000001u);
    EXPECT_EQ(Long(bytes, root.value + 24), 0x3Fu);       // flags mask
    EXPECT_EQ(Long(bytes, root.value + 28), 0u);          // flags
    EXPECT_EQ(Long(bytes, root.value + 32), 0x00010001u); // 16-bit Windows on DOS
    EXPECT_EQ(Long(bytes, root.value + 36), 2u);          // a library
    EXPECT_EQ(Long(bytes, root.value + 44), 0u);          // no date
    EXPECT_EQ(Long(bytes, root.value + 48), 0u);

    const std::vector<Block> parts = root.Children(bytes);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].key, "StringFileInfo");
    EXPECT_EQ(parts[1].key, "VarFileInfo");

    const std::vector<Block> tables = parts[0].Children(bytes);
    ASSERT_EQ(tables.size(), 1u);
    // Language 0409 and code page 04E4 as text; the two words of Translation below must name the
    // same pair.
    EXPECT_EQ(tables[0].key, "040904E4");
    std::vector<std::pair<std::string, std::string>> strings;
    for (const Block& entry : tables[0].Children(bytes)) {
        const std::string value = reinterpret_cast<const char*>(&bytes[entry.value]);
        // The value's length counts the closing zero.
        EXPECT_EQ(entry.valueLength, value.size() + 1) << entry.key;
        strings.emplace_back(entry.key, value);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "BROVANE"},
        {"FileDescription", "Sarnoquil VBX Control"},
        {"FileVersion", "2.0.001"},
        {"InternalName", "Sarnoquil"},
        {"LegalCopyright", "Copyright Brovane"},
        {"LegalTrademarks", "Copyright Brovane"},
        {"OriginalFilename", "DUNSKEL2.VBX"},
        {"ProductName", "DUNSKEL2"},
        {"ProductVersion", "2.0.001"},
    };
    // Compared as vectors, so the order of the entries counts too.
    EXPECT_EQ(strings, expected);

    const std::vector<Block> variables = parts[1].Children(bytes);
    ASSERT_EQ(variables.size(), 1u);
    EXPECT_EQ(variables[0].key, "Translation");
    ASSERT_EQ(variables[0].valueLength, 4u);
    EXPECT_EQ(Word(bytes, variables[0].value), 0x0409u);
    EXPECT_EQ(Word(bytes, variables[0].value + 2), 0x04E4u);
}

TEST(Pictures, BecomePackedDibsOfFourBits) {
    std::vector<resources::Picture> pictures;
    std::string error;
    ASSERT_TRUE(resources::ParsePictures("# two colours\n"
                                         "r FF0000\n"
                                         "bitmap 7 3x2\n"
                                         "b 0000FF\n"
                                         "rbr\n"
                                         "bbr\n",
                                         "test.pictures", &pictures, &error))
        << error;
    ASSERT_EQ(pictures.size(), 1u);
    const Bytes dib = resources::EncodePicture(pictures[0]);
    EXPECT_EQ(Long(dib, 0), 40u);
    EXPECT_EQ(Long(dib, 4), 3u);
    EXPECT_EQ(Long(dib, 8), 2u);
    EXPECT_EQ(Word(dib, 14), 4u);
    EXPECT_EQ(Long(dib, 32), 16u);
    // A row of 3 pixels at 4 bits is 12 bits, padded to 4 bytes, so header, 16 colours and 2 rows
    // make 112 bytes.
    ASSERT_EQ(dib.size(), 40u + 16 * 4 + 2 * 4);
    EXPECT_EQ(Long(dib, 40), 0x00FF0000u); // red first, as blue, green, red, 0
    EXPECT_EQ(Long(dib, 44), 0x000000FFu);
    // Bottom row first: b b r, then r b r.
    const std::size_t bits = 40 + 16 * 4;
    // r is colour 0 and b colour 1, in the order they are declared. The left pixel takes the high
    // half of a byte, so b b r is 11 00 and r b r is 01 00.
    EXPECT_EQ(dib[bits], 0x11);
    EXPECT_EQ(dib[bits + 1], 0x00);
    EXPECT_EQ(dib[bits + 4], 0x01);
    EXPECT_EQ(dib[bits + 5], 0x00);
}

TEST(Pictures, IconsCarryTheirMaskAndCursorsTheirHotSpot) {
    std::vector<resources::Picture> pictures;
    std::string error;
    ASSERT_TRUE(resources::ParsePictures("_ none\nk 000000\nw FFFFFF\n"
                                         "icon 1 2x1\n_w\n"
                                         "cursor 2 2x1 1,0\n_k\n",
                                         "test.pictures", &pictures, &error))
        << error;
    const Bytes icon = resources::EncodePicture(pictures[0]);
    EXPECT_EQ(Long(icon, 8), 2u); // twice the height
    // The mask follows 40 bytes of header, 64 of colours and one 4-byte row of pixels.
    const std::size_t mask = 40 + 16 * 4 + 4;
    ASSERT_EQ(icon.size(), mask + 4);
    EXPECT_EQ(icon[mask], 0x80); // the first pixel lets the background show

    const Bytes cursor = resources::EncodePicture(pictures[1]);
    // A cursor starts with two words for its hot spot, here 1 and 0, which push the header on by 4
    // bytes.
    EXPECT_EQ(Word(cursor, 0), 1u);
    EXPECT_EQ(Word(cursor, 2), 0u);
    EXPECT_EQ(Word(cursor, 4 + 14), 1u); // two colours: one bit a pixel
}

TEST(Pictures, NameTheLineOfEachFault) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"bitmap 1 2x1\n. 000000\n..\n..\n", "test.pictures:4: more rows than the picture's height"},
        {". 000000\nbitmap 1 2x2\n..\n", "test.pictures:3: the last picture has too few rows"},
        {". 000000\nbitmap 1 2x1\n.x\n", "test.pictures:3: the letter 'x' is not in the palette"},
        {". 000000\nbitmap 1 2x1\n...\n", "test.pictures:3: a row of 2 letters expected"},
        {"_ none\nbitmap 1 1x1\n_\n", "test.pictures:3: a bitmap has no transparent pixels"},
        {"bitmap one 1x1\n", "test.pictures:1: expected \"bitmap ID WIDTHxHEIGHT\""},
        {". 000000\ncursor 1 1x1 3,0\n.\n", "test.pictures:2: the hot spot must be X,Y inside the cursor"},
    };
    for (const auto& c : cases) {
        std::vector<resources::Picture> pictures;
        std::string error;
        EXPECT_FALSE(resources::ParsePictures(c.text, "test.pictures", &pictures, &error));
        EXPECT_EQ(error, c.error);
        // No picture is handed out after a fault, not even in the first case, whose picture had
        // its one row before the extra one came.
        EXPECT_TRUE(pictures.empty());
    }
}

} // namespace
