// The built exe's resources, read back with the system's own resource functions.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "core/additions.h"
#include "core/program_identity.h"
#include "support/command_line.h"
#include "support/owners.h"

namespace {

constexpr WORD kNeutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);

class ExeResources : public ::testing::Test {
protected:
    void SetUp() override {
        exe_ = e2e::ProgramUnderTest();
        ASSERT_FALSE(exe_.empty()) << "no --program= on the command line";
        library_.reset(::LoadLibraryExW(exe_.c_str(), nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        ASSERT_TRUE(library_) << "error " << ::GetLastError();
        module_ = library_.get();
    }

    // The languages in which the resource exists.
    std::vector<WORD> Languages(LPCWSTR type, WORD id) const {
        std::vector<WORD> found;
        ::EnumResourceLanguagesW(module_, type, MAKEINTRESOURCEW(id), &CollectLanguage,
                                 reinterpret_cast<LONG_PTR>(&found));
        return found;
    }

    std::vector<std::uint8_t> Bytes(LPCWSTR type, WORD id, WORD language) const {
        const HRSRC found = ::FindResourceExW(module_, type, MAKEINTRESOURCEW(id), language);
        if (!found) return {};
        const auto* data = static_cast<const std::uint8_t*>(::LockResource(::LoadResource(module_, found)));
        return data ? std::vector<std::uint8_t>(data, data + ::SizeofResource(module_, found))
                    : std::vector<std::uint8_t>{};
    }

    std::wstring exe_;
    e2e::UniqueLibrary library_;
    HMODULE module_ = nullptr;  // library_'s

private:
    static BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
        reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
        return TRUE;
    }
};

std::uint32_t Read(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width && offset + i < bytes.size(); ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

struct IconCase {
    WORD group;
    WORD language;
    WORD image;
    unsigned colours;  // as the directory records it: 0 means 256
    unsigned bitsPerPixel;
    std::uint32_t imageBytes;
};

constexpr IconCase kIcons[] = {
    {1, kNeutral, 30001, 0, 8, 2216},   // the application icon
    {101, kJapanese, 1, 16, 4, 744},    // the notification icon
};

TEST_F(ExeResources, IconGroupsHoldOneTrueSizedImageEach) {
    for (const IconCase& c : kIcons) {
        SCOPED_TRACE("icon group " + std::to_string(c.group));
        EXPECT_EQ(Languages(RT_GROUP_ICON, c.group), std::vector<WORD>{c.language});
        EXPECT_EQ(Languages(RT_ICON, c.image), std::vector<WORD>{c.language});

        const auto dir = Bytes(RT_GROUP_ICON, c.group, c.language);
        ASSERT_EQ(dir.size(), 6u + 14u) << "a header and one entry";
        EXPECT_EQ(Read(dir, 2, 2), 1u) << "type icon";
        EXPECT_EQ(Read(dir, 4, 2), 1u) << "one image";
        EXPECT_EQ(Read(dir, 6, 1), 32u) << "width";
        EXPECT_EQ(Read(dir, 7, 1), 32u) << "height: the image's true one";
        EXPECT_EQ(Read(dir, 8, 1), c.colours);
        EXPECT_EQ(Read(dir, 10, 2), 1u) << "planes";
        EXPECT_EQ(Read(dir, 12, 2), c.bitsPerPixel);
        EXPECT_EQ(Read(dir, 14, 4), c.imageBytes);
        EXPECT_EQ(Read(dir, 18, 2), c.image);

        const auto image = Bytes(RT_ICON, c.image, c.language);
        ASSERT_EQ(image.size(), c.imageBytes);
        EXPECT_EQ(Read(image, 0, 4), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(Read(image, 4, 4), 32u);
        EXPECT_EQ(Read(image, 8, 4), 64u) << "colour bits and mask, 32 rows each";
        EXPECT_EQ(Read(image, 14, 2), c.bitsPerPixel);

        // The system makes a 32 x 32 icon of the image.
        const e2e::UniqueIcon icon(::CreateIconFromResourceEx(const_cast<PBYTE>(image.data()),
                                                              static_cast<DWORD>(image.size()), TRUE,
                                                              0x00030000, 0, 0, LR_DEFAULTCOLOR));
        ASSERT_TRUE(icon);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon.get(), &info));
        const e2e::UniqueGdiObject colour(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        ::GetObjectW(colour.get(), sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, 32);
        EXPECT_EQ(bitmap.bmHeight, 32);
    }
}

// Drawn with its mask, an icon XORs its colour bits onto the background where the mask is
// set: any colour but black there shows the background inverted around the picture.
TEST_F(ExeResources, EveryPixelTheMaskMakesTransparentIsBlack) {
    for (const IconCase& c : kIcons) {
        SCOPED_TRACE("icon image " + std::to_string(c.image));
        const auto image = Bytes(RT_ICON, c.image, c.language);
        ASSERT_EQ(image.size(), c.imageBytes);
        const std::size_t header = Read(image, 0, 4);
        const int width = static_cast<int>(Read(image, 4, 4));
        const int height = static_cast<int>(Read(image, 8, 4)) / 2;  // colour bits and mask
        const unsigned bits = Read(image, 14, 2);
        ASSERT_TRUE(bits == 4 || bits == 8) << "a palette image";
        const std::size_t colours = Read(image, 32, 4) ? Read(image, 32, 4) : 1u << bits;
        const std::size_t palette = header;
        const std::size_t colourRow = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
        const std::size_t maskRow = (static_cast<std::size_t>(width) + 31) / 32 * 4;
        const std::size_t colourBits = palette + colours * 4;
        const std::size_t maskBits = colourBits + colourRow * static_cast<std::size_t>(height);
        ASSERT_EQ(maskBits + maskRow * static_cast<std::size_t>(height), image.size());

        int masked = 0, notBlack = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t maskByte = image[maskBits + maskRow * y + x / 8];
                if (!(maskByte & (0x80 >> (x % 8)))) continue;
                ++masked;
                const std::uint8_t byte = image[colourBits + colourRow * y + x * bits / 8];
                const unsigned index = bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
                if ((Read(image, palette + index * 4, 3)) != 0) ++notBlack;  // blue, green, red
            }
        }
        EXPECT_GT(masked, 0) << "an icon with transparent corners";
        EXPECT_EQ(notBlack, 0) << "of " << masked << " transparent pixels";
    }
}

