#pragma once
// Until the results screens take over, a level played through to a win is recorded here in the
// current profile, in the order the results screens will use.
struct LevelChoice;
struct LevelResult;

// Does nothing for a lost play or a tutorial level.
void RecordWonLevel(const LevelChoice& choice, const LevelResult& result);
