#include "sdk/ui/rate_texts.h"

#include <algorithm>

namespace kibu {
namespace {

using enum SystemLanguage;

struct FontSize {
    int portrait, landscape;
};
constexpr FontSize kQuestionSize{55, 100};
constexpr FontSize kButtonSize{44, 80};

struct Row {
    SystemLanguage language;
    std::string_view question;
    std::string_view button;
    FontSize questionSize = kQuestionSize;
    FontSize buttonSize = kButtonSize;
};

constexpr Row kDefault{English, "Like the Game ?", "Rate now!"};
constexpr Row kRows[]{
    {Afrikaans, "Soos die spel?", "Beoordeel nou!"},
    {Arabic, "مثل اللعبة؟", "قيم الآن"},
    {Czech, "Jako Hra?", "Hodnotit teď!"},
    {French, "Vous aimez le jeu ?", "Évaluer maintenant!", kQuestionSize, {40, 70}},
    {German, "Gefällt Ihnen das Spiel?", "Jetzt bewerten!"},
    {Greek, "Σας αρέσει το παιχνίδι;", "Βαθμολογήστε Τώρα!", kQuestionSize, {36, 60}},
    {Indonesian, "Suka Permainannya?", "Nilai sekarang!"},
    {Italian, "Ti piace il gioco?", "Vota adesso!"},
    {Japanese, "ゲームは気に入りましたか?", "今すぐ評価してください!", {50, 90}, {30, 50}},
    {Korean, "게임이 마음에 드시나요?", "지금 평가!"},
    {Norwegian, "Liker du spillet?", "Vurder nå!"},
    {Polish, "Podoba Ci się gra?", "Oceń teraz!"},
    {Portuguese, "Gostou do jogo?", "Avalie agora!"},
    {Russian, "Понравилась игра?", "Оценить сейчас!", kQuestionSize, {44, 76}},
    {Spanish, "¿Te gusta el juego?", "Califica ahora!"},
    {Thai, "ชอบเกมไหม?", "อัตราในขณะนี้!"},
    {Turkish, "Oyunu beğendiniz mi?", "Şimdi oyla!"},
    {Ukrainian, "Подобається гра?", "Оцінити зараз!"},
    {ChineseSimplified, "喜欢这个游戏吗？", "现在就评价吧!"},
    {ChineseTraditional, "喜歡這個遊戲嗎？", "現在就評價吧"},
};

}  // namespace

RateTexts GetTitleSize(SystemLanguage language, bool isPortrait) {
    const Row* found = std::ranges::find(kRows, language, &Row::language);
    const Row& row = found == std::end(kRows) ? kDefault : *found;
    const auto pick = [isPortrait](FontSize size) { return isPortrait ? size.portrait : size.landscape; };
    return {row.question, row.button, pick(row.questionSize), pick(row.buttonSize)};
}

}  // namespace kibu
