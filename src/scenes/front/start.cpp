#include "scenes/front/start.h"

#include <string_view>
#include <utility>

#include "framework/widgets/button.h"

namespace kibu {
namespace {

constexpr std::pair<std::string_view, LEVEL_TYPE> kDestinations[] = {
    {"BtnKichen", LEVEL_TYPE::Kitchen},    {"BtnGameroom", LEVEL_TYPE::Gameroom},
    {"BtnBathroom", LEVEL_TYPE::Bathroom}, {"BtnBedroom", LEVEL_TYPE::Bedroom},
    {"BtnGame", LEVEL_TYPE::GameSelect},
};

}  // namespace

static const ComponentType<Start_General> kStart_General{"Start_General"};

void Start_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_character", _character);
}

void Start_General::OnButtonGeneral_Click(ButtonGeneral& button) {
    if (button.Name() == "BtnBack") {
        return;  // the base class is already leaving
    }
    for (const auto& [name, level] : kDestinations) {
        if (button.Name() == name) {
            _levelNext = level;
        }
    }
    SetLevelNext();
}

}  // namespace kibu
