#include "standins/server/request.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace kibu {

std::string ServerRequest::Field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Pairs::value_type::first);
    return found == fields.end() ? "" : found->second;
}

std::vector<std::string> ServerRequest::FieldNames() const {
    std::vector<std::string> names;
    names.reserve(fields.size());
    for (const auto& field : fields) {
        names.push_back(field.first);
    }
    return names;
}

std::string ServerRequest::Header(std::string_view name) const {
    const auto sameLetter = [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter)) {
            return value;
        }
    }
    return "";
}

std::string ServerRequest::Parameter(std::string_view name) const {
    const std::string start = std::string(name) + '=';
    std::istringstream parameters(query);
    for (std::string parameter; std::getline(parameters, parameter, '&');) {
        if (parameter.starts_with(start)) {
            return parameter.substr(start.size());
        }
    }
    return "";
}

}  // namespace kibu
