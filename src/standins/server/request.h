// A request as it reached the stand-in server.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kibu {

struct ServerRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;   // "/api/init"
    std::string query;  // as sent, without the "?"
    Pairs headers;      // a header with an empty value is not listed
    Pairs fields;       // the form, in the order sent

    /// The value of the first form field of that name; empty when there is none.
    std::string Field(std::string_view name) const;
    std::vector<std::string> FieldNames() const;
    /// The value of a header, whatever the case of its name; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The value of a query parameter, as sent; empty when there is none.
    std::string Parameter(std::string_view name) const;
};

}  // namespace kibu
