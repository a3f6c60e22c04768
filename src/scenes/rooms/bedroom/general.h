// The bedroom: covered, lulled and in the dark, the baby sleeps and dreams until the morning. It plays once a
// visit.
#pragma once

#include "framework/flow/game_main_class.h"

namespace kibu {

class Bedroom_Bed;
class Bedroom_Bg;
class Bedroom_Character;
class Bedroom_Table;

class Bedroom_General final : public GameMainClass {
public:
    Ref<Bedroom_Bg> _bg;
    Ref<Bedroom_Character> _character;
    Ref<Bedroom_Table> _table;
    Ref<Bedroom_Bed> _bed;

    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override { TutorialShow(); }
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::bedroom); }
    void TutorialInit() override;
};

}  // namespace kibu
