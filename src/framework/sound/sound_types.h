// The ids of all effects, tunes and voices, and the resource that each one plays.
#pragma once

#include <string>

#include "platform/base/enum_names.h"

namespace kibu {

// In stops and look-ups both `NONE` and `ALL` match every clip of their kind.

enum class MUSIC_TYPE {
    NONE = 0,
    menu = 10,
    gameroom = 11,
    bedroom = 12,
    tabletgame = 20,
    tabletgame_ostrich = 21,
    ALL = 999999,
};

enum class VOICE_TYPE { NONE = 0, ALL = 999999 };

/// A new member also gets a line in `EnumMembers`, whose name is that of its sound file unless it has
/// another.
enum class SOUND_TYPE {
    NONE = 0,

    // Everywhere
    common_click = 10,
    common_desire = 11,
    common_waiting = 12,
    common_result = 13,

    // The start hub
    start_body = 100,
    start_bow = 101,
    start_hand = 102,
    start_head = 103,
    start_leg = 104,

    // Kitchen
    kitchen_baby_clear = 300,
    kitchen_drink_milk = 301,
    kitchen_eat_apple = 302,
    kitchen_eat_cake = 303,
    kitchen_eat_porridge = 304,
    kitchen_happy_eat = 305,
    kitchen_napkin_clear = 306,
    kitchen_waiting_eat = 307,

    // Game room
    gameroom_ball = 400,
    gameroom_drum = 401,
    gameroom_joy = 402,
    gameroom_rattle = 403,

    // Bathroom
    bathroom_bubble_pop = 500,
    bathroom_bubbles = 501,
    bathroom_close_eye = 502,
    bathroom_duck = 503,
    bathroom_joy = 504,
    bathroom_pistol_shoot = 505,
    bathroom_ship = 506,
    bathroom_shower = 507,
    bathroom_water_pop = 508,
    bathroom_wisp = 509,

    // Bedroom
    bedroom_freeze = 600,
    bedroom_musicbox = 601,
    bedroom_nightlight_switch = 602,
    bedroom_sleep = 603,
    bedroom_wakeup = 604,
    bedroom_yawn = 605,

    // Balloons
    tablet_balloons_balloon_pop = 1000,
    tablet_balloons_birds = 1001,

    // Ostrich runner
    tablet_ostrich_fly = 2000,
    tablet_ostrich_speedup = 2001,
    tablet_ostrich_star = 2002,
    tablet_ostrich_time = 2003,

    // Tree jump
    tablet_jump_gift = 3000,
    tablet_jump_jump = 3001,
    tablet_jump_time = 3002,

    // Memory cards
    Game2_BgPencil = 12000,
    Game2_BgEracer = 12001,
    Game2_CardOpen = 12100,
    Game2_CardsClose = 12101,
    Game2_CardsShow = 12102,
    Game2_CardsHide = 12103,
    Game2_CardsRight = 12104,
    Game2_CardsWrong = 12105,

    // Sort by size
    Game3_TractorMove = 13000,
    Game3_TractorStop = 13001,
    Game3_ItemsShow = 13010,
    Game3_ItemsHide = 13011,
    Game3_ItemPut = 13012,
    Game3_ItemTake = 13013,
    Game3_ItemWrong = 13014,

    // Sort by colour
    Game4_BoxesShow = 14000,
    Game4_ItemsShow = 14001,
    Game4_ItemRight = 14002,
    Game4_ItemWrong = 14003,
    Game4_BgLamp = 14050,
    Game4_ItemTake_Airplane = 14100,
    Game4_ItemTake_Apple = 14101,
    Game4_ItemTake_Ball = 14102,
    Game4_ItemTake_Bicycle = 14103,
    Game4_ItemTake_Bird = 14104,
    Game4_ItemTake_Bowl = 14105,
    Game4_ItemTake_Bucket = 14106,
    Game4_ItemTake_Car1 = 14107,
    Game4_ItemTake_Car2 = 14108,
    Game4_ItemTake_Car11 = 14109,
    Game4_ItemTake_Dragon = 14110,
    Game4_ItemTake_Drum = 14111,
    Game4_ItemTake_Duck = 14112,
    Game4_ItemTake_Fish = 14113,
    Game4_ItemTake_Moped = 14114,
    Game4_ItemTake_Pear = 14115,
    Game4_ItemTake_Rocet = 14116,
    Game4_ItemTake_Slime = 14117,
    Game4_ItemTake_Steamboat = 14118,
    Game4_ItemTake_Tractor = 14119,
    Game4_ItemTake_Watermelon = 14120,
    Game4_ItemTake_Whale = 14121,
    Game4_ItemTake_Whirligig = 14122,

    // Animals
    Game5_Elephant = 15000,
    Game5_Hiena = 15001,
    Game5_Kaban = 15002,
    Game5_Lion = 15003,
    Game5_Monkey = 15004,
    Game5_Owl = 15005,
    Game5_Parrot = 15006,
    Game5_Zebra = 15007,
    Game5_BgLeaf = 15100,

    // Unicorn
    Game6_Collect_Diamand = 16000,
    Game6_Collect_Gift_notuse = 16001,
    Game6_Unicorn_Fall = 16002,
    Game6_Unicorn_Jump = 16003,

    // Cats
    Game7_BgThread = 17000,
    Game7_BgDish = 17001,
    Game7_BgMouse = 17002,
    Game7_Cat_Show = 17100,
    Game7_Cat_Tap = 17101,
    Game7_Cat_Meow = 17102,
    Game7_Castle_Left = 17200,
    Game7_Castle_Center = 17201,
    Game7_Castle_Right = 17202,

    // Space
    Game8_Collect_Star = 18000,
    Game8_Collect_Asteroid = 18001,
    Game8_Rocket_Show = 18100,
    Game8_Rocket_Fly = 18101,
    Game8_Rocket_Hide = 18102,

    // Background objects
    CommonBg_Globus = 100000,
    CommonBg_Flags = 100001,
    CommonBg_Books = 100002,
    CommonBg_Pyramid = 100003,
    CommonBg_Picture = 100004,
    CommonBg_Curtains = 100005,

    ALL = 999999,
};

/// In ascending order. The names are those of the sound files.
std::span<const EnumEntry> EnumMembers(MUSIC_TYPE);
std::span<const EnumEntry> EnumMembers(VOICE_TYPE);
std::span<const EnumEntry> EnumMembers(SOUND_TYPE);

/// Groups the clips of one caller; 0 is no group. A type of its own, so that it is never taken for a delay.
enum class SoundInstanceID { none = 0 };

struct SoundDefines {
    /// The resource name below "Sounds/Effects/"; an effect with variants draws one on every call.
    static std::string GetSoundStrByType(SOUND_TYPE type);
    /// "_" and the number of a random variant; empty for an effect without variants.
    static std::string GetCount(SOUND_TYPE type);
    static float GetVolume(SOUND_TYPE) { return 1; }
};

struct MusicDefine {
    static std::string GetMusicStrByType(MUSIC_TYPE type) { return std::string(EnumName(type)); }
    static float GetVolume(MUSIC_TYPE) { return 1; }
};

struct VoiceDefines {
    static constexpr float kVolume = 0.85f;

    static std::string GetVoiceStrByType(VOICE_TYPE) { return {}; }
    static float GetVolume(VOICE_TYPE) { return kVolume; }
};

}  // namespace kibu
