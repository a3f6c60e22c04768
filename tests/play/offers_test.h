// The fixture of play tests of the offer bar and its pages.
#pragma once

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/video/video_player.h"
#include "play/parents_test.h"

namespace kibu {

class OffersTest : public ParentsTest {
protected:
    static constexpr float kSettling = 0.4f;  // seconds; buttons, bars and boxes have come to rest by then

    void Press(const std::string& button) {
        WaitForTouchable(button);
        Wait(kSettling);
        Tap(button);
    }
    static bool IsAudible() {
        return std::ranges::any_of(FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Volume() > 0;
        });
    }
    static bool IsVideoPlaying() { return Find<VideoPlayer>("VideoMotor")->IsPlaying(); }
    /// Back on the menu, the game sounds and takes touches again.
    void PlayOn() {
        EXPECT_TRUE(WaitUntil(IsAudible, 2));
        Press("BtnPlay");
        WaitForLevel(LEVEL_TYPE::Start);
        EXPECT_FALSE(IsTouchable("ButSetting"));
        Press("BtnGame");
        WaitForLevel(LEVEL_TYPE::GameSelect);
    }
    /// The kind and the ad id of each of the cross-promotion's events.
    std::vector<std::string> Events(std::string_view path) {
        std::vector<std::string> events;
        for (const ServerRequest& request : Server().Requests(path)) {
            if (request.Field("AdNetworkId") == "9") {
                events.push_back(request.Field("AdTypeId") + " " + request.Field("KibuAdId"));
            }
        }
        return events;
    }
};

}  // namespace kibu
