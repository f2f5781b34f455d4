/*
 * Drives a song and turns its rows into game steps. Prepare stops an earlier playback of the same
 * song, resets the counters, sets tempo and loop state and takes a slot from Play. Start registers
 * row, end and tempo-effect callbacks on the song handle and resumes the slot. RowArrived stores
 * the heard position in shared fields and flags a step on every beat row. Update takes that flag,
 * derives nextStep and msPerBeat, and opens and closes a timing window around each step, telling
 * the listener. Seeks, loops and single-beat moves reposition the song and adjust beatBase so that
 * steps keep counting.
 */
#include "Game/Music/MusicManager.h"

#include <algorithm>

#include "Audio/MixerSound.h"
#include "Audio/MixerSoundManager.h"
#include "Base/Log.h"
#include "Framework/Application.h"
#include "Framework/ResourceManager.h"
#include "Platform/MonotonicClock.h"

MusicManager::MusicManager(MixerSoundManager& sounds) : sounds(sounds), songs(sounds) {}

MusicManager::~MusicManager()
{
    // The callbacks capture this, so they are removed before the manager is destroyed.
    RemoveSyncs();
}

void MusicManager::Initialise(ResourceManager& resources)
{
    // Only the first call reads the constants; later calls change nothing.
    if (initialised)
        return;
    initialised = true;
    resources.Load("global_constants");
    // The current values are passed as fallbacks in case the constants are absent.
    rowsPerBeat = resources.GetValue<int>(Name("MusicRowsPerBeat"), rowsPerBeat);
    closeHalfWindow = resources.GetValue<int>(Name("BeatWindowMS"), closeHalfWindow);
    beatPending = false;
    windowOpen = false;
    beatPassed = false;
}

void MusicManager::SetWindows(int clickWindowMs)
{
    window = clickWindowMs;
    // Each half is half the window, rounded down. A 200 ms window gives 100 ms on each side of a
    // step, and 101 ms gives 50.
    openHalfWindow = clickWindowMs / 2;
    closeHalfWindow = clickWindowMs / 2;
}

uint32_t MusicManager::GetMusicHandle() const
{
    // Handle 0 stands for no song, and callers check for it before most song calls.
    return music != nullptr ? music->GetMusicHandle() : 0;
}

void MusicManager::RemoveSyncs()
{
    // Each nonzero handler is removed from syncMusic, the handle it was registered on, and every
    // id is zeroed so that a second call does nothing.
    for (uint32_t* sync : {&rowSync, &endSync, &effectSync})
    {
        if (*sync != 0)
            songs.RemoveHandler(syncMusic, *sync);
        *sync = 0;
    }
}

void MusicManager::Prepare(const MusicLevel& level, const Name& song, bool loop, ResourceManager& resources)
{
    Prepare(level, resources.GetObject<MixerSound>(song), loop);
}

void MusicManager::Prepare(const MusicLevel& level, MixerSound* newMusic, bool loop)
{
    // Syncs of an earlier start must not count rows while the song is measured again.
    RemoveSyncs();
    if (slot >= 0 && sounds.IsSlotActive(slot) && sounds.GetSlot(slot).sound == music)
        sounds.StopSlot(slot); // a second prepare does not leave the first playback holding a slot
    music = newMusic;
    beatBase = 0;
    nextStep = 0;
    currentStep = 0;
    windowOpen = false;
    beatPassed = false;
    absoluteRow = -1;
    paused = false;
    heardSteps = level.heardSteps;
    heardStepCount = 0;
    lastHeardStepRow = -1;

    // The beat line's own rows per beat wins when it is set; for example, a level value of 4 and a
    // beat-line value of 8 give 8.
    rowsPerBeat = level.beatLineRowsPerBeat > 0 ? level.beatLineRowsPerBeat : level.rowsPerBeat;
    if (rowsPerBeat < 1)
        rowsPerBeat = 1; // a damaged level must not divide by zero
    // The offset is counted in steps. beatOffset 2 with 4 rows per beat gives 2 * 4 / 4 = 2; with
    // 8 rows per beat it gives 1.
    stepOffset = level.beatOffset * 4 / rowsPerBeat;

    // Set before it plays, and on every song: the song is shared with earlier plays.
    loopSteps = 0;
    if (const uint32_t handle = GetMusicHandle(); handle != 0)
        songs.ClearLoop(handle);
    tempoFactor = level.tempoFactor;
    // A rejected tempo factor falls back to normal pace, so msPerBeat is never scaled by a factor
    // the song does not play at.
    if (const uint32_t handle = GetMusicHandle(); handle != 0 && !songs.SetTempoFactor(handle, tempoFactor))
    {
        LOG("MusicManager: the song cannot play at %.2f of its pace (%d)\n", tempoFactor, MusicControl::GetLastError());
        tempoFactor = 1.0;
        songs.SetTempoFactor(handle, tempoFactor);
    }
    slot = sounds.Play(music, !loop);

    orderLengths.clear();
    const uint32_t handle = GetMusicHandle();
    if (handle != 0)
        orderLengths = songs.GetOrderLengths(handle);
    // With no order lengths, lastStep is 0 minus the offset steps.
    lastStep = StepsOf(level, orderLengths);

    // The kExtraTracks channels starting at the song's extra-track offset start silent. A negative
    // offset skips this.
    if (handle != 0 && music->GetExtraTrackOffset() >= 0)
        for (int channel = music->GetExtraTrackOffset(); channel < music->GetExtraTrackOffset() + kExtraTracks;
             ++channel)
            songs.SetChannelVolume(handle, channel, 0);
    // The heard position is read now so that it is known before the first row event.
    StoreHeardNow();
}

