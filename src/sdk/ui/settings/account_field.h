// One input field of the account page.
#pragma once

#include <string>

#include "platform/input/text_entry.h"
#include "sdk/ui/button.h"

namespace kibu {

/// Keeps what was typed, and shows it, masked for a password, or else the field's title.
class AccountField {
public:
    struct Look {
        Vec2 size;
        int textFont, titleFont;
    };
    /// From the field's edge to its text.
    static constexpr float kInset = 0.05f;

    AccountField() = default;
    /// A field that is only read needs no title.
    AccountField(Ref<AButton> button, Ref<TextMesh> title, TextEntry::Kind kind);

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    std::shared_ptr<TextEntry> OpenKeyboard() const { return TextEntry::Open(_value, _kind); }

    bool Has(const Ref<Collider>& collider) const {
        return collider == Ref<Collider>(_button->_boxCollider());
    }
    void SetOutline(Color color) { _button->_spRen()->material._OutlineColor = color; }
    void SetShown(bool isShown) { _button->Object().SetActive(isShown); }
    void LayOut(Vec2 position, const Look& look);

private:
    void Place(TextMesh& text, int fontSize) const;

    Ref<AButton> _button;
    Ref<TextMesh> _title;
    TextEntry::Kind _kind = TextEntry::Kind::plain;
    Look _look{};
    std::string _value;
};

}  // namespace kibu
