// The rate dialog's own texts, which cover more languages than the kit's table does.
#pragma once

#include <string_view>

#include "platform/device/device.h"

namespace kibu {

struct RateTexts {
    std::string_view question;
    std::string_view button;
    int questionSize = 0;
    int buttonSize = 0;
};

/// English for a language without texts of its own.
RateTexts GetTitleSize(SystemLanguage language, bool isPortrait);

}  // namespace kibu