TEST_F(ExeResources, VersionBlockIsJapaneseUnicodeWithTheProductsValues) {
    EXPECT_EQ(Languages(RT_VERSION, 1), std::vector<WORD>{kJapanese});

    DWORD ignored = 0;
    std::vector<std::uint8_t> block(::GetFileVersionInfoSizeW(exe_.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(::GetFileVersionInfoW(exe_.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u) << "one language";
    EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0411);
    EXPECT_EQ(static_cast<const WORD*>(value)[1], 1200);

    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", &value, &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed{};
    std::memcpy(&fixed, value, sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // major.minor.patch.0: the version the program was built as.
    EXPECT_EQ(fixed.dwFileVersionMS, core::kVersionMajor << 16 | core::kVersionMinor);
    EXPECT_EQ(fixed.dwFileVersionLS, core::kVersionPatch << 16);
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(fixed.dwProductVersionLS, fixed.dwFileVersionLS);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS__WINDOWS32)) << "for 32-bit Windows, not NT only";

    // The texts follow the numbers: FileVersion and ProductVersion in the short form,
    // major.minor with two minor digits, the program's title with major.minor.patch.
    const unsigned major = HIWORD(fixed.dwFileVersionMS), minor = LOWORD(fixed.dwFileVersionMS);
    wchar_t shortForm[16], dotted[32];
    std::swprintf(shortForm, std::size(shortForm), L"%u.%02u", major, minor);
    std::swprintf(dotted, std::size(dotted), L"%u.%u.%u", major, minor, HIWORD(fixed.dwFileVersionLS));

    const auto text = [&](const wchar_t* name) -> std::wstring {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041104b0\\") + name;
        void* v = nullptr;
        UINT n = 0;
        if (!::VerQueryValueW(block.data(), path.c_str(), &v, &n) || !v) return L"(missing)";
        return static_cast<const wchar_t*>(v);
    };
    const struct {
        const wchar_t* name;
        const wchar_t* expected;
    } strings[] = {
        {L"ProductName", L"ぽこ丸"},      {L"InternalName", L"ぽこ丸"},
        {L"LegalTrademarks", L"ぽこ丸"},  {L"OriginalFilename", L"ぽこ丸.exe"},
        {L"FileVersion", shortForm},      {L"ProductVersion", shortForm},
    };
    for (const auto& s : strings) EXPECT_EQ(text(s.name), s.expected) << "value " << s.name;
    EXPECT_EQ(core::kProgramTitle, std::wstring(L"ぽこ丸Ver") + dotted) << "the title names another version";
    // Build settings: whatever they say, they are there.
    for (const wchar_t* name : {L"CompanyName", L"LegalCopyright", L"Comments"}) {
        EXPECT_NE(text(name), L"(missing)") << "value " << name;
        EXPECT_NE(text(name), L"") << "value " << name;
    }
}

// The exe's PE headers, read from the file as the loader reads them.
TEST_F(ExeResources, HeaderAsksForWindows7AndIsTerminalServerAware) {
    const e2e::UniqueFileHandle file(::CreateFileW(exe_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << "error " << ::GetLastError();
    std::vector<std::uint8_t> head(4096);
    DWORD read = 0;
    ASSERT_TRUE(::ReadFile(file.get(), head.data(), static_cast<DWORD>(head.size()), &read, nullptr));
    head.resize(read);

    ASSERT_GE(head.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos{};
    std::memcpy(&dos, head.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    const auto at = static_cast<std::size_t>(dos.e_lfanew);
    ASSERT_LE(at + sizeof(IMAGE_NT_HEADERS32), head.size());
    IMAGE_NT_HEADERS32 nt{};
    std::memcpy(&nt, head.data() + at, sizeof nt);
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    ASSERT_EQ(nt.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);

    const IMAGE_OPTIONAL_HEADER32& optional = nt.OptionalHeader;
    EXPECT_EQ(optional.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
    // 6.1: Windows 7. An older Windows then refuses the exe with its own message instead of
    // failing on an entry point it lacks.
    const struct {
        const char* field;
        unsigned actual;
        unsigned expected;
    } versions[] = {
        {"MajorSubsystemVersion", optional.MajorSubsystemVersion, 6},
        {"MinorSubsystemVersion", optional.MinorSubsystemVersion, 1},
        {"MajorOperatingSystemVersion", optional.MajorOperatingSystemVersion, 6},
        {"MinorOperatingSystemVersion", optional.MinorOperatingSystemVersion, 1},
    };
    for (const auto& v : versions) EXPECT_EQ(v.actual, v.expected) << v.field;
    EXPECT_TRUE(optional.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE);
    // No table of safe exception handlers, and the flag that says none is ever registered.
    EXPECT_TRUE(optional.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NO_SEH);
}

TEST_F(ExeResources, ManifestAsksForCommonControls6DpiAwarenessAndNoElevation) {
    EXPECT_EQ(Languages(MAKEINTRESOURCEW(24), 1).size(), 1u);
    const auto bytes = Bytes(MAKEINTRESOURCEW(24), 1, kNeutral);
    const std::string manifest(bytes.begin(), bytes.end());
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find("dpiAware"), std::string::npos);
    // The program's own assembly carries its version.
    const std::string identity = "name=\"Pokomaru.ResidentUtility\" version=\"" +
                                 std::to_string(core::kVersionMajor) + "." + std::to_string(core::kVersionMinor) +
                                 "." + std::to_string(core::kVersionPatch) + ".0\"";
    EXPECT_NE(manifest.find(identity), std::string::npos) << "no " << identity;
}

// Windows 10 1703 on takes per-monitor v2, 1607 the v1 after it; with the element there
// both ignore dpiAware, which Windows 7 and 8 read: system-aware.
TEST_F(ExeResources, ManifestDeclaresPerMonitorAwarenessWithTheSystemAwareFallback) {
    const auto bytes = Bytes(MAKEINTRESOURCEW(24), 1, kNeutral);
    const std::string manifest(bytes.begin(), bytes.end());
    EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>"),
              std::string::npos);
    const std::string awareness =
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>";
    const std::size_t at = manifest.find(awareness);
    if (!core::kPerMonitorDpi) {
        EXPECT_EQ(manifest.find("dpiAwareness"), std::string::npos) << "built without per-monitor DPI";
        return;
    }
    ASSERT_NE(at, std::string::npos) << manifest;
    // Inside the same windowsSettings as dpiAware.
    const std::size_t settings = manifest.rfind("<windowsSettings>", at);
    EXPECT_NE(settings, std::string::npos);
    EXPECT_LT(at, manifest.find("</windowsSettings>", settings));
    EXPECT_LT(settings, manifest.find("<dpiAware "));
}

}  // namespace
