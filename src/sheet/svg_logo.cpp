// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/svg_logo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "sheet/sheet_canvas.h"

namespace fs = std::filesystem;

namespace corvana::sheet {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kSignatureSize = sizeof kSignature - 1;
// Length, type and CRC around a chunk's data.
constexpr std::size_t kChunkFrame = 12;
constexpr std::size_t kHeaderSize = 13;
// PNG's own limit for a chunk length and a side.
constexpr std::uint32_t kLargestLength = 0x7FFFFFFFU;
// A logo of the largest size in PNG's roomiest form (2000 × 2000 pixels of 16-bit RGBA, stored
// without compression) takes 32 MB; a larger file is no logo, and is not read whole.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20U;

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool isChunkType(const std::string& bytes, std::size_t at)
{
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = bytes[at + i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// The bit depths PNG allows for each colour type: grey, RGB, palette, grey with alpha, RGBA.
bool isDepthOfColourType(unsigned depth, unsigned colourType)
{
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

bool isColourSpace(const std::string& type)
{
    return type == "gAMA" || type == "cHRM" || type == "iCCP" || type == "sRGB" || type == "cICP";
}

}  // namespace

std::optional<SvgLogo> PngLogo(const std::string& bytes)
{
    if (bytes.compare(0, kSignatureSize, kSignature, kSignatureSize) != 0)
        return std::nullopt;
    const std::size_t headerAt = kSignatureSize + 8;
    if (bytes.size() < kSignatureSize + kChunkFrame + kHeaderSize ||
        bigEndian32(bytes, kSignatureSize) != kHeaderSize ||
        bytes.compare(kSignatureSize + 4, 4, "IHDR") != 0)
        return std::nullopt;
    const std::uint32_t width = bigEndian32(bytes, headerAt);
    const std::uint32_t height = bigEndian32(bytes, headerAt + 4);
    const auto depth = static_cast<unsigned char>(bytes[headerAt + 8]);
    const auto colourType = static_cast<unsigned char>(bytes[headerAt + 9]);
    const auto compression = static_cast<unsigned char>(bytes[headerAt + 10]);
    const auto filter = static_cast<unsigned char>(bytes[headerAt + 11]);
    const auto interlace = static_cast<unsigned char>(bytes[headerAt + 12]);
    if (width < 1 || width > static_cast<std::uint32_t>(kMaxLogoSide) || height < 1 ||
        height > static_cast<std::uint32_t>(kMaxLogoSide) ||
        !isDepthOfColourType(depth, colourType) || compression != 0 || filter != 0 || interlace > 1)
        return std::nullopt;

    // The chunks must run whole up to the end chunk: a cut or garbled file is refused here as a
    // picture library would refuse it, rather than embedded as a broken image.
    std::string kept(kSignature, kSignatureSize);
    bool palette = false;
    bool data = false;
    for (std::size_t at = kSignatureSize;;) {
        if (bytes.size() - at < kChunkFrame)
            return std::nullopt;
        const std::uint32_t length = bigEndian32(bytes, at);
        if (length > kLargestLength || bytes.size() - at - kChunkFrame < length ||
            !isChunkType(bytes, at + 4))
            return std::nullopt;
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "IHDR" && at != kSignatureSize)
            return std::nullopt;
        if (type == "PLTE")
            palette = true;
        if (type == "IDAT") {
            // A palette picture's pixels are indices into a palette that comes first.
            if (colourType == 3 && !palette)
                return std::nullopt;
            data = true;
        }
        if (type == "IEND" && !data)
            return std::nullopt;
        // The sheet picture paints the file's colour values as they are; a browser that honoured
        // the file's colour space would tint the logo against it.
        if (!isColourSpace(type))
            kept.append(bytes, at, kChunkFrame + length);
        if (type == "IEND")
            break;
        at += kChunkFrame + length;
    }
    return SvgLogo{std::move(kept), static_cast<int>(width), static_cast<int>(height)};
}

LoadedSvgLogo LoadSvgLogo(const std::string& path)
{
    LoadedSvgLogo loaded;
    std::error_code ec;
    const fs::path file = fs::u8path(path);
    if (path.empty() || !fs::exists(file, ec))
        return loaded;
    const base::Error failure(base::ErrorKind::BadPicture, path);
    if (!fs::is_regular_file(file, ec)) {
        loaded.failure = failure;
        return loaded;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || size > kLargestFile || !in) {
        loaded.failure = failure;
        return loaded;
    }
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !(loaded.logo = PngLogo(bytes)))
        loaded.failure = failure;
    return loaded;
}

}  // namespace corvana::sheet