int MusicManager::StepsOf(const MusicLevel& level, const std::vector<int>& orderLengths)
{
    int rowsPerBeat = level.beatLineRowsPerBeat > 0 ? level.beatLineRowsPerBeat : level.rowsPerBeat;
    if (rowsPerBeat < 1)
        rowsPerBeat = 1;
    int rows = 0;
    for (int length : orderLengths)
        rows += length;
    // For example, orders of 64 and 64 rows at 4 rows per beat give 32 steps. Taking away
    // beatOffset 2 * 4 / 4 = 2 leaves 30.
    return rows / rowsPerBeat - level.beatOffset * 4 / rowsPerBeat;
}

void MusicManager::Start()
{
    const uint32_t handle = GetMusicHandle();
    if (handle == 0)
        return;
    // The counters restart so that a prepared song played again counts from step 0.
    nextStep = 0;
    currentStep = 0;
    windowOpen = false;
    beatPassed = false;
    absoluteRow = -1;
    heardStepCount = 0;
    lastHeardStepRow = -1;
    elapsed = 0.0f;
    lastStepSongMs = 0.0;

    RemoveSyncs();
    syncMusic = handle;
    // The row callback is registered before the slot resumes, so rows from the song's start reach
    // RowArrived. A failed registration is only logged, and then no row events come.
    rowSync = songs.OnRow(handle, [this](const MusicRowEvent& row) { RowArrived(row); });
    if (rowSync == 0)
    {
        const int code = MusicControl::GetLastError();
        LOG("MusicManager: the row sync could not be set (%d)\n", code);
    }
    sounds.ResumeSlot(slot);
    // The end callback keeps step counts running across a song restart. The effect callback tracks
    // tempo changes carried in the song.
    endSync = songs.OnEnd(handle, [this] { MusicRestarted(); });
    effectSync = songs.OnSyncEffect(handle, [this](uint32_t value) { TempoEffect(value); });
    StoreHeardNow();

    int tempo = 0;
    // The tempo is logged only when it differs from the last one seen; TempoEffect also sets
    // loggedBpm.
    if (songs.GetTempo(handle, tempo) && tempo != loggedBpm)
    {
        loggedBpm = tempo;
        bpm = tempo;
        LOG("Setting BPM: %d\n", tempo);
        LOG("Setting MSPB: %d\n", static_cast<int>(msPerBeat));
    }
    int newSpeed = 0;
    if (songs.GetSpeed(handle, newSpeed))
        ComputeMsPerBeat(newSpeed);
}

void MusicManager::ComputeMsPerBeat(int newSpeed)
{
    speed = newSpeed;
    const int tempo = bpm;
    if (tempo <= 0 || speed <= 0)
        return; // no tempo to go by: keep the last estimate
    // For example, 4 rows per beat, tempo 125 and speed 6 give 4 / (125 * 0.4) * 6 * 1000 = 480
    // ms. A tempo factor of 1.2 brings this to 400 ms.
    msPerBeat =
        static_cast<float>(rowsPerBeat) / (static_cast<float>(tempo) * 0.4f) * static_cast<float>(speed) * 1000.0f;
    if (tempoFactor != 1.0)
        msPerBeat = static_cast<float>(msPerBeat / tempoFactor);
}

