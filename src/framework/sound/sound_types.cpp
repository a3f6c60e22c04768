/*
 * Turns the id of an effect into the name of its resource, and gives each id enum its list of
 * names. `GetSoundStrByType` first looks for a row in `kResources`, which may set a file name, a
 * number of variants or both. Where no file is named, the name comes from the enum, so the lists
 * further down are more than labels. `GetCount` then adds the suffix of a random variant. The
 * tables are constant; only the random draw changes from call to call.
 */
#include "framework/sound/sound_types.h"

#include <algorithm>

#include "platform/scene/random.h"

namespace kibu {
namespace {

using enum SOUND_TYPE;

// One exception to the rule that an effect plays a single file named like its id. Rows are filled
// by position, so one that only sets `variants` must still pass `{}` for the name, as
// `Game5_BgLeaf` does.
struct Resource {
    SOUND_TYPE type;
    // A view, not a copy: a row may hold only text that lives as long as the program, as the
    // literals below do, because `ResourceOf` hands the view on.
    std::string_view name = {};  // empty: the name of the id
    // 0 stands for a single file without a suffix. The `_0` in "all_scenes/click_0" is part of the
    // name and is not drawn.
    int variants = 0;
};

/// An effect that is not listed is one file with the name of its id.
constexpr Resource kResources[] = {
    {common_click, "all_scenes/click_0"},
    {common_desire, "all_scenes/desire"},
    {common_waiting, "all_scenes/waiting"},
    {common_result, "panel_control/result"},
    {start_body, "start/body"},
    {start_bow, "start/bow"},
    {start_hand, "start/hand"},
    {start_head, "start/head"},
    {start_leg, "start/leg"},
    {kitchen_baby_clear, "kitchen/baby_clear"},
    {kitchen_drink_milk, "kitchen/drink_milk"},
    {kitchen_eat_apple, "kitchen/eat_apple"},
    {kitchen_eat_cake, "kitchen/eat_cake"},
    {kitchen_eat_porridge, "kitchen/eat_porridge"},
    {kitchen_happy_eat, "kitchen/happy_eat"},
    {kitchen_napkin_clear, "kitchen/napkin_clear"},
    {kitchen_waiting_eat, "kitchen/waiting_eat"},
    {gameroom_ball, "game_room/ball_0"},
    {gameroom_drum, "game_room/drum_0"},
    {gameroom_joy, "game_room/joy"},
    {gameroom_rattle, "game_room/rattle"},
    {bathroom_bubble_pop, "bath/bubble_pop"},
    {bathroom_bubbles, "bath/bubbles"},
    {bathroom_close_eye, "bath/close_eye", 2},
    {bathroom_duck, "bath/duck_0"},
    {bathroom_joy, "bath/joy_0"},
    {bathroom_pistol_shoot, "bath/pistol_shoot"},
    {bathroom_ship, "bath/ship_1"},
    {bathroom_shower, "bath/shower"},
    {bathroom_water_pop, "bath/water_pop_0"},
    {bathroom_wisp, "bath/wisp"},
    {bedroom_freeze, "bedroom/freeze_0"},
    {bedroom_musicbox, "bedroom/musicbox"},
    {bedroom_nightlight_switch, "bedroom/nightlight_switch"},
    {bedroom_sleep, "bedroom/sleep"},
    {bedroom_wakeup, "bedroom/wakeup"},
    {bedroom_yawn, "bedroom/yawn"},
    {tablet_balloons_balloon_pop, "tablet_balloons/balloon_pop", 3},
    {tablet_balloons_birds, "tablet_balloons/birds", 4},
    {tablet_ostrich_fly, "tablet_ostrich/fly"},
    {tablet_ostrich_speedup, "tablet_ostrich/speedup"},
    {tablet_ostrich_star, "tablet_ostrich/star"},
    {tablet_ostrich_time, "tablet_ostrich/time"},
    {tablet_jump_gift, "tablet_tree_jump/gift"},
    {tablet_jump_jump, "tablet_tree_jump/jump"},
    {tablet_jump_time, "tablet_tree_jump/time"},
    {Game2_CardsRight, {}, 2},
    {Game5_BgLeaf, {}, 4},
    {Game6_Collect_Diamand, {}, 3},
    {Game7_Cat_Meow, {}, 5},
    {Game8_Collect_Star, {}, 4},
    {CommonBg_Picture, {}, 3},
};

// Scans the table from the front, so the order of rows is free, and of two rows with one id the
// first would count. The result is a copy, which lets the fallback be built on the spot.
Resource ResourceOf(SOUND_TYPE type) {
    const auto* listed = std::ranges::find(kResources, type, &Resource::type);
    // The end check must come before the pointer is read. An id without a row, such as
    // `Game2_CardOpen`, gets an empty name and 0 variants. That is a valid answer, not an error:
    // it leads to the resource "Game2_CardOpen".
    return listed != std::end(kResources) ? *listed : Resource{type};
}

}  // namespace

// The parameter only selects the overload by its type; its value is not read. The local `using
// enum` is needed because `NONE` and `ALL` exist in all three enums: inside this function it hides
// the sound ids of the same name that the top of the file brings in.
std::span<const EnumEntry> EnumMembers(MUSIC_TYPE) {
    using enum MUSIC_TYPE;
    // `static` keeps the array alive after the return, as the span only points to it. The rows
    // follow the values 0, 10, 11, 12, 20, 21, 999999, so a new tune goes in at its place by
    // value, not at the end.
    static constexpr EnumEntry kNames[]{{"NONE", NONE},
                                        {"menu", menu},
                                        {"gameroom", gameroom},
                                        {"bedroom", bedroom},
                                        {"tabletgame", tabletgame},
                                        {"tabletgame_ostrich", tabletgame_ostrich},
                                        {"ALL", ALL}};
    return kNames;
}

std::span<const EnumEntry> EnumMembers(VOICE_TYPE) {
    using enum VOICE_TYPE;
    static constexpr EnumEntry kNames[]{
        {"NONE", NONE},
        {"ALL", ALL},
    };
    return kNames;
}

// The ids come from the `using enum` at the top of the file. The compiler does not check this list
// against the enum: a missing id still compiles, and so does a string that differs from its id.
std::span<const EnumEntry> EnumMembers(SOUND_TYPE) {
    // Spelling counts: for an id without a name in `kResources`, the string is the resource name.
    // `Game2_BgEracer` asks for "Game2_BgEracer", so a changed letter here would ask for another
    // file. For an id that is named there, such as `common_desire`, the string does not affect
    // which file plays.
    static constexpr EnumEntry kNames[]{
        {"NONE", NONE},
        {"common_click", common_click},
        {"common_desire", common_desire},
        {"common_waiting", common_waiting},
        {"common_result", common_result},
        {"start_body", start_body},
        {"start_bow", start_bow},
        {"start_hand", start_hand},
        {"start_head", start_head},
        {"start_leg", start_leg},
        {"kitchen_baby_clear", kitchen_baby_clear},
        {"kitchen_drink_milk", kitchen_drink_milk},
        {"kitchen_eat_apple", kitchen_eat_apple},
        {"kitchen_eat_cake", kitchen_eat_cake},
        {"kitchen_eat_porridge", kitchen_eat_porridge},
        {"kitchen_happy_eat", kitchen_happy_eat},
        {"kitchen_napkin_clear", kitchen_napkin_clear},
        {"kitchen_waiting_eat", kitchen_waiting_eat},
        {"gameroom_ball", gameroom_ball},
        {"gameroom_drum", gameroom_drum},
        {"gameroom_joy", gameroom_joy},
        {"gameroom_rattle", gameroom_rattle},
        {"bathroom_bubble_pop", bathroom_bubble_pop},
        {"bathroom_bubbles", bathroom_bubbles},
        {"bathroom_close_eye", bathroom_close_eye},
        {"bathroom_duck", bathroom_duck},
        {"bathroom_joy", bathroom_joy},
        {"bathroom_pistol_shoot", bathroom_pistol_shoot},
        {"bathroom_ship", bathroom_ship},
        {"bathroom_shower", bathroom_shower},
        {"bathroom_water_pop", bathroom_water_pop},
        {"bathroom_wisp", bathroom_wisp},
        {"bedroom_freeze", bedroom_freeze},
        {"bedroom_musicbox", bedroom_musicbox},
        {"bedroom_nightlight_switch", bedroom_nightlight_switch},
        {"bedroom_sleep", bedroom_sleep},
        {"bedroom_wakeup", bedroom_wakeup},
        {"bedroom_yawn", bedroom_yawn},
        {"tablet_balloons_balloon_pop", tablet_balloons_balloon_pop},
        {"tablet_balloons_birds", tablet_balloons_birds},
        {"tablet_ostrich_fly", tablet_ostrich_fly},
        {"tablet_ostrich_speedup", tablet_ostrich_speedup},
        {"tablet_ostrich_star", tablet_ostrich_star},
        {"tablet_ostrich_time", tablet_ostrich_time},
        {"tablet_jump_gift", tablet_jump_gift},
        {"tablet_jump_jump", tablet_jump_jump},
        {"tablet_jump_time", tablet_jump_time},
        {"Game2_BgPencil", Game2_BgPencil},
        {"Game2_BgEracer", Game2_BgEracer},
        {"Game2_CardOpen", Game2_CardOpen},
        {"Game2_CardsClose", Game2_CardsClose},
        {"Game2_CardsShow", Game2_CardsShow},
        {"Game2_CardsHide", Game2_CardsHide},
        {"Game2_CardsRight", Game2_CardsRight},
        {"Game2_CardsWrong", Game2_CardsWrong},
        {"Game3_TractorMove", Game3_TractorMove},
        {"Game3_TractorStop", Game3_TractorStop},
        {"Game3_ItemsShow", Game3_ItemsShow},
        {"Game3_ItemsHide", Game3_ItemsHide},
        {"Game3_ItemPut", Game3_ItemPut},
        {"Game3_ItemTake", Game3_ItemTake},
        {"Game3_ItemWrong", Game3_ItemWrong},
        {"Game4_BoxesShow", Game4_BoxesShow},
        {"Game4_ItemsShow", Game4_ItemsShow},
        {"Game4_ItemRight", Game4_ItemRight},
        {"Game4_ItemWrong", Game4_ItemWrong},
        {"Game4_BgLamp", Game4_BgLamp},
        {"Game4_ItemTake_Airplane", Game4_ItemTake_Airplane},
        {"Game4_ItemTake_Apple", Game4_ItemTake_Apple},
        {"Game4_ItemTake_Ball", Game4_ItemTake_Ball},
        {"Game4_ItemTake_Bicycle", Game4_ItemTake_Bicycle},
        {"Game4_ItemTake_Bird", Game4_ItemTake_Bird},
        {"Game4_ItemTake_Bowl", Game4_ItemTake_Bowl},
        {"Game4_ItemTake_Bucket", Game4_ItemTake_Bucket},
        {"Game4_ItemTake_Car1", Game4_ItemTake_Car1},
        {"Game4_ItemTake_Car2", Game4_ItemTake_Car2},
        {"Game4_ItemTake_Car11", Game4_ItemTake_Car11},
        {"Game4_ItemTake_Dragon", Game4_ItemTake_Dragon},
        {"Game4_ItemTake_Drum", Game4_ItemTake_Drum},
        {"Game4_ItemTake_Duck", Game4_ItemTake_Duck},
        {"Game4_ItemTake_Fish", Game4_ItemTake_Fish},
        {"Game4_ItemTake_Moped", Game4_ItemTake_Moped},
        {"Game4_ItemTake_Pear", Game4_ItemTake_Pear},
        {"Game4_ItemTake_Rocet", Game4_ItemTake_Rocet},
        {"Game4_ItemTake_Slime", Game4_ItemTake_Slime},
        {"Game4_ItemTake_Steamboat", Game4_ItemTake_Steamboat},
        {"Game4_ItemTake_Tractor", Game4_ItemTake_Tractor},
        {"Game4_ItemTake_Watermelon", Game4_ItemTake_Watermelon},
        {"Game4_ItemTake_Whale", Game4_ItemTake_Whale},
        {"Game4_ItemTake_Whirligig", Game4_ItemTake_Whirligig},
        {"Game5_Elephant", Game5_Elephant},
        {"Game5_Hiena", Game5_Hiena},
        {"Game5_Kaban", Game5_Kaban},
        {"Game5_Lion", Game5_Lion},
        {"Game5_Monkey", Game5_Monkey},
        {"Game5_Owl", Game5_Owl},
        {"Game5_Parrot", Game5_Parrot},
        {"Game5_Zebra", Game5_Zebra},
        {"Game5_BgLeaf", Game5_BgLeaf},
        {"Game6_Collect_Diamand", Game6_Collect_Diamand},
        {"Game6_Collect_Gift_notuse", Game6_Collect_Gift_notuse},
        {"Game6_Unicorn_Fall", Game6_Unicorn_Fall},
        {"Game6_Unicorn_Jump", Game6_Unicorn_Jump},
        {"Game7_BgThread", Game7_BgThread},
        {"Game7_BgDish", Game7_BgDish},
        {"Game7_BgMouse", Game7_BgMouse},
        {"Game7_Cat_Show", Game7_Cat_Show},
        {"Game7_Cat_Tap", Game7_Cat_Tap},
        {"Game7_Cat_Meow", Game7_Cat_Meow},
        {"Game7_Castle_Left", Game7_Castle_Left},
        {"Game7_Castle_Center", Game7_Castle_Center},
        {"Game7_Castle_Right", Game7_Castle_Right},
        {"Game8_Collect_Star", Game8_Collect_Star},
        {"Game8_Collect_Asteroid", Game8_Collect_Asteroid},
        {"Game8_Rocket_Show", Game8_Rocket_Show},
        {"Game8_Rocket_Fly", Game8_Rocket_Fly},
        {"Game8_Rocket_Hide", Game8_Rocket_Hide},
        {"CommonBg_Globus", CommonBg_Globus},
        {"CommonBg_Flags", CommonBg_Flags},
        {"CommonBg_Books", CommonBg_Books},
        {"CommonBg_Pyramid", CommonBg_Pyramid},
        {"CommonBg_Picture", CommonBg_Picture},
        {"CommonBg_Curtains", CommonBg_Curtains},
        {"ALL", ALL},
    };
    return kNames;
}

// Joins name and suffix. `kitchen_eat_cake` gives "kitchen/eat_cake"; `Game7_Cat_Meow` has
// variants but no name of its own, so it may give "Game7_Cat_Meow_2"; `tablet_balloons_birds` may
// give "tablet_balloons/birds_1". Two calls can differ, so a caller that needs the same file again
// must keep the string.
std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    const std::string_view name = ResourceOf(type).name;
    return std::string(name.empty() ? EnumName(type) : name) + GetCount(type);
}

std::string SoundDefines::GetCount(SOUND_TYPE type) {
    const int variants = ResourceOf(type).variants;
    // The draw is made only above 0, so an effect with one file does not touch the random
    // generator. The count itself is passed as the upper bound: for `bathroom_close_eye` the call
    // is `Int(0, 2)`.
    return variants > 0 ? "_" + std::to_string(Random::Int(0, variants)) : "";
}

}  // namespace kibu
