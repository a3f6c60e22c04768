// Facts about the device and the installed app.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/screen.h"
#include "platform/scene/engine_static.h"

namespace kibu {

/// The numbers are stored and sent: add to the end only.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

enum class ScreenOrientation {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    autoRotation
};

/// The app fills in what it can find out at its start; tests set what they need.
struct Device {
    static Device& Current() { return Service<Device>(); }

    /// From the shape of the screen.
    static ScreenOrientation Orientation() {
        return Screen::IsPortrait() ? ScreenOrientation::portrait : ScreenOrientation::landscapeLeft;
    }
    /// For ISO codes such as "pt" and "BR"; the country may be empty.
    static SystemLanguage LanguageOf(std::string_view language, std::string_view country);

    /// A fixed text, because a host name often holds its owner's name and this one goes to the servers.
    std::string name = "Kibu";
    std::string model = "Desktop";
    SystemLanguage language = SystemLanguage::English;
    std::string applicationIdentifier = "com.viduzev.baby";
    // The ways in which the app lets itself be turned.
    bool allowsPortrait = true;
    bool allowsLandscape = true;
};

}  // namespace kibu