int MusicManager::AbsoluteRowOf(int order, int row) const
{
    int rows = row;
    // This sums the lengths of the earlier orders. With lengths 64, 32 and 64, order 2 row 5 gives
    // 101. Orders beyond the known list add nothing.
    for (int earlier = 0; earlier < order && earlier < static_cast<int>(orderLengths.size()); ++earlier)
        rows += orderLengths[static_cast<size_t>(earlier)];
    return rows;
}

void MusicManager::StoreHeard(const MusicRowEvent& row)
{
    // The order goes in the low 16 bits and the row in the high 16, packed into one value so that
    // a reader gets both from the same row. For example, order 3 row 16 packs to 3 + 16 * 65536.
    heardPosition = static_cast<uint32_t>(row.order & 0xffff) | static_cast<uint32_t>(row.row) << 16;
    heardSpeed = row.speed;
    heardSeconds = row.heardSeconds;
}

void MusicManager::StoreHeardNow()
{
    MusicRowEvent now;
    const uint32_t handle = GetMusicHandle();
    if (handle != 0 && songs.GetHeardRow(handle, now))
        StoreHeard(now);
}

void MusicManager::RowArrived(const MusicRowEvent& row)
{
    // Stored before the step is flagged, so that Update finds them with it.
    StoreHeard(row);
    const int absolute = AbsoluteRowOf(row.order, row.row);
    // Back at a loop's start from its last step: the steps count on.
    if (loopSteps > 0 && absolute == loopStartRow && absoluteRow >= loopEndRow - rowsPerBeat)
        beatBase += loopSteps;
    absoluteRow = absolute;
    // Only beat rows are steps; with 4 rows per beat these are rows 0, 4, 8 and so on.
    if (absolute % rowsPerBeat == 0)
    {
        if (heardSteps)
        {
            // A step heard before (a loop, a jump back) is not a step again.
            if (absolute <= lastHeardStepRow)
                return;
            lastHeardStepRow = absolute;
            ++heardStepCount;
        }
        // Later rows may arrive before the update takes the step; the step keeps its own row's time.
        stepRowSeconds = row.rowSeconds;
        beatPending = true;
    }
}

void MusicManager::MusicRestarted()
{
    // A loop never restarts the song; its steps count on by themselves.
    if (loopSteps > 0)
        return;
    // Without a loop the restarted song counts rows from 0 again, so the steps reached so far
    // become the base.
    beatBase = nextStep.load();
}

void MusicManager::TempoEffect(uint32_t value)
{
    bpm = static_cast<int>(value);
    // The tempo is also recorded as logged, so Start does not log it a second time.
    loggedBpm = static_cast<int>(value);
}

float MusicManager::GetMsPerBeat() const
{
    // Without music, steps are timed by kNoMusicMsPerBeat.
    return music != nullptr ? msPerBeat : kNoMusicMsPerBeat;
}

double MusicManager::InputNow() const
{
    // An injected clock replaces the monotonic one when it is set.
    if (inputClock)
        return inputClock();
    return MonotonicSeconds();
}

double MusicManager::GetSongMsAt(double inputSeconds) const
{
    // This gives the song time at an input moment. A position of 10 s, a current time of 5.05 s
    // and an input at 5.00 s give 10000 - 50 = 9950 ms.
    return GetPositionSeconds() * 1000.0 - (InputNow() - inputSeconds) * 1000.0;
}

double MusicManager::GetInputSecondsAt(double songMs) const
{
    // This is the inverse: song time 9950 ms, position 10 s and current time 5.05 s give 5.05 -
    // 0.05 = 5.00 s.
    return InputNow() - (GetPositionSeconds() * 1000.0 - songMs) * 0.001;
}

float MusicManager::GetElapsedAt(double inputSeconds) const
{
    if (paused || !HasSongTimes())
        return elapsed;
    const double sinceStep = GetSongMsAt(inputSeconds) - lastStepSongMs;
    // This is the time in milliseconds since the last step in song time, held between 0 and two
    // beats.
    return static_cast<float>(std::clamp(sinceStep, 0.0, 2.0 * GetMsPerBeat()));
}

