/*
 * Tests files on disk and zip archives, using a temporary folder that is made for each test and
 * removed after it. The file tests cover writing as a whole or not at all, listing, and telling
 * names that lead out of a folder. The zip tests write archives from files or memory, read them
 * back, and then damage them byte by byte to see that a read gives the right content or an error.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Zip.h"

namespace velto {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  // mkdtemp writes the chosen name over the six X's at the end of folder_, so At gives usable
  // paths only after this.
  void SetUp() override { ASSERT_TRUE(mkdtemp(folder_.data())); }
  void TearDown() override { EXPECT_TRUE(RemoveFolder(folder_)); }
  std::string At(std::string_view name) const { return JoinPath(folder_, name); }

  std::string folder_ = JoinPath(testing::TempDir(), "files-XXXXXX");
};

TEST_F(Files, WritesReadsAndLists) {
  const Bytes large(200'000, 7);
  // The folders b and b/c do not exist yet, and the write has to make them.
  WriteFileAtomically(At("b/c/large"), large);
  WriteFileAtomically(At("a"), "");
  EXPECT_EQ(ReadFile(At("b/c/large")), large);
  EXPECT_EQ(Crc32OfFile(At("b/c/large")), Crc32(large));
  EXPECT_EQ(ReadTextFile(At("a")), "");
  EXPECT_THAT(ListFiles(folder_), ElementsAre("a"));
  EXPECT_THAT(ListFolders(folder_), ElementsAre("b"));
  EXPECT_THAT(ListFilesRecursively(folder_ + "/"), ElementsAre("a", "b/c/large"));
  // Besides a missing file and a folder: a name with a zero byte, which a C call would cut to the
  // existing "a", and a device that could be read without end.
  for (const std::string& path : {At("missing"), At("b"), At("a\0b"s), "/dev/zero"s}) {
    EXPECT_FALSE(ReadFile(path)) << path;
    EXPECT_FALSE(FileExists(path)) << path;
  }
}

TEST_F(Files, AnUnfinishedWriteLeavesTheOldFileAndNoLitter) {
  WriteFileAtomically(At("save"), "old");
  // The temporary is destroyed at the end of this statement without a Commit, so its text must not
  // reach the file.
  AtomicFile(At("save")).Write("never committed");
  EXPECT_THROW(WriteFileAtomically(At("save/below"), "x"), FileError);
  EXPECT_THROW(WriteFileAtomically(At("save\0x"s), "x"), FileError);

  // A limit on file sizes stands in for a disk that fills up half-way.
  const auto writeTooMuch = [this] {
    const rlimit limit{4096, 4096};
    // Going over the limit raises this signal, which by default ends the process. Ignored, it lets
    // the write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    AtomicFile file(At("save"));
    try {
      file.Write(Bytes(8192));
    } catch (const FileError& error) {
      // Committing after a failed write must fail too, or half a file would replace the old one.
      EXPECT_THROW(file.Commit(), FileError);
      // Leaves without running destructors, so the check for litter below holds even when
      // AtomicFile gets no chance to clean up.
      std::_Exit(error.GetCode().value());
    }
  };
  // Runs in a child process, so the limit and the ignored signal do not touch the other tests.
  EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(EFBIG), "");
  EXPECT_EQ(ReadTextFile(At("save")), "old");
  EXPECT_THAT(ListFiles(folder_), ElementsAre("save"));
}

TEST_F(Files, TellsNamesThatLeaveTheirFolder) {
  for (const char* name : {"a", "a/b.c", "..a/b..", "./a"}) {
    EXPECT_TRUE(StaysInsideFolder(name)) << name;
  }
  // Both kinds of slash count, as do drive letters, whatever the platform; the empty name is
  // refused as well.
  for (const char* name : {"", "..", "../a", "a/..", "a\\..\\b", "/a", "\\a", "C:a"}) {
    EXPECT_FALSE(StaysInsideFolder(name)) << name;
  }
  EXPECT_FALSE(StaysInsideFolder("..\0a"s));
}

using Zip = Files;

TEST_F(Zip, ReadsBackWhatWasPackedAndPacksTheSameBytesFromAnySource) {
  const Bytes large(200'000, 7);
  WriteFileAtomically(At("large"), large);
  // One writer takes the large entry from disk, the other from memory; the archives must match
  // byte for byte.
  ZipWriter fromFile, fromMemory;
  fromFile.AddFile("万/large", At("large"));
  fromMemory.Add("万/large", large);
  for (ZipWriter* writer : {&fromFile, &fromMemory}) {
    writer->Add("folder/", {});
    writer->Add("plain", ToBytes("as it is"), ZipMethod::Stored);
  }
  fromFile.WriteTo(At("a.zip"));
  const Bytes archive = fromMemory.ToBytes();
  EXPECT_EQ(ReadFile(At("a.zip")), archive);
  EXPECT_LT(archive.size(), 2000U);
  // Four fixed bytes, time 0 and date 0x21, the format's first day, 1 January 1980. A real time of
  // writing would make equal contents give different archives.
  EXPECT_EQ(AsText(archive).substr(10, 4), "\0\0\x21\0"s) << "the first entry's time and date";

  const ZipReader reader = ZipReader::Open(At("a.zip"));
  ASSERT_EQ(reader.GetEntries().size(), 3U);
  EXPECT_FALSE(reader.GetEntries()[1].IsFile());
  EXPECT_FALSE(reader.Find("Plain"));
  EXPECT_EQ(reader.Read(*reader.Find("万/large"), large.size()), large);
  // The second argument is the most that may be read: the exact size passes and one byte less is
  // refused.
  EXPECT_THROW(reader.Read(*reader.Find("万/large"), large.size() - 1), Error);
  EXPECT_TRUE(ZipReader::FromMemory(ZipWriter().ToBytes()).GetEntries().empty());

  // A second entry of the same name is refused when the archive is built, not when it is added.
  fromMemory.Add("plain", {});
  EXPECT_THROW(fromMemory.ToBytes(), Error);
}

TEST_F(Zip, DamageGivesAnErrorAndNeverWrongData) {
  const Bytes content = ToBytes("round one, round two, round three");
  for (const ZipMethod method : {ZipMethod::Stored, ZipMethod::Deflated}) {
    ZipWriter writer;
    writer.Add("a", content, method);
    const Bytes archive = writer.ToBytes();
    // At each position the archive is once cut off, which must fail, and once has two bits
    // flipped, which may go unnoticed only if the content still comes out right.
    for (std::size_t at = 0; at < archive.size(); ++at) {
      EXPECT_THROW(ZipReader::FromMemory(Bytes(archive.begin(), archive.begin() + at)), Error);
      Bytes damaged = archive;
      damaged[at] ^= 0x21;
      try {
        const ZipReader reader = ZipReader::FromMemory(damaged);
        for (const ZipEntry& entry : reader.GetEntries()) {
          EXPECT_EQ(reader.Read(entry, 1000), content) << "byte " << at;
        }
      } catch (const Error&) {
        // Refusing is as good as reading past damage that does not touch the content.
      }
    }
  }
  EXPECT_THROW(ZipReader::Open(At("missing")), Error);
}

}  // namespace
}  // namespace velto
