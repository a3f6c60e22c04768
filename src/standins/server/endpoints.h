// What the stand-in server answers on each path when it is behaving well.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "standins/server/catalogue.h"
#include "standins/server/http_listener.h"
#include "standins/server/standin_server.h"
#include "standins/server/user_records.h"

namespace kibu {

class ServerEndpoints {
public:
    /// `base` is the server's address, without a closing "/".
    ServerEndpoints(const StandinServer::Options& options, const std::string& base);

    const ServerAddresses& Addresses() const { return _addresses; }
    const ServerTokens& Tokens() const { return _tokens; }
    const ServerCatalogue& Catalogue() const { return _catalogue; }

    /// May be called from several threads at once.
    ServerReply Answer(const ServerRequest& request) const;
    /// A reply of this text in the form that the request's path uses: bare gzip bytes, or the text itself.
    static ServerReply Pack(const ServerRequest& request, std::string text);

private:
    enum class Access { Open, Token };
    struct Command {
        Access access;
        std::function<std::string(const ServerRequest&)> answer;
    };

    void AddCommands();
    ServerReply AnswerPost(const ServerRequest& request) const;
    ServerReply AnswerGet(const ServerRequest& request) const;
    bool HasToken(const ServerRequest& request) const;

    ServerAddresses _addresses;
    ServerTokens _tokens;
    std::filesystem::path _folder;
    ServerCatalogue _catalogue;
    UserRecords _users;
    std::map<std::string, Command> _commands;  // by path
};

}  // namespace kibu