void MusicManager::Update(float seconds)
{
    // elapsed counts milliseconds from the last step and does not advance while paused.
    if (!paused)
        elapsed += seconds * 1000.0f;

    // The exchange takes the flag only once, so one row event makes one step however often Update
    // runs.
    if (beatPending.exchange(false))
    {
        // The row events carried where the song is heard; the mixer is not asked again.
        const bool hasMusic = GetMusicHandle() != 0;
        ComputeMsPerBeat(hasMusic ? heardSpeed.load() : speed);
        if (hasMusic)
        {
            const uint32_t position = heardPosition;
            // Order and row come from one stored value, so they belong to the same heard row.
            const int row = AbsoluteRowOf(static_cast<int>(position & 0xffff), static_cast<int>(position >> 16));
            // Without heard steps, the step follows from the row: row 36 at 4 rows per beat is
            // step 9, so nextStep is beatBase + 10. With heard steps, nextStep is beatBase plus
            // the steps counted so far.
            nextStep = heardSteps ? beatBase + heardStepCount : beatBase + row / rowsPerBeat + 1;
        }
        positionAtLastBeat = hasMusic ? static_cast<float>(heardSeconds * 1000.0) : 0.0f;
        lastStepSongMs = hasMusic ? stepRowSeconds * 1000.0 : 0.0;
        elapsed = 0.0f;
        beatPassed = true;
        if (listener != nullptr)
            listener->OnStepArrived(absoluteRow % 4 == 0);
    }

    const float period = GetMsPerBeat();
    if (!windowOpen)
    {
        // The window opens once the time left to the next step is within the open half-window,
        // capped at half a step. At 480 ms per step with a 100 ms half-window, it opens at 380 ms
        // elapsed.
        if (period - elapsed <= std::min(static_cast<float>(openHalfWindow), period / 2.0f))
        {
            currentStep = nextStep;
            windowOpen = true;
            beatPassed = false;
        }
    }
    else if (beatPassed && elapsed >= std::min(static_cast<float>(closeHalfWindow), period / 2.0f))
    {
        // The window closes once the step has passed and elapsed reaches the close half-window,
        // capped at half a step. currentStep falls back to the step just passed, and the listener
        // gets nextStep minus stepOffset.
        currentStep = nextStep - 1;
        windowOpen = false;
        if (listener != nullptr)
            listener->OnWindowClosed(nextStep - stepOffset);
    }
}

void MusicManager::Pause()
{
    // Repeated calls do nothing.
    if (paused)
        return;
    paused = true;
    sounds.PauseSlot(slot);
}

void MusicManager::Resume()
{
    // Resuming needs a song, and a resume while already playing does nothing.
    if (music == nullptr || !paused)
        return;
    paused = false;
    sounds.ResumeSlot(slot);
}

void MusicManager::SeekAndStep(int order, int row)
{
    MusicRowEvent heard;
    // After a successful seek, Update(0) handles the step at the new row at once. Whether or not
    // the seek succeeds, the song ends up paused.
    if (songs.Seek(GetMusicHandle(), order, row, heard))
    {
        StoreHeard(heard);
        stepRowSeconds = heard.rowSeconds;
        beatPending = true;
        Update(0.0f);
    }
    if (!paused)
        Pause();
}

bool MusicManager::PositionOfStep(int step, int& order, int& row) const
{
    if (step < 0)
        return false;
    // For example, with order lengths 64 and 64, 4 rows per beat and stepOffset 2, step 20 is row
    // 88, which is order 1 row 24. A row past all orders gives false.
    row = (step + stepOffset) * rowsPerBeat;
    for (order = 0; order < static_cast<int>(orderLengths.size()); ++order)
    {
        const int length = orderLengths[static_cast<size_t>(order)];
        if (row < length)
            return true;
        row -= length;
    }
    return false;
}

bool MusicManager::JumpToStep(int step)
{
    if (heardSteps)
        return false; // a heard step has no place in the order list to go to
    const uint32_t handle = GetMusicHandle();
    int order = 0;
    int row = 0;
    if (handle == 0 || !PositionOfStep(step, order, row))
        return false;
    MusicRowEvent heard;
    if (!songs.Seek(handle, order, row, heard))
        return false;
    // The song is heard from the new row on; its row event brings the step.
    beatBase = 0;
    return true;
}

