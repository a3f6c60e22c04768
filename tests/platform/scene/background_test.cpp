/*
 * Five pieces of work go to the background, and their answers must arrive in one frame in the
 * order given, the piece that throws answering with int's empty value 0 and leaving one fault in
 * the log.
 */
#include "platform/scene/background.h"

#include <stdexcept>
#include <vector>

#include "platform/scene/dispatcher.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class BackgroundWork : public EngineTest {};

TEST_F(BackgroundWork, AnswersEachPieceInTheOrderGivenAndAFailedOneWithAnEmptyResult) {
    std::vector<int> answers;
    for (int piece = 1; piece <= 5; ++piece) {
        Background::Run<int>(
            [piece] {
                if (piece == 3) {
                    throw std::runtime_error("broken piece");
                }
                return piece;
            },
            [&answers](int answer) { answers.push_back(answer); });
    }
    // One Step has to deliver all five answers, so it comes after this wait.
    ASSERT_TRUE(Dispatcher::Main().WaitForWork(10));
    Step();
    EXPECT_EQ(answers, (std::vector<int>{1, 2, 0, 4, 5}));
    EXPECT_EQ(log.TakeFaults().size(), 1U);
}

}  // namespace
}  // namespace kibu
