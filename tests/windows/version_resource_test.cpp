// The version resource and the icon of plindor.exe, read as Explorer reads them.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "windows/wide_text.hpp"

namespace plindor {
namespace {

class ProgramResources : public ::testing::Test {
 protected:
  // Kept as UTF-16 because the W calls in both tests take the path in that form.
  const std::wstring program_ = to_wide(PLINDOR_BINARY);
};

TEST_F(ProgramResources, VersionNamesTheProgramInJapanese) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(program_.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  // The pointers that VerQueryValueW gives back point into this buffer, so it has to outlive every
  // use of them.
  std::vector<char> info(size);
  ASSERT_TRUE(::GetFileVersionInfoW(program_.c_str(), 0, size, info.data()));

  const struct {
    const char* name;
    std::string value;
  } strings[] = {
      {"ProductName", "Plindor"},
      {"FileDescription", "x の２次式を因数分解し，手順を説明する練習用プログラム"},
      {"FileVersion", PLINDOR_VERSION},
      {"ProductVersion", PLINDOR_VERSION},
      {"OriginalFilename", "plindor.exe"},
      {"LegalCopyright", "Copyright (c) 2026 the Plindor authors, MIT License"},
  };
  for (const auto& expected : strings) {
    SCOPED_TRACE(expected.name);
    // The key names the string table by language and code page in hexadecimal: 0411 is Japanese
    // and 04B0, 1200 in decimal, is Unicode. A table stored under another pair would not be found.
    const std::wstring key = L"\\StringFileInfo\\041104B0\\" + to_wide(expected.name);
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), key.c_str(), &value, &length));
    ASSERT_GT(length, 0u);
    // The length counts the closing zero.
    EXPECT_EQ(to_utf8(std::wstring_view(static_cast<const wchar_t*>(value), length - 1)),
              expected.value);
  }

  void* fixed = nullptr;
  UINT length = 0;
  // The root block holds the binary version numbers, stored apart from the strings above, so the
  // two could disagree and both are checked.
  ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", &fixed, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto* numbers = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  // Each DWORD packs two numbers, the high word first: 0x00010002 and 0x00030000 would give
  // "1.2.3". The low word of the second is not compared.
  const std::string version = std::to_string(HIWORD(numbers->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(numbers->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(numbers->dwFileVersionLS));
  EXPECT_EQ(version, PLINDOR_VERSION);
  EXPECT_EQ(numbers->dwFileType, static_cast<DWORD>(VFT_APP));
}

// The icon group holds every size, the largest (256, written as 0) among them, each found.
TEST_F(ProgramResources, IconAtEverySize) {
  // Loaded as data, the program is mapped for its resources only and none of its code runs.
  const HMODULE module = ::LoadLibraryExW(program_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  // Type 14 is RT_GROUP_ICON, the directory of sizes; the images themselves are separate resources
  // of type 3, RT_ICON.
  const HRSRC group = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));
  ASSERT_NE(group, nullptr);
  const auto* bytes = static_cast<const BYTE*>(::LockResource(::LoadResource(module, group)));
  ASSERT_NE(bytes, nullptr);
  // The group's header: reserved, type, count; then 14 bytes an icon, its id last.
  const WORD count = static_cast<WORD>(bytes[4] | bytes[5] << 8);
  std::vector<int> widths;
  for (WORD i = 0; i < count; ++i) {
    // Entries follow the 6 header bytes, so the third one (i = 2) starts at byte 34.
    const BYTE* entry = bytes + 6 + 14 * i;
    widths.push_back(entry[0] == 0 ? 256 : entry[0]);
    // The id is little-endian: bytes 05 00 give 5, which must then exist as an icon resource.
    const WORD id = static_cast<WORD>(entry[12] | entry[13] << 8);
    EXPECT_NE(::FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)), nullptr);
  }
  // The comparison covers order as well as content, so the entries must run from the smallest to
  // the largest.
  EXPECT_EQ(widths, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
  ::FreeLibrary(module);
}

}  // namespace
}  // namespace plindor
