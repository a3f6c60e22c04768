// The picture cache against the stand-in server and the real data folder.
#include <algorithm>
#include <filesystem>

#include "platform/storage/files.h"
#include "sdk/kit_test.h"
#include "sdk/ui/db_texture.h"

namespace kibu {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PictureCache : public KitTest {
protected:
    /// No row of the catalogue shows it, so the kit does not fetch it by itself.
    static constexpr const char* kPath = "rocket/scene_288x512.jpg";

    // The cache is reached through the kit, so each test begins after a finished start.
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// The width of the picture that the one answer brought; 0 for none.
    int Load(const std::string& path) {
        std::vector<int> widths;
        IdbTexture::_this->LoadMax(path,
                                   [&](const TexturePtr& got) { widths.push_back(got ? got->Width() : 0); });
        Run(0.1f);
        EXPECT_THAT(widths, SizeIs(1));
        // -1 means that no answer came, which keeps it apart from 0, an answer without a picture.
        return widths.empty() ? -1 : widths.front();
    }
    static std::string Square(int size) { return Image::Filled(size, size, kWhite).EncodePng(); }
    /// Whose file takes about as many bytes as its pixels.
    static std::string Noise(int size) {
        Image noise = Image::Filled(size, size, kWhite);
        std::uint32_t state = 1;
        for (std::uint8_t& channel : noise.pixels) {
            // A fixed seed gives the same picture on every run. The top byte is used because the
            // low bits of such a generator repeat quickly, and a repeating pattern would compress.
            state = state * 1664525 + 1013904223;
            channel = static_cast<std::uint8_t>(state >> 24);
        }
        return noise.EncodePng();
    }
    // Writes straight to the cache's file name, past the checks in dbTexture::Save, so that broken
    // files can be planted. A failed assertion here ends only this helper, not the test.
    static void Store(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(Files::Write(Files::InDataFolder(dbTexture::GetNameConvert(path)), bytes));
    }
    void Save(const std::string& path) { dbTexture::Save(Square(4), path, options.dataFolder); }
};

TEST_F(PictureCache, APictureIsDownloadedOnceAndKeptForLaterRuns) {
    EXPECT_EQ(Load(kPath), 288);
    EXPECT_THAT(Files::Read(Files::InDataFolder("rocket$scene_288x512.jpg")).value(),
                testing::StartsWith("\xff\xd8"));
    // Tries to store a picture 4 wide over the downloaded one. The width of 288 after the relaunch
    // shows that the existing file was kept.
    Save(kPath);

    Relaunch();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Load(kPath), 288);
    EXPECT_THAT(server.Requests(kPath), SizeIs(1));
}

TEST_F(PictureCache, ALargePictureIsStoredAsItCame) {
    constexpr const char* kLarge = "rocket/large.png";
    // Stripes of one pixel, which a page of half the size cannot hold.
    Image striped = Image::Filled(2 * Texture::kLargestOutsidePage, 16, kWhite);
    // Every second pixel loses its green and blue and turns red, beside a white one. Scaling to
    // half would blend the two.
    for (std::size_t red = 0; red < striped.pixels.size(); red += 2 * Image::kChannels) {
        striped.pixels[red + 1] = striped.pixels[red + 2] = 0;
    }
    const std::string large = striped.EncodePng();
    server.ScriptBytes(kLarge, large);
    EXPECT_EQ(Load(kLarge), 2 * Texture::kLargestOutsidePage);
    // Byte for byte the download: it was not encoded anew on the way to the disk.
    EXPECT_EQ(Files::Read(Files::InDataFolder("rocket$large.png")), large);

    Relaunch();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Load(kLarge), 2 * Texture::kLargestOutsidePage);
    EXPECT_THAT(server.Requests(kLarge), SizeIs(1));
}

TEST_F(PictureCache, AFileThatIsNoPictureReadsAsMissingAndIsReplaced) {
    // The second pass spoils a file that has just been read well. LoadLocal must notice, so a
    // picture that nobody holds is not answered from memory.
    for (const char* content : {"", "rubbish"}) {
        Files::Write(Files::InDataFolder("rocket$scene_288x512.jpg"), content);
        EXPECT_FALSE(IdbTexture::_this->LoadLocal(kPath));
        EXPECT_EQ(Load(kPath), 288);
        EXPECT_TRUE(IdbTexture::_this->LoadLocal(kPath));
    }
}

TEST_F(PictureCache, WhatIsReadWithinTheCallIsBoundedInEachFrameAndTheRestIsReadInTheBackground) {
    constexpr int kPictures = 8;
    const std::string picture = Noise(300);  // near 270 KB
    std::vector<std::string> paths;
    for (int i = 0; i < kPictures; ++i) {
        paths.push_back("shelf/" + std::to_string(i) + ".png");
        Store(paths.back(), picture);
    }
    // Eight pictures are over 2 MB. Some are read in the first frame but not all, and the second
    // frame must read some again, so the allowance is renewed with each frame.
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        const auto atOnce = std::ranges::count_if(
            paths, [](const std::string& path) { return IdbTexture::_this->LoadLocal(path) != nullptr; });
        EXPECT_GT(atOnce, 0);
        EXPECT_LT(atOnce, kPictures);
    }
    std::vector<Pending<TexturePtr>> later;
    for (const std::string& path : paths) {
        later.push_back(IdbTexture::_this->LoadWWW(path));
        // Still the frame in which the loop above used up the allowance, so none of these may be
        // read within the call.
        EXPECT_FALSE(later.back().HasArrived());
    }
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(later, &Pending<TexturePtr>::HasArrived); }));
    for (std::size_t i = 0; i < later.size(); ++i) {
        ASSERT_TRUE(*later[i]) << paths[i];
        EXPECT_EQ((*later[i])->Width(), 300);
        EXPECT_THAT(server.Requests(paths[i]), IsEmpty());
    }
}

