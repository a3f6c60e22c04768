#include "standins/server/catalogue.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "standins/server/standin_server.h"

namespace kibu {
namespace {

using nlohmann::json;

constexpr int kCatalogueKind = 3;
constexpr int kGameOffersNetwork = 9;
constexpr int kUnlimited = -1;

constexpr const char* kStorePage = R"(<!doctype html><meta charset="utf-8"><title>{0}</title>
<body style="font-family:sans-serif;text-align:center;background:#FFF4E0;color:#5A3833">
<h1>{0}</h1><img src="{2}" alt="" style="max-width:90%;border-radius:32px"><p>{1}</p>)";

std::string Text(const json& object, const char* key) { return object.at(key).get<std::string>(); }

std::string Picture(const json& game, const char* file) { return Text(game, "folder") + '/' + file; }

/// The members that a creative and a game record share.
json Advert(const json& game) {
    return {{"Y", fmt::format("{}_{}", game.at("id").get<int>(), Text(game, "folder"))},
            {"C", fmt::format("details?id={}&from=kibu", Text(game, "package"))},
            {"I", Picture(game, "icon.png")},
            {"T", game.at("title")},
            {"D", game.at("description")}};
}

json Creative(const json& game, bool pictureOnly) {
    json creative = Advert(game);
    creative["S"] = Picture(game, "scene.jpg");
    creative["V"] = game.at("trailer");
    if (pictureOnly) {
        creative["I"] = "";
    }
    return creative;
}

json GameRecord(const json& game) {
    json record = Advert(game);
    const json& tags = game.at("tags");
    record.update({{"U", game.at("id")},
                   {"A", kGameOffersNetwork},
                   {"L", kUnlimited},
                   {"iP", 0},
                   {"iI", game.at("installed")},
                   {"iV", game.at("trailer")},
                   {"iC1", tags.at(0)},
                   {"iC2", tags.at(1)},
                   {"iC3", tags.at(2)},
                   {"iS",
                    {{"H", Picture(game, "scene_888x500.jpg")},
                     {"V", Picture(game, "scene_288x512.jpg")},
                     {"S", Picture(game, "badge_240x256.png")}}}});
    return record;
}

json Rule(const json& rule, const std::map<int, json>& games) {
    json made = {{"U", rule.at("id")},
                 {"A", rule.at("network")},
                 {"L", rule.at("limit")},
                 {"V", 0},
                 {"S", rule.at("seconds")}};
    for (const json& id : rule.value("games", json::array())) {
        made["B"].push_back(Creative(games.at(id.get<int>()), rule.value("pictureOnly", false)));
    }
    return made;
}

json Queues(const json& data) {
    std::map<int, json> games;
    json records = json::array();
    for (const json& game : data.at("games")) {
        games[game.at("id").get<int>()] = game;
        records.push_back(GameRecord(game));
    }
    json queues = json::array();
    for (const json& queue : data.at("queues")) {
        json rules = json::array();
        for (const json& rule : queue.at("rules")) {
            rules.push_back(Rule(rule, games));
        }
        queues.push_back({{"A", queue.at("kind")}, {"R", rules}});
    }
    queues.push_back({{"A", kCatalogueKind}, {"R", records}});
    return queues;
}

json Settings(const json& data, const ServerAddresses& addresses) {
    json settings = data.at("settings");
    settings["E"] = "";
    settings.at("G").update({{"RD", addresses.click}, {"P", addresses.images}, {"V", addresses.videos}});
    for (const json& row : data.at("rows")) {
        settings["L"].push_back(
            {{"cat", row.at("category")}, {"r", row.at("format")}, {"appid", row.at("games")}});
    }
    return settings;
}

}  // namespace

ServerCatalogue::ServerCatalogue(const std::filesystem::path& file, const ServerAddresses& addresses) {
    try {
        Read(file, addresses);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("The catalogue {} cannot be read: {}", file.string(), error.what()));
    }
}

void ServerCatalogue::Read(const std::filesystem::path& file, const ServerAddresses& addresses) {
    const json data = json::parse(std::ifstream(file));
    const json settings = Settings(data, addresses);
    const auto replies = [&settings](const json& queues) {
        const json scenario = {{"Q", queues}};
        json configuration = settings;
        configuration.update(scenario);
        return Replies{configuration.dump(), scenario.dump()};
    };

    const json queues = Queues(data);
    _allKinds = replies(queues);
    for (const json& queue : queues) {
        _byKind[queue.at("A").dump()] = replies(json::array({queue}));
    }
    for (const json& game : data.at("games")) {
        _storePages[Text(game, "package")] =
            fmt::format(kStorePage, Text(game, "title"), Text(game, "description"),
                        addresses.images + Picture(game, "scene_888x500.jpg"));
    }
    _rewardLimits = settings.at("R").dump();
    _rateQuestion = settings.at("A").dump();
}

const ServerCatalogue::Replies& ServerCatalogue::RepliesFor(const std::string& kind) const {
    const auto found = _byKind.find(kind);
    return found == _byKind.end() ? _allKinds : found->second;
}

const std::string& ServerCatalogue::Configuration(const std::string& kind) const {
    return RepliesFor(kind).configuration;
}

const std::string& ServerCatalogue::Scenario(const std::string& kind) const {
    return RepliesFor(kind).scenario;
}

std::optional<std::string> ServerCatalogue::StorePage(const std::string& package) const {
    const auto found = _storePages.find(package);
    return found == _storePages.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace kibu
