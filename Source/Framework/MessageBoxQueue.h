#pragma once
// Message boxes asked for while the loading thread runs: a box must be shown by the main thread,
// so requests wait here until the main thread shows them. Any thread may post.
#include <functional>
#include <string>
#include <vector>

struct PendingMessageBox
{
    std::string caption;
    std::string text;
};

// Queues a box (and writes it to the log, so headless runs keep it too).
void PostMessageBox(const std::string& caption, const std::string& text);
// Takes every waiting request, oldest first.
std::vector<PendingMessageBox> TakePendingMessageBoxes();
// Main thread: shows every waiting box, oldest first, each with no owner window and an OK button,
// through show (the platform's message box when empty). Returns how many were shown.
size_t ShowPendingMessageBoxes(
    const std::function<void(const PendingMessageBox&)>& show = std::function<void(const PendingMessageBox&)>());
