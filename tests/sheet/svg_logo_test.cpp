// SPDX-License-Identifier: GPL-3.0-or-later
// The logo as the SVG embeds it without a picture library: a PNG file is taken with the size its
// header gives when its chunks run whole to the end, without its colour space; anything else is
// left out, and a file that exists but is no such PNG is named as the picture names it.
#include "sheet/svg_logo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "temp_folder.h"

namespace corvana::sheet {
namespace {

std::string bigEndian(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> static_cast<unsigned>(shift)) & 0xFFU);
    return bytes;
}

// A chunk with a checksum the reader does not look at.
std::string chunk(const std::string& type, const std::string& data)
{
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + "CRC!";
}

std::string header(std::uint32_t width, std::uint32_t height, int depth = 8, int colourType = 2,
                   int interlace = 0)
{
    return chunk("IHDR", bigEndian(width) + bigEndian(height) + static_cast<char>(depth) +
                             static_cast<char>(colourType) + std::string(2, '\0') +
                             static_cast<char>(interlace));
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";
const std::string kData = chunk("IDAT", "x-compressed-rows");
const std::string kEnd = chunk("IEND", "");

std::string png(const std::string& ihdr, const std::string& between = {})
{
    return kSignature + ihdr + between + kData + kEnd;
}

TEST(PngLogoTest, APngWhoseChunksRunWholeToTheEndGivesItsSize)
{
    const struct {
        const char* name;
        std::string bytes;
        int width;  // 0: no logo
        int height;
    } cases[] = {
        {"RGB", png(header(167, 36)), 167, 36},
        {"the largest", png(header(2000, 2000)), 2000, 2000},
        {"palette", png(header(4, 4, 8, 3), chunk("PLTE", "abc")), 4, 4},
        {"grey, one bit, interlaced", png(header(1, 1, 1, 0, 1)), 1, 1},
        {"RGBA of 16 bits", png(header(3, 2, 16, 6)), 3, 2},
        {"ancillary chunks", png(header(9, 9), chunk("tEXt", "date") + chunk("tIME", "1234567")), 9,
         9},
        {"bytes after the end", png(header(9, 9)) + "trailing", 9, 9},
        {"no PNG", "GIF89a" + std::string(40, '\0'), 0, 0},
        {"empty", "", 0, 0},
        {"the signature alone", kSignature, 0, 0},
        {"a header cut short", kSignature + header(9, 9).substr(0, 20), 0, 0},
        {"no width", png(header(0, 36)), 0, 0},
        {"taller than a logo", png(header(167, 2001)), 0, 0},
        {"16-bit palette", png(header(4, 4, 16, 3), chunk("PLTE", "abc")), 0, 0},
        {"no such colour type", png(header(4, 4, 8, 5)), 0, 0},
        {"no such interlace", png(header(4, 4, 8, 2, 2)), 0, 0},
        {"palette missing", png(header(4, 4, 8, 3)), 0, 0},
        {"header not first", kSignature + chunk("tEXt", "a") + header(9, 9) + kData + kEnd, 0, 0},
        {"second header", png(header(9, 9), header(9, 9)), 0, 0},
        // The damaged logo of the command line's tests: a length beyond any PNG.
        {"a chunk beyond the file",
         kSignature + header(10, 10) + std::string("\xff\xff\xff\xff", 4) + "IDAT", 0, 0},
        {"a chunk longer than the rest", kSignature + header(9, 9) + bigEndian(100) + "IDAT", 0, 0},
        {"cut before the end", kSignature + header(9, 9) + kData, 0, 0},
        {"no pixels", kSignature + header(9, 9) + kEnd, 0, 0},
        {"a chunk type that is no name",
         kSignature + header(9, 9) + chunk("ID 1", "") + kData + kEnd, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SvgLogo> logo = PngLogo(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(logo.has_value());
            continue;
        }
        ASSERT_TRUE(logo.has_value());
        EXPECT_EQ(logo->width, c.width);
        EXPECT_EQ(logo->height, c.height);
    }
}

TEST(PngLogoTest, TheLogoKeepsTheFilesChunksButItsColourSpace)
{
    // The picture shows the values as they are; a browser would convert them from the colour
    // space the file states.
    const std::string colourSpace = chunk("gAMA", "1234") + chunk("cHRM", std::string(32, 'c')) +
                                    chunk("iCCP", "Custom") + chunk("sRGB", "0") +
                                    chunk("cICP", "1234");
    const std::string kept = chunk("PLTE", "abc") + chunk("tEXt", "date");
    const std::optional<SvgLogo> logo =
        PngLogo(kSignature + header(4, 4, 8, 3) + colourSpace + kept + kData + kEnd + "after");
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->png, kSignature + header(4, 4, 8, 3) + kept + kData + kEnd);
}

TEST(PngLogoTest, TheShippedLogoIsTaken)
{
    std::ifstream in(CORVANA_SOURCE_DIR "/resources/CCP/logo.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::optional<SvgLogo> logo = PngLogo(bytes.str());
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->width, 167);
    EXPECT_EQ(logo->height, 36);
    // All but its gamma (16 bytes) and chromaticities (44 bytes).
    EXPECT_EQ(logo->png.size(), bytes.str().size() - 60);
    EXPECT_EQ(logo->png.find("gAMA"), std::string::npos);
    EXPECT_EQ(PngLogo(logo->png)->png, logo->png);
}

TEST(LoadSvgLogoTest, AFileThatExistsButIsNoLogoIsNamed)
{
    test::TempFolder folder;
    const std::string good = folder.write("good.png", png(header(167, 36)));
    const std::string text = folder.write("text.png", "联系电话\n");
    const std::string cut = folder.write("cut.png", kSignature + header(9, 9));
    const std::string empty = folder.write("empty.png", "");
    folder.write("folder.png/inside", "x");
    const std::string folderPath = folder.path() + "/folder.png";

    const LoadedSvgLogo loaded = LoadSvgLogo(good);
    ASSERT_TRUE(loaded.logo.has_value());
    EXPECT_EQ(loaded.logo->width, 167);
    EXPECT_FALSE(loaded.failure.has_value());

    for (const std::string& path : {folder.path() + "/missing.png", std::string()}) {
        const LoadedSvgLogo none = LoadSvgLogo(path);
        EXPECT_FALSE(none.logo.has_value()) << path;
        EXPECT_FALSE(none.failure.has_value()) << path;
    }
    for (const std::string& path : {text, cut, empty, folderPath}) {
        const LoadedSvgLogo refused = LoadSvgLogo(path);
        EXPECT_FALSE(refused.logo.has_value()) << path;
        ASSERT_TRUE(refused.failure.has_value()) << path;
        EXPECT_EQ(refused.failure->description(), "无效的图片文件：" + path);
    }
}

}  // namespace
}  // namespace corvana::sheet
