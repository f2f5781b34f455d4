#pragma once
// The caption of a goal icon: what its task asks for, in the player's words.
#include <string>

class TrophyTaskParams;

// "Get a combo of 25", "Finish with grade B or better", ...; the task's name for a type
// nobody knows.
std::string TaskCaption(const TrophyTaskParams& task);
