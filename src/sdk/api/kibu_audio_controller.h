// What a game's audio offers so that it can be silenced while the kit shows something.
#pragma once

namespace kibu {

class IKibuAudioController {
public:
    virtual ~IKibuAudioController() = default;

    virtual void SetPauseOn() = 0;
    /// The music and sound switches may have changed.
    virtual void UpdateChange() = 0;
    virtual void SetPauseOff() = 0;
};

}  // namespace kibu
