/*
 * Tests a file of nested storages and streams: saved content comes back, a new file takes the old
 * one's place only on commit, and each way an opening can fail has its own result. Save writes the
 * sample that the tests start from and lets go of the file when it returns, because an exclusively
 * opened file cannot be opened a second time. Storages and streams are reached through plain
 * pointers that the tests never release.
 */
#include "platform/com/StorageFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

constexpr uint32_t kOpen = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr uint32_t kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

// Sizes the text by the stream's bytes before reading. A stream that cannot be opened gives
// "<missing>", so it can be told from an empty one, which gives "".
std::string ReadStream(CStorage& storage, const std::string& name) {
  CStorageStream* stream = nullptr;
  if (FAILED(storage.OpenStream(name, &stream))) return "<missing>";
  std::string text(stream->Bytes().size(), '\0');
  stream->Read(text.data(), text.size());
  return text;
}

class StorageFileTest : public ::testing::Test {
 protected:
  // A file with the storage "Webcast" holding a stream and a storage of its own.
  void Save(const std::string& refresh) {
    std::unique_ptr<CStorageFile> file;
    ASSERT_EQ(CStorageFile::Create(m_path, kCreate, file), S_OK);
    CStorage* webcast = nullptr;
    ASSERT_EQ(file->Root().CreateStorage("Webcast", &webcast), S_OK);
    CStorageStream* stream = nullptr;
    ASSERT_EQ(webcast->CreateStream("RefreshTime", &stream), S_OK);
    stream->Write(refresh.data(), refresh.size());
    CStorage* options = nullptr;
    ASSERT_EQ(webcast->CreateStorage("Options", &options), S_OK);
    // Nothing is written to this stream, so the sample also covers one of zero length.
    ASSERT_EQ(options->CreateStream("Dirty", &stream), S_OK);
    ASSERT_EQ(file->Commit(), S_OK);
  }

  testing_support::TempFolder m_folder;
  std::filesystem::path m_path = m_folder / "Webcast.stg";
};

TEST_F(StorageFileTest, StoragesAndStreamsComeBackAsSaved) {
  Save("10000");
  std::unique_ptr<CStorageFile> file;
  ASSERT_EQ(CStorageFile::Open(m_path, kOpen, file), S_OK);
  CStorage* webcast = nullptr;
  ASSERT_EQ(file->Root().OpenStorage("Webcast", &webcast), S_OK);
  // RefreshTime was created first, so the names do not come back in the order of creation.
  EXPECT_EQ(webcast->ElementNames(), (std::vector<std::string>{"Options", "RefreshTime"}));
  EXPECT_EQ(ReadStream(*webcast, "RefreshTime"), "10000");
  CStorage* options = nullptr;
  ASSERT_EQ(webcast->OpenStorage("Options", &options), S_OK);
  EXPECT_EQ(ReadStream(*options, "Dirty"), "");
  // The pointer still holds the storage opened above, so the null check after this shows that a
  // failed opening clears it.
  EXPECT_EQ(webcast->OpenStorage("RefreshTime", &options), STG_E_FILENOTFOUND) << "a stream is no storage";
  EXPECT_EQ(options, nullptr);
}

TEST_F(StorageFileTest, ANewFileReplacesTheOldOneOnlyWhenCommitted) {
  Save("10000");
  {
    // The block ends the exclusive hold before the file is opened again below.
    std::unique_ptr<CStorageFile> file;
    ASSERT_EQ(CStorageFile::Create(m_path, kCreate, file), S_OK);
    CStorage* webcast = nullptr;
    ASSERT_EQ(file->Root().CreateStorage("Webcast", &webcast), S_OK);
  }  // the component's save failed: nothing committed
  std::unique_ptr<CStorageFile> file;
  ASSERT_EQ(CStorageFile::Open(m_path, kOpen, file), S_OK);
  CStorage* webcast = nullptr;
  ASSERT_EQ(file->Root().OpenStorage("Webcast", &webcast), S_OK);
  EXPECT_EQ(ReadStream(*webcast, "RefreshTime"), "10000");
}

TEST_F(StorageFileTest, OpeningFailsWithTheReason) {
  std::unique_ptr<CStorageFile> file;
  EXPECT_EQ(CStorageFile::Open(m_path, kOpen, file), STG_E_FILENOTFOUND);
  // The temporary stream closes at the end of the statement, so the text is on disk before Open
  // reads it.
  std::ofstream(m_path) << "not a storage file";
  EXPECT_EQ(CStorageFile::Open(m_path, kOpen, file), STG_E_DOCFILECORRUPT);
  // The explicit length keeps the zero bytes, at which a plain literal would end: 7 characters and
  // 5 bytes make 12.
  std::ofstream(m_path, std::ios::binary) << std::string("VXSTG1\n\x05\0\0\0\x02", 12);  // cut short
  EXPECT_EQ(CStorageFile::Open(m_path, kOpen, file), STG_E_DOCFILECORRUPT);
  EXPECT_FALSE(file);
  Save("1");
  EXPECT_EQ(CStorageFile::Open(m_path, STGM_READWRITE, file), STG_E_INVALIDFLAG) << "exclusive only";
  std::unique_ptr<CStorageFile> held;
  // While this one is open, both Open and Create are refused; the reset below ends that.
  ASSERT_EQ(CStorageFile::Open(m_path, kOpen, held), S_OK);
  EXPECT_EQ(CStorageFile::Open(m_path, kOpen, file), STG_E_SHAREVIOLATION);
  EXPECT_EQ(CStorageFile::Create(m_path, kCreate, file), STG_E_SHAREVIOLATION);
  held.reset();
  // Opening for reading alone succeeds, and the refusal comes only at the commit.
  EXPECT_EQ(CStorageFile::Open(m_path, STGM_READ | STGM_SHARE_EXCLUSIVE, file), S_OK);
  EXPECT_EQ(file->Commit(), STG_E_ACCESSDENIED);
}

}  // namespace
}  // namespace platform
