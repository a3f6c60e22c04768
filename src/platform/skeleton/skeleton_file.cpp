#include "platform/skeleton/skeleton_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kibu {
namespace {

// The order of bones and slots means something.
using Json = nlohmann::ordered_json;
using Property = SkeletonData::Property;

constexpr int kNone = SkeletonData::kNone;
constexpr std::string_view kFileEnding = ".skeleton.json";

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::x},         {"y", Property::y},
    {"turn", Property::turn},   {"sx", Property::sx},
    {"sy", Property::sy},       {"scale", Property::scale},
    {"layer", Property::layer}, {"stretch", Property::stretch},
    {"alpha", Property::alpha}, {"picture", Property::picture},
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw SkeletonError(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `read`, and puts `place` in front of whatever it finds wrong.
void Within(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const SkeletonError& error) {
        Fail("{}: {}", place, error.what());
    } catch (const Json::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

/// Reads each member of the object `owner[section]`, if there is one.
void ForEach(const Json& owner, const char* section, const std::function<void(const std::string&, const Json&)>& read) {
    if (!owner.contains(section)) {
        return;
    }
    Within(section, [&] {
        for (const auto& member : owner[section].get_ref<const Json::object_t&>()) {
            Within(member.first, [&] { read(member.first, member.second); });
        }
    });
}

void AllowOnly(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (std::ranges::find(known, name) == known.end()) {
            Fail("unknown member \"{}\"", name);
        }
    }
}

int Known(int index, std::string_view kind, std::string_view name) {
    if (index == kNone) {
        Fail("no {} \"{}\"", kind, name);
    }
    return index;
}

/// The bones or slots that a name stands for: "arm_*" is every one that begins with "arm_".
template <class Named>
std::vector<int> Matching(const std::vector<Named>& items, std::string_view kind, std::string_view pattern) {
    std::vector<int> found;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i].name;
        if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern) {
            found.push_back(static_cast<int>(i));
        }
    }
    if (found.empty()) {
        Fail("no {} \"{}\"", kind, pattern);
    }
    return found;
}

template <class Named>
void PairTwins(std::vector<Named>& items) {
    for (size_t left = 0; left < items.size(); ++left) {
        const std::string& name = items[left].name;
        const auto right = std::ranges::find(items, name.substr(0, name.size() - 1) + "r", &Named::name);
        if (name.ends_with("_l") && right != items.end()) {
            items[left].twin = static_cast<int>(right - items.begin());
            right->twin = static_cast<int>(left);
        }
    }
}

float ParseNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        Fail("\"{}\" is not a number", word);
    }
    return number;
}

/// One channel (0 red to 2 blue) of "#RRGGBB".
float ParseChannel(std::string_view word, int channel) {
    unsigned rgb = 0;
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.begin() + 1, word.end(), rgb, 16).ptr != word.end()) {
        Fail("\"{}\" is not a colour like #FFDFC4", word);
    }
    return static_cast<float>((rgb >> (16 - 8 * channel)) & 0xFF) / 255;
}

EaseType ParseEase(const std::string& word) {
    const std::optional<EaseType> ease = EaseFromName(word);
    if (!ease) {
        Fail("no ease \"{}\"", word);
    }
    return *ease;
}

/// Parses "time value [ease], ..." or a single value that holds throughout.
std::vector<SkeletonData::Key> ParseKeys(const Json& json, const std::function<float(const std::string&)>& parseValue) {
    const std::string text = json.is_number() ? json.dump() : json.get<std::string>();
    if (text.find_first_of(" ,") == std::string::npos) {
        return {{0, parseValue(text)}};
    }
    std::vector<SkeletonData::Key> keys;
    std::istringstream list(text);
    for (std::string item; std::getline(list >> std::ws, item, ',');) {
        std::string time, value, ease, surplus;
        std::istringstream(item) >> time >> value >> ease >> surplus;
        if (value.empty() || !surplus.empty()) {
            Fail("\"{}\" is not \"time value\" or \"time value ease\"", item);
        }
        SkeletonData::Key key{ParseNumber(time), parseValue(value)};
        if (!ease.empty()) {
            key.ease = ParseEase(ease);
        }
        if (key.time < (keys.empty() ? 0 : keys.back().time)) {
            Fail("\"{}\" goes back in time", item);
        }
        keys.push_back(key);
    }
    if (keys.empty()) {
        Fail("no keys");
    }
    return keys;
}

glm::vec2 ReadPair(const Json& owner, const char* member, glm::vec2 fallback) {
    const auto [x, y] = owner.value(member, std::pair(fallback.x, fallback.y));
    return {x, y};
}

/// Adds one file after another to a skeleton, the most basic first.
class Reader {
public:
    explicit Reader(const SkeletonSource& source) : _source(source) {}

