/*
 * Turns a skeleton's JSON and the files it extends into one `SkeletonData`, the most basic file
 * first, so that later files change or add to what is there. Bones are read before slots, and
 * slots before pictures and clips, because the later ones refer to the earlier by index into the
 * shared `_data`. Once the whole chain is in, clip lengths are worked out and left and right twins
 * are paired. Errors are exceptions that gain the name of the enclosing place at each level on
 * their way out, and a failed read returns no data.
 */
#include "platform/skeleton/skeleton_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace kibu {
namespace {

using Property = SkeletonData::Property;

constexpr int kNone = SkeletonData::kNone;

// The names that may follow the dot in a clip's "name.property". Red, green and blue are missing
// because a file gives them together, as "color".
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"x", Property::x},         {"y", Property::y},
    {"turn", Property::turn},   {"sx", Property::sx},
    {"sy", Property::sy},       {"scale", Property::scale},
    {"layer", Property::layer}, {"stretch", Property::stretch},
    {"alpha", Property::alpha}, {"picture", Property::picture},
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ContentError(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `read`, and puts `place` in front of whatever it finds wrong.
void Within(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error& error) {
        // Nested calls build a path from the outside in, such as "bones: arm_l: the parent must
        // come first". The old message goes in as an argument, so braces in it are not taken for
        // placeholders.
        Fail("{}: {}", place, error.what());
    }
}

/// Reads each member of the object `owner[section]`, if there is one.
void ForEach(const Json& owner, const char* section,
             const std::function<void(const std::string&, const Json&)>& read) {
    Within(section, [&] {
        // An absent section reads as nothing and has no members, so the loop does not run. The
        // members share ownership of the document and stay valid after the temporary
        // `owner[section]` is gone.
        for (const auto& member : owner[section].Members()) {
            Within(member.first, [&] { read(member.first, member.second); });
        }
    });
}

// Makes a misspelt member an error, where it would otherwise be passed over and leave a default in
// place.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : object.Members()) {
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
        // The star counts only at the end. "*" alone leaves an empty prefix and so matches all
        // items.
        if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                   : name == pattern) {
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
    // For "arm_l" the search is for "arm_" + "r". Both sides get each other's index; an item
    // without a partner keeps `kNone`.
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
    // The whole word must be used up, so "1.5s" fails although it begins with a number.
    // `from_chars` also accepts "inf" and "nan", which would spoil later comparisons of times.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        Fail("\"{}\" is not a number", word);
    }
    return number;
}

/// One channel (0 red to 2 blue) of "#RRGGBB".
float ParseChannel(std::string_view word, int channel) {
    unsigned rgb = 0;
    if (word.size() != 7 || word[0] != '#' ||
        std::from_chars(word.begin() + 1, word.end(), rgb, 16).ptr != word.end()) {
        Fail("\"{}\" is not a colour like #FFDFC4", word);
    }
    // For "#FF8000" and channel 1 the shift is 8 bits, which leaves 0xFF80; the mask keeps 0x80,
    // and 128 / 255 is about 0.5.
    return static_cast<float>((rgb >> (16 - 8 * channel)) & 0xFF) / 255;
}

EaseType ParseEase(const std::string& word) {
    const std::optional<EaseType> ease = EnumFromName<EaseType>(word);
    if (!ease) {
        Fail("no ease \"{}\"", word);
    }
    return *ease;
}

