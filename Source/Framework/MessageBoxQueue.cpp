/*
 * A mutex-guarded vector collects boxes from any thread. The main thread swaps it out whole and
 * shows the boxes without holding the lock.
 */
#include "Framework/MessageBoxQueue.h"

#include <mutex>

#include "Base/Log.h"
#include "Platform/MessageBox.h"

namespace
{
std::mutex queueMutex;
std::vector<PendingMessageBox> queue;
} // namespace

void PostMessageBox(const std::string& caption, const std::string& text)
{
    // The log line is written before the lock is taken.
    LOG("%s %s\n", caption.c_str(), text.c_str());
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back({caption, text});
}

std::vector<PendingMessageBox> TakePendingMessageBoxes()
{
    std::lock_guard<std::mutex> lock(queueMutex);
    std::vector<PendingMessageBox> taken;
    taken.swap(queue);
    return taken;
}

size_t ShowPendingMessageBoxes(const std::function<void(const PendingMessageBox&)>& show)
{
    // The queue is taken first, so show runs unlocked. A box posted while showing waits for the
    // next call.
    const std::vector<PendingMessageBox> boxes = TakePendingMessageBoxes();
    for (const PendingMessageBox& box : boxes)
    {
        if (show)
            show(box);
        else
            ShowMessageBox(box.caption, box.text, MessageBoxIcon::Information);
    }
    return boxes.size();
}
