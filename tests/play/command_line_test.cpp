/*
 * Hands flags and settings texts to the command line and checks which values reach the options and
 * how bad input is refused. Both tests go through one helper, which turns a refusal into its
 * message and an accepted line into an empty string. Settings are first written to a file in the
 * data folder, whose path is then passed as a flag. One options object takes the results of all
 * parses in a test, so values are checked before the next parse.
 */
#include "app/command_line.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using testing::HasSubstr;
using testing::Not;

class CommandLineTest : public EngineTest {
protected:
    /// The message that the flags are refused with; empty when they are taken.
    std::string Parse(std::vector<const char*> flags) {
        // The parser expects the program's name ahead of the flags, as in `argv`.
        flags.insert(flags.begin(), "kibu");
        try {
            CommandLine("", parsed).Parse(static_cast<int>(flags.size()), flags.data());
            return "";
        } catch (const std::runtime_error& error) {
            // Checked here so that it holds for each refusal in the tests, whatever else they look
            // for in the message.
            EXPECT_THAT(error.what(), Not(HasSubstr("\n")));
            return error.what();
        }
    }

    std::string ParseSettings(const std::string& text) {
        // The path is kept in a variable because the flags hold a bare pointer to its characters.
        // Each call overwrites the same file.
        const std::string file = Files::InDataFolder("settings.json");
        Files::Write(file, text);
        return Parse({"--settings", file.c_str()});
    }

    AppOptions parsed;
};

TEST_F(CommandLineTest, FlagsAndSettingsReachTheOptions) {
    EXPECT_EQ(Parse({"--size", "720x1560", "--data-dir", "here"}), "");
    EXPECT_EQ(parsed.width, 720);
    EXPECT_EQ(parsed.height, 1560);
    EXPECT_EQ(parsed.dataFolder, "here");

    EXPECT_EQ(ParseSettings(R"({"servers": {"auth": ""}, "tokens": {"other": "t"}, "requestTimeout": 2.5})"),
              "");
    EXPECT_FALSE(parsed.settings.servers) << "no address means the stand-in server";
    EXPECT_EQ(parsed.settings.tokens.other, "t");
    EXPECT_EQ(parsed.settings.requestTimeout, 2.5f);

    EXPECT_EQ(ParseSettings(R"({"servers": {"auth": "https://a.example"}})"), "");
    EXPECT_EQ(parsed.settings.servers.value().auth, "https://a.example");
}

TEST_F(CommandLineTest, BadInputIsRefusedInOneLineThatQuotesNoToken) {
    EXPECT_THAT(Parse({"--colour"}), HasSubstr("--colour"));
    EXPECT_THAT(Parse({"--settings", "missing.json"}),
                HasSubstr("cannot read the settings file missing.json"));
    // In turn: no height, zero sizes, an empty height, a third number, and a width beyond the
    // range of a 32-bit integer.
    for (const char* size : {"720", "0x0", "1280x", "1280x720x2", "99999999999x720"}) {
        EXPECT_THAT(Parse({"--size", size}), HasSubstr("no screen size")) << size;
    }

    // 8 × 1024 is 8192 bytes, exactly the limit, and is accepted. The prefix adds 6, so 8198 bytes
    // are refused, and it also gives the matcher a word to look for in the message.
    const std::string longest(8 * 1024, 's');
    const std::string tooLong = "secret" + longest;
    const auto withText = [](const char* group, const char* name, const std::string& text) {
        // Doubled braces stand for single ones in the format, so this yields an object such as
        // {"tokens": {"account": "..."}}.
        return fmt::format(R"({{"{}": {{"{}": "{}"}}}})", group, name, text);
    };
    EXPECT_EQ(ParseSettings(withText("tokens", "account", longest)), "");
    for (const auto& [group, name] :
         {std::pair("tokens", "account"), {"tokens", "other"}, {"servers", "images"}, {"stores", "huawei"}}) {
        EXPECT_THAT(ParseSettings(withText(group, name, tooLong)),
                    testing::AllOf(HasSubstr(fmt::format("{}.{} must be at most 8192 bytes", group, name)),
                                   Not(HasSubstr("secret"))));
    }

    // Where a text holds a value that could be private, it is the word "secret", which the message
    // must not repeat. The first text breaks off inside its string, so the parser fails with that
    // word at hand.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tokens": {"account": "secret)", "not valid JSON"},
        {R"(["secret"])", "not a JSON object"},
        {R"({"server": {}})", "unknown setting server"},
        {R"({"tokens": "secret"})", "tokens must be an object"},
        {R"({"tokens": {"account": ["secret"]}})", "tokens.account must be a text"},
        {R"({"servers": {"autth": "secret"}})", "unknown setting servers.autth"},
        {R"({"requestTimeout": 0})", "requestTimeout"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT(ParseSettings(text), testing::AllOf(HasSubstr(message), Not(HasSubstr("secret"))));
    }
}

}  // namespace
}  // namespace kibu
