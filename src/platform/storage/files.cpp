/*
 * Reads and replaces whole files, and reports failure through return values and the log. A write
 * goes to a temporary file in the same folder, is forced to disk and then takes the final name by
 * renaming. What an interrupted write leaves behind is recognised later by its name alone.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

constexpr std::string_view kUnfinishedStart = ".kibu-unfinished-";
constexpr std::string_view kUnfinishedEnd = ".tmp";

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fwrite` returns 0 for an empty block, so empty content skips it. `fflush` hands the buffer
    // to the system and `fsync` sends it to the disk; both must succeed before the caller renames,
    // or the new name could stand for missing content.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken counts as unreadable, so a partial text is
    // not returned.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // a folder that cannot be made shows in the write
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // In the same folder and so on the same file system, which `rename` needs to replace the
    // target in one step.
    const std::string temporary = UnfinishedOf(path);
    if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Logged before the clean-up, which could change `errno`.
    Log::Error("cannot write " + path + ": " + std::strerror(errno));
    std::filesystem::remove(temporary, ignored);
    return false;
}

std::string Files::UnfinishedOf(const std::string& path) {
    const std::filesystem::path file(path);
    // Sixteen hex digits stand in for the name, so the temporary name always has 37 characters,
    // even when the file's own is close to the system's limit.
    const std::size_t name = std::hash<std::string>{}(file.filename().string());
    return (file.parent_path() / fmt::format("{}{:016x}{}", kUnfinishedStart, name, kUnfinishedEnd)).string();
}

void Files::RemoveUnfinished(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;  // a folder that cannot be read holds nothing to remove
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;  // a file that cannot be removed is tried again at the next start
        const std::string name = entry->path().filename().string();
        // The digits between are not checked, since `std::hash` need not give the same value in
        // another run.
        if (name.starts_with(kUnfinishedStart) && name.ends_with(kUnfinishedEnd) &&
            entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

void Files::SetAside(const std::string& path, const std::string& what) {
    const std::string aside = path + ".damaged";
    std::error_code error;
    // An earlier ".damaged" file is replaced, so the latest one is kept.
    std::filesystem::rename(path, aside, error);
    Log::Error(what + " are damaged and " +
               (error ? "cannot be set aside: " + error.message() : "were set aside as " + aside));
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::uintmax_t> Files::SizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::string Files::InDataFolder(std::string_view name) { return DataFolder() + "/" + std::string(name); }

std::string Files::DataFolder() { return Engine::Current().Options().dataFolder; }

}  // namespace kibu
