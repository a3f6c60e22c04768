/*
 * Values are set through Preferences, the engine is restarted, paused or quit, and then either the
 * values are read back or the file itself is searched. Writing goes on beside the frames, so a
 * test that looks at the disk first waits for the writes or lets the engine quit. Other tests put
 * obstacles or damaged text in the file's way and check what is kept, set aside and logged.
 */
#include "platform/storage/preferences.h"

#include <filesystem>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class PreferencesTest : public EngineTest {
protected:
    // Searches the raw text, so it finds a key, a value or a piece of JSON alike. A file that
    // cannot be read counts as empty.
    bool IsOnDisk(const std::string& key) const {
        return Files::Read(file).value_or("").find(key) != std::string::npos;
    }

    const std::string file = Files::InDataFolder("preferences.json");
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesOverARestart) {
    // Used as key and as value. The quotes, the line break and the backslash must be escaped in
    // the file, and the Cyrillic letters must come back unchanged.
    const std::string text = "\"Мия\"\n\\";
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetFloat("whole", 2);
    // JSON has no way to write this number, and it must not spoil the values around it.
    Preferences::SetFloat("no number", NAN);
    Preferences::SetString(text, text);
    Preferences::SetString("empty", "");
    Preferences::SetInt("removed", 1);
    Preferences::Remove("removed");
    RestartEngine();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // The 2 was stored as a float and must still be one after the restart, so asking for an int
    // yields the fallback.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString(text), text);
    // A stored empty text is a value and must not be taken for a missing one.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences::Has("removed"));
}

TEST_F(PreferencesTest, ChangesReachTheDiskSoonAndOnPauseAndQuit) {
    Preferences::SetInt("soon", 1);
    Run(1);
    Preferences::WaitForWrites();  // for a write begun, if any: the frames must have begun it
    EXPECT_TRUE(IsOnDisk("soon"));

    Preferences::SetInt("pause", 1);
    engine->SetPaused(true);
    Preferences::WaitForWrites();  // with no frame between
    EXPECT_TRUE(IsOnDisk("pause"));
    engine->SetPaused(false);

    Preferences::SetInt("quit", 1);
    engine->Quit();
    // There is no wait after this Step: quitting itself has to finish the write.
    Step();
    EXPECT_TRUE(IsOnDisk("quit"));
}

TEST_F(PreferencesTest, AFailedWriteLosesNothingAndIsMadeUpFor) {
    Preferences::SetInt("old", 1);
    Preferences::Save();
    Preferences::WaitForWrites();
    // A folder with something in it now stands where the unfinished file is to be written, so the
    // write fails before it can touch the finished one.
    std::filesystem::create_directories(Files::UnfinishedOf(file) + "/in the way");
    Preferences::SetInt("new", 1);
    Preferences::Save();
    Preferences::WaitForWrites();
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_TRUE(IsOnDisk("old"));
    EXPECT_FALSE(IsOnDisk("new"));

    std::filesystem::remove_all(Files::UnfinishedOf(file));
    // The failed value is still in memory, and ending the engine writes it now that the way is
    // free.
    RestartEngine();
    EXPECT_TRUE(Preferences::Has("new"));
}

TEST_F(PreferencesTest, ABurstOfSavesLeavesTheNewestValuesOnTheDiskAfterAWaitAndAfterQuit) {
    // Saves follow each other with no frame between, far faster than a disk may take them. An
    // older write must not land after the newest.
    const auto burst = [](int from, int to) {
        for (int value = from; value <= to; ++value) {
            Preferences::SetInt("count", value);
            Preferences::SetString("text", std::to_string(value));
            Preferences::Save();
        }
    };
    burst(0, 200);
    Preferences::WaitForWrites();
    EXPECT_TRUE(IsOnDisk(R"("count": {"int": 200})"));
    EXPECT_TRUE(IsOnDisk(R"("text": {"string": "200"})"));

    burst(201, 400);
    engine->Quit();
    Step();
    EXPECT_TRUE(IsOnDisk(R"("count": {"int": 400})"));
    EXPECT_TRUE(IsOnDisk(R"("text": {"string": "400"})"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndReadAsEmpty) {
    for (const char* damaged :
         {"", "null", "[1]", R"({"a": {"string": "secret)", R"({"a": {"int": 1}, "b": 2})"}) {
        // Makes the engine forget what it read in the round before, so that Has below reads the
        // new text from the disk.
        RestartEngine();
        Files::Write(file, damaged);
        EXPECT_FALSE(Preferences::Has("a")) << damaged;
        EXPECT_EQ(Files::Read(file + ".damaged"), damaged);
    }
    EXPECT_TRUE(log.Contains("set aside"));
    // Nothing of the file's contents may get into the log, not even when it is reported as
    // damaged.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(PreferencesTest, ATextOver64KilobytesIsRefusedAndSetAsideWithTheFileThatHoldsIt) {
    // 64 * 1024 is 65536 bytes, the longest text accepted. One byte more is refused, and the value
    // stored before stays.
    const std::string longest(64 * 1024, 'a');
    const std::string tooLong = longest + "a";
    Preferences::SetString("longest", longest);
    Preferences::SetString("kept", "old");
    Preferences::SetString("kept", tooLong);
    EXPECT_EQ(Preferences::GetString("kept"), "old");
    EXPECT_TRUE(log.Contains("cannot be 65537 bytes long"));

    Preferences::SetInt("number", 3);
    Preferences::Save();
    Preferences::WaitForWrites();
    const std::string written = Files::Read(file).value();
    // Cuts off the last brace and adds two entries, one with a value that is too long and one with
    // a key that is too long. The result is still proper JSON, so length is all that is wrong with
    // it.
    const std::string withLongValue = written.substr(0, written.rfind('}')) + R"(, "long": {"string": ")" +
                                      tooLong + R"("}, ")" + tooLong + R"(": {"int": 1}})";
    Files::Write(file, withLongValue);
    RestartEngine();
    EXPECT_FALSE(Preferences::Has("long"));
    EXPECT_EQ(Files::Read(file + ".damaged"), withLongValue);
    EXPECT_FALSE(Preferences::Has(tooLong));
    // The entries of proper length are taken over from the file that was set aside.
    EXPECT_EQ(Preferences::GetString("kept"), "old");
    EXPECT_EQ(Preferences::GetString("longest"), longest);
    EXPECT_EQ(Preferences::GetInt("number"), 3);
    // The others are on the disk again before a frame has passed: a kill now must not lose them.
    EXPECT_TRUE(IsOnDisk("number"));
    EXPECT_TRUE(IsOnDisk("longest"));
    EXPECT_FALSE(IsOnDisk(tooLong));

    Run(1);  // the others reach the disk again without the long value
    EXPECT_TRUE(IsOnDisk("number"));
    EXPECT_FALSE(IsOnDisk(tooLong));
}

}  // namespace
}  // namespace kibu
