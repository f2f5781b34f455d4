/*
 * Words a trophy task's type and threshold into a goal caption, with a letter for grades and the
 * set type's word where one is needed.
 */
#include "Game/Trophies/TaskCaption.h"

#include "Game/Trophies/TrophyTaskParams.h"
#include "Graphics/TextFormat.h"

namespace
{
const char* GradeLetter(int grade)
{
    static const char* const kLetters[] = {"F", "D", "C", "B", "A"};
    // Grades 0 to 4 read F to A, so a threshold of 3 gives B; any other value gives "?".
    return grade >= 0 && grade <= 4 ? kLetters[grade] : "?";
}

std::string Format(const char* format, int number, const std::string& word = {})
{
    Graphics::TextFormat text(format);
    // Both arguments always go in: %1% takes the number and %2% the word, so a format may use
    // either.
    text.Arg(static_cast<int32_t>(number)).Arg(word);
    return text.Str();
}
} // namespace

std::string TaskCaption(const TrophyTaskParams& task)
{
    const std::string type = task.GetType();
    const int threshold = task.GetThreshold();
    if (type == "combo")
        return Format("Get a combo of %1%", threshold);
    if (type == "grade")
        return Format("Finish with grade %2% or better", threshold, GradeLetter(threshold));
    if (type == "sets")
        return Format("Cash in %1% sets with one Score beat", threshold);
    if (type == "sets_all")
        return Format("Cash in %1% sets on every floor", threshold);
    if (type == "set_types")
        return Format("Cash in sets of %1% different symbols", threshold);
    if (type == "sets_of_type")
        return Format("Cash in %1% %2% sets on one floor", threshold, task.GetSetTypeWord());
    // An unknown type falls back to the task's own name.
    return task.GetName().GetString();
}
