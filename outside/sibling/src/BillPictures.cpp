// BillPictures.cpp - row pictures of a bill, written as small 24-bit bitmap files.
#include "BillPictures.h"

#include <cstdint>
#include <string>

#include "trx_paths.h"

namespace {

// A bitmap of one colour that depends on the row's texts, so that pictures
// of different rows differ when a test compares them.
std::string bitmapBytes(int width, int height, std::uint32_t seed)
{
    // Each pixel row is padded to a multiple of four bytes, as the bitmap format demands. A width
    // of 5 needs 15 bytes: (120 + 31) / 32 = 4 words, so 16.
    const std::size_t stride = ((static_cast<std::size_t>(width) * 24 + 31) / 32) * 4;
    // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header. The zero
    // fill also supplies the header fields not written below, among them the compression field,
    // where 0 means uncompressed.
    const std::size_t size = 54 + stride * static_cast<std::size_t>(height);
    std::string out(size, '\0');
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = static_cast<char>(v & 0xFF);
        out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(height)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = 54 + stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 3;
            out[at] = static_cast<char>(seed & 0xFF);
            out[at + 1] = static_cast<char>((seed >> 8) & 0xFF);
            out[at + 2] = static_cast<char>((seed >> 16) & 0xFF);
        }
    return out;
}

std::uint32_t seedOf(const Trx_StringArray& row)
{
    // The texts are hashed as one run of bytes, so an empty row yields the start value. The cast
    // to unsigned char keeps bytes from 0x80 up from being sign-extended into the upper bits.
    std::uint32_t h = 2166136261u;
    for (int i = 0; i < row.logicalLength; ++i)
        for (char c : row[i].str())
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

bool createImage(const Trx_StringArray& row, Trx_String& path, int& param1, int& param2, int& param3, bool& flag1,
                 bool& flag2, Trx_Bill* bill, AcTransaction* transaction)
{
    // The request is logged before any check, so refused requests appear in the log too.
    trx::sibling::billPictureLog().requests.push_back({row, param1, param2, param3, flag1, flag2});
    if (!bill || !transaction || bill->pictureFolder.isEmpty())
        return false;
    if (bill->canPicture && !bill->canPicture(row))
        return false;
    if (bill->pictureWidth <= 0 || bill->pictureHeight <= 0)
        return false;
    // The folder and the name are joined as they are, so pictureFolder must end with its
    // separator. With picturesMade at 0 the first file is billimage1.bmp.
    const Trx_String file =
        bill->pictureFolder + Trx_String("billimage") + Trx_String(bill->picturesMade + 1) + Trx_String(".bmp");
    if (!trx::paths::writeFile(file.str(), bitmapBytes(bill->pictureWidth, bill->pictureHeight, seedOf(row))))
        return false;
    // Counted only after a successful write, so a failed one leaves its number for the next
    // attempt, and path keeps the caller's value.
    ++bill->picturesMade;
    path = file;
    return true;
}

void initBMPDialog(int size)
{
    auto& log = trx::sibling::billPictureLog();
    log.opened.push_back(size);
    log.open = true;
}

void closeBMPDialog()
{
    auto& log = trx::sibling::billPictureLog();
    ++log.closed;
    log.open = false;
}

namespace trx::sibling {

BillPictureLog& billPictureLog()
{
    // Allocated once and not deleted, so the log can still be used while other static objects are
    // being destroyed.
    static BillPictureLog* log = new BillPictureLog;
    return *log;
}

void clearBillPictureLog()
{
    // Assigns in place, so references obtained earlier stay valid and see the emptied log.
    billPictureLog() = BillPictureLog{};
}

}  // namespace trx::sibling