bool MusicManager::SetLoop(int leadIn, int end)
{
    if (heardSteps)
        return false;
    const uint32_t handle = GetMusicHandle();
    int startOrder = 0;
    int startRow = 0;
    // A loop needs a song, an end after its lead-in step and a lead-in that lies inside the song.
    if (handle == 0 || end <= leadIn || !PositionOfStep(leadIn, startOrder, startRow))
        return false;
    int endOrder = -1;
    int endRow = -1;
    // An end past the song's rows loops at the song's end.
    const bool toSongEnd = !PositionOfStep(end, endOrder, endRow);
    if (!songs.SetLoop(handle, startOrder, startRow, toSongEnd ? -1 : endOrder, toSongEnd ? -1 : endRow))
        return false;
    int songRows = 0;
    for (int length : orderLengths)
        songRows += length;
    loopStartRow = AbsoluteRowOf(startOrder, startRow);
    // A loop that ends at the song's end takes the total row count as its end row.
    loopEndRow = toSongEnd ? songRows : AbsoluteRowOf(endOrder, endRow);
    // For example, a lead-in of 8 and an end of 24 add 16 steps each time the loop comes round.
    loopSteps = end - leadIn;
    return true;
}

void MusicManager::StepForward()
{
    const uint32_t handle = GetMusicHandle();
    MusicRowEvent position;
    if (handle == 0 || orderLengths.empty() || !songs.GetHeardRow(handle, position))
        return;
    // This moves one beat past the heard row and carries into later orders. With lengths 64 and 32
    // and 4 rows per beat, order 0 row 62 gives order 1 row 2. Past the last order it stops on
    // that order's last row.
    int order = std::clamp(position.order, 0, static_cast<int>(orderLengths.size()) - 1);
    int row = position.row + rowsPerBeat;
    while (row >= orderLengths[static_cast<size_t>(order)])
    {
        if (order + 1 < static_cast<int>(orderLengths.size()))
        {
            row -= orderLengths[static_cast<size_t>(order)];
            ++order;
        }
        else
        {
            row = orderLengths[static_cast<size_t>(order)] - 1;
            break;
        }
    }
    SeekAndStep(order, row);
}

void MusicManager::StepBack()
{
    const uint32_t handle = GetMusicHandle();
    MusicRowEvent position;
    if (handle == 0 || orderLengths.empty() || !songs.GetHeardRow(handle, position))
        return;
    // Before the first step there is nothing to go back to, so the song is only paused.
    if (nextStep < 1)
    {
        if (!paused)
            Pause();
        return;
    }
    int order = std::clamp(position.order, 0, static_cast<int>(orderLengths.size()) - 1);
    // This borrows rows from earlier orders. With 4 rows per beat and a first order of 64 rows,
    // order 1 row 2 gives order 0 row 62.
    int row = position.row - rowsPerBeat;
    while (row < 0 && order > 0)
    {
        --order;
        row += orderLengths[static_cast<size_t>(order)];
    }
    if (row < 0)
    {
        // The target lies before the start of the song.
        if (!paused)
            Pause();
        return;
    }
    SeekAndStep(order, row);
}

void MusicManager::Stop()
{
    // -1 marks that no row has been heard.
    absoluteRow = -1;
    RemoveSyncs();
    sounds.StopSlot(slot);
    paused = false;
}

bool MusicManager::IsMusicActive() const
{
    // This needs a slot that was obtained and that the mixer still reports as active.
    return slot >= 0 && sounds.IsSlotActive(slot);
}

double MusicManager::GetSongLengthSeconds() const
{
    const uint32_t handle = GetMusicHandle();
    return handle != 0 ? songs.GetLengthSeconds(handle) : 0.0;
}

double MusicManager::GetPositionSeconds() const
{
    const uint32_t handle = GetMusicHandle();
    // Negative positions from the mixer are reported as 0.
    return handle != 0 ? std::max(0.0, songs.GetPositionSeconds(handle)) : 0.0;
}

void MusicManager::SetChannelVolume(int channel, int volume)
{
    if (const uint32_t handle = GetMusicHandle(); handle != 0)
        songs.SetChannelVolume(handle, channel, volume);
}