/// Parses "time value [ease], ..." or a single value that holds throughout.
std::vector<SkeletonData::Key> ParseKeys(const Json& json,
                                         const std::function<float(const std::string&)>& parseValue) {
    const std::string text = json.IsNumber() ? json.Dump() : json.AsString();
    // A text without blank or comma is one value and becomes a single key at time 0. JSON numbers
    // are turned into text first so that they take the same path.
    if (text.find_first_of(" ,") == std::string::npos) {
        return {{0, parseValue(text)}};
    }
    std::vector<SkeletonData::Key> keys;
    std::istringstream list(text);
    // `std::ws` skips the blanks after a comma and lets the list end with one. An empty item
    // between two commas still comes through and fails below for want of a value.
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
        // The first key is compared with 0, so negative times fail. Equal times are allowed: "1 0,
        // 1 5" puts two keys at the same moment. `Measure` relies on this order when it takes the
        // last key for the latest.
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

/// Leaves `value` as it is when the member is absent.
template <class T>
void ReadMember(const Json& owner, const char* member, T& value) {
    // An explicit null counts as absent too, so a file cannot use it to reset an inherited value.
    if (owner[member].HasValue()) {
        Within(member, [&] { ReadValue(value, owner[member]); });
    }
}

/// Adds one file after another to a skeleton, the most basic first.
class Reader {
public:
    explicit Reader(const SkeletonFileReader& read) : _read(read) {}

    SkeletonData Read(const std::string& name) {
        ReadFile(name);
        // Lengths wait until the whole chain is read, because an extending file may replace a clip
        // that an inherited one plays.
        Within(name + std::string(kSkeletonEnding), [&] { MeasureClips(); });
        PairTwins(_data.bones);
        PairTwins(_data.slots);
        // Moves the result out, so a reader serves for one call.
        return std::move(_data);
    }

private:
    void ReadFile(const std::string& name) {
        const std::string file = name + std::string(kSkeletonEnding);
        const Json json = _read(file);
        Within(file, [&] {
            // If "a" extends "b" and "b" extends "a", the second visit to "a" finds its name here
            // and ends the recursion.
            if (!_files.insert(name).second) {
                Fail("extends itself");
            }
            AllowOnly(json,
                      {"extends", "blend", "bones", "slots", "pictures", "clips", "animations", "always"});
            if (json["extends"].HasValue()) {
                // The base is read in full before this file's own sections, which can then
                // override it.
                ReadFile(json["extends"].AsString());
            }
            ReadSections(json);
        });
    }

    void ReadSections(const Json& json) {
        ReadMember(json, "blend", _data.blendTime);
        ForEach(json, "bones", std::bind_front(&Reader::ReadBone, this));
        ForEach(json, "slots", std::bind_front(&Reader::ReadSlot, this));
        ForEach(json, "pictures", [&](const std::string& pattern, const Json& picture) {
            for (const int slot : Matching(_data.slots, "slot", pattern)) {
                // Looked up separately for each slot, since the same short name may lead to
                // different sheets.
                _data.slots[slot].picture = Picture(slot, picture.AsString());
            }
        });
        // All names first, so that a clip may play one that is written further down.
        ForEach(json, "clips", [&](const std::string& name, const Json&) { Declare(name, false); });
        ForEach(json, "animations", [&](const std::string& name, const Json&) { Declare(name, true); });
        // From here on `_data.clips` no longer grows while this file is read, so the reference
        // that `ReadClip` holds stays valid. Reading a clip may still add pictures.
        ForEach(json, "clips", std::bind_front(&Reader::ReadClip, this));
        ForEach(json, "animations", std::bind_front(&Reader::ReadClip, this));
        Within("always", [&] {
            for (const Json& clip : json["always"].Items()) {
                // Adds to the inherited list and does not replace it.
                _data.always.push_back(ClipNamed(clip.AsString()));
            }
        });
    }

    void ReadBone(const std::string& name, const Json& json) {
        AllowOnly(json, {"parent", "at", "turn", "scale", "mirror"});
        int index = _data.FindBone(name);
        // A bone that is already there keeps its place and whatever members this file leaves out,
        // so an extending file can change the turn alone.
        if (index == kNone) {
            index = static_cast<int>(_data.bones.size());
            _data.bones.emplace_back().name = name;
        }
        SkeletonData::Bone& bone = _data.bones[index];
        if (json["parent"].HasValue()) {
            bone.parent = BoneNamed(json["parent"].AsString());
            // Keeps parents at lower indices than their children, so one forward pass meets a
            // parent first and there can be no loop. A bone that names itself is found at its own
            // index and fails here as well. An inherited bone cannot be hung below one that an
            // extending file adds.
            if (bone.parent >= index) {
                Fail("the parent must come first");
            }
        }
        ReadMember(json, "at", bone.at);
        ReadMember(json, "turn", bone.turn);
        ReadMember(json, "scale", bone.scale);
        ReadMember(json, "mirror", bone.mirror);
    }

    void ReadSlot(const std::string& name, const Json& json) {
        AllowOnly(json, {"bone", "layer", "sheet", "picture"});
        int index = _data.FindSlot(name);
        if (index == kNone) {
            index = static_cast<int>(_data.slots.size());
            SkeletonData::Slot added;
            added.name = name;
            // Without a "bone", a new slot hangs on the bone of its own name, and it is an error
            // if there is none.
            added.bone = BoneNamed(json["bone"].StringOr(name));
            // One in front of the slot added before it: after a slot on layer 10, the next starts
            // at 11. The new slot is pushed afterwards so that `back()` still means the previous
            // one.
            added.layer = _data.slots.empty() ? 0 : _data.slots.back().layer + 1;
            _data.slots.push_back(std::move(added));
        } else if (json["bone"].HasValue()) {
            _data.slots[index].bone = BoneNamed(json["bone"].AsString());
        }
        SkeletonData::Slot& slot = _data.slots[index];
        ReadMember(json, "layer", slot.layer);
        // The sheet must be set before the picture is read, because `Picture` uses it to complete
        // a short name.
        ReadMember(json, "sheet", slot.sheet);
        if (json["picture"].HasValue()) {
            slot.picture = Picture(index, json["picture"].AsString());
        }
    }

    /// Makes an empty clip, in the place of an inherited one of that name.
    void Declare(const std::string& name, bool isAnimation) {
        const int index = _data.FindClip(name);
        // Inherited cues and the "always" list hold indices, so reusing the place makes them play
        // the new clip. Nothing of the old clip's content is kept.
        SkeletonData::Clip& clip = index == kNone ? _data.clips.emplace_back() : _data.clips[index];
        clip = {};
        clip.name = name;
        clip.isAnimation = isAnimation;
    }

    void ReadClip(const std::string& name, const Json& json) {
        SkeletonData::Clip& clip = _data.clips[_data.FindClip(name)];
        for (const auto& member : json.Members()) {
            Within(member.first, [&] { ReadClipMember(clip, member.first, member.second); });
        }
    }

    void ReadClipMember(SkeletonData::Clip& clip, const std::string& member, const Json& value) {
        if (member == "length") {
            clip.length = value.AsFloat();
        } else if (member == "play") {
            for (const Json& cue : value.Items()) {
                clip.cues.push_back(ReadCue(cue));
            }
        } else if (member == "while") {
            for (const auto& [slot, pictures] : value.Members()) {
                clip.conditions.push_back(ReadCondition(slot, pictures));
            }
        } else if (const size_t dot = member.rfind('.'); dot != std::string::npos) {
            // Splits at the last dot, so "arm.upper.turn" means the property "turn" of
            // "arm.upper".
            ReadTimelines(clip, member.substr(0, dot), member.substr(dot + 1), value);
        } else {
            Fail("neither \"length\", \"play\", \"while\" nor \"name.property\"");
        }
    }

    SkeletonData::Cue ReadCue(const Json& json) const {
        SkeletonData::Cue cue;
        if (json.IsString()) {
            // A bare name is short for a cue with all defaults: from time 0, at normal speed and
            // full weight.
            cue.clip = ClipNamed(json.AsString());
            return cue;
        }
        AllowOnly(json, {"clip", "at", "until", "fade", "ease", "speed", "weight", "mirror"});
        cue.clip = ClipNamed(json["clip"].StringOr(""));
        ReadMember(json, "at", cue.at);
        ReadMember(json, "ease", cue.ease);
        ReadMember(json, "speed", cue.speed);
        ReadMember(json, "weight", cue.weight);
        ReadMember(json, "mirror", cue.mirror);
        if (json["until"].HasValue()) {
            cue.until = json["until"].AsFloat();
        }
        if (json["fade"].HasValue()) {
            cue.fade = json["fade"].AsFloat();
        }
        // A speed of 0 is refused too, because `Measure` divides by it. Without "until" the start
        // is compared with itself and passes; "at" 2 with "until" 1 does not.
        if (cue.speed <= 0 || cue.until.value_or(cue.at) < cue.at) {
            Fail("\"{}\" runs backwards", _data.clips[cue.clip].name);
        }
        return cue;
    }

    SkeletonData::Condition ReadCondition(const std::string& slot, const Json& pictures) {
        SkeletonData::Condition condition{Known(_data.FindSlot(slot), "slot", slot), {}};
        for (const Json& picture : pictures.Items()) {
            // "none" becomes `kNone`, so a condition can also ask for an empty slot.
            condition.pictures.push_back(Picture(condition.slot, picture.AsString()));
        }
        return condition;
    }

    void ReadTimelines(SkeletonData::Clip& clip, const std::string& pattern, const std::string& propertyName,
                       const Json& keys) {
        if (propertyName == "color") {
            ReadColorTimelines(clip, pattern, keys);
            return;
        }
        const auto* known =
            std::ranges::find(kProperties, propertyName, &std::pair<std::string_view, Property>::first);
        if (known == std::end(kProperties)) {
            Fail("no property \"{}\"", propertyName);
        }
        const Property property = known->second;
        // Depends on the order of the enum: what stands before `picture` belongs to bones, the
        // rest to slots. A new property must go on the right side. "layer" is therefore looked up
        // among the bones here, although slots have a layer of their own.
        const bool ofBone = property < Property::picture;
        for (const int target :
             ofBone ? Matching(_data.bones, "bone", pattern) : Matching(_data.slots, "slot", pattern)) {
            const auto parseValue = [&](const std::string& word) {
                if (property != Property::picture) {
                    return ParseNumber(word);
                }
                // Keys hold floats, so a picture is stored as its index, with -1 for an empty slot
                // and -2 for a released one.
                return static_cast<float>(word == "-" ? SkeletonData::kReleased : Picture(target, word));
            };
            // The keys are parsed anew for each target because a picture's index depends on the
            // slot's sheet.
            clip.timelines.push_back({property, target, ParseKeys(keys, parseValue)});
        }
    }

    void ReadColorTimelines(SkeletonData::Clip& clip, const std::string& pattern, const Json& keys) const {
        for (const int slot : Matching(_data.slots, "slot", pattern)) {
            for (const Property property : {Property::red, Property::green, Property::blue}) {
                // Needs red, green and blue to follow one another in the enum, which gives 0, 1
                // and 2. The same text is parsed once per channel, so the three timelines agree in
                // times and eases.
                const int channel = static_cast<int>(property) - static_cast<int>(Property::red);
                const auto parseValue = [&](const std::string& word) { return ParseChannel(word, channel); };
                clip.timelines.push_back({property, slot, ParseKeys(keys, parseValue)});
            }
        }
    }

    void MeasureClips() {
        for (SkeletonData::Clip& clip : _data.clips) {
            Within(clip.name, [&] {
                // `Measure` stands first so that it runs for plain clips too and stores their
                // lengths. Those may stay at 0, as a pose does.
                if (Measure(clip, 0) <= 0 && clip.isAnimation) {
                    Fail("an animation needs a length");
                }
            });
        }
    }

    /// A clip without a length of its own lasts to its last key or to the end of the last clip it plays.
    float Measure(SkeletonData::Clip& clip, size_t depth) {
        // A chain without repeats cannot be deeper than the number of clips. With 3 clips,
        // reaching depth 4 proves that one of them leads back to itself.
        if (depth > _data.clips.size()) {
            Fail("\"{}\" plays itself", clip.name);
        }
        float last = 0;
        for (const SkeletonData::Cue& cue : clip.cues) {
            // A clip of length 3 at speed 2 takes 1.5; started at 1 it ends at 2.5. An "until"
            // replaces that end, whether it is earlier or later.
            const float played = Measure(_data.clips[cue.clip], depth + 1) / cue.speed;
            last = std::max(last, cue.until.value_or(cue.at + played));
        }
        for (const SkeletonData::Timeline& timeline : clip.timelines) {
            // `ParseKeys` never returns an empty list, so `back()` is valid.
            last = std::max(last, timeline.keys.back().time);
        }
        // A length from the file wins. The clips it plays are walked all the same, so a loop is
        // found even when lengths are given.
        if (clip.length <= 0) {
            clip.length = last;
        }
        return clip.length;
    }

    int Picture(int slot, const std::string& word) {
        const SpritePtr picture = LoadSlotPicture(_data.slots[slot], word);
        if (!picture) {
            return kNone;
        }
        // Compares the sprites' pointers and not their names, so two names that load the same
        // sprite share one index. When none is found, the index equals the old size, which is
        // where the new picture goes.
        const auto index = std::ranges::find(_data.pictures, picture) - _data.pictures.begin();
        if (index == std::ssize(_data.pictures)) {
            _data.pictures.push_back(picture);
        }
        return static_cast<int>(index);
    }

    int BoneNamed(const std::string& name) const { return Known(_data.FindBone(name), "bone", name); }
    int ClipNamed(const std::string& name) const { return Known(_data.FindClip(name), "clip", name); }

    // Refers to the caller's function, which outlives the reader because the reader lasts for just
    // one `ReadSkeleton` call.
    const SkeletonFileReader& _read;
    SkeletonData _data;
    std::set<std::string> _files;
};

}  // namespace

SkeletonData ReadSkeleton(const std::string& name, const SkeletonFileReader& read) {
    return Reader(read).Read(name);
}

}  // namespace kibu
