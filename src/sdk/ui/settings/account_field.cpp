#include "sdk/ui/settings/account_field.h"

#include "platform/text/unicode.h"
#include "sdk/ui/view.h"

namespace kibu {
namespace {

constexpr float kPixelsPerUnit = 1200;
constexpr float kOutline = 8;

}  // namespace

AccountField::AccountField(Ref<AButton> button, Ref<TextMesh> title, TextEntry::Kind kind)
    : _button(button), _title(title), _kind(kind) {
    SetValue("");
}

void AccountField::SetValue(std::string value) {
    _value = std::move(value);
    TextMesh& text = *_button->_text();
    text.text = _kind == TextEntry::Kind::password ? Unicode::Mask(_value) : _value;
    text.Object().SetActive(!_value.empty());
    if (_title) {
        _title->Object().SetActive(_value.empty());
    }
    Place(text, _look.textFont);
}

void AccountField::LayOut(Vec2 position, const Look& look) {
    _look = look;
    _button->Set(position.x, position.y, IViewResources::_this->_rect_180_angle_34_texture(),
                 ViewResources::kRectBorder, kPixelsPerUnit, look.size);
    _button->_spRen()->material._OutlineThickness = kOutline;
    Place(*_button->_text(), look.textFont);
    if (_title) {
        Place(*_title, look.titleFont);
    }
}

void AccountField::Place(TextMesh& text, int fontSize) const {
    AView::SetTextMeshInfo(text, TextAnchor::MiddleLeft, fontSize, kInset - _look.size.x / 2, 0);
    if (!text.text.empty() && fontSize > 0) {
        AView::FitText(text, _look.size.x - 2 * kInset);
    }
}

}  // namespace kibu