TEST_F(PictureCache, AStoredPictureTooLargeForAFrameIsReadInTheBackgroundAndKeptWhileShown) {
    constexpr const char* kLarge = "shelf/large.png";
    // A plain white square makes a small file for its many pixels, so it is the picture's size,
    // not the file's length, that sends it to the background.
    Store(kLarge, Square(2 * Texture::kLargestOutsidePage));
    EXPECT_FALSE(IdbTexture::_this->LoadLocal(kLarge));
    TexturePtr shown;
    IdbTexture::_this->LoadMax(kLarge, [&](const TexturePtr& got) { shown = got; });
    EXPECT_FALSE(shown);
    ASSERT_TRUE(RunUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(shown->Width(), 2 * Texture::kLargestOutsidePage);
    // The same texture, though the file is too large to read within the call: it is found in
    // memory because shown still holds it.
    EXPECT_EQ(IdbTexture::_this->LoadLocal(kLarge), shown);
    EXPECT_THAT(server.Requests(kLarge), IsEmpty());
}

/// Read within the call, or in the background: the header says how large it is.
TEST_F(PictureCache, AStoredPictureThatDoesNotDecodeIsSetAsideAndDownloadedAgain) {
    for (const int size : {64, Texture::kLargestOutsidePage + 100}) {
        const std::string path = "shelf/broken_" + std::to_string(size) + ".png";
        const std::string file = Files::InDataFolder(dbTexture::GetNameConvert(path));
        const std::string picture = Noise(size);
        server.ScriptBytes(path, picture);
        // Half a file keeps the header with the picture's size but lacks pixels, so the fault
        // appears only on decoding.
        Store(path, picture.substr(0, picture.size() / 2));
        EXPECT_EQ(Load(path), size);
        EXPECT_THAT(server.Requests(path), SizeIs(1));
        // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
        EXPECT_TRUE(Files::Read(file) == picture);
        EXPECT_TRUE(Files::Exists(file + ".damaged"));
    }
    EXPECT_TRUE(log.Contains("is not a picture"));
}

TEST_F(PictureCache, EveryFailedDownloadAnswersWithNone) {
    server.Fail(kPath);
    EXPECT_EQ(Load(kPath), 0);
    server.AnswerRubbish(kPath);
    EXPECT_EQ(Load(kPath), 0);
    EXPECT_EQ(Load(""), 0);
    // A path with a space and a line break has to fail like the others, with one answer and no
    // picture, rather than with silence.
    EXPECT_EQ(Load("a b\n.png"), 0);
    EXPECT_TRUE(log.Contains("SSCC: dbTexture: Error: = " + server.Addresses().images + kPath));
}

TEST_F(PictureCache, OnlySoundNamesOfPicturesAreStored) {
    using namespace std::string_literals;
    const auto countFiles = [this] {
        return std::ranges::distance(std::filesystem::directory_iterator(options.dataFolder));
    };
    // A neighbour in the same folder that some of the names below aim at; its content is compared
    // at the end.
    Files::Write(Files::InDataFolder("accounts.json"), "ours");
    const auto before = countFiles();
    // The s suffix keeps the zero characters inside the names. "accounts.json\0.png" ends in .png
    // as a string, but a system call that stops at the zero would see accounts.json.
    for (const std::string& path :
         {""s, "."s, ".."s, "plain"s, "a.webp"s, "big.2/pic.png"s, "../up.png"s, "accounts.json"s,
          "accounts.json\0.png"s, "a.png.\0"s, std::string(300, 'a') + ".png"}) {
        Save(path);
        EXPECT_FALSE(IdbTexture::_this->LoadLocal(path)) << path;
    }
    EXPECT_EQ(countFiles(), before);
    EXPECT_EQ(Files::Read(Files::InDataFolder("accounts.json")), "ours");

    // The counterpart: a sound name is stored, with each slash turned into a dollar sign and a
    // capital extension accepted.
    Save("img/a/b.PNG");
    EXPECT_TRUE(Files::Exists(Files::InDataFolder("img$a$b.PNG")));
}

TEST_F(PictureCache, AllFallbackPicturesArePacked) {
    // Stops the test if the count is wrong; with an empty table the loop below would check nothing
    // and pass.
    ASSERT_THAT(dbTexture::_dbTextureResource(), SizeIs(7));
    for (const auto& row : dbTexture::_dbTextureResource()) {
        ASSERT_TRUE(row._240_256() && row._288_512() && row._888_500()) << row._appId();
        EXPECT_EQ(row._888_500()->Width(), 888);
    }
}

}  // namespace
}  // namespace kibu
