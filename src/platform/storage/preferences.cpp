#include "platform/storage/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace kibu {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The file is rewritten whole at every save: a value this long is a fault, never a preference.
constexpr std::size_t kLongestText = 64 * 1024;  // bytes

bool IsTooLong(std::string_view text) { return text.size() > kLongestText; }

// The file is one JSON object: {"coins": {"int": 3}, "name": {"string": "Mia"}}.
Value ParseValue(const Json& json) {
    if (json["int"].HasValue()) {
        return json["int"].AsInt();
    }
    if (json["float"].HasValue()) {
        return json["float"].AsFloat();
    }
    return json["string"].AsString();
}

struct Parsed {
    Values values;
    bool isAnyTooLong = false;
};

Parsed Parse(const std::string& text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject()) {
        throw JsonError("not an object");
    }
    Parsed parsed;
    for (const auto& [key, value] : json.Members()) {
        Value read = ParseValue(value);
        const std::string* string = std::get_if<std::string>(&read);
        if (IsTooLong(key) || (string != nullptr && IsTooLong(*string))) {
            parsed.isAnyTooLong = true;
        } else {
            parsed.values.emplace(key, std::move(read));
        }
    }
    return parsed;
}

std::string Spell(int value) { return fmt::format(R"("int": {})", value); }
std::string Spell(float value) { return fmt::format(R"("float": {})", static_cast<double>(value)); }
std::string Spell(const std::string& value) { return R"("string": )" + Json::Quote(value); }

std::string Spell(const Values& values) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : values) {
        const std::string typed = std::visit([](const auto& plain) { return Spell(plain); }, value);
        lines.push_back(fmt::format("  {}: {{{}}}", Json::Quote(key), typed));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

/// Writes the file on a thread of its own, since a disk that is busy can hold a write for longer than many
/// frames. The texts are written in the order they are handed over; a newer one takes the place of one that
/// has not yet begun, so the file always ends with the newest.
class Writer {
public:
    explicit Writer(std::string path) : _path(std::move(path)) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() {
        {
            const std::scoped_lock lock(_mutex);
            _isEnding = true;
        }
        _changed.notify_all();
        _thread.join();  // after the text in hand and the one waiting, if any
    }

    /// Begins at once unless a write is under way.
    void Hand(std::string text) {
        {
            const std::scoped_lock lock(_mutex);
            _next = std::move(text);
            _hasFailed = false;
        }
        _changed.notify_all();
    }

    /// Until every text handed over is on the disk, or has failed.
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_next && !_isWriting; });
    }

    /// Whether the newest text failed to reach the disk; asking clears it.
    bool TakeFailure() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_hasFailed, false);
    }

private:
    void WriteAsHanded() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _next || _isEnding; });
            if (!_next) {
                return;
            }
            const std::string text = *std::exchange(_next, std::nullopt);
            _isWriting = true;
            lock.unlock();
            const bool isWritten = Files::Write(_path, text);  // logs a failure
            lock.lock();
            _isWriting = false;
            _hasFailed = !isWritten && !_next;  // a newer text makes up for the failure
            _changed.notify_all();
        }
    }

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _next;
    bool _isWriting = false;
    bool _hasFailed = false;
    bool _isEnding = false;
    std::thread _thread{[this] { WriteAsHanded(); }};  // last, so that it begins with all the rest made
};

class Store : public Tracked {
public:
    Store() {
        Load();
        Engine& engine = Engine::Current();
        engine.On(FramePhase::end).Add({this, &Store::SaveWhenDue});
        engine.pauseChanged.Add({this, [this](bool) { Save(); }});
        engine.quitting.Add({this, &Store::SaveAndWait});
    }
    ~Store() override { SaveAndWait(); }

    const Value* Find(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value != nullptr ? *value : fallback;
    }

    void Set(std::string_view key, Value value) {
        if (const Value* known = Find(key); known == nullptr || *known != value) {
            _values.insert_or_assign(std::string(key), std::move(value));
            OnChanged();
        }
    }

    void Remove(std::string_view key) {
        if (_values.erase(std::string(key)) > 0) {
            OnChanged();
        }
    }

    /// Hands the values to the writer, which begins at once unless it is still writing earlier ones.
    void Save() {
        TakeFailure();
        if (std::exchange(_isChanged, false)) {
            _writer.Hand(Spell(_values));
            _secondsToSave = kRetryDelay;
        }
    }

    /// The app may be killed once this returns.
    void SaveAndWait() {
        Save();
        Wait();
    }

    void Wait() {
        _writer.Wait();
        TakeFailure();
    }

private:
    static constexpr float kSaveDelay = 0.5f;  // seconds; a burst of changes costs one write
    static constexpr float kRetryDelay = 30;   // seconds

    void Load() {
        if (!Files::Exists(_path)) {
            return;
        }
        try {
            Parsed parsed = Parse(Files::Read(_path).value_or(""));
            _values = std::move(parsed.values);
            if (parsed.isAnyTooLong) {
                // The file keeps the long value for whoever looks into it; the others are written anew at
                // once, and waited for, since a kill before the next save would otherwise leave none of them.
                Files::SetAside(_path, "the preferences");
                _isChanged = true;
                SaveAndWait();
            }
        } catch (const JsonError&) {
            // The parser's own message quotes the file, which may hold a token.
            Files::SetAside(_path, "the preferences");
        }
    }

    void OnChanged() {
        if (!std::exchange(_isChanged, true)) {
            _secondsToSave = kSaveDelay;
        }
        if (Engine::Current().IsPaused()) {
            Save();  // there may never be another frame
        }
    }

    /// A failed write is tried again after a while, as the file keeps the values saved before.
    void TakeFailure() {
        if (_writer.TakeFailure() && !std::exchange(_isChanged, true)) {
            _secondsToSave = kRetryDelay;
        }
    }

    void SaveWhenDue() {
        TakeFailure();
        _secondsToSave -= Time::RealDelta();
        if (_secondsToSave <= 0) {
            Save();
        }
    }

    std::string _path = Files::InDataFolder("preferences.json");
    Values _values;
    bool _isChanged = false;
    float _secondsToSave = 0;
    Writer _writer{_path};  // last, so that it ends first, with every text written
};

}  // namespace

bool Preferences::Has(std::string_view key) { return Service<Store>().Find(key) != nullptr; }
void Preferences::Remove(std::string_view key) { Service<Store>().Remove(key); }

int Preferences::GetInt(std::string_view key, int fallback) { return Service<Store>().Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Service<Store>().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Service<Store>().Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Service<Store>().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {  // JSON cannot hold it, and the whole file would read as damaged
        Log::Error(fmt::format("the preference {} cannot be {}", key, value));
        return;
    }
    Service<Store>().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (IsTooLong(value)) {
        Log::Error(fmt::format("the preference {} cannot be {} bytes long", key, value.size()));
        return;
    }
    Service<Store>().Set(key, std::string(value));
}

void Preferences::Save() { Service<Store>().Save(); }
void Preferences::WaitForWrites() { Service<Store>().Wait(); }

}  // namespace kibu
