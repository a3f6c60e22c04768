// The JSON lines that playtest prints.
#pragma once

#include <string>

#include "playtest/monkey.h"

namespace kibu {

/// The level, what can be touched, the texts, and the sounds and requests since the last such line.
std::string ReportState(Driver& driver);

/// Lets the monkey play inside the current level with every frame drawn, and tells what that cost. The driver
/// must have measured the level's loading.
std::string ReportBench(Driver& driver, Monkey& monkey, float seconds);

/// Visits every level by touches, with a little monkey play in each and some of the frames drawn, and tells
/// the memory in use back at the hub, and the most so far.
std::string ReportTour(Driver& driver, Monkey& monkey);

/// Runs a `Soak`, and tells what it went through.
std::string ReportSoak(Driver& driver, float seconds);

}  // namespace kibu