    SkeletonData Read(const std::string& name) {
        ReadFile(name);
        Within(name + std::string(kFileEnding), [&] { MeasureClips(); });
        PairTwins(_data.bones);
        PairTwins(_data.slots);
        return std::move(_data);
    }

private:
    void ReadFile(const std::string& name) {
        const std::string file = name + std::string(kFileEnding);
        Within(file, [&] {
            const std::optional<std::string> text = _source.read(file);
            if (!text) {
                Fail("no such file");
            }
            if (!_files.insert(name).second) {
                Fail("extends itself");
            }
            const Json json = Json::parse(*text);
            AllowOnly(json, {"extends", "blend", "bones", "slots", "pictures", "clips", "animations", "always"});
            const std::string folder = name.substr(0, name.rfind('/') + 1);
            _folder = folder;
            if (json.contains("extends")) {
                ReadFile(Resolve(json["extends"]));
                _folder = folder;
            }
            ReadSections(json);
        });
    }

    void ReadSections(const Json& json) {
        _data.blendTime = json.value("blend", _data.blendTime);
        ForEach(json, "bones", std::bind_front(&Reader::ReadBone, this));
        ForEach(json, "slots", std::bind_front(&Reader::ReadSlot, this));
        ForEach(json, "pictures", [&](const std::string& pattern, const Json& picture) {
            for (const int slot : Matching(_data.slots, "slot", pattern)) {
                _data.slots[slot].picture = Picture(slot, picture);
            }
        });
        // All names first, so that a clip may play one that is written further down.
        ForEach(json, "clips", [&](const std::string& name, const Json&) { Declare(name, false); });
        ForEach(json, "animations", [&](const std::string& name, const Json&) { Declare(name, true); });
        ForEach(json, "clips", std::bind_front(&Reader::ReadClip, this));
        ForEach(json, "animations", std::bind_front(&Reader::ReadClip, this));
        Within("always", [&] {
            for (const Json& clip : json.value("always", Json::array())) {
                _data.always.push_back(ClipNamed(clip));
            }
        });
    }

    void ReadBone(const std::string& name, const Json& json) {
        AllowOnly(json, {"parent", "at", "turn", "scale", "mirror"});
        int index = _data.FindBone(name);
        if (index == kNone) {
            index = static_cast<int>(_data.bones.size());
            _data.bones.emplace_back().name = name;
        }
        SkeletonData::Bone& bone = _data.bones[index];
        if (json.contains("parent")) {
            bone.parent = BoneNamed(json["parent"]);
            if (bone.parent >= index) {
                Fail("the parent must come first");
            }
        }
        bone.at = ReadPair(json, "at", bone.at);
        bone.turn = json.value("turn", bone.turn);
        bone.scale = ReadPair(json, "scale", bone.scale);
        bone.mirror = json.value("mirror", bone.mirror);
    }

    void ReadSlot(const std::string& name, const Json& json) {
        AllowOnly(json, {"bone", "layer", "sheet", "picture"});
        int index = _data.FindSlot(name);
        if (index == kNone) {
            index = static_cast<int>(_data.slots.size());
            SkeletonData::Slot added;
            added.name = name;
            added.bone = BoneNamed(json.value("bone", name));
            added.layer = _data.slots.empty() ? 0 : _data.slots.back().layer + 1;
            _data.slots.push_back(std::move(added));
        } else if (json.contains("bone")) {
            _data.slots[index].bone = BoneNamed(json["bone"]);
        }
        SkeletonData::Slot& slot = _data.slots[index];
        slot.layer = json.value("layer", slot.layer);
        slot.sheet = Resolve(json.value("sheet", slot.sheet));
        if (json.contains("picture")) {
            slot.picture = Picture(index, json["picture"]);
        }
    }

    /// Makes an empty clip, in the place of an inherited one of that name.
    void Declare(const std::string& name, bool isAnimation) {
        const int index = _data.FindClip(name);
        SkeletonData::Clip& clip = index == kNone ? _data.clips.emplace_back() : _data.clips[index];
        clip = {};
        clip.name = name;
        clip.isAnimation = isAnimation;
    }

    void ReadClip(const std::string& name, const Json& json) {
        SkeletonData::Clip& clip = _data.clips[_data.FindClip(name)];
        for (const auto& member : json.get_ref<const Json::object_t&>()) {
            Within(member.first, [&] { ReadClipMember(clip, member.first, member.second); });
        }
    }

    void ReadClipMember(SkeletonData::Clip& clip, const std::string& member, const Json& value) {
        if (member == "length") {
            clip.length = value;
        } else if (member == "play") {
            for (const Json& cue : value) {
                clip.cues.push_back(ReadCue(cue.is_string() ? Json{{"clip", cue}} : cue));
            }
        } else if (member == "while") {
            for (const auto& [slot, pictures] : value.get_ref<const Json::object_t&>()) {
                clip.conditions.push_back(ReadCondition(slot, pictures));
            }
        } else if (const size_t dot = member.rfind('.'); dot != std::string::npos) {
            ReadTimelines(clip, member.substr(0, dot), member.substr(dot + 1), value);
        } else {
            Fail("neither \"length\", \"play\", \"while\" nor \"name.property\"");
        }
    }

