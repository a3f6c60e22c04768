/*
 * Looks a text up under the category's prefix followed directly by the name.
 */
#include "sdk/ui/hosted_view.h"

#include "sdk/api/locales.h"

namespace kibu {

std::string ICategory::Localized(std::string_view name) const {
    return ILocales::_this->GetLocale(_category().append(name));
}

}  // namespace kibu
