#pragma once
// Message boxes for the user. Headless runs and machines without a display get the text on
// standard error instead, so nothing ever waits for a click that cannot come.
#include <string>

enum class MessageBoxIcon
{
    Information,
    Error,
};

// owner is the native handle of the owning window, or null.
void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon, void* owner = nullptr);

// Off in headless runs.
void SetMessageBoxesEnabled(bool enabled);
bool AreMessageBoxesEnabled();