    SkeletonData::Cue ReadCue(const Json& json) const {
        AllowOnly(json, {"clip", "at", "until", "fade", "ease", "speed", "weight", "mirror"});
        SkeletonData::Cue cue;
        cue.clip = ClipNamed(json.at("clip"));
        cue.at = json.value("at", cue.at);
        cue.speed = json.value("speed", cue.speed);
        cue.weight = json.value("weight", cue.weight);
        cue.mirror = json.value("mirror", cue.mirror);
        if (json.contains("until")) {
            cue.until = json["until"].get<float>();
        }
        if (json.contains("fade")) {
            cue.fade = json["fade"].get<float>();
        }
        if (json.contains("ease")) {
            cue.ease = ParseEase(json["ease"]);
        }
        if (cue.speed <= 0 || cue.until.value_or(cue.at) < cue.at) {
            Fail("\"{}\" runs backwards", _data.clips[cue.clip].name);
        }
        return cue;
    }

    SkeletonData::Condition ReadCondition(const std::string& slot, const Json& pictures) {
        SkeletonData::Condition condition{Known(_data.FindSlot(slot), "slot", slot), {}};
        for (const Json& picture : pictures) {
            condition.pictures.push_back(Picture(condition.slot, picture));
        }
        return condition;
    }

    void ReadTimelines(SkeletonData::Clip& clip, const std::string& pattern, const std::string& propertyName,
                       const Json& keys) {
        if (propertyName == "color") {
            ReadColorTimelines(clip, pattern, keys);
            return;
        }
        const auto* known = std::ranges::find(kProperties, propertyName, &std::pair<std::string_view, Property>::first);
        if (known == std::end(kProperties)) {
            Fail("no property \"{}\"", propertyName);
        }
        const Property property = known->second;
        const bool ofBone = property < Property::picture;
        for (const int target : ofBone ? Matching(_data.bones, "bone", pattern) : Matching(_data.slots, "slot", pattern)) {
            const auto parseValue = [&](const std::string& word) {
                if (property != Property::picture) {
                    return ParseNumber(word);
                }
                return static_cast<float>(word == "-" ? SkeletonData::kReleased : Picture(target, word));
            };
            clip.timelines.push_back({property, target, ParseKeys(keys, parseValue)});
        }
    }

    void ReadColorTimelines(SkeletonData::Clip& clip, const std::string& pattern, const Json& keys) const {
        for (const int slot : Matching(_data.slots, "slot", pattern)) {
            for (const Property property : {Property::red, Property::green, Property::blue}) {
                const int channel = static_cast<int>(property) - static_cast<int>(Property::red);
                const auto parseValue = [&](const std::string& word) { return ParseChannel(word, channel); };
                clip.timelines.push_back({property, slot, ParseKeys(keys, parseValue)});
            }
        }
    }

    void MeasureClips() {
        for (SkeletonData::Clip& clip : _data.clips) {
            Within(clip.name, [&] {
                if (Measure(clip, 0) <= 0 && clip.isAnimation) {
                    Fail("an animation needs a length");
                }
            });
        }
    }

    /// A clip without a length of its own lasts to its last key or to the end of the last clip it plays.
    float Measure(SkeletonData::Clip& clip, size_t depth) {
        if (depth > _data.clips.size()) {
            Fail("\"{}\" plays itself", clip.name);
        }
        float last = 0;
        for (const SkeletonData::Cue& cue : clip.cues) {
            const float played = Measure(_data.clips[cue.clip], depth + 1) / cue.speed;
            last = std::max(last, cue.until.value_or(cue.at + played));
        }
        for (const SkeletonData::Timeline& timeline : clip.timelines) {
            last = std::max(last, timeline.keys.back().time);
        }
        if (clip.length <= 0) {
            clip.length = last;
        }
        return clip.length;
    }

    int Picture(int slot, const std::string& word) {
        if (word == "none") {
            return kNone;
        }
        const std::string name = word.starts_with("./") ? Resolve(word) : PictureName(_data.slots[slot], word);
        const auto [entry, isNew] = _pictures.try_emplace(name, static_cast<int>(_data.pictures.size()));
        if (isNew) {
            if (!_source.hasPicture(name)) {
                Fail("no picture \"{}\"", name);
            }
            _data.pictures.push_back(name);
        }
        return entry->second;
    }

    int BoneNamed(const std::string& name) const { return Known(_data.FindBone(name), "bone", name); }
    int ClipNamed(const std::string& name) const { return Known(_data.FindClip(name), "clip", name); }
    std::string Resolve(const std::string& name) const { return name.starts_with("./") ? _folder + name.substr(2) : name; }

    const SkeletonSource& _source;
    SkeletonData _data;
    std::set<std::string> _files;
    std::map<std::string, int> _pictures;
    std::string _folder;  // of the file being read, with its last slash
};

}  // namespace

SkeletonData ReadSkeleton(const std::string& name, const SkeletonSource& source) { return Reader(source).Read(name); }

}  // namespace kibu
